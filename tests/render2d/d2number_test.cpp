/*
 * Checks how D2Number writes each site's value as text on a surface: where the text and the disc
 * land, which color each value takes and when the surface is cleared or refreshed. Each test
 * builds a wafer, loads its sites and only then draws. Most draw on a RecordingSurface and compare
 * the recorded calls, including the cursor and color in force when each text was printed. The last
 * one paints a real image and searches its pixels for the text.
 */
#include "draw/color_scale.h"
#include "support/image_checks.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The recording surface measures 6 × 13 pixels per character.
constexpr double CharWidth = 6;
constexpr double LineHeight = 13;

void drawValues(wafer &w, PlotSurface &surface)
{
    // With a rectangle of all zeros the map fills the whole surface, and a last argument of 0 has
    // the surface cleared first.
    w.D2Number(surface, 0, 0, 0, 0, 0);
}

TEST(D2Number, ASingleSiteIsWrittenCentredOnItsSiteInTheMiddleColor)
{
    // The height is rounded halves to even before the centre is taken.
    const struct {
        const char *name;
        double height;
        // The width stays at 406, so the height is the smaller side and sets the scale. For 307.5
        // the height becomes 308, the centre 308 / 2 = 154 and the radius (308 - 6) / 2 = 151; the
        // test diameter cancels out.
        double yc, radius;
    } cases[] = {
        {"whole height", 306, 153, 150},
        {"306.5 rounds down to 306", 306.5, 153, 150},
        {"307.5 rounds up to 308", 307.5, 154, 151},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer();
        loadSites(w, {{0, 0, 12.3456f}});
        RecordingSurface surface(406, c.height);
        drawValues(w, surface);

        ASSERT_EQ(surface.count("Circle"), 1u);
        const RecordedCall disc = surface.callsNamed("Circle")[0];
        EXPECT_FLOAT_EQ(static_cast<float>(disc.args[0]), 203.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(disc.args[1]), static_cast<float>(c.yc));
        // S = (W - 6) / test_diam or (H - 6) / test_diam, whichever is smaller.
        EXPECT_FLOAT_EQ(static_cast<float>(disc.args[2]), static_cast<float>(c.radius));

        const auto texts = surface.callsNamed("PrintText");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "12.3456");
        // Seven characters are 42 pixels wide, so the text starts 21 left of the centre, at 182.
        EXPECT_FLOAT_EQ(texts[0].state.currentX, static_cast<float>(203 - 7 * CharWidth / 2));
        EXPECT_FLOAT_EQ(texts[0].state.currentY, static_cast<float>(c.yc - LineHeight / 2));
        EXPECT_EQ(texts[0].state.foreColor, colorFromSingle(w.col6)) << "hi = lo: the middle";
    }
}

TEST(D2Number, ValuesTakeTheColorOfTheirIntervalWithinThePlotLimits)
{
    // Limits 2 .. 10 on data 0 .. 12: lo = 1, hi = 11, step 1 and the floor at exactly 0.
    wafer w = makeWafer();
    loadSites(w, {{-60, 0, 11}, {-30, 0, 12}, {0, 0, 6}, {30, 0, 1.5f}, {60, 0, 0}, {0, 30, 10}});
    w.setMaximalMinial(10, 2);
    RecordingSurface surface(406, 406);
    drawValues(w, surface);

    // In loading order, as the texts are compared by index. An interval includes its lower edge:
    // 10 belongs to 10 .. 11 and takes col1, 6 belongs to 6 .. 7 and takes col5. Values above hi,
    // such as 12, keep col1.
    const struct {
        const char *text;
        Color color;
    } expected[] = {
        {"11.0", colorFromSingle(w.col1)},
        {"12.0", colorFromSingle(w.col1)},
        {"6.0", colorFromSingle(w.col5)},
        {"1.5", colorFromSingle(w.col10)},
        {"0.0", White}, // at the floor
        {"10.0", colorFromSingle(w.col1)},
    };
    const auto texts = surface.callsNamed("PrintText");
    // Stops the test on a different count, since the loop indexes expected by the position of each
    // text.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(expected[k].text);
        EXPECT_EQ(texts[k].text, expected[k].text);
        EXPECT_EQ(texts[k].state.foreColor, expected[k].color);
    }
    EXPECT_EQ(surface.ForeColor(), colorFromSingle(w.col1)) << "the last site's color stays";
    EXPECT_EQ(w.Low, 2.0f) << "the limits are re-applied at the end";
    EXPECT_EQ(w.maximal, 10.0f);
}

