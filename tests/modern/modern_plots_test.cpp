// The modern contour plot and value plot: where the level lines lie, how they are cut, the
// levels the bar shows, labels that never overlap, the text of an SVG and the pixel ratio.

#include "modern/modern_contour.h"
#include "modern/modern_map.h"
#include "modern/modern_values.h"
#include "render2d/contour_drawing.h"
#include "render2d/value_drawing.h"
#include "support/recording_canvas.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/axis_ticks.h>
#include <QuorvelPlots/painter_canvas.h>
#include <QuorvelPlots/painter_surface.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Checks the modern contour and value plots in stages: level lines traced on small raster fields,
// the choice of levels and label sizes, then whole figures. Geometry is read from the calls a
// RecordingCanvas has kept and compared with a frame that modernMapFrame computes for the same
// wafer and area, while pixels and texts are checked on images and SVG output drawn through a
// PainterSurface. Fields and wafers are built from plain functions, so the place of a line follows
// by arithmetic. Width and Height are in logical units; pixel positions on an image need the
// device pixel ratio as a factor.
constexpr int Width = 520;
constexpr int Height = 460;

/*! \brief A field of \a value(x, y) on a raster of \a n nodes of \a res mm from the centre. */
MapField linearField(int n, double res, const std::function<double(double, double)> &value)
{
    // The raster has 2n + 1 nodes a side, stored row by row from the top left, so a node has the
    // index row * (2n + 1) + column and y falls as the row grows. With n = 20 and res = 5 that is
    // 41 by 41 nodes from -100 to 100 mm; row 26 lies at y = -30.
    MapField field;
    field.raster.n = n;
    field.raster.res = res;
    for (int row = 0; row <= 2 * n; ++row)
        for (int column = 0; column <= 2 * n; ++column)
            field.values.push_back(value(-n * res + column * res, n * res - row * res));
    return field;
}

// A field, the level to trace and the one coordinate the resulting line must keep. The value of at
// is solved by hand from value(x, y) = level, and the line has to cross the 95 mm circle, or there
// are no segments to check.
struct LineCase {
    const char *name;
    std::function<double(double, double)> value;
    double level;
    bool vertical; // the line is x = at; otherwise y = at
    double at;
};

TEST(ModernContour, LinearFieldGivesAStraightLineAtTheLevel)
{
    // The rows cover rising and falling fields, both directions and both positions on the raster.
    // 50 - 0.5 * 20 = 40 puts the second line at x = 20, exactly on a node column, while 7.3 lies
    // between the nodes at 5 and 10 and needs interpolation.
    const LineCase cases[] = {
        {"x", [](double x, double) { return x; }, 20.0, true, 20.0},
        {"falling x", [](double x, double) { return 50.0 - 0.5 * x; }, 40.0, true, 20.0},
        {"y", [](double, double y) { return 2.0 * y + 5.0; }, -55.0, false, -30.0},
        {"between nodes", [](double, double y) { return y; }, 7.3, false, 7.3},
    };
    const FieldShape shape{95.0, {}};
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        const MapField field = linearField(20, 5.0, c.value);
        const std::vector<ContourSegment> segments = contourSegments(field, c.level, shape);
        ASSERT_FALSE(segments.empty());
        // Only the sum is kept, so the order and direction of the segments do not matter. It
        // reveals gaps and also repeated pieces, which could arise where a level runs along a node
        // column shared by two cells. At x = 20 the chord is 2 * sqrt(9025 - 400), about 185.7 mm.
        double length = 0.0;
        for (const ContourSegment &s : segments) {
            for (const CanvasPoint &p : {s.from, s.to}) {
                EXPECT_NEAR(c.vertical ? p.x : p.y, c.at, 1e-9);
                EXPECT_LE(std::hypot(p.x, p.y), 95.0 + 1e-9);
            }
            length += std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
        }
        // The whole chord of the test circle, once.
        EXPECT_NEAR(length, 2.0 * std::sqrt(95.0 * 95.0 - c.at * c.at), 1e-6);
    }
}

