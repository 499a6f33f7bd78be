// The faces of the 3D figures filled into device pixels: aliased fills that tile, smooth fills
// whose pixels carry the part covered, smoothed edges, lines, and polygons moved along their
// edges' normals.

#include "modern/face_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace quorvel;

namespace {

constexpr std::uint32_t Red = 0xFFFF0000u;
constexpr std::uint32_t Blue = 0xFF0000FFu;

int alphaAt(const FaceRaster &raster, int x, int y)
{
    return static_cast<int>(raster.image().at(x, y) >> 24);
}

TEST(FaceRaster, AliasedFacesSharingEdgesTileThePixels)
{
    // A skewed quadrilateral cut along a diagonal into two, each filled in its own color, in
    // a box that does not start at the canvas's origin.
    FaceRaster raster(10, 20, 40, 40);
    const std::vector<CanvasPoint> quad = {{12.3, 22.7}, {41.6, 25.2}, {47.1, 55.9}, {15.8, 51.4}};
    const std::vector<CanvasPoint> first = {quad[0], quad[1], quad[2]};
    const std::vector<CanvasPoint> second = {quad[0], quad[2], quad[3]};
    raster.fillAliased(first, Red);
    raster.fillAliased(second, Blue);
    FaceRaster whole(10, 20, 40, 40);
    whole.fillAliased(quad, Red);
    int filled = 0;
    int both = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inHalves = raster.image().at(x, y) != 0;
            const bool inWhole = whole.image().at(x, y) != 0;
            EXPECT_EQ(inHalves, inWhole) << x << ", " << y;
            filled += inWhole ? 1 : 0;
            both += raster.image().at(x, y) == Blue ? 1 : 0;
        }
    // The quadrilateral's area, 884 pixels, and each half has its share.
    EXPECT_NEAR(filled, 884, 25);
    EXPECT_GT(both, 300);
    EXPECT_EQ(whole.image().at(0, 0), 0u) << "outside stays transparent";
}

TEST(FaceRaster, SmoothFillsCoverEachPixelByItsPartInside)
{
    const struct {
        const char *name;
        std::vector<CanvasPoint> points;
        double area;
    } cases[] = {
        {"rectangle on half pixels", {{2.5, 3.5}, {12.5, 3.5}, {12.5, 9.5}, {2.5, 9.5}}, 60.0},
        {"triangle", {{3.0, 2.0}, {17.25, 6.5}, {6.5, 15.75}}, 0.0},
        {"reaching out of the box", {{-5.0, -5.0}, {8.0, -5.0}, {8.0, 8.0}, {-5.0, 8.0}}, 64.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FaceRaster raster(0, 0, 20, 20);
        raster.fillSmooth(c.points, Red);
        double covered = 0.0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                covered += alphaAt(raster, x, y) / 255.0;
        double area = c.area;
        if (area == 0.0) { // the shoelace formula
            for (std::size_t k = 0; k < c.points.size(); ++k) {
                const CanvasPoint &p = c.points[k];
                const CanvasPoint &q = c.points[(k + 1) % c.points.size()];
                area += (p.x * q.y - q.x * p.y) / 2.0;
            }
            area = std::fabs(area);
        }
        EXPECT_NEAR(covered, area, 0.01 * area);
    }
    FaceRaster raster(0, 0, 20, 20);
    raster.fillSmooth(cases[0].points, Red);
    EXPECT_EQ(alphaAt(raster, 5, 5), 255) << "inside";
    EXPECT_NEAR(alphaAt(raster, 2, 5), 128, 1) << "half covered on the left edge";
    EXPECT_NEAR(alphaAt(raster, 2, 3), 64, 1) << "a quarter at the corner";
    EXPECT_EQ(alphaAt(raster, 1, 5), 0) << "beyond the edge";
    // A second fill blends over the first by its cover.
    raster.fillSmooth(std::vector<CanvasPoint>{{2.5, 3.0}, {12.0, 3.0}, {12.0, 10.0}, {2.5, 10.0}},
                      Blue);
    EXPECT_EQ(raster.image().at(5, 5), Blue);
    const std::uint32_t edge = raster.image().at(2, 5); // half red under half blue
    EXPECT_NEAR(static_cast<int>(edge >> 24), 192, 2);
    EXPECT_NEAR(static_cast<int>((edge >> 16) & 0xFF), 64, 2);
    EXPECT_NEAR(static_cast<int>(edge & 0xFF), 128, 2);
}

TEST(FaceRaster, SmoothedEdgesMatchTheFillMovedHalfAPixelOut)
{
    // A slanted quadrilateral filled aliased with its edges smoothed, against the smooth fill
    // of it moved half a pixel out: the same pixels, the corners within a little.
    const std::vector<CanvasPoint> quad = {{12.3, 22.7}, {41.6, 25.2}, {47.1, 55.9}, {15.8, 51.4}};
    FaceRaster edged(10, 20, 45, 45);
    edged.fillAliased(quad, Red);
    edged.smoothEdges(quad, Red);
    FaceRaster grown(10, 20, 45, 45);
    grown.fillSmooth(offsetConvex(quad, 0.5), Red);
    double covered = 0.0;
    double expected = 0.0;
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x) {
            const int a = alphaAt(edged, x, y);
            const int b = alphaAt(grown, x, y);
            covered += a / 255.0;
            expected += b / 255.0;
            const double nearest =
                std::min({std::hypot(x + 10.5 - quad[0].x, y + 20.5 - quad[0].y),
                          std::hypot(x + 10.5 - quad[1].x, y + 20.5 - quad[1].y),
                          std::hypot(x + 10.5 - quad[2].x, y + 20.5 - quad[2].y),
                          std::hypot(x + 10.5 - quad[3].x, y + 20.5 - quad[3].y)});
            EXPECT_NEAR(a, b, nearest < 1.5 ? 100 : 12) << x << ", " << y;
        }
    EXPECT_NEAR(covered, expected, 0.005 * expected);

    // A side seen edge on has no area and shows nothing, as its fill moved out does not.
    FaceRaster flat(0, 0, 20, 20);
    const std::vector<CanvasPoint> edgeOn = {{2.0, 5.0}, {15.0, 9.0}, {15.0, 9.0}, {2.0, 5.0}};
    flat.smoothEdges(edgeOn, Red);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(alphaAt(flat, x, y), 0) << x << ", " << y;
}

