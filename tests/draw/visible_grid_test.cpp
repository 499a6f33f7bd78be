// The rule that bounds a renderer's grid by the device pixels of its target, and the surface's
// conversion of lengths to device pixels it is applied with.

#include "draw/visible_grid.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t MostCells = std::numeric_limits<std::int32_t>::max();

TEST(VisibleGrid, ACellShowsFromOneDevicePixelOn)
{
    const struct {
        const char *name;
        double cellPixels;
        bool shows;
        std::int32_t merged; // cells merged into one the target shows
    } cases[] = {
        {"exactly one pixel", 1.0, true, 1},
        {"a little less", 0.999, false, 2},
        {"a third of a pixel", 0.3, false, 4},
        {"a mirrored drawing measures negative", -2.5, true, 1},
        {"a mirrored sub-pixel cell", -0.25, false, 4},
        {"size 0: everything merges", 0.0, false, MostCells},
        {"not a number: as size 0", NaN, false, MostCells},
        {"too small for a 32-bit count", 1e-12, false, MostCells},
        {"an infinite cell", Infinity, true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(showsCell(c.cellPixels), c.shows);
        EXPECT_EQ(cellsPerVisibleCell(c.cellPixels), c.merged);
    }
}

TEST(VisibleGrid, OneCellPerWholeDevicePixel)
{
    const struct {
        double pixels;
        std::int32_t cells;
    } cases[] = {{0.0, 0},  {0.99, 0}, {1.0, 1},           {200.7, 200},
                 {-3.2, 3}, {NaN, 0},  {1e300, MostCells}, {Infinity, MostCells}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(visibleCells(c.pixels), c.cells);
    }
}

TEST(VisibleGrid, SurfaceLengthsInDevicePixels)
{
    // 15 twips per pixel on a screen, 2.4 on a 600-dpi printer.
    for (const float pixelSize : {15.0f, 2.4f}) {
        SCOPED_TRACE(pixelSize);
        RecordingSurface surface(400, 300, SurfaceKind::Printer, pixelSize);
        EXPECT_EQ(surface.devicePixelsX(150), 150) << "pixel units are device pixels";
        surface.setScaleMode(ScaleMode::Twips);
        EXPECT_DOUBLE_EQ(surface.devicePixelsX(1440), 1440 / double{pixelSize});
        EXPECT_DOUBLE_EQ(surface.devicePixelsY(720), 720 / double{pixelSize});
    }
}

} // namespace
