// The modern histogram and line scan: bars as tall as their counts in every orientation, the
// Gauss curve's peak at the mean, the profile through the interpolated values, whole count
// ticks, marker labels kept inside the plot, the texts in an SVG file and the pixel ratio.

#include "modern/figure_axis.h"
#include "modern/modern_histogram.h"
#include "modern/modern_profile.h"
#include "render1d/histogram.h"
#include "render1d/histogram_counts.h"
#include "render1d/profile.h"
#include "support/recording_canvas.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/painter_surface.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Checks the modern histogram and line scan by drawing them on a RecordingCanvas and comparing the
// recorded bars, curve and texts with the frame computed from the same counts or samples, options
// and area. The frame turns values and counts into canvas points, so the expected positions hold
// for all four orientations without separate tests. Further tests go through drawHistogram and
// drawProfile onto images and SVG files, where colors, texts and pixel ratios can be seen. The
// frame has to be computed with exactly the arguments used for drawing, otherwise the two do not
// match.
constexpr int Width = 560;
constexpr int Height = 420;
const CanvasRect Area{0, 0, Width, Height};

/*! \brief The length of \a r along the count axis of \a frame. */
double countExtent(const ModernHistogramFrame &frame, const CanvasRect &r)
{
    // In a turned histogram the counts run sideways, so the length of a bar is its width.
    return frame.turned ? r.width : r.height;
}

/*! \brief The Gauss curve among \a canvas's calls: the polyline of many points. */
std::vector<CanvasPoint> curveOf(const RecordingCanvas &canvas)
{
    // Takes the first polyline with more than 20 points, which also finds the line of a line scan.
    // Shorter polylines are passed over, so a scan needs at least 20 segments to be found; callers
    // have to check for an empty result.
    for (const CanvasCall &call : canvas.callsNamed("strokePolyline"))
        if (call.points.size() > 20)
            return call.points;
    return {};
}

// Adds nothing to the GoogleTest base class; it only gives the parameterized tests their
// orientation through GetParam().
class ModernHistogramForms : public ::testing::TestWithParam<PlotTyEnum> {};

TEST_P(ModernHistogramForms, BarsAreAsTallAsTheirCountsAndTheCurvePeaksAtTheMean)
{
    const wafer w = sampleWafer();
    const HistogramCounts counts = countHistogram(w, 12.0f);
    ASSERT_TRUE(counts.counted);
    ModernHistogramOptions options;
    RecordingCanvas canvas(Width, Height);
    drawModernHistogram(w, counts, canvas, options, GetParam(), Area);
    const ModernHistogramFrame frame =
        modernHistogramFrame(counts, canvas, options, GetParam(), Area);
    const CanvasRect &plot = frame.layout.plot;
    const double length = frame.turned ? plot.width : plot.height;

    // Bars are picked out by their fill color, as other rectangles may be filled as well. They are
    // expected in class order.
    std::vector<CanvasCall> bars = canvas.callsNamed("fillRect");
    std::erase_if(bars, [&](const CanvasCall &c) { return c.brush->color != options.barColor; });
    std::size_t next = 0;
    // Classes count from 1, and an empty class has no bar, so next advances only for classes with
    // sites. A bar's length is its share of the count axis: with countTop 20 and an axis of 300
    // units, a count of 5 gives 75.
    for (std::int32_t k = 1; k <= counts.classTotal(); ++k) {
        if (counts.countOf(k) < 1)
            continue;
        ASSERT_LT(next, bars.size());
        EXPECT_NEAR(countExtent(frame, bars[next].rect),
                    counts.countOf(k) * length / frame.countTop, 1e-6)
            << "class " << k;
        // The bar stands on the baseline.
        const CanvasPoint base = histogramPoint(frame, counts.floor, 0.0);
        const CanvasRect &r = bars[next].rect;
        // The edge that touches the baseline depends on the orientation: left for vbLeft, right
        // for vbRight, top for vbTop and otherwise the lower edge, which is top + height because y
        // grows downwards.
        const double onBase = frame.turned ? (GetParam() == vbLeft ? r.left : r.left + r.width)
                                           : (GetParam() == vbTop ? r.top : r.top + r.height);
        EXPECT_NEAR(onBase, frame.turned ? base.x : base.y, 1e-6) << "class " << k;
        ++next;
    }
    // Leftover bars would mean one drawn for an empty class or drawn twice.
    EXPECT_EQ(next, bars.size());

    // The curve's farthest point from the baseline lies at the mean.
    const std::vector<CanvasPoint> curve = curveOf(canvas);
    ASSERT_FALSE(curve.empty());
    const CanvasPoint base = histogramPoint(frame, counts.floor, 0.0);
    // Distance from the baseline along the count axis, without a sign, so that one comparison
    // finds the peak in every orientation.
    const auto height = [&](CanvasPoint p) {
        return frame.turned ? std::fabs(p.x - base.x) : std::fabs(p.y - base.y);
    };
    const CanvasPoint peak =
        *std::max_element(curve.begin(), curve.end(),
                          [&](CanvasPoint a, CanvasPoint b) { return height(a) < height(b); });
    const CanvasPoint mean = histogramPoint(frame, counts.mean, 0.0);
    // The curve is known only at its points, so the highest one may lie up to one spacing from the
    // mean. A curve of 101 points over 500 units gives a tolerance of 5.
    const double step = (frame.turned ? plot.height : plot.width) / (curve.size() - 1);
    EXPECT_NEAR(frame.turned ? peak.y : peak.x, frame.turned ? mean.y : mean.x, step);
    EXPECT_NEAR(height(peak),
                counts.relativeHeight(counts.mean) * counts.maxHauf * length / frame.countTop,
                0.01 * length);
}