TEST(ModernContour, LinesAreCutAtTheFlatAndLeaveOutCellsWithoutValues)
{
    // A level along y, cut below the flat at y = -60 and where the field has no value (x < 0).
    MapField field = linearField(20, 5.0, [](double, double y) { return y; });
    // Columns 0 to 19 are x = -100 to -5, so the first node with a value is column 20 at x = 0.
    // The 41 is the row length 2 * 20 + 1 and has to change together with the first argument of
    // linearField.
    for (int row = 0; row <= 40; ++row)
        for (int column = 0; column < 20; ++column)
            field.values[static_cast<std::size_t>(row * 41 + column)] = std::nan("");
    // The second member is the height of the flat. At y = -70 the circle alone would leave a chord
    // of about 128 mm, so the empty result can come only from the flat.
    const FieldShape shape{95.0, -60.0};
    for (const double level : {-70.0, 30.0}) {
        const std::vector<ContourSegment> segments = contourSegments(field, level, shape);
        if (level < -60.0) {
            EXPECT_TRUE(segments.empty()) << "a line below the flat";
            continue;
        }
        ASSERT_FALSE(segments.empty());
        // A line may run into the cells between the last nodes without a value and the first ones
        // with a value, hence the limit of one raster step, -5, instead of 0.
        for (const ContourSegment &s : segments)
            for (const CanvasPoint &p : {s.from, s.to})
                EXPECT_GE(p.x, -5.0 - 1e-9) << "a line beyond the nodes next to those with values";
    }
}

TEST(ModernContour, LevelsAreNiceValuesAboutTheDistanceApart)
{
    struct Case {
        double lo, hi, distance;
        double step;
    };
    // In the first row 19 is rounded to 20. A distance of 0.0001 over a range of 1 would ask for
    // 10000 levels, so the step widens to 0.05, about twenty intervals. A distance of 5 exceeds
    // the range, so the step narrows to 0.25; a step of 0.5 could place at most 0, 0.5 and 1,
    // fewer than the four required.
    const Case cases[] = {
        {10.0, 190.0, 19.0, 20.0}, // about ten levels
        {0.0, 1.0, 0.0001, 0.05},  // no more than forty
        {0.0, 1.0, 5.0, 0.25},     // no fewer than four
        {0.0, 1.0, 0.0, 0.25},     // no distance: the fewest
    };
    for (const Case &c : cases) {
        const AxisTicks levels = contourLevels(c.lo, c.hi, c.distance);
        EXPECT_DOUBLE_EQ(levels.step, c.step) << c.lo << " .. " << c.hi << " by " << c.distance;
        EXPECT_GE(levels.values.size(), 4u);
        EXPECT_LE(levels.values.size(), 40u);
    }
}

TEST(ModernContour, DistanceFollowsTheClassicRule)
{
    // The mean is 100 and the extremes are 150 and 50, so 1 percent is taken of 150. Through
    // value_or(0.0) a missing distance shows up as an ordinary failed comparison.
    wafer w = makeWafer(200.0f, 190.0f);
    loadSites(w, {{0.0f, 0.0f, 100.0f},
                  {10.0f, 0.0f, 150.0f},
                  {0.0f, 10.0f, 50.0f},
                  {10.0f, 10.0f, 100.0f}});
    // 1 % of the extreme farther from zero than the mean.
    EXPECT_NEAR(contourDistance(w, 1.0).value_or(0.0), 1.5, 1e-6);
    EXPECT_FALSE(contourDistance(w, 0.0).has_value()) << "too small for the range";
}

/*! \brief Sites on a 10 mm grid over a notched 200 mm wafer (test circle 190 mm). */
wafer gridWafer(const std::function<float(float, float)> &value, int spacing = 10)
{
    // Sites are kept up to and including the rim of the test circle: (90, 30) gives 9000 and stays
    // below 9025, (90, 40) gives 9700 and is dropped. The spacing has to divide 180 for the last
    // row and column to reach 90, as 10 and 30 do.
    wafer w = makeWafer(200.0f, 190.0f);
    w.flat_ratio = 1.0f;
    std::vector<Site> sites;
    for (int i = -90; i <= 90; i += spacing)
        for (int j = -90; j <= 90; j += spacing) {
            const auto x = static_cast<float>(i);
            const auto y = static_cast<float>(j);
            if (x * x + y * y <= 95.0f * 95.0f)
                sites.push_back({x, y, value(x, y)});
        }
    loadSites(w, sites);
    return w;
}

