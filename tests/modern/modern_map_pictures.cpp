// Writes pictures of the modern maps drawn through drawMap onto images, for looking at them:
//   modern_map_pictures DIRECTORY
// A colored, a banded, a sigma, a diverging and a percentile-limited map of a 300 mm wafer with
// edge sites, contour plots with colored lines over the field and dark lines alone, and value plots
// at two sizes, each at a device pixel ratio of 1 and 2.

#include "render2d/contour_drawing.h"
#include "render2d/map_drawing.h"
#include "render2d/value_drawing.h"
#include <QuorvelPlots/color_limits.h>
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

/*! \brief The sample spread over a 300 mm wafer (its outer ring 4.5 mm inside the test
 *         circle), notched when \a notch, the values less their mean when \a centred. */
wafer largeSample(bool notch, bool centred)
{
    wafer w;
    w.WafDiam = 300.0f;
    w.WaferOrigRad = 150.0f;
    w.test_diam = 294.0f;
    w.flat_ratio = notch ? 1.0f : 0.98f;
    SiteArrays s = sampleWaferData();
    float mean = 0.0f;
    for (std::int32_t i = s.z.lowerBound(); i <= s.z.upperBound(); ++i)
        mean += s.z[i] / static_cast<float>(s.z.size());
    for (std::int32_t i = s.x.lowerBound(); i <= s.x.upperBound(); ++i) {
        s.x[i] *= 1.5f;
        s.y[i] *= 1.5f;
        if (centred)
            s.z[i] -= mean;
    }
    FillWaferData(FlagFalse, w, s.x, s.y, s.z);
    return w;
}

using Drawing = std::function<void(wafer &, PlotSurface &)>;

void writeDrawing(const QString &directory, const std::string &name, const Drawing &draw,
                  bool notch, bool centred, int width = 640, int height = 560)
{
    for (const int ratio : {1, 2}) {
        wafer w = largeSample(notch, centred);
        QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            PainterSurface surface(&image);
            draw(w, surface);
            surface.flush();
        }
        const QString file = QDir(directory).filePath(QString::fromStdString(name) +
                                                      QString("_dpr%1.png").arg(ratio));
        if (!image.save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    }
}

void write(const QString &directory, const std::string &name, const MapOptions &options, bool notch,
           bool centred)
{
    writeDrawing(
        directory, name,
        [&options](wafer &w, PlotSurface &surface) {
            drawMap(w, surface, options, RenderTarget::ownArea());
        },
        notch, centred);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: modern_map_pictures DIRECTORY\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    MapOptions options;
    options.style = FigureStyle::Modern;
    options.resolution = 2.0;
    options.modern.unit = "nm";
    options.modern.showTitle = true;
    write(directory, "colored", options, false, false);
    MapOptions banded = options;
    banded.modern.bands = 8;
    banded.modern.colorMap = &ColorMap::byName("cividis");
    write(directory, "banded", banded, true, false);
    MapOptions sigma = options;
    sigma.plotStyle = MapSigmaStyle;
    sigma.sigmaRange = 1.0f;
    write(directory, "sigma", sigma, false, false);
    MapOptions diverging = options;
    diverging.modern.colorMap = &ColorMap::byName("coolwarm");
    diverging.modern.centre = 0.0;
    write(directory, "diverging", diverging, true, true);
    MapOptions limited = options; // values beyond p5 .. p95 in the end colors, both ends marked
    const wafer sample = largeSample(false, false);
    limited.modern.limits = resolve(parseColorLimits("p5,p95"), sample);
    write(directory, "limited", limited, false, false);

    ContourOptions contour;
    contour.style = FigureStyle::Modern;
    contour.distance = 0.1f;
    contour.modern.unit = "nm";
    contour.modern.showTitle = true;
    contour.modern.resolution = 2.0;
    contour.modern.showField = true;
    const auto drawContourWith = [](const ContourOptions &o) {
        return [o](wafer &w, PlotSurface &surface) {
            drawContour(w, surface, o, RenderTarget::ownArea());
        };
    };
    writeDrawing(directory, "contour", drawContourWith(contour), false, false);
    ContourOptions dark = contour;
    dark.colored = FlagFalse;
    dark.distance = 0.25f;
    dark.modern.colorMap = &ColorMap::byName("cividis");
    dark.modern.showField = false;
    writeDrawing(directory, "contour_dark", drawContourWith(dark), true, false);

    ValuePlotOptions values;
    values.style = FigureStyle::Modern;
    values.modern.unit = "nm";
    values.modern.showTitle = true;
    const Drawing drawValues = [&values](wafer &w, PlotSurface &surface) {
        drawValuePlot(w, surface, values, RenderTarget::ownArea());
    };
    writeDrawing(directory, "values", drawValues, false, false, 900, 800);
    writeDrawing(directory, "values_small", drawValues, true, false, 480, 420);
    return 0;
}