// GoogleTest combines suites and tests when the run starts, so the TEST_P cases further down in
// this file also run for all four orientations.
INSTANTIATE_TEST_SUITE_P(Orientations, ModernHistogramForms,
                         ::testing::Values(vbbottom, vbTop, vbLeft, vbRight));

TEST(ModernHistogram, ThreeSitesOrNoClassesDrawTheAxesWithoutBars)
{
    wafer few = makeWafer();
    loadSites(few, {{0, 0, 1.0f}, {10, 0, 2.0f}, {0, 10, 3.0f}});
    const wafer many = sampleWafer();
    struct Case {
        const wafer *data;
        float classes;
    };
    // Three sites with ten classes and many sites with zero classes are the two ways to end up
    // without bars. The axes' texts must still be there, which shows that the drawing did not
    // simply stop.
    for (const Case c : {Case{&few, 10.0f}, Case{&many, 0.0f}}) {
        const HistogramCounts counts = countHistogram(*c.data, c.classes);
        ModernHistogramOptions options;
        RecordingCanvas canvas(Width, Height);
        drawModernHistogram(*c.data, counts, canvas, options, vbbottom, Area);
        EXPECT_FALSE(canvas.callsNamed("drawText").empty()) << c.classes;
        for (const CanvasCall &call : canvas.callsNamed("fillRect"))
            EXPECT_NE(call.brush->color, options.barColor) << c.classes;
    }
}

TEST_P(ModernHistogramForms, MarkerLabelsNearTheEdgeStayInsideThePlot)
{
    // Mean - 2 sigma lies just above the lowest value, at the plot's edge.
    wafer w = makeWafer();
    // The mean is -1.45. With n - 1 as divisor sigma is about 8.57, so mean - 2 sigma is about
    // -18.59, only 0.11 above the lowest value -18.7. A label centred there would reach past the
    // edge if it were not moved.
    loadSites(w, {{0, 0, 0.0f},
                  {10, 0, 1.0f},
                  {0, 10, 2.0f},
                  {-10, 0, 3.0f},
                  {0, -10, 4.0f},
                  {10, 10, -18.7f}});
    const HistogramCounts counts = countHistogram(w, 10.0f);
    ASSERT_TRUE(counts.hasGaussScale());
    ModernHistogramOptions options;
    RecordingCanvas canvas(Width, Height);
    drawModernHistogram(w, counts, canvas, options, GetParam(), Area);
    const ModernHistogramFrame frame =
        modernHistogramFrame(counts, canvas, options, GetParam(), Area);
    const CanvasRect &plot = frame.layout.plot;
    bool sawEdgeMarker = false;
    for (const CanvasCall &call : canvas.callsNamed("drawText")) {
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // 2 would become part of it.
        if (call.text != "\xE2\x88\x92"
                         "2\xCF\x83")
            continue;
        sawEdgeMarker = true;
        // Only the direction of the value axis matters here: labels of a turned histogram are
        // stacked, so their height counts, otherwise their width. The recorded point is taken as
        // the label's middle in that direction.
        if (frame.turned) {
            const double half = 0.5 * canvas.textHeight(call.font);
            EXPECT_GE(call.points.front().y - half, plot.top - 1e-9);
            EXPECT_LE(call.points.front().y + half, plot.top + plot.height + 1e-9);
        } else {
            const double half = 0.5 * canvas.textWidth(call.text, call.font);
            EXPECT_GE(call.points.front().x - half, plot.left - 1e-9);
            EXPECT_LE(call.points.front().x + half, plot.left + plot.width + 1e-9);
        }
    }
    // The checks in the loop run only for a label that was drawn, so leaving it out must fail as
    // well.
    EXPECT_TRUE(sawEdgeMarker);
}