QImage drawnContour(wafer &w, const ContourOptions &options, double ratio)
{
    // The image gets ratio times the pixels in each direction, and the device pixel ratio, set
    // before painting starts, keeps the painter's units at 520 by 460. At ratio 2 the same drawing
    // fills 1040 by 920 pixels.
    QImage image(static_cast<int>(Width * ratio), static_cast<int>(Height * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The inner scope ends the surface, and with it the painting, before the image is handed
        // to the caller.
        PainterSurface surface(&image);
        drawContour(w, surface, options, RenderTarget::ownArea());
        surface.flush();
    }
    return image;
}

int darkness(QRgb pixel)
{
    // Runs from 0 for white to 255 for black, so a larger number means more ink.
    return 255 - qGray(pixel);
}

TEST(ModernContour, DrawnLinesLieWhereTheFieldCrossesTheirLevels)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // Site values run from 10 at x = -90 to 190 at x = 90. Ten percent of 190 gives the 19
        // units, and a level v lies at x = v - 100, so level 120 is the line at x = 20.
        wafer w = gridWafer([](float x, float) { return 100.0f + x; });
        ContourOptions options;
        options.style = FigureStyle::Modern;
        options.distance = 10.0f; // 19 units: levels 20 apart, at x = -80, -60 .. 80
        options.colored = FlagFalse;
        options.markedSites = 0;
        options.modern.resolution = 2.0;
        options.modern.showField = true;
        options.modern.labelLevels = false; // a label's chip would cover its line
        const QImage image = drawnContour(w, options, ratio);
        ASSERT_EQ(image.size(), QSize(Width, Height) * ratio);

        QImage probe(Width, Height, QImage::Format_RGB32);
        ModernMapOptions frameOptions;
        // The frame comes from a separate image of ratio 1, because modernMapFrame needs a canvas.
        // Its positions are logical units, which darkest multiplies by the ratio. Calling the
        // lambda at once ends the painter as soon as the frame is known.
        const ModernMapFrame frame = [&] {
            QPainter painter(&probe);
            PainterCanvas canvas(painter);
            return modernMapFrame(w, canvas, frameOptions, {0, 0, Width, Height});
        }();
        // Takes the darkest of five neighbouring device pixels in one row, since rounding and
        // smoothing can put a line a pixel or two aside. The window has to stay much narrower than
        // the 20 mm between two lines, or the check between them would find one.
        const auto darkest = [&](double x, double y) {
            const CanvasPoint p = frame.geometry.at(x, y);
            const int row = static_cast<int>(std::floor(p.y * ratio));
            int most = 0;
            for (int dx = -2; dx <= 2; ++dx)
                most = std::max(most, darkness(image.pixel(
                                          static_cast<int>(std::floor(p.x * ratio)) + dx, row)));
            return most;
        };
        // Away from the edge, where the interpolation keeps a linear field linear.
        for (const double y : {0.0, 30.0, -45.0}) {
            // Each of the seven lines is paired with the point halfway to the next level. The
            // second check therefore also fails for an extra line or for a field color so dark
            // that lines would not stand out.
            for (double x = -60.0; x <= 60.0; x += 20.0) {
                EXPECT_GT(darkest(x, y), 100) << "no line at x = " << x << ", y = " << y;
                EXPECT_LT(darkest(x + 10.0, y), 60) << "a line at x = " << x + 10.0;
            }
        }
    }
}

