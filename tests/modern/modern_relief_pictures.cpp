// Writes pictures of the modern reliefs and bars drawn through drawRelief and drawBars onto
// images, for looking at them:
//   modern_relief_pictures DIRECTORY
// A colored, a sigma, a white and an outlined relief and the bars of a 300 mm wafer, each at a
// device pixel ratio of 1 and 2.

#include "render3d/relief.h"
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

/*! \brief The sample spread over a 300 mm wafer with a flat. */
wafer largeSample()
{
    // The draw function works on a wafer it may change, so a fresh one is built per call and no
    // picture depends on an earlier one.
    wafer w;
    w.WafDiam = 300.0f;
    w.WaferOrigRad = 150.0f;
    w.test_diam = 294.0f;
    w.flat_ratio = 0.98f;
    SiteArrays s = sampleWaferData();
    // The arrays carry their own index range, so the loop runs from lowerBound to upperBound
    // inclusive; a site at x = 90 moves to 135.
    for (std::int32_t i = s.x.lowerBound(); i <= s.x.upperBound(); ++i) {
        s.x[i] *= 1.5f;
        s.y[i] *= 1.5f;
    }
    FillWaferData(FlagFalse, w, s.x, s.y, s.z);
    return w;
}

void write(const QString &directory, const std::string &name,
           const std::function<void(wafer &, PlotSurface &)> &draw)
{
    for (const int ratio : {1, 2}) {
        wafer w = largeSample();
        // At ratio 2 the image has 1280 × 1040 pixels but keeps its logical size of 640 × 520, so
        // both pictures show the same layout.
        QImage image(640 * ratio, 520 * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            // The inner block ends the surface's life before the image is saved.
            PainterSurface surface(&image);
            draw(w, surface);
            surface.flush();
        }
        const QString file = QDir(directory).filePath(QString::fromStdString(name) +
                                                      QString("_dpr%1.png").arg(ratio));
        // A failed save is reported on stderr and the remaining pictures are still drawn.
        if (!image.save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

// The lambda holds the options by reference, which works because write calls it before returning.
void writeRelief(const QString &directory, const std::string &name, const ReliefOptions &options)
{
    write(directory, name, [&](wafer &w, PlotSurface &surface) {
        keepReliefResult(w, drawRelief(w, surface, options, RenderTarget::ownArea()));
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable while the application object is constructed, so it must be set first;
    // a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The count is checked after QGuiApplication has removed Qt's own options from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: modern_relief_pictures DIRECTORY\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    ReliefOptions relief;
    relief.style = FigureStyle::Modern;
    relief.modern.unit = "nm";
    relief.modern.showTitle = true;
    writeRelief(directory, "relief_colored", relief);
    // The variants start as copies of relief, so they share its unit and style and state just
    // their differences.
    ReliefOptions sigma = relief;
    sigma.plotStyle = 4;
    sigma.sigmaRange = 1.0f;
    writeRelief(directory, "relief_sigma", sigma);
    ReliefOptions white = relief;
    white.plotStyle = 3;
    white.gridRotation = 0.0f;
    white.inclination = 50.0f;
    writeRelief(directory, "relief_white", white);
    ReliefOptions outlined = relief;
    outlined.plotStyle = 2;
    outlined.modern.showTitle = false;
    writeRelief(directory, "relief_outlined", outlined);
    ReliefOptions cividis = relief;
    // The options hold a pointer, so the map must outlive the drawing.
    cividis.modern.colorMap = &ColorMap::byName("cividis");
    cividis.resolutionX = cividis.resolutionY = 2.0f;
    cividis.waferRotation = 120.0f;
    writeRelief(directory, "relief_fine", cividis);

    BarOptions bars;
    bars.style = FigureStyle::Modern;
    bars.modern.unit = "nm";
    bars.modern.showTitle = true;
    write(directory, "bars", [&](wafer &w, PlotSurface &surface) {
        keepReliefResult(w, drawBars(w, surface, bars, RenderTarget::ownArea()));
    });
    return 0;
}
