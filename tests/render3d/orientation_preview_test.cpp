#include "render3d/orientation_preview.h"
#include "support/image_checks.h"
#include "support/recording_surface.h"
#include <QuorvelPlots/painter_surface.h>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A 102 × 102 box leaves a grid area of 100 × 100 pixels at the top left.
constexpr double BoxSide = 102;
constexpr std::int32_t Right = 100;
constexpr std::int32_t Bottom = 100;
constexpr Color DarkRed = paletteColor(4);

std::vector<RecordedCall> cellsOf(float alpha, float theta)
{
    RecordingSurface box(BoxSide, BoxSide);
    drawOrientationPreview(box, alpha, theta);
    return box.callsNamed("Polygon");
}

/*! \brief The one cell filled dark red. */
RecordedCall markedCell(const std::vector<RecordedCall> &cells)
{
    const auto marked = std::find_if(cells.begin(), cells.end(), [](const RecordedCall &c) {
        return c.state.fillColor == DarkRed;
    });
    return marked == cells.end() ? RecordedCall{} : *marked;
}

TEST(OrientationPreview, ClearsDrawsTenByTenCellsAndRefreshes)
{
    RecordingSurface box(BoxSide, BoxSide);
    box.setForeColor(Red);
    drawOrientationPreview(box, 30, 40);
    const std::vector<RecordedCall> &calls = box.calls();
    ASSERT_EQ(calls.size(), 1u + 100u + 1u);
    EXPECT_EQ(calls.front().op, "Cls");
    EXPECT_EQ(calls.back().op, "Refresh");
    const std::vector<RecordedCall> cells = box.callsNamed("Polygon");
    for (std::size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(cells[k].state.foreColor, Black);
        // Cells run i fastest; the last one is (9, 9).
        EXPECT_EQ(cells[k].state.fillColor, k == 99 ? DarkRed : White) << "cell " << k;
    }
}

TEST(OrientationPreview, EdgeCasesOfTheView)
{
    const struct {
        const char *name;
        float alpha, theta;
        PointExtent grid;   // of every cell; INT32 limits: not checked
        PointExtent marked; // of the dark red cell
    } cases[] = {
        // A square grid filling the width, 10 pixels a cell, the marked cell bottom left.
        {"from above", 0, 90, {0, Right, 0, Bottom}, {0, 10, 90, Bottom}},
        // Every node on the bottom line.
        {"from the side", 0, 0, {0, Right, Bottom, Bottom}, {0, 10, Bottom, Bottom}},
        // A diamond whose left and right corners touch the sides; seen from above its
        // top corner lies a width above the bottom one.
        {"turned 45 from above", 45, 90, {0, Right, 0, Bottom}, {45, 55, 90, Bottom}},
        // Turned a quarter: the marked cell bottom right.
        {"turned 90 from above", 90, 90, {0, Right, 0, Bottom}, {90, Right, 90, Bottom}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RecordedCall> cells = cellsOf(c.alpha, c.theta);
        ASSERT_EQ(cells.size(), 100u);
        const PointExtent grid = extentOf(cells);
        EXPECT_EQ(grid.minX, c.grid.minX);
        EXPECT_EQ(grid.maxX, c.grid.maxX);
        EXPECT_EQ(grid.minY, c.grid.minY);
        EXPECT_EQ(grid.maxY, c.grid.maxY);
        const PointExtent marked = extentOf({markedCell(cells)});
        EXPECT_EQ(marked.minX, c.marked.minX);
        EXPECT_EQ(marked.maxX, c.marked.maxX);
        EXPECT_EQ(marked.minY, c.marked.minY);
        EXPECT_EQ(marked.maxY, c.marked.maxY);
    }
}

TEST(OrientationPreview, DegenerateFitDrawsNoCells)
{
    // At 135 and 315 degrees cos + sin vanishes and the fit scale has no finite value;
    // the box is still cleared and refreshed.
    for (const float alpha : {135.0f, 315.0f}) {
        SCOPED_TRACE(alpha);
        RecordingSurface box(BoxSide, BoxSide);
        drawOrientationPreview(box, alpha, 40);
        std::vector<std::string> ops;
        for (const RecordedCall &c : box.calls())
            ops.push_back(c.op);
        EXPECT_EQ(ops, (std::vector<std::string>{"Cls", "Refresh"}));
    }
}

TEST(OrientationPreviewRendered, SquareGridWithTheMarkedCellBottomLeft)
{
    // The dialogs' box: 1095 / 15 = 73 pixels.
    QImage image(73, 73, QImage::Format_RGB32);
    image.fill(Qt::blue);
    {
        PainterSurface box(&image);
        box.setFillStyle(FillSolid);
        drawOrientationPreview(box, 0, 90);
        box.flush();
    }
    // Grid area 71 × 71: cells 7.1 pixels wide, node k at 7.1·k.
    EXPECT_EQ(image.pixel(3, 67), rgbOf(DarkRed)) << "bottom left cell";
    EXPECT_EQ(image.pixel(67, 67), WhitePixel) << "bottom right cell";
    EXPECT_EQ(image.pixel(67, 3), WhitePixel) << "top right cell";
    EXPECT_EQ(image.pixel(35, 0), rgbOf(Black)) << "the grid's top edge";
    EXPECT_EQ(image.pixel(72, 72), WhitePixel) << "cleared beyond the grid";
    EXPECT_GT(countColor(image, image.rect(), rgbOf(Black)), 1000) << "grid lines";
}

} // namespace