TEST(D2Number, ASiteOutsideTheTestCircleIsStillWritten)
{
    wafer w = makeWafer(200, 100);
    loadSites(w, {{0, 0, 1}, {90, 0, 2}});
    RecordingSurface surface(406, 206);
    drawValues(w, surface);
    // S = (206 - 6) / 100 = 2 pixels per mm: the disc reaches 100 pixels from the centre
    // (203), the second site lies 180 pixels from it.
    const auto texts = surface.callsNamed("PrintText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[1].state.currentX, static_cast<float>(203 + 180 - 3 * CharWidth / 2));
    EXPECT_EQ(surface.count("Refresh"), 1u + 2u) << "after clearing and after every site";
}

TEST(D2Number, RectangleModeUsesThePixelSizeOrFallsBackToThreeHundredDpi)
{
    const struct {
        const char *name;
        SurfaceKind kind;
        float pixelSize;
        std::int16_t showDispl;
        // Without a pixel size the divisor is 1440 / 300 = 4.8.
        double unitsPerPixel; // of the rectangle's 1/1440 inch
    } cases[] = {
        {"printer", SurfaceKind::Printer, 2.4f, 0, 2.4},
        {"picture area, ShowDispl 1", SurfaceKind::PictureArea, 15.0f, 1, 15.0},
        {"printer without a pixel size", SurfaceKind::Printer, 0.0f, 1, 4.8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = makeWafer();
        loadSites(w, {{0, 0, 1}, {10, 0, 2}});
        // The surface is larger than the rectangle, so a disc centred on the surface (2500) would
        // not match any case.
        RecordingSurface surface(5000, 5000, c.kind, c.pixelSize);
        w.D2Number(surface, 1440, 2880, 7200, 7200, c.showDispl);
        EXPECT_EQ(surface.count("Cls"), c.showDispl == 1 ? 0u : 1u);
        const RecordedCall disc = surface.callsNamed("Circle").at(0);
        const double side = 7200 / c.unitsPerPixel;
        // For 2.4 units per pixel the side is 3000 pixels, which puts the centre at 600 + 1500 =
        // 2100 across and 1200 + 1500 = 2700 down, with a radius of 1497.
        EXPECT_NEAR(disc.args[0], 1440 / c.unitsPerPixel + side / 2, 1e-3);
        EXPECT_NEAR(disc.args[1], 2880 / c.unitsPerPixel + std::round(side) / 2, 1e-3);
        EXPECT_NEAR(disc.args[2], (side - 6) / 2, 1e-3);
        EXPECT_EQ(surface.count("PrintText"), 2u);
    }
}

TEST(D2Number, ImageShowsTheValueCentredOnItsSite)
{
    wafer w = makeWafer();
    loadSites(w, {{0, 0, 12.3456f}});
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface surface(&image);
    drawValues(w, surface);
    surface.flush();

    // The text is smoothed: its pixels are shades of green, brightest in the middle.
    const QRect middle(100, 150, 200, 100);
    QRect text;
    int green = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            // A null rectangle united with a pixel gives that pixel, so text grows into the
            // bounding box of everything drawn in the window.
            text |= QRect(x, y, 1, 1);
            green += c.green() > c.red() && c.green() > c.blue() ? 1 : 0;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_NEAR(text.center().x(), 200, 2);
    EXPECT_NEAR(text.center().y(), 200, 4);
}

} // namespace