/*! \brief The box of the text \a call draws, by its alignment. */
CanvasRect textBox(const RecordingCanvas &canvas, const CanvasCall &call)
{
    // The position a text is drawn at means a different part of its box for each alignment. A text
    // 30 wide at x = 100 starts at 70 when aligned right and at 85 when centred; values other than
    // the two named ones count as centred.
    const double w = canvas.textWidth(call.text, call.font);
    const double h = canvas.textHeight(call.font);
    const CanvasPoint p = call.points.front();
    const double left = call.h == HAlign::Left    ? p.x
                        : call.h == HAlign::Right ? p.x - w
                                                  : p.x - w / 2;
    const double top = call.v == VAlign::Top      ? p.y
                       : call.v == VAlign::Bottom ? p.y - h
                                                  : p.y - h / 2;
    return {left, top, w, h};
}

TEST_P(ModernHistogramForms, CountAxisReachesAboveTheCurveAndItsLabels)
{
    // Evenly spread values: the curve peaks above every bar and above maxHauf, the expected
    // count rounded.
    wafer w = makeWafer();
    std::vector<Site> sites;
    // Values 0 to 44, one site each, in rows of eight on a 10 mm grid. The place of a site does
    // not matter here, only that no value is more frequent than another.
    for (int i = 0; i < 45; ++i)
        sites.push_back({static_cast<float>(i % 8) * 10.0f - 40.0f,
                         static_cast<float>(i / 8) * 10.0f - 30.0f, static_cast<float>(i)});
    loadSites(w, sites);
    const HistogramCounts counts = countHistogram(w, 12.0f);
    ASSERT_TRUE(counts.hasGaussScale());
    // The curve's top in counts. Since it exceeds maxHauf, an axis that ended at maxHauf would cut
    // the curve off.
    const double peak = counts.relativeHeight(counts.mean) * counts.maxHauf;
    ASSERT_GT(peak, counts.maxHauf);

    // The second, much larger area shows that the room kept for the labels does not depend on one
    // figure size.
    for (const CanvasRect area : {Area, CanvasRect{0, 0, 2000, 1500}}) {
        SCOPED_TRACE(area.width);
        ModernHistogramOptions options;
        RecordingCanvas canvas(area.width, area.height);
        drawModernHistogram(w, counts, canvas, options, GetParam(), area);
        const ModernHistogramFrame frame =
            modernHistogramFrame(counts, canvas, options, GetParam(), area);
        EXPECT_GT(frame.countTop, peak);
        EXPECT_DOUBLE_EQ(curvePeak(counts, frame.classLo, frame.classHi), peak);

        // No point of the curve reaches into a marker label.
        const std::vector<CanvasPoint> curve = curveOf(canvas);
        ASSERT_FALSE(curve.empty());
        int labels = 0;
        for (const CanvasCall &call : canvas.callsNamed("drawText")) {
            if (call.text != "mean" && call.text.find("\xCF\x83") == std::string::npos)
                continue;
            // Sizes are in bytes, not characters: the longest marker label has a minus sign of
            // three bytes, a digit and a sigma of two bytes, six together.
            if (call.text.size() > 6) // the axis titles
                continue;
            ++labels;
            const CanvasRect box = textBox(canvas, call);
            for (const CanvasPoint &p : curve)
                EXPECT_FALSE(p.x > box.left && p.x < box.left + box.width && p.y > box.top &&
                             p.y < box.top + box.height)
                    << call.text;
            // Nor does the curve pass between the label and its marker's end: the label lies
            // beyond the curve's peak along the count axis.
            const CanvasPoint top = histogramPoint(frame, counts.mean, peak);
            const CanvasPoint base = histogramPoint(frame, counts.mean, 0.0);
            // Picks the label's edge nearest to the curve and gives it a sign so that larger means
            // farther along the count axis. In a standing histogram y falls towards the top: with
            // the peak at y = 60 and the label's lower edge at 50, -50 > -60 holds.
            const double towardsTop = frame.turned
                                          ? (top.x > base.x ? box.left : -(box.left + box.width))
                                          : (top.y > base.y ? box.top : -(box.top + box.height));
            EXPECT_GT(towardsTop, frame.turned ? (top.x > base.x ? top.x : -top.x)
                                               : (top.y > base.y ? top.y : -top.y))
                << call.text;
        }
        // The mean and one sigma on either side are the least expected; fewer would leave the
        // checks above with too little to compare.
        EXPECT_GE(labels, 3);
    }
}

