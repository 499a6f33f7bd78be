// The 2D renderers called with their options and a target: a rectangle reaches the same pixels
// in either unit, and a map given a value range colors as the plot limits of that range do.

#include "draw/color_scale.h"
#include "render2d/contour_drawing.h"
#include "render2d/map_drawing.h"
#include "render2d/value_drawing.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Renderer = std::function<void(wafer &, PlotSurface &, const RenderTarget &)>;

// Each renderer runs once per unit on identical surfaces and the two call lists are compared. This
// proves that both units agree, not that the pixels themselves are right.
TEST(Render2DTargets, ARectangleInTwipsLandsWhereTheSameRectangleInSurfaceUnitsDoes)
{
    // 15 twips to the pixel: (1500, 3000, 6000, 6000) twips are (100, 200, 400, 400) pixels.
    constexpr float PixelSize = 15.0f;
    const struct {
        const char *name;
        Renderer draw;
    } cases[] = {
        {"colored map",
         [](wafer &w, PlotSurface &s, const RenderTarget &t) {
             drawMap(w, s, {.resolution = 5.0, .markSites = FlagTrue}, t);
         }},
        {"sigma map",
         [](wafer &w, PlotSurface &s, const RenderTarget &t) {
             drawMap(w, s, {.resolution = 5.0, .plotStyle = MapSigmaStyle, .sigmaRange = 1.0f}, t);
         }},
        {"value plot",
         [](wafer &w, PlotSurface &s, const RenderTarget &t) { drawValuePlot(w, s, {}, t); }},
        {"contour plot",
         [](wafer &w, PlotSurface &s, const RenderTarget &t) {
             // A disc of radius 200 is 400 pixels across, the full width of the target rectangle.
             drawContour(w, s, {.radius = 200, .markedSites = Converted}, t);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Drawing takes the wafer by mutable reference, so each run gets its own and nothing left
        // by the first can affect the second.
        wafer inTwips = sampleWafer();
        wafer inUnits = sampleWafer();
        // The rectangle ends at pixels 500 and 600, inside the 700 pixel surface.
        RecordingSurface twipsSurface(700, 700, SurfaceKind::PictureArea, PixelSize);
        RecordingSurface unitsSurface(700, 700, SurfaceKind::PictureArea, PixelSize);
        // Without a unit argument the rectangle is in twips: 1500 / 15 = 100 pixels.
        c.draw(inTwips, twipsSurface, RenderTarget::rectangle(1500, 3000, 6000, 6000));
        c.draw(inUnits, unitsSurface,
               RenderTarget::rectangle(100, 200, 400, 400, TargetUnit::SurfaceUnits));
        EXPECT_EQ(twipsSurface.count("Cls"), 0u) << "a rectangle is drawn into, not cleared";
        // Two empty recordings would also compare equal, so the drawing must first be shown to
        // have happened.
        EXPECT_GT(twipsSurface.calls().size(), 10u);
        EXPECT_EQ(firstDifference(twipsSurface.calls(), unitsSurface.calls()), std::nullopt);
    }
}

TEST(DrawMap, AGivenRangeColorsAsPlotLimitsOfTheSameBounds)
{
    for (const std::int16_t style : {MapColoredStyle, MapSigmaStyle}) {
        SCOPED_TRACE(style);
        wafer inRange = sampleWafer();
        // The margins of 2 and 3 are unequal, so the range differs from the data's own in both its
        // width and its middle.
        const float lower = inRange.mini - 2.0f;
        const float upper = inRange.maxi + 3.0f;
        wafer limited = sampleWafer();
        // The upper bound comes first here, while fixedPlotRange takes the lower one first.
        limited.setMaximalMinial(upper, lower);

        RecordingSurface own(406, 406), given(406, 406), limits(406, 406);
        const MapOptions options{.resolution = 4.0, .plotStyle = style, .sigmaRange = 1.0f};
        drawMap(inRange, own, options, RenderTarget::ownArea());
        MapOptions ranged = options;
        ranged.range = fixedPlotRange(lower, upper);
        // This reuses the wafer of the first drawing, so the check on its limits below covers both
        // calls.
        drawMap(inRange, given, ranged, RenderTarget::ownArea());
        drawMap(limited, limits, options, RenderTarget::ownArea());

        EXPECT_EQ(firstDifference(given.calls(), limits.calls()), std::nullopt);
        if (style == MapColoredStyle) { // the sigma classes do not move with the scale
            EXPECT_NE(firstDifference(given.calls(), own.calls()), std::nullopt)
                << "the range, not the data's own, spans the colors";
        }
        // Without plot limits maximal equals maxi; a range written back to the wafer would leave
        // it at maxi + 3.
        EXPECT_EQ(inRange.maximal, inRange.maxi) << "the data set's own limits stay";
    }
}

} // namespace