TEST(FaceRaster, LinesCoverTheirWidthAndReachHalfOfItOn)
{
    // A level line two pixels wide along a pixel border: the rows above and below it whole,
    // its ends one pixel on, half covering the pixels there.
    FaceRaster raster(0, 0, 40, 40);
    raster.strokeSegment({10.5, 20.0}, {30.5, 20.0}, 2.0, Red);
    EXPECT_EQ(raster.image().at(20, 19), Red);
    EXPECT_EQ(raster.image().at(20, 20), Red);
    EXPECT_EQ(alphaAt(raster, 20, 18), 0);
    EXPECT_EQ(alphaAt(raster, 20, 21), 0);
    EXPECT_EQ(raster.image().at(10, 20), Red);
    EXPECT_NEAR(alphaAt(raster, 9, 20), 128, 1);
    EXPECT_NEAR(alphaAt(raster, 31, 19), 128, 1);
    EXPECT_EQ(alphaAt(raster, 32, 20), 0);

    // Slanted lines cover their area, the width across and the length with the ends; a
    // hairline a pixel along the nearer axis. Lines out of the box are cut to it.
    const struct {
        const char *name;
        CanvasPoint from, to;
        double width, area;
    } cases[] = {
        {"steep, wide", {12.2, 3.7}, {18.9, 33.1}, 2.5, 2.5 * (std::hypot(6.7, 29.4) + 2.5)},
        {"shallow, wide", {3.1, 12.4}, {31.7, 20.9}, 1.5, 1.5 * (std::hypot(28.6, 8.5) + 1.5)},
        {"hairline", {3.1, 12.4}, {31.7, 20.9}, 0.5, 28.6 + 1.0},
        {"beyond the box", {-20.0, 10.0}, {20.0, 10.0}, 2.0, 2.0 * 21.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FaceRaster line(0, 0, 40, 40);
        line.strokeSegment(c.from, c.to, c.width, Blue);
        double covered = 0.0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                covered += alphaAt(line, x, y) / 255.0;
        EXPECT_NEAR(covered, c.area, 0.02 * c.area);
    }
}

TEST(OffsetConvex, EdgesMoveAlongTheirNormals)
{
    const std::vector<CanvasPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<CanvasPoint> grown = offsetConvex(square, 0.5);
    const std::vector<CanvasPoint> expected = {
        {-0.5, -0.5}, {10.5, -0.5}, {10.5, 10.5}, {-0.5, 10.5}};
    ASSERT_EQ(grown.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(grown[k].x, expected[k].x, 1e-12) << k;
        EXPECT_NEAR(grown[k].y, expected[k].y, 1e-12) << k;
    }
    // The other winding grows it the same way.
    const std::vector<CanvasPoint> reversed = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_NEAR(offsetConvex(reversed, 0.5)[0].x, -0.5, 1e-12);
    EXPECT_NEAR(offsetConvex(square, -1.0)[2].y, 9.0, 1e-12) << "inwards";
    EXPECT_TRUE(offsetConvex(square, -6.0).empty()) << "turned over";
    // A sharp corner moves no further than three times the distance.
    const std::vector<CanvasPoint> sliver = {{0, 0}, {100, 1}, {0, 2}};
    const CanvasPoint tip = offsetConvex(sliver, 1.0)[1];
    EXPECT_LE(std::hypot(tip.x - 100.0, tip.y - 1.0), 3.0 + 1e-9);
}

} // namespace
