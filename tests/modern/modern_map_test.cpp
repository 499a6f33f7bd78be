// The modern map drawn on images and an SVG file: its colors, the field's extent, its edges,
// its text, the color bar's extended ends and the pixel ratio.

#include "modern/color_bar.h"
#include "modern/modern_map.h"
#include "modern/wafer_outline.h"
#include "render2d/map_drawing.h"
#include "support/recording_canvas.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/color_limits.h>
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/painter_canvas.h>
#include <QuorvelPlots/painter_surface.h>

#include "support/image_checks.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int Width = 520;
constexpr int Height = 460;

/*! \brief Sites on a 10 mm grid over a notched 200 mm wafer (test circle 190 mm), each
 *         valued \a value(x, y). */
wafer gridWafer(const std::function<float(float, float)> &value)
{
    wafer w = makeWafer(200.0f, 190.0f);
    w.flat_ratio = 1.0f;
    std::vector<Site> sites;
    for (int i = -9; i <= 9; ++i)
        for (int j = -9; j <= 9; ++j) {
            const auto x = static_cast<float>(10 * i);
            const auto y = static_cast<float>(10 * j);
            if (x * x + y * y <= 95.0f * 95.0f)
                sites.push_back({x, y, value(x, y)});
        }
    loadSites(w, sites);
    return w;
}

ModernMapOptions bareOptions()
{
    ModernMapOptions options;
    options.showSites = false;
    options.resolution = 2.0;
    return options;
}

