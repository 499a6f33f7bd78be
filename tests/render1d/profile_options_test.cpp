// The line scan's profile called with options and a target: a rectangle in 1/1440 inch lands
// where the same rectangle in the surface's own unit does.

#include "render1d/profile.h"
#include "support/recording_surface.h"
#include "support/wafer_fixtures.h"
#include <QuorvelPlots/wafer.h>

#include <gtest/gtest.h>

#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Checks that a profile's target rectangle is converted from twips to the unit the surface works
// in. The helper draws the sample wafer's profile along a slanted two-point section on a fresh
// surface in the given scale mode and returns the recorded lines. The test calls it twice per
// mode, with the rectangle in either unit, and compares the lines coordinate by coordinate.
std::vector<RecordedCall> profileLines(ScaleMode mode, const RenderTarget &target)
{
    wafer w = sampleWafer();
    RecordingSurface surface(880, 400, SurfaceKind::Other, 15.0f);
    surface.setScaleMode(mode);
    ProfileOptions options;
    options.section = {.angleMode = false, .x1 = -60.0f, .y1 = 10.0f, .x2 = 50.0f, .y2 = -20.0f};
    drawProfile(w, surface, options, target);
    return surface.calls();
}

TEST(ProfileTarget, RectangleInTwipsLandsWhereItLiesInTheSurfacesUnit)
{
    const struct {
        const char *name;
        ScaleMode mode;
        RenderTarget surfaceUnits;
    } cases[] = {
        // 15 twips per pixel.
        {"surface in pixels", ScaleMode::Pixels,
         RenderTarget::rectangle(100, 20, 600, 300, TargetUnit::SurfaceUnits)},
        {"surface in twips", ScaleMode::Twips,
         RenderTarget::rectangle(1500, 300, 9000, 4500, TargetUnit::SurfaceUnits)},
    };
    // No unit is passed, so the rectangle counts as twips. On the pixel surface 1500 / 15 = 100,
    // 300 / 15 = 20, 9000 / 15 = 600 and 4500 / 15 = 300.
    const RenderTarget twips = RenderTarget::rectangle(1500, 300, 9000, 4500);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RecordedCall> expected = profileLines(c.mode, c.surfaceUnits);
        const std::vector<RecordedCall> actual = profileLines(c.mode, twips);
        ASSERT_EQ(actual.size(), 88u);
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t k = 0; k < actual.size(); ++k) {
            for (std::size_t a = 0; a < 4; ++a)
                EXPECT_NEAR(actual[k].args[a], expected[k].args[a], 1e-3) << "line " << k;
        }
        // Ties the result to absolute positions, 100 to 700 in pixels and 1500 to 10500 in twips;
        // two drawings misplaced alike would pass the comparison above.
        EXPECT_NEAR(actual.front().args[0], c.surfaceUnits.left, 1e-3);
        EXPECT_NEAR(actual.back().args[2], c.surfaceUnits.left + c.surfaceUnits.width, 1e-2);
    }
}

} // namespace
