// The modern relief and bars: shading by the face normal, drawing inside the target, their
// text in an SVG file and the pixel ratio.

#include "modern/modern_relief.h"
#include "render3d/relief.h"
#include "support/image_checks.h"
#include "support/recording_canvas.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/painter_canvas.h>
#include <QuorvelPlots/painter_surface.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <functional>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Logical size of the pictures; at a pixel ratio of 2 the images have 1040 × 840 pixels.
constexpr int Width = 520;
constexpr int Height = 420;

/*! \brief Sites on a 10 mm grid over a 200 mm wafer, each valued \a value(x, y). */
wafer fieldWafer(const std::function<float(float, float)> &value)
{
    wafer w = makeWafer(200.0f, 190.0f);
    // 19 sites in 10 mm steps span 180 mm along an axis, inside the 190 mm test diameter.
    loadSites(w, gridSites(19, 10.0f, value));
    return w;
}

/*! \brief The middle brightness (sum of the channels) of the faces drawn on \a canvas. */
int medianFaceBrightness(const RecordingCanvas &canvas)
{
    // Polygons with four corners count as faces; those with another number of corners are passed
    // over, so they cannot shift the median.
    std::vector<int> brightness;
    for (const CanvasCall &call : canvas.callsNamed("fillPolygon")) {
        if (call.points.size() == 4)
            brightness.push_back(redOf(call.brush->color) + greenOf(call.brush->color) +
                                 blueOf(call.brush->color));
    }
    // Without a face the result is -1, which lies below the brightness of a real color and makes
    // the comparison in the test fail.
    if (brightness.empty())
        return -1;
    // nth_element puts just the middle value in its place, which is enough here. With an even
    // count this is the upper of the two middle values: of four faces, the third darkest.
    std::nth_element(brightness.begin(), brightness.begin() + brightness.size() / 2,
                     brightness.end());
    return brightness[brightness.size() / 2];
}

TEST(ModernRelief, FacesTurnedToTheLightAreBrighter)
{
    // The light comes from the upper left: a plane rising to the right faces it.
    for (const int style : {1, 3}) {
        // Both rotations are zero, so the slope along x stays a slope from left to right in the
        // picture.
        ReliefOptions options;
        options.plotStyle = static_cast<std::int16_t>(style);
        options.gridRotation = 0.0f;
        options.waferRotation = 0.0f;
        int brightness[2] = {};
        for (const int side : {0, 1}) {
            // Side 0 rises to the right: 91 at x = -90 and 109 at x = 90. Side 1 runs from 109
            // down to 91, so the two medians differ by the shading and not by the set of values.
            const float slope = side == 0 ? 0.1f : -0.1f;
            // A plane of equal colors on either side: the same values, mirrored.
            const wafer w = fieldWafer([slope](float x, float) { return 100.0f + slope * x; });
            RecordingCanvas canvas(Width, Height);
            drawModernRelief(w, canvas, options, {0, 0, Width, Height});
            brightness[side] = medianFaceBrightness(canvas);
        }
        // The margin of 20 is on the sum of three channels, which reaches 765 for white. It keeps
        // a rounding difference from passing as shading.
        EXPECT_GT(brightness[0], brightness[1] + 20) << "style " << style;
    }
}

/*! \brief A drawing of the modern relief or bars onto \a canvas in \a area. */
using ModernDrawing = std::function<void(const wafer &, FigureCanvas &, const CanvasRect &)>;

TEST(ModernRelief, NothingIsDrawnOutsideTheTarget)
{
    // The cases push the geometry to its extremes, where a figure is likeliest to leave its area:
    // great heights, wide bars, and views from straight above and from the side.
    ReliefOptions steep;
    steep.heightScale = 400.0f;
    steep.modern.showTitle = true;
    ReliefOptions fromAbove;
    fromAbove.inclination = 90.0f;
    fromAbove.plotStyle = 2;
    ReliefOptions fromTheSide;
    fromTheSide.inclination = 0.0f;
    BarOptions tallBars;
    tallBars.heightScale = 50.0f;
    tallBars.halfWidth = 20.0f;
    tallBars.modern.showTitle = true;
    BarOptions flatBars;
    flatBars.inclination = 10.0f;
    // The returned function holds its own copy of the options, so it stays valid after the
    // factory's parameter is gone.
    const auto relief = [](const ReliefOptions &o) -> ModernDrawing {
        return [o](const wafer &w, FigureCanvas &c, const CanvasRect &a) {
            drawModernRelief(w, c, o, a);
        };
    };
    const auto bars = [](const BarOptions &o) -> ModernDrawing {
        return [o](const wafer &w, FigureCanvas &c, const CanvasRect &a) {
            drawModernBars(w, c, o, a);
        };
    };
    const struct {
        const char *name;
        ModernDrawing draw;
    } cases[] = {{"steep relief", relief(steep)},
                 {"relief from above", relief(fromAbove)},
                 {"relief from the side", relief(fromTheSide)},
                 {"tall bars", bars(tallBars)},
                 {"flat bars", bars(flatBars)}};
    const wafer w = sampleWafer();
    // Magenta marks the untouched ground. A pixel outside the target that no longer has exactly
    // this color was painted by the figure.
    const QRgb marker = qRgb(255, 0, 255);
    // The target leaves 70 pixels free on the left, 150 on the right, 40 above and 160 below, so
    // an overflow to either side shows up in the image.
    const QRect target(70, 40, 300, 220);
    for (const auto &c : cases) {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(marker);
        {
            // The block ends the painting before the pixels are read below.
            QPainter painter(&image);
            // The target gets a white ground, so the marker color remains just around it.
            painter.fillRect(target, Qt::white);
            PainterCanvas canvas(painter);
            c.draw(w, canvas,
                   {double(target.left()), double(target.top()), double(target.width()),
                    double(target.height())});
        }
        int outside = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                outside += !target.contains(x, y) && image.pixel(x, y) != marker ? 1 : 0;
        EXPECT_EQ(outside, 0) << c.name;
        // An empty drawing would also leave the outside untouched; this makes sure that the figure
        // was drawn at all.
        EXPECT_GT(paintedPixels(image.copy(target)), 1000) << c.name;
    }
}

