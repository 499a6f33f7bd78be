// The relief and the bars called with options and a target: the rectangle's units, and what
// the drawing hands back against what the public operations store.

#include "render3d/relief.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief Each drawing with the options of an oblique view, and the public operation that
 *         draws the same on the own area. */
struct Renderer {
    const char *name;
    std::function<ReliefResult(const wafer &, PlotSurface &, const RenderTarget &)> draw;
    std::function<void(wafer &, PlotSurface &)> operation;
};

ReliefOptions obliqueRelief()
{
    return {.resolutionX = 8.0f,
            .resolutionY = 8.0f,
            .heightScale = 30.0f,
            .gridRotation = 30.0f,
            .waferRotation = 10.0f,
            .inclination = 30.0f};
}

BarOptions obliqueBars()
{
    return {.halfWidth = 4.0f,
            .halfDepth = 3.0f,
            .heightScale = 2.0f,
            .barRotation = 30.0f,
            .waferRotation = 10.0f,
            .inclination = 30.0f};
}

const Renderer renderers[] = {
    {"relief",
     [](const wafer &w, PlotSurface &s, const RenderTarget &t) {
         return drawRelief(w, s, obliqueRelief(), t);
     },
     [](wafer &w, PlotSurface &s) {
         w.D3Plot(s, 8, 8, 30, 30, 10, 30, 1, 0.5f, FlagFalse, 0, 0, 0, 0, 0);
     }},
    {"bars",
     [](const wafer &w, PlotSurface &s, const RenderTarget &t) {
         return drawBars(w, s, obliqueBars(), t);
     },
     [](wafer &w, PlotSurface &s) {
         w.D2BeamPlot(s, 4, 3, 2, 30, 10, 30, FlagFalse, 0, 0, 0, 0, 0);
     }},
};

std::vector<RecordedCall> recorded(const Renderer &r, const RenderTarget &target)
{
    RecordingSurface surface(800, 600, SurfaceKind::Other, 15.0f);
    r.draw(sampleWafer(), surface, target);
    return surface.calls();
}

TEST(ReliefTarget, RectangleInTwipsAndInSurfaceUnitsLandsAtTheSamePixels)
{
    for (const Renderer &r : renderers) {
        SCOPED_TRACE(r.name);
        // 15 twips per pixel: (1500, 3000) 6000 × 4500 twips are (100, 200) 400 × 300 pixels.
        const std::vector<RecordedCall> twips =
            recorded(r, RenderTarget::rectangle(1500, 3000, 6000, 4500));
        const std::vector<RecordedCall> pixels =
            recorded(r, RenderTarget::rectangle(100, 200, 400, 300, TargetUnit::SurfaceUnits));
        ASSERT_FALSE(twips.empty());
        EXPECT_EQ(firstDifference(twips, pixels), std::nullopt);
        const PointExtent e = extentOf(pixels);
        EXPECT_GE(e.minX, 100);
        EXPECT_LE(e.maxX, 500);
        EXPECT_GE(e.minY, 200);
        EXPECT_LE(e.maxY, 500);
    }
}

TEST(ReliefResult, KeptResultLeavesTheDataSetAsTheOperationDoes)
{
    for (const Renderer &r : renderers) {
        SCOPED_TRACE(r.name);
        wafer kept = sampleWafer();
        kept.setMaximalMinial(kept.maxi - 1.0f, kept.mini + 1.0f);
        wafer operated = kept;

        RecordingSurface surface;
        const ReliefResult result = r.draw(kept, surface, RenderTarget::ownArea());
        ASSERT_TRUE(result.floor.has_value());
        // The floor lies a tenth of the data's span below its lowest value, limits or not.
        EXPECT_FLOAT_EQ(*result.floor, kept.mini - (kept.maxi - kept.mini) / 10.0f);
        keepReliefResult(kept, result);

        RecordingSurface other;
        r.operation(operated, other);
        EXPECT_EQ(firstDifference(surface.calls(), other.calls()), std::nullopt);
        EXPECT_EQ(kept.Low, operated.Low);
        EXPECT_EQ(kept.HiLo, operated.HiLo);
        EXPECT_EQ(kept.range, operated.range);
    }
}

} // namespace