// The traced pieces of a level are joined into whole lines: each ring of a bowl is one closed
// line, not pieces of it.
TEST(ModernContour, EachRingOfABowlIsOneClosedLine)
{
    // The level 100 + 5k is a circle of radius sqrt(500k): 22.4, 31.6, 38.7 mm and so on. The
    // largest site value is 190, so a distance of 3 percent asks for 5.7 and the step becomes 5.
    const wafer w = gridWafer([](float x, float y) { return 100.0f + (x * x + y * y) / 100.0f; });
    RecordingCanvas canvas;
    ModernContourOptions options;
    options.distance = 3.0; // levels 5 apart: rings of radius 22, 32, 39 .. mm
    options.showField = false;
    options.labelLevels = false;
    options.showSites = false;
    options.showAxes = false;
    const CanvasRect area{0, 0, Width, Height};
    ASSERT_EQ(drawModernContour(w, canvas, options, area), ContourResult::Drawn);
    const MapGeometry geometry = modernMapFrame(w, canvas, {}, area).geometry;
    std::vector<double> radii;
    // Level lines are told from other polylines by their bevel join, so this filter depends on the
    // pen the contour plot uses for them.
    for (const CanvasCall &call : canvas.callsNamed("strokePolyline")) {
        if (!call.pen || call.pen->join != CanvasJoin::Bevel || call.points.size() <= 2)
            continue; // the outline, the bar's ticks
        // The mean distance of the points from the centre, divided by the scale to get mm, serves
        // as the identity of a ring.
        double sum = 0.0;
        for (const CanvasPoint &p : call.points)
            sum += std::hypot(p.x - geometry.centre.x, p.y - geometry.centre.y) / geometry.scale;
        const double radius = sum / static_cast<double>(call.points.size());
        if (radius > 80.0)
            continue; // cut by the test circle
        SCOPED_TRACE(radius);
        EXPECT_EQ(call.points.front(), call.points.back()) << "the ring is closed";
        // Two pieces of one ring would have nearly the same mean radius, while neighbouring rings
        // below 80 mm are at least 3.3 mm apart (74.2 and 77.5), so a gap of 2 mm separates the
        // two cases.
        for (const double other : radii)
            EXPECT_GT(std::fabs(other - radius), 2.0) << "a ring in pieces";
        radii.push_back(radius);
    }
    EXPECT_GE(radii.size(), 4u);
}

TEST(ModernContour, LevelLabelsNeitherOverlapNorCoverSitesNorLeaveTheTestCircle)
{
    const wafer w = sampleWafer();
    RecordingCanvas canvas;
    ModernContourOptions options;
    options.distance = 0.2; // dense lines: many places for labels, most crowded out
    options.showSites = true;
    const CanvasRect area{0, 0, Width, Height};
    ASSERT_EQ(drawModernContour(w, canvas, options, area), ContourResult::Drawn);
    const ModernMapFrame frame = modernMapFrame(w, canvas, {}, area);
    const double radius = w.test_diam / 2.0 * frame.geometry.scale;
    // A label's chip is recognised by its white, partly transparent fill; opaque white rectangles
    // are not collected.
    std::vector<CanvasRect> chips;
    for (const CanvasCall &call : canvas.callsNamed("fillRect"))
        if (call.brush && call.brush->color == White && call.brush->alpha < 255)
            chips.push_back(call.rect);
    // At least three chips give the pairwise check below something to compare. Having fewer chips
    // than polylines shows that not every line received a label.
    ASSERT_GE(chips.size(), 3u);
    EXPECT_LT(chips.size(), canvas.callsNamed("strokePolyline").size());
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const CanvasRect &a = chips[i];
        // A circle is convex, so four corners inside it put the whole chip inside.
        for (const double x : {a.left, a.left + a.width})
            for (const double y : {a.top, a.top + a.height})
                EXPECT_LE(std::hypot(x - frame.geometry.centre.x, y - frame.geometry.centre.y),
                          radius + 1e-9);
        for (std::size_t j = i + 1; j < chips.size(); ++j) {
            const CanvasRect &b = chips[j];
            EXPECT_FALSE(a.left < b.left + b.width && b.left < a.left + a.width &&
                         a.top < b.top + b.height && b.top < a.top + a.height)
                << i << " and " << j;
        }
        for (const CanvasCall &dot : canvas.callsNamed("fillEllipse")) {
            const CanvasPoint p = dot.points.front();
            EXPECT_FALSE(p.x > a.left && p.x < a.left + a.width && p.y > a.top &&
                         p.y < a.top + a.height)
                << "chip " << i << " covers the site at " << p.x << ", " << p.y;
        }
    }
    // Without any drawn site the loop over the dots would have compared nothing, so their presence
    // is checked too.
    EXPECT_FALSE(canvas.callsNamed("fillEllipse").empty());
}