TEST(ModernRelief, SvgHoldsTheValueAxisAndTheUnit)
{
    for (const bool barPlot : {false, true}) {
        wafer w = sampleWafer();
        QBuffer buffer;
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // Size and view box agree, so one unit of the drawing is one unit of the SVG file.
        generator.setSize(QSize(Width, Height));
        generator.setViewBox(QRect(0, 0, Width, Height));
        generator.setResolution(96);
        {
            // The generator completes the document when painting on it ends, so the surface must
            // be gone before the buffer is read.
            PainterSurface surface(&generator);
            if (barPlot) {
                BarOptions options;
                options.style = FigureStyle::Modern;
                options.modern.unit = "nm";
                drawBars(w, surface, options, RenderTarget::ownArea());
            } else {
                ReliefOptions options;
                options.style = FigureStyle::Modern;
                options.modern.unit = "nm";
                drawRelief(w, surface, options, RenderTarget::ownArea());
            }
            surface.flush();
        }
        const QString svg = QString::fromUtf8(buffer.data());
        // The angle brackets ask for a text element with exactly this content: the unit alone and
        // the axis values 90 and 94. They are found only if the text is written as text and not as
        // outlines.
        for (const char *text : {"z (nm)", ">nm<", ">90<", ">94<"})
            EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text << (barPlot ? " bars" : "");
    }
}

TEST(ModernRelief, PixelRatioTwoGivesTwiceThePixels)
{
    // Draws the same figure at a given ratio; the image grows with the ratio while its logical
    // size stays 520 × 420.
    const auto drawn = [](double ratio, bool barPlot) {
        wafer w = sampleWafer();
        QImage image(static_cast<int>(Width * ratio), static_cast<int>(Height * ratio),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            PainterSurface surface(&image);
            if (barPlot) {
                BarOptions options;
                options.style = FigureStyle::Modern;
                drawBars(w, surface, options, RenderTarget::ownArea());
            } else {
                ReliefOptions options;
                options.style = FigureStyle::Modern;
                drawRelief(w, surface, options, RenderTarget::ownArea());
            }
            surface.flush();
        }
        return image;
    };
    for (const bool barPlot : {false, true}) {
        const QImage one = drawn(1.0, barPlot);
        const QImage two = drawn(2.0, barPlot);
        // The bounds below are compared in device pixels, which needs an image of exactly twice
        // the size.
        ASSERT_EQ(two.size(), 2 * one.size());
        const QRect b1 = paintedBounds(one);
        const QRect b2 = paintedBounds(two);
        // Two blank images would agree in their bounds as well, so the first must show something.
        ASSERT_FALSE(b1.isEmpty());
        // Antialiasing and rounding to whole pixels move an edge a little: a left edge at 10 may
        // lie between 17 and 23 in the larger image.
        EXPECT_NEAR(b2.left(), 2 * b1.left(), 3) << barPlot;
        EXPECT_NEAR(b2.top(), 2 * b1.top(), 3) << barPlot;
        // Width and height carry the error of two edges, so their tolerance is wider than that of
        // a single edge.
        EXPECT_NEAR(b2.width(), 2 * b1.width(), 4) << barPlot;
        EXPECT_NEAR(b2.height(), 2 * b1.height(), 4) << barPlot;
    }
}