TEST(ModernHistogram, CountTicksAreWholeNumbers)
{
    struct Case {
        double hi;
        int maxTicks;
    };
    // Each row gives the top of the axis and the number of ticks allowed. For 1.2 and six ticks a
    // plain division would use fractions, yet only 0 and 1 are whole numbers in that range.
    for (const Case c : {Case{3.3, 8}, Case{7.0, 4}, Case{13.0, 6}, Case{1.2, 6}}) {
        const AxisTicks ticks = wholeTicks(niceTicks(0.0, c.hi, c.maxTicks), 0.0, c.hi);
        ASSERT_FALSE(ticks.values.empty()) << c.hi;
        EXPECT_EQ(ticks.decimals, 0) << c.hi;
        for (const double v : ticks.values) {
            EXPECT_EQ(v, std::round(v)) << c.hi;
            EXPECT_LE(v, c.hi) << c.hi;
        }
    }
}

TEST(ModernProfile, LineRunsThroughTheInterpolatedValuesAcrossThePlot)
{
    wafer w = sampleWafer();
    // Noted before drawing, because drawProfile receives a wafer it could change.
    const float low = w.Low;
    ProfileOptions options;
    options.style = FigureStyle::Modern;
    options.segments = 40;
    options.section = {true, 90, 0.0f, 0.0f, 0.0f, 0.0f}; // from right to left through the centre
    QImage image(Width, Height, QImage::Format_RGB32);
    PainterSurface surface(&image);
    drawProfile(w, surface, options, RenderTarget::ownArea());
    surface.flush();
    EXPECT_EQ(w.Low, low) << "the modern line scan leaves the data set as it is";

    // That section's chord runs from (r, 0) to (-r, 0).
    const float r = w.test_diam / 2.0f;
    ProfileSamples samples;
    // 40 segments have 41 end points. The distance grows from 0 to 2r while x falls from r to -r:
    // with r = 97, i = 10 gives a distance of 48.5 at x = 48.5, and i = 20 gives 97 at the centre.
    for (int i = 0; i <= 40; ++i) {
        samples.distance.push_back(2.0 * r * i / 40.0);
        samples.value.push_back(
            w.Interpolation(r - 2.0f * r * static_cast<float>(i) / 40.0f, 0.0f));
    }
    RecordingCanvas canvas(Width, Height);
    drawModernProfile(w, samples, canvas, options.modern, Area);
    const ModernProfileFrame frame = modernProfileFrame(w, samples, canvas, options.modern, Area);
    EXPECT_NEAR(frame.length, w.test_diam, 1e-3);
    const std::vector<CanvasPoint> line = curveOf(canvas);
    // Equal sizes are required first, as the loop below uses one index for the line and the
    // samples.
    ASSERT_EQ(line.size(), samples.value.size());
    EXPECT_DOUBLE_EQ(line.front().x, frame.layout.plot.left);
    EXPECT_NEAR(line.back().x, frame.layout.plot.left + frame.layout.plot.width, 1e-9);
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_GT(line[i].y, frame.layout.plot.top);
        EXPECT_LT(line[i].y, frame.layout.plot.top + frame.layout.plot.height);
        EXPECT_NEAR(line[i].y, frame.at(samples.distance[i], samples.value[i]).y, 1e-9);
    }
    // The drawing through drawProfile put the line on the image in its color.
    int lineColored = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lineColored += image.pixel(x, y) == qRgb(38, 98, 166) ? 1 : 0;
    EXPECT_GT(lineColored, Width / 4);
}