bool chipsOverlap(const std::vector<ValueLabel> &labels)
{
    // Two boxes overlap when, on both axes, each begins before the other ends. The comparisons are
    // strict, so boxes that merely touch do not count: with left 0 and width 10, a neighbour at
    // left 10 is clear. Each pair is looked at once.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const CanvasRect &a = labels[i].box;
            const CanvasRect &b = labels[j].box;
            if (a.left < b.left + b.width && b.left < a.left + a.width &&
                a.top < b.top + b.height && b.top < a.top + a.height)
                return true;
        }
    return false;
}

/*! \brief The chip does not cover its site. */
bool offSite(const ValueLabel &l)
{
    // The edges belong to the box here, so a site exactly on the border still counts as covered.
    return !(l.at.x >= l.box.left && l.at.x <= l.box.left + l.box.width && l.at.y >= l.box.top &&
             l.at.y <= l.box.top + l.box.height);
}

TEST(ModernValues, EveryLabelInTheLargestSizeThatFits)
{
    const wafer w = gridWafer([](float x, float y) { return 5855.187f + 0.13f * x - 0.07f * y; });
    RecordingCanvas canvas;
    const int decimals = valueDecimals(w.minimal, w.maximal);
    const CanvasRect bounds{-600.0, -600.0, 2000.0, 2000.0}; // clear of the sites
    const ValueLabelSizes sizes{9.0, 6.0};
    // Neighbouring sites are 10 mm apart, which makes 13, 30 and 50 units at these scales. Even at
    // scale 5 the sites reach only from -50 to 850, well inside the bounds, so the border never
    // forces a label aside and crowding alone decides the size.
    for (const double scale : {1.3, 3.0, 5.0}) { // crowded below the least size, between, roomy
        SCOPED_TRACE(scale);
        const MapGeometry geometry{{400.0, 400.0}, scale};
        const std::vector<ValueLabel> labels =
            placeValueLabels(canvas, w, geometry, bounds, sizes, decimals);
        ASSERT_EQ(labels.size(), w.siteValue().size());
        const double size = labels.front().fontSize;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            EXPECT_EQ(labels[k].site, k);
            EXPECT_EQ(labels[k].text, tickLabel(w.siteValue()[k], decimals)) << "one format";
            EXPECT_EQ(labels[k].fontSize, size) << "one size";
            // Labels may be shifted off their sites only once the least size is reached; at a
            // larger size each one has to stay on its site.
            if (size > sizes.smallest) {
                EXPECT_FALSE(offSite(labels[k])) << "moved though there was room";
            }
        }
        if (scale < 2.0) {
            EXPECT_EQ(size, sizes.smallest);
            EXPECT_TRUE(chipsOverlap(labels)) << "kept at the least size, overlapping";
        } else if (scale > 4.0) {
            EXPECT_EQ(size, sizes.largest);
            EXPECT_FALSE(chipsOverlap(labels));
        } else {
            EXPECT_LT(size, sizes.largest);
            EXPECT_GT(size, sizes.smallest);
            EXPECT_FALSE(chipsOverlap(labels));
            // Forced larger, they overlap or move off their sites.
            const double larger = size * 1.06;
            const std::vector<ValueLabel> forced =
                placeValueLabels(canvas, w, geometry, bounds, {larger, larger}, decimals);
            EXPECT_TRUE(chipsOverlap(forced) || std::any_of(forced.begin(), forced.end(), offSite))
                << "a size that fits was left unused";
        }
    }
}

