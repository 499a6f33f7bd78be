// Writes pictures of the modern histograms and line scans drawn through drawHistogram and
// drawProfile onto images, for looking at them:
//   modern_profile_pictures DIRECTORY
// The histogram of a 300 mm wafer standing, hanging and turned either way, one with a color
// map, and line scans along a diameter and along a slanted chord, each at a device pixel ratio
// of 1 and 2.

#include "render1d/histogram.h"
#include "render1d/profile.h"
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>
#include <string>

using namespace quorvel;

namespace {

// Draws five histograms and two line scans of one enlarged sample wafer and saves each at two
// pixel ratios, fourteen PNG files in all. main fills the options and passes them to
// writeHistogram or writeProfile, which wrap the drawing call in a function; write then runs that
// function once per ratio on a fresh wafer and image. Width and Height are logical units, so the
// files for ratio 2 have 1280 by 880 pixels.
constexpr int Width = 640;
constexpr int Height = 440;

/*! \brief The sample spread over a 300 mm wafer, its outer ring 4.5 mm inside the test circle. */
wafer largeSample()
{
    wafer w;
    w.WafDiam = 300.0f;
    w.WaferOrigRad = 150.0f;
    w.test_diam = 294.0f;
    w.flat_ratio = 0.98f;
    SiteArrays s = sampleWaferData();
    // The arrays carry their own index limits, and the upper one is included. Scaling the
    // positions by 1.5 leaves the values alone: a site at x = 60 moves to 90.
    for (std::int32_t i = s.x.lowerBound(); i <= s.x.upperBound(); ++i) {
        s.x[i] *= 1.5f;
        s.y[i] *= 1.5f;
    }
    FillWaferData(FlagFalse, w, s.x, s.y, s.z);
    return w;
}

void write(const QString &directory, const std::string &name,
           const std::function<void(wafer &, PainterSurface &)> &draw)
{
    // A new wafer for each ratio keeps the two pictures independent, as the drawing functions
    // receive it as a modifiable object.
    for (const int ratio : {1, 2}) {
        wafer w = largeSample();
        QImage image(Width * ratio, Height * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            // Painting has to end before the image is saved, hence the inner scope.
            PainterSurface surface(&image);
            draw(w, surface);
            surface.flush();
        }
        const QString file = QDir(directory).filePath(QString::fromStdString(name) +
                                                      QString("_dpr%1.png").arg(ratio));
        // QImage::save creates no folders, so the directory must exist already. A failed save is
        // reported and the next picture follows.
        if (!image.save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

void writeHistogram(const QString &directory, const std::string &name, HistogramOptions options)
{
    write(directory, name, [&](wafer &w, PainterSurface &surface) {
        // drawHistogram asks for a second surface. The modern style draws nothing on it, so a tiny
        // image that is never saved will do.
        QImage labels(8, 8, QImage::Format_RGB32);
        PainterSurface histPic(&labels);
        drawHistogram(w, surface, histPic, options, RenderTarget::ownArea());
    });
}

void writeProfile(const QString &directory, const std::string &name, const ProfileOptions &options)
{
    write(directory, name, [&](wafer &w, PainterSurface &surface) {
        drawProfile(w, surface, options, RenderTarget::ownArea());
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform name while the application object is being built, so the default has
    // to be set before that. A platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because Qt removes the arguments it handles
    // itself from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: modern_profile_pictures DIRECTORY\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    HistogramOptions histogram;
    histogram.style = FigureStyle::Modern;
    histogram.classes = 16.0f;
    histogram.modern.unit = "nm";
    histogram.modern.showTitle = true;
    const struct {
        const char *name;
        PlotTyEnum orientation;
    } forms[] = {{"histogram_standing", vbbottom},
                 {"histogram_hanging", vbTop},
                 {"histogram_left", vbLeft},
                 {"histogram_right", vbRight}};
    for (const auto &form : forms) {
        // Each form starts from a copy of the common options, so only the orientation differs.
        HistogramOptions options = histogram;
        options.orientation = form.orientation;
        writeHistogram(directory, form.name, options);
    }
    HistogramOptions mapped = histogram;
    mapped.classes = 30.0f;
    // The options hold only a pointer, so the color map has to outlive the drawing.
    mapped.modern.colorMap = &ColorMap::byName("viridis");
    writeHistogram(directory, "histogram_viridis", mapped);

    ProfileOptions profile;
    profile.style = FigureStyle::Modern;
    profile.modern.unit = "nm";
    profile.modern.showTitle = true;
    profile.section = {true, 90, 0.0f, 0.0f, 0.0f, 0.0f};
    writeProfile(directory, "linescan_diameter", profile);
    ProfileOptions slanted = profile;
    slanted.segments = 200;
    // Here the line is given by coordinates instead of an angle, and 200 segments sample it.
    slanted.section = {false, 0, -100.0f, -60.0f, 80.0f, 90.0f};
    writeProfile(directory, "linescan_slanted", slanted);
    return 0;
}
