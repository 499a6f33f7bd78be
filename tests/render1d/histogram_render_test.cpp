// The histogram renderer called with its options and target, and its counting on its own.

#include "render1d/histogram.h"
#include "render1d/histogram_counts.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/histogram.h>
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Records the drawing calls of the histogram renderer and compares whole call logs, so the
// reference for a drawing is a second drawing of the same sample made by another route. One route
// pair differs in the unit of the target rectangle, the other sets the free function against the
// data set's own Statistic. Both pairs run in the four orientations below, while the class
// counting is checked without a surface.
constexpr PlotTyEnum Orientations[] = {vbbottom, vbTop, vbLeft, vbRight};

/*! \brief A printer page as the print object leaves it: Arial 8, 15 units to a pixel. */
struct Page {
    RecordingSurface surface{1000, 1000, SurfaceKind::Printer, 15.0f};
    Page() { surface.setFont({"Arial", 8.0f, false, false}); }
};

TEST(HistogramRenderer, ARectangleInTwipsAndInSurfaceUnitsDrawsTheSame)
{
    const wafer w = sampleWafer();
    for (const PlotTyEnum orientation : Orientations) {
        SCOPED_TRACE(orientation);
        // New pages for each orientation keep the calls and drawing state of one pass out of the
        // next comparison.
        Page twips, units;
        // The tick length scales with the rectangle: 60 twips here are 4 pixels in the second
        // drawing, as 60 / 15 = 4.
        drawHistogram(w, twips.surface, twips.surface,
                      {orientation, 10.0f, 1440.0f, 1440.0f, 4320.0f, 2880.0f, 60},
                      RenderTarget::rectangle(1440.0f, 1440.0f, 4320.0f, 2880.0f));
        // The same area in pixels of the page: 1/1440 inch divided by 15.
        drawHistogram(
            w, units.surface, units.surface, {orientation, 10.0f, 96.0f, 96.0f, 288.0f, 192.0f, 4},
            RenderTarget::rectangle(96.0f, 96.0f, 288.0f, 192.0f, TargetUnit::SurfaceUnits));
        // Two empty logs would also compare equal.
        ASSERT_FALSE(twips.surface.calls().empty());
        EXPECT_EQ(firstDifference(twips.surface.calls(), units.surface.calls()), std::nullopt);
    }
}

TEST(HistogramRenderer, TheResultIsWhatTheOperationStores)
{
    const wafer given = sampleWafer();
    for (const PlotTyEnum orientation : Orientations) {
        SCOPED_TRACE(orientation);
        RecordingSurface plot(420, 344), hist(500, 400);
        const HistogramResult result =
            drawHistogram(given, plot, hist, {orientation, 10.0f, 40.0f, 16.0f, 419.0f, 343.0f, 4},
                          RenderTarget::ownArea());
        EXPECT_EQ(given.maxHauf, 0) << "the data set is left as it is";

        // Statistic writes maxHauf and GaussMax into its data set, so each orientation needs its
        // own; the const one above can be shared.
        wafer stored = sampleWafer();
        RecordingSurface plot2(420, 344), hist2(500, 400);
        // The same values as in the options above, in another order: area, 10 classes, tick length
        // 4.
        stored.Statistic(orientation, plot2, hist2, 40, 16, 419, 343, 10, 4, 0, 0, 0);
        EXPECT_GT(result.maxHauf, 0);
        EXPECT_EQ(result.maxHauf, stored.maxHauf);
        EXPECT_EQ(result.gaussMax, stored.GaussMax);
        EXPECT_EQ(firstDifference(plot.calls(), plot2.calls()), std::nullopt);
        EXPECT_EQ(firstDifference(hist.calls(), hist2.calls()), std::nullopt);
    }
}

TEST(HistogramCounting, ClassCountsAndFailedSteps)
{
    const wafer w = sampleWafer();
    struct Case {
        const char *name;
        float classes;
        std::int32_t total; // classes made
        bool fails;
    };
    // With 2.5 classes the fraction is dropped from the count but kept in the width.
    const Case cases[] = {
        {"ten classes", 10.0f, 10, false},
        {"2 classes, each a 2.5th of the range wide", 2.5f, 2, false},
        {"below one class", 0.4f, 0, true},
        {"beyond 16 bits", 70000.0f, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HistogramCounts counts = countHistogram(w, c.classes);
        EXPECT_EQ(counts.classTotal(), c.total);
        EXPECT_EQ(counts.failedSteps > 0, c.fails);
        if (c.total > 0) {
            // The sample's limits are its extremes: every site is counted, the last class
            // taking what lies beyond its end.
            EXPECT_EQ(std::accumulate(counts.counts.begin(), counts.counts.end(), 0),
                      static_cast<int>(w.GetNop()));
            // Multiplies by the requested 2.5, not the 2 classes made, which would end at 2 / 2.5
            // = 80% of the range.
            EXPECT_FLOAT_EQ(counts.floor + counts.classWidth * c.classes, w.maximal);
        }
    }
}

} // namespace