TEST(ModernRelief, BandsGiveTheScaleThatManyColors)
{
    // The color bar stands at the right edge, alone there: count its bands.
    const auto barColors = [](int bands, bool barPlot) {
        wafer w = sampleWafer();
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            PainterSurface surface(&image);
            if (barPlot) {
                BarOptions options;
                options.style = FigureStyle::Modern;
                options.modern.bands = bands;
                drawBars(w, surface, options, RenderTarget::ownArea());
            } else {
                ReliefOptions options;
                options.style = FigureStyle::Modern;
                options.modern.bands = bands;
                drawRelief(w, surface, options, RenderTarget::ownArea());
            }
            surface.flush();
        }
        std::vector<QRgb> colors;
        // The search covers the columns from 520 · 85 / 100 = 442 to the right edge.
        for (int x = Width * 85 / 100; x < Width; ++x) {
            for (int y = 0; y < Height; ++y) {
                const QColor c = image.pixelColor(x, y);
                // White ground, gray lines and black text have little or no saturation and drop
                // out here, which leaves the colors of the bar.
                if (c.hsvSaturation() > 60 && c.value() > 40)
                    colors.push_back(c.rgb());
            }
        }
        // The colors that fill at least a tenth of the bar: its bands, or none when the
        // colors blend from row to row.
        std::sort(colors.begin(), colors.end());
        std::size_t bandsSeen = 0;
        // Equal colors stand together after sorting, so upper_bound jumps from one run to the
        // next. With 1000 pixels collected, a run of 100 or more counts as a band; mixed colors at
        // the borders form shorter runs.
        for (auto i = colors.begin(); i != colors.end();) {
            const auto next = std::upper_bound(i, colors.end(), *i);
            bandsSeen += static_cast<std::size_t>(next - i) * 10 >= colors.size() ? 1 : 0;
            i = next;
        }
        return bandsSeen;
    };
    for (const bool barPlot : {false, true}) {
        SCOPED_TRACE(barPlot ? "bars" : "relief");
        // Four equal bands fill about a quarter of the bar each, well above the tenth asked for.
        // Zero bands stand for the blended scale, where no single color gets that far.
        EXPECT_EQ(barColors(4, barPlot), 4u);
        EXPECT_EQ(barColors(0, barPlot), 0u);
    }
}

/*! \brief A canvas over an image that says it is none, so figures draw it as they draw a
 *         vector device. */
class VectorLikeCanvas : public PainterCanvas {
public:
    using PainterCanvas::PainterCanvas;
    // The painting itself is inherited unchanged; just the answer to this question differs, so a
    // difference between the pictures comes from the path the figure chose.
    bool isPixelImage() const override { return false; }
};

TEST(ModernRelief, OnAnImageTheFacesLookAsOnAVectorDevice)
{
    // The faces go into the image as pixels there; drawn as shapes they must look the same.
    ReliefOptions sigma;
    sigma.plotStyle = 4;
    // Steep, tilted and turned faces overlap and have slanted edges, where the two ways of filling
    // would differ first.
    ReliefOptions tilted;
    tilted.inclination = 60.0f;
    tilted.gridRotation = 10.0f;
    tilted.heightScale = 200.0f;
    BarOptions bars;
    const struct {
        const char *name;
        ModernDrawing draw;
    } cases[] = {
        {"relief", [](const wafer &w, FigureCanvas &c,
                      const CanvasRect &a) { drawModernRelief(w, c, ReliefOptions{}, a); }},
        {"sigma relief", [sigma](const wafer &w, FigureCanvas &c,
                                 const CanvasRect &a) { drawModernRelief(w, c, sigma, a); }},
        {"steep tilted relief",
         [tilted](const wafer &w, FigureCanvas &c, const CanvasRect &a) {
             drawModernRelief(w, c, tilted, a);
         }},
        {"bars", [bars](const wafer &w, FigureCanvas &c,
                        const CanvasRect &a) { drawModernBars(w, c, bars, a); }},
    };
    const wafer w = sampleWafer();
    for (const auto &c : cases) {
        for (const double ratio : {1.0, 2.0}) {
            // Draws the case on a white image through one of the two canvases; the painter, area
            // and image format are the same for both.
            const auto drawn = [&](bool asVector) {
                QImage image(static_cast<int>(Width * ratio), static_cast<int>(Height * ratio),
                             QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                QPainter painter(&image);
                if (asVector) {
                    VectorLikeCanvas canvas(painter);
                    // The area starts at (20, 10) and measures 480 × 400, so it does not begin at
                    // the image's origin and an offset lost on one path would show.
                    c.draw(w, canvas, {20, 10, Width - 40.0, Height - 20.0});
                } else {
                    PainterCanvas canvas(painter);
                    // Were the plain canvas not taken for a pixel image, both drawings would go
                    // the same way and the comparison would prove nothing.
                    EXPECT_TRUE(canvas.isPixelImage());
                    c.draw(w, canvas, {20, 10, Width - 40.0, Height - 20.0});
                }
                // Painting ends before the image is handed back.
                painter.end();
                return image;
            };
            const QImage pixels = drawn(false);
            const QImage shapes = drawn(true);
            // The painted area grows with the square of the ratio: more than 20000 pixels at ratio
            // 1 and 80000 at ratio 2.
            EXPECT_GT(paintedPixels(pixels), 20000 * ratio * ratio) << c.name;
            // The pictures need not match bit for bit: edges may be antialiased differently. Of
            // the 218400 pixels at ratio 1, a share of 0.003 is about 655.
            EXPECT_LT(shareOfDifferentPixels(pixels, shapes, 2), 0.003) << c.name << " " << ratio;
        }
    }
}

} // namespace