/*! \brief The sites of an 89-site 300 mm wafer: a 28 mm grid within 143 mm of the centre. */
wafer wafer300()
{
    // The limit 26 is a squared radius in grid steps, 28 * sqrt(26) being about 142.8 mm. It keeps
    // (5, 1) and (4, 3) but not (5, 2), which leaves 89 sites, all inside the test circle of
    // radius 147 mm.
    wafer w = makeWafer(300.0f, 294.0f);
    std::vector<Site> sites;
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j)
            if (i * i + j * j <= 26) {
                const auto x = static_cast<float>(28 * i);
                const auto y = static_cast<float>(28 * j);
                sites.push_back({x, y, 412.5f + 0.031f * x * y / 28.0f + 0.6f * std::sin(x)});
            }
    loadSites(w, sites);
    return w;
}

TEST(ModernValues, EveryValueShownOnceInOneSizeWithinTheFrame)
{
    struct Case {
        const char *name;
        wafer data;
        std::size_t sites;
        double width, height;
    };
    const Case cases[] = {
        {"sample", sampleWafer(), 121, Width, Height},
        {"sample, small", sampleWafer(), 121, 400, 300},
        {"sample, large", sampleWafer(), 121, 2000, 1500},
        {"300 mm", wafer300(), 89, Width, Height},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.data.siteValue().size(), c.sites);
        RecordingCanvas canvas;
        const CanvasRect area{0, 0, c.width, c.height};
        drawModernValuePlot(c.data, canvas, {}, area);
        const ModernMapFrame frame = modernMapFrame(c.data, canvas, {}, area);
        const CanvasRect &plot = frame.layout.plot;

        // A value is the text drawn centred on the chip just filled for it.
        std::vector<std::string> shown;
        std::vector<double> fontSizes;
        const std::vector<CanvasCall> &calls = canvas.calls();
        // The pairing relies on the order of drawing, each chip directly before its text, and
        // starts at 1 so that a predecessor exists. The operation names are tested first because
        // the position is read only for a text call.
        for (std::size_t i = 1; i < calls.size(); ++i) {
            const CanvasCall &chip = calls[i - 1];
            const CanvasCall &text = calls[i];
            if (text.op != "drawText" || chip.op != "fillRect" ||
                std::fabs(chip.rect.left + chip.rect.width / 2.0 - text.points.at(0).x) > 1e-9)
                continue;
            shown.push_back(text.text);
            fontSizes.push_back(text.font.size);
            const double halfWidth = canvas.textWidth(text.text, text.font) / 2.0;
            const double halfHeight = canvas.textHeight(text.font) / 2.0;
            const CanvasPoint at = text.points.at(0);
            EXPECT_GT(at.x - halfWidth, plot.left) << text.text;
            EXPECT_LT(at.x + halfWidth, plot.left + plot.width) << text.text;
            EXPECT_GT(at.y - halfHeight, plot.top) << text.text;
            EXPECT_LT(at.y + halfHeight, plot.top + plot.height) << text.text;
        }
        const int decimals = valueDecimals(frame.lo, frame.hi);
        std::vector<std::string> expected;
        for (const float v : c.data.siteValue())
            expected.push_back(tickLabel(v, decimals));
        // The order of drawing is free, so both lists are sorted. Comparing whole lists also
        // counts duplicates: a value held by three sites must appear three times.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        // An empty list would make the two iterators below point at nothing, so the test stops
        // here in that case.
        ASSERT_FALSE(fontSizes.empty());
        EXPECT_EQ(*std::min_element(fontSizes.begin(), fontSizes.end()),
                  *std::max_element(fontSizes.begin(), fontSizes.end()));
        EXPECT_GE(fontSizes.front(), 6.0);
    }
}

QString svgOf(const std::function<void(PlotSurface &)> &draw)
{
    // The buffer is declared before the generator that writes to it and so outlives it. With the
    // view box equal to the size, one drawing unit is one SVG unit.
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(Width, Height));
    generator.setViewBox(QRect(0, 0, Width, Height));
    generator.setResolution(96);
    {
        // The SVG text is complete only when painting has ended, so the surface has to be gone
        // before the buffer is read.
        PainterSurface surface(&generator);
        draw(surface);
        surface.flush();
    }
    return QString::fromUtf8(buffer.data());
}