TEST(ModernProfile, SvgHoldsTheAxisTitlesAndMarkerLabels)
{
    wafer w = sampleWafer();
    QBuffer histogramSvg;
    QBuffer profileSvg;
    for (QBuffer *buffer : {&histogramSvg, &profileSvg}) {
        // Generator and surface live for one pass of the loop, so each SVG is finished before its
        // buffer is read. The buffers are declared outside and outlive them.
        QSvgGenerator generator;
        generator.setOutputDevice(buffer);
        generator.setSize(QSize(Width, Height));
        generator.setViewBox(QRect(0, 0, Width, Height));
        generator.setResolution(96);
        PainterSurface surface(&generator);
        if (buffer == &histogramSvg) {
            HistogramOptions options;
            options.style = FigureStyle::Modern;
            options.modern.unit = "nm";
            // One surface serves for both arguments, so everything the histogram draws ends up in
            // the same SVG.
            drawHistogram(w, surface, surface, options, RenderTarget::ownArea());
        } else {
            ProfileOptions options;
            options.style = FigureStyle::Modern;
            options.modern.unit = "nm";
            drawProfile(w, surface, options, RenderTarget::ownArea());
        }
        surface.flush();
    }
    const QString histogram = QString::fromUtf8(histogramSvg.data());
    for (const char *text : {"value (nm)", "count", "mean",
                             "\xE2\x88\x92"
                             "1\xCF\x83",
                             "+1\xCF\x83"})
        EXPECT_TRUE(histogram.contains(QString::fromUtf8(text))) << text;
    const QString profile = QString::fromUtf8(profileSvg.data());
    // The default section runs upwards through the centre of the 194 mm test circle.
    for (const char *text :
         {"value (nm)", "distance (mm) from (0, -97) to (0, 97)", ">0<", ">100<"})
        EXPECT_TRUE(profile.contains(QString::fromUtf8(text))) << text;
}

TEST(ModernHistogram, PixelRatioTwoGivesTwiceThePixels)
{
    // Draws the histogram at the given ratio and returns the smallest rectangle, in device pixels,
    // around all pixels in the bar color.
    const auto barBounds = [](int ratio) {
        wafer w = sampleWafer();
        QImage image(Width * ratio, Height * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QImage labels(8, 8, QImage::Format_RGB32);
        labels.fill(Qt::white);
        {
            PainterSurface surface(&image);
            PainterSurface histPic(&labels);
            HistogramOptions options;
            options.style = FigureStyle::Modern;
            drawHistogram(w, surface, histPic, options, RenderTarget::ownArea());
            // Both surfaces are flushed and closed before any pixel is read.
            surface.flush();
            histPic.flush();
        }
        for (int y = 0; y < labels.height(); ++y)
            for (int x = 0; x < labels.width(); ++x)
                EXPECT_EQ(labels.pixel(x, y), qRgb(255, 255, 255)) << "histPic stays blank";
        // A null rectangle joined with another yields the other one, so the first matching pixel
        // starts the bounds.
        QRect bounds;
        const Color bar = ModernHistogramOptions{}.barColor;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(redOf(bar), greenOf(bar), blueOf(bar)))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    const QRect one = barBounds(1);
    const QRect two = barBounds(2);
    ASSERT_FALSE(one.isEmpty());
    // Both drawings have the same logical layout, so each measure doubles: a left edge at 60
    // belongs at 120. The 3 pixels allow for smoothed bar borders, whose mixed colors are not
    // counted.
    EXPECT_NEAR(two.width(), 2 * one.width(), 3);
    EXPECT_NEAR(two.height(), 2 * one.height(), 3);
    EXPECT_NEAR(two.left(), 2 * one.left(), 3);
    EXPECT_NEAR(two.top(), 2 * one.top(), 3);
}

} // namespace