/*! \brief \a data's modern map on a white image of \a ratio, with the frame it was drawn in. */
QImage drawnMap(const wafer &data, const ModernMapOptions &options, ModernMapFrame *frame = nullptr,
                double ratio = 1.0)
{
    QImage image(static_cast<int>(Width * ratio), static_cast<int>(Height * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        PainterCanvas canvas(painter);
        const CanvasRect area{0, 0, Width, Height};
        if (frame)
            *frame = modernMapFrame(data, canvas, options, area);
        drawModernMap(data, canvas, options, area);
    }
    painter.end();
    return image;
}

/*! \brief The largest difference of one channel between \a pixel and \a color. */
int channelDistance(QRgb pixel, Color color)
{
    return std::max({std::abs(qRed(pixel) - redOf(color)), std::abs(qGreen(pixel) - greenOf(color)),
                     std::abs(qBlue(pixel) - blueOf(color))});
}

QRgb pixelAt(const QImage &image, CanvasPoint p)
{
    return image.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

struct ColorCase {
    const char *map;
    double lo, hi;
    std::optional<double> centre;
    double x;        // where the field is x, mm
    double position; // the expected place on the map
};

TEST(ModernMap, LinearFieldShowsTheMapsColors)
{
    const wafer w = gridWafer([](float x, float) { return x; });
    const ColorCase cases[] = {
        {"viridis", -80, 80, {}, -60, 0.125},  {"viridis", -80, 80, {}, 0, 0.5},
        {"viridis", -80, 80, {}, 40, 0.75},    {"viridis", -80, 80, {}, 90, 1.0}, // clamped
        {"coolwarm", -40, 80, 0.0, 0, 0.5}, // neutral at the centre of an uneven range
        {"coolwarm", -40, 80, 0.0, -20, 0.25}, {"coolwarm", -40, 80, 0.0, 40, 0.75},
    };
    for (const ColorCase &c : cases) {
        SCOPED_TRACE(std::string(c.map) + " at x = " + std::to_string(c.x));
        ModernMapOptions options = bareOptions();
        options.colorMap = &ColorMap::byName(c.map);
        options.limits = std::pair{c.lo, c.hi};
        options.centre = c.centre;
        ModernMapFrame frame;
        const QImage image = drawnMap(w, options, &frame);
        const Color expected = ColorMap::byName(c.map).at(c.position);
        EXPECT_LE(channelDistance(pixelAt(image, frame.geometry.at(c.x, 5.0)), expected), 4);
    }
}

/*! \brief A flat data set: the field is one color, viridis's middle. */
struct FlatMap {
    wafer data = gridWafer([](float, float) { return 5.0f; });
    ModernMapFrame frame;
    QImage image;
    Color field = ColorMap::byName("viridis").at(0.5);
    double radius = 0.0; // of the test circle in pixels

    explicit FlatMap(double ratio = 1.0)
    {
        image = drawnMap(data, bareOptions(), &frame, ratio);
        radius = data.test_diam / 2.0 * frame.geometry.scale * ratio;
    }

    /*! \brief Pixel (x, y)'s distance from the wafer centre in pixels. */
    double distance(int x, int y, double ratio = 1.0) const
    {
        return std::hypot(x + 0.5 - frame.geometry.centre.x * ratio,
                          y + 0.5 - frame.geometry.centre.y * ratio);
    }
};

TEST(ModernMap, FieldFillsTheTestCircleAndNothingElse)
{
    const FlatMap map;
    // The plot's pixels: the color bar beside it shows the field's color too.
    const CanvasRect &plot = map.frame.layout.plot;
    int inside = 0;
    for (int y = static_cast<int>(plot.top); y < static_cast<int>(plot.top + plot.height); ++y) {
        for (int x = static_cast<int>(plot.left); x < static_cast<int>(plot.left + plot.width);
             ++x) {
            const double d = map.distance(x, y);
            const QRgb p = map.image.pixel(x, y);
            if (d < map.radius - 1.0) {
                ++inside;
                EXPECT_EQ(p, rgbOf(map.field)) << "missing at " << x << ", " << y;
            } else if (d > map.radius + 1.0) {
                EXPECT_NE(p, rgbOf(map.field)) << "outside at " << x << ", " << y;
            }
        }
    }
    // The disc of the test circle's area, within its rim.
    EXPECT_NEAR(inside, M_PI * map.radius * map.radius, 2.0 * M_PI * map.radius);
}

TEST(ModernMap, FieldEdgeIsAntialiased)
{
    const FlatMap map;
    const QRgb ground =
        map.image.pixel(static_cast<int>(map.frame.geometry.centre.x),
                        static_cast<int>(map.frame.geometry.centre.y - map.radius - 2.0));
    int rim = 0;
    int blended = 0;
    for (int y = 0; y < map.image.height(); ++y)
        for (int x = 0; x < map.image.width(); ++x) {
            if (std::abs(map.distance(x, y) - map.radius) > 0.5)
                continue;
            ++rim;
            const QRgb p = map.image.pixel(x, y);
            blended += p != ground && p != rgbOf(map.field) ? 1 : 0;
        }
    EXPECT_GT(blended, rim / 2) << "of " << rim << " rim pixels";
}

TEST(ModernMap, PixelRatioTwoGivesTwiceThePixels)
{
    const FlatMap one(1.0);
    const FlatMap two(2.0);
    ASSERT_EQ(two.image.size(), 2 * one.image.size());
    const auto fieldBounds = [](const FlatMap &m) {
        QRect bounds;
        for (int y = 0; y < m.image.height(); ++y)
            for (int x = 0; x < m.image.width(); ++x)
                if (m.image.pixel(x, y) == rgbOf(m.field))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    const QRect f1 = fieldBounds(one);
    const QRect f2 = fieldBounds(two);
    EXPECT_NEAR(f2.width(), 2 * f1.width(), 3);
    EXPECT_NEAR(f2.left(), 2 * f1.left(), 3);
    EXPECT_NEAR(f2.top(), 2 * f1.top(), 3);
}

TEST(ModernMap, PercentileLimitsExtendTheBarToAFlyer)
{
    // One flyer far above the rest, at the centre.
    const wafer w = gridWafer([](float x, float y) {
        return x == 0.0f && y == 0.0f ? 1000.0f : 100.0f + 0.01f * (x + y);
    });
    const auto [lo, hi] = resolve(parseColorLimits("p0,p99"), w);
    ASSERT_LT(hi, 1000.0);
    ModernMapOptions options = bareOptions();
    options.limits = std::pair{lo, hi};
    RecordingCanvas canvas(Width, Height);
    drawModernMap(w, canvas, options, {0, 0, Width, Height});
    const ModernMapFrame frame = modernMapFrame(w, canvas, options, {0, 0, Width, Height});
    const CanvasRect body = colorBarBody(frame.layout.colorBar);
    int high = 0;
    int low = 0;
    for (const CanvasCall &call : canvas.callsNamed("fillPolygon")) {
        if (call.points.size() != 3)
            continue;
        const bool above = std::all_of(call.points.begin(), call.points.end(),
                                       [&](CanvasPoint p) { return p.y <= body.top; });
        high += above ? 1 : 0;
        low += above ? 0 : 1;
        if (above) {
            EXPECT_EQ(call.brush->color, ColorMap::byName("viridis").at(1.0));
        }
    }
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0) << "no data lie below p0";
}

TEST(ModernMap, SiteDotsAreDrawnUnclippedOverTheField)
{
    const wafer w = sampleWafer(); // its outer ring lies 2 mm inside the test circle
    ModernMapOptions options;
    RecordingCanvas canvas(Width, Height);
    drawModernMap(w, canvas, options, {0, 0, Width, Height});
    const std::vector<CanvasCall> &calls = canvas.calls();
    const auto image = std::find_if(calls.begin(), calls.end(),
                                    [](const CanvasCall &c) { return c.op == "drawImage"; });
    ASSERT_NE(image, calls.end());
    int dots = 0;
    for (auto call = image; call != calls.end(); ++call) {
        if (call->op != "fillEllipse")
            continue;
        ++dots;
        EXPECT_EQ(call->clips, 0u);
    }
    EXPECT_EQ(dots, 2 * 121) << "a rim and a dot at every site, after the field";
}

TEST(ModernMap, SvgHoldsTheTickLabelsAndTheUnit)
{
    wafer w = sampleWafer();
    MapOptions options;
    options.style = FigureStyle::Modern;
    options.modern.unit = "nm";
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(Width, Height));
    generator.setViewBox(QRect(0, 0, Width, Height));
    generator.setResolution(96);
    {
        PainterSurface surface(&generator);
        drawMap(w, surface, options, RenderTarget::ownArea());
        surface.flush();
    }
    const QString svg = QString::fromUtf8(buffer.data());
    for (const char *text : {"x (mm)", "y (mm)", "-100", "50", ">nm<"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
}

/*! \brief The centre of \a image's pixels in \a box weighted by how far each is from the
 *         mid-grey ground, in device pixels. */
CanvasPoint darkCentre(const QImage &image, const QRect &box)
{
    double sum = 0.0;
    double x = 0.0;
    double y = 0.0;
    for (int r = box.top(); r <= box.bottom(); ++r)
        for (int c = box.left(); c <= box.right(); ++c) {
            const double dark = std::abs(qGray(image.pixel(c, r)) - 128.0);
            sum += dark;
            x += dark * (c + 0.5);
            y += dark * (r + 0.5);
        }
    return sum > 0.0 ? CanvasPoint{x / sum, y / sum} : CanvasPoint{};
}

TEST(ModernMap, SiteDotImagesMatchTheDiscsTheyStandFor)
{
    // Sites at every quarter and odd fraction of a pixel, on a mid-grey ground so the white
    // rim shows; drawn as images on a pixel image and as Qt's discs through a painter path.
    wafer w = makeWafer(200.0f, 190.0f);
    std::vector<Site> sites;
    for (int k = 0; k < 12; ++k)
        sites.push_back({-80.0f + 14.0f * k + 0.13f * k, 0.37f * k - 2.0f, 1.0f});
    loadSites(w, sites);
    for (const double ratio : {1.0, 2.0}) {
        const MapGeometry geometry{{Width / 2.0, Height / 2.0}, 2.3};
        const double radius = 1.6;
        const auto drawn = [&](bool images) -> QImage {
            QImage image(static_cast<int>(Width * ratio), static_cast<int>(Height * ratio),
                         QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(128, 128, 128));
            QPainter painter(&image);
            {
                PainterCanvas canvas(painter);
                EXPECT_TRUE(canvas.isPixelImage());
                if (images) {
                    drawSiteDots(canvas, w, geometry, radius);
                } else {
                    for (const Site &s : sites) {
                        const CanvasPoint p = geometry.at(s.x, s.y);
                        canvas.fillCircle(p, radius * SiteDotSprites::RimShare,
                                          {White, SiteDotSprites::RimAlpha});
                        canvas.fillCircle(p, radius, {rgb(20, 20, 20)});
                    }
                }
            }
            painter.end();
            return image;
        };
        const QImage images = drawn(true);
        const QImage discs = drawn(false);
        int worst = 0;
        for (int r = 0; r < images.height(); ++r)
            for (int c = 0; c < images.width(); ++c) {
                const QRgb a = images.pixel(c, r);
                const QRgb b = discs.pixel(c, r);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        // Centres within an eighth of a pixel of the true ones differ at the edge pixels only.
        EXPECT_LE(worst, 72) << "ratio " << ratio;
        for (const Site &s : sites) {
            const CanvasPoint p = geometry.at(s.x, s.y);
            const int side = static_cast<int>(std::ceil(4.0 * radius * ratio));
            const QRect box(static_cast<int>(p.x * ratio) - side,
                            static_cast<int>(p.y * ratio) - side, 2 * side + 1, 2 * side + 1);
            const CanvasPoint a = darkCentre(images, box);
            const CanvasPoint b = darkCentre(discs, box);
            // An eighth of a pixel from placing, and a little from weighing the rim and the dot.
            EXPECT_NEAR(a.x, b.x, 0.25) << "ratio " << ratio << " at x " << s.x;
            EXPECT_NEAR(a.y, b.y, 0.25) << "ratio " << ratio << " at y " << s.y;
            EXPECT_NEAR(a.x, p.x * ratio, 0.25) << "ratio " << ratio << " at x " << s.x;
            EXPECT_NEAR(a.y, p.y * ratio, 0.25) << "ratio " << ratio << " at y " << s.y;
        }
    }
}

} // namespace