TEST(ModernMapField, EveryWholePixelTakesTheFieldAtItsCentre)
{
    // A field rising across and down on a raster that ends 5 mm inside the circle, so that the
    // pixels at the circle's sides lie beyond the last nodes, where the edge nodes hold.
    const MapField field = linearField(4, 10.0, [](double x, double y) { return x + 0.5 * y; });
    // 180 pixels of 0.5 mm cover the 90 mm diameter of the circle, while the nodes end at 40 mm.
    const FieldWindow window{-45.0, 45.0, 0.5, 180, 180};
    // Maps -60 .. 60, the range of x + 0.5 * y on the nodes, to 0 .. 255; a value of 0 gives 128.
    // All three channels are equal, so comparing red is enough later.
    const auto gray = [](double v) {
        const int level =
            std::clamp(static_cast<int>(std::lround((v + 60.0) / 120.0 * 255.0)), 0, 255);
        return rgb(level, level, level);
    };
    const CanvasImage image = fieldImage(field, window, FieldShape{45.0, {}}, gray);
    ASSERT_EQ(image.width, 180);
    int whole = 0;
    int beyondNodes = 0;
    int worst = 0;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const std::uint32_t pixel = image.at(column, row);
            // The top byte is the opacity. Pixels that are not fully opaque, such as those the rim
            // cuts, are left out of the comparison.
            if ((pixel >> 24) != 255)
                continue;
            // Half a pixel is added to reach the centre: column 0 lies at x = -44.75 and row 0 at
            // y = 44.75.
            const double x = window.left + (column + 0.5) * window.pixel;
            const double y = window.top - (row + 0.5) * window.pixel;
            const int want = static_cast<int>(redOf(gray(field.at(x, y))));
            worst = std::max(worst, std::abs(static_cast<int>((pixel >> 16) & 0xFFu) - want));
            ++whole;
            beyondNodes += std::fabs(x) > 40.0 ? 1 : 0;
        }
    }
    // The circle covers about 25400 pixels, and the two parts beyond x = -40 and 40 about 1100, so
    // both limits leave room for the rim. They make sure that enough pixels were compared for the
    // worst difference to mean something.
    EXPECT_GT(whole, 20000);
    EXPECT_GT(beyondNodes, 500);
    EXPECT_LE(worst, 1);
}

TEST(ModernPlots, SvgHoldsTheLabelsAndTheUnit)
{
    // The centre site has the value 1000 and the site at (90, 0) has 1225, the two values looked
    // for in the value plot below.
    wafer w = gridWafer([](float x, float y) { return 1000.0f + 2.5f * x + y; }, 30);
    ContourOptions contour;
    contour.style = FigureStyle::Modern;
    contour.distance = 5.0f;
    contour.modern.unit = "nm";
    const QString contourSvg =
        svgOf([&](PlotSurface &s) { drawContour(w, s, contour, RenderTarget::ownArea()); });
    // The angle brackets tie a text to a whole SVG text element, so >-50< is not satisfied by a
    // longer number that contains the same digits.
    for (const char *text : {"x (mm)", "y (mm)", ">nm<", ">-50<", ">1000<"})
        EXPECT_TRUE(contourSvg.contains(QString::fromUtf8(text))) << "contour: " << text;

    ValuePlotOptions values;
    values.style = FigureStyle::Modern;
    values.modern.unit = "nm";
    const QString valueSvg =
        svgOf([&](PlotSurface &s) { drawValuePlot(w, s, values, RenderTarget::ownArea()); });
    const int decimals = valueDecimals(w.minimal, w.maximal);
    for (const std::string &text :
         {std::string("x (mm)"), std::string(">nm<"), ">" + tickLabel(1000.0, decimals) + "<",
          ">" + tickLabel(1225.0, decimals) + "<"})
        EXPECT_TRUE(valueSvg.contains(QString::fromStdString(text))) << "values: " << text;
}

} // namespace
