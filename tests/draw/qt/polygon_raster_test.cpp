#include "surface/polygon_raster.h"

#include <QuorvelPlots/painter_surface.h>

#include <QPainter>
#include <QPolygon>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

using Points = std::vector<DevicePoint>;

/*!
 * \brief Random polygons with every corner on a \a width x \a height image: general ones of
 *        three to eight corners (convex or not, self-intersecting), rectangles, small faces
 *        like the bars of a 3D plot, thin and collinear ones, and degenerate ones built from
 *        one to three distinct points. Corners repeat often, the first one at the end too.
 */
class PolygonMaker {
public:
    PolygonMaker(std::uint32_t seed, int width, int height)
        : m_random(seed)
        , m_width(width)
        , m_height(height)
    {
    }

    Points next()
    {
        Points points;
        const int count = between(3, 8);
        switch (between(0, 4)) {
        case 0: // anywhere, sometimes keeping a coordinate of the previous corner
            for (int i = 0; i < count; ++i) {
                DevicePoint p = anywhere();
                if (i > 0 && between(0, 5) == 0)
                    p.x = points.back().x;
                if (i > 0 && between(0, 5) == 0)
                    p.y = points.back().y;
                points.push_back(p);
            }
            break;
        case 1: { // axis-aligned rectangle, either way round, from any corner
            const DevicePoint a = anywhere();
            const DevicePoint b = between(0, 3) == 0 ? DevicePoint{a.x, anywhere().y} : anywhere();
            points = {a, {b.x, a.y}, b, {a.x, b.y}};
            if (between(0, 1) == 1)
                std::swap(points[1], points[3]);
            std::rotate(points.begin(), points.begin() + between(0, 3), points.end());
            break;
        }
        case 2: { // a small quadrilateral, as the faces of a bar
            const DevicePoint c = anywhere();
            for (int i = 0; i < 4; ++i)
                points.push_back(near(c, between(1, 12)));
            break;
        }
        case 3: { // along a line, some corners a pixel off it
            const DevicePoint a = anywhere();
            const DevicePoint b = anywhere();
            for (int i = 0; i < count; ++i) {
                const int t = between(0, 4);
                DevicePoint p{a.x + (b.x - a.x) * t / 4, a.y + (b.y - a.y) * t / 4};
                points.push_back(between(0, 2) == 0 ? near(p, 1) : p);
            }
            break;
        }
        default: { // one to three distinct points, repeated
            const DevicePoint set[] = {anywhere(), anywhere(), anywhere()};
            const int distinct = between(1, 3);
            for (int i = 0; i < count; ++i)
                points.push_back(set[between(0, distinct - 1)]);
            break;
        }
        }
        if (points.size() < rasterPolygonMaxPoints && between(0, 3) == 0)
            points.push_back(points.front());
        return points;
    }

    int between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    QRgb color()
    {
        return 0xFF000000u | std::uniform_int_distribution<QRgb>(0, 0xFFFFFF)(m_random);
    }

private:
    DevicePoint anywhere() { return {between(0, m_width - 1), between(0, m_height - 1)}; }

    DevicePoint near(DevicePoint c, int reach)
    {
        return {std::clamp(c.x + between(-reach, reach), 0, m_width - 1),
                std::clamp(c.y + between(-reach, reach), 0, m_height - 1)};
    }

    std::mt19937 m_random;
    int m_width;
    int m_height;
};

QPolygon toPolygon(const Points &points)
{
    QPolygon polygon;
    for (const DevicePoint &p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

/*! \brief Draws as PainterSurface asks QPainter to: odd-even fill, flat one-pixel pen. */
void drawWithPainter(QPainter &painter, const Points &points, std::optional<QRgb> fill,
                     std::optional<QRgb> outline)
{
    painter.setPen(outline ? QPen(QBrush(QColor::fromRgb(*outline)), 1, Qt::SolidLine, Qt::FlatCap,
                                  Qt::RoundJoin)
                           : QPen(Qt::NoPen));
    painter.setBrush(fill ? QBrush(QColor::fromRgb(*fill)) : QBrush(Qt::NoBrush));
    painter.drawPolygon(toPolygon(points), Qt::OddEvenFill);
}

std::string describe(const Points &points, QSize size, std::optional<QRgb> fill,
                     std::optional<QRgb> outline)
{
    std::ostringstream text;
    text << size.width() << "x" << size.height() << (fill ? " filled" : "")
         << (outline ? " outlined" : "") << ":";
    for (const DevicePoint &p : points)
        text << " (" << p.x << "," << p.y << ")";
    return text.str();
}

QImage noise(int width, int height, QImage::Format format, std::uint32_t seed)
{
    QImage image(width, height, format);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    return image;
}

struct SizeCase {
    int width;
    int height;
    int polygons;
};

TEST(PolygonRaster, DrawsExactlyWhatQPainterDraws)
{
    // Each polygon filled, outlined or both, drawn on two copies of a noisy image, one by
    // QPainter and one directly. Tiny images put corners on every border; the larger ones
    // have long edges, where the truncated slopes of the fixed-point stepping show.
    const SizeCase sizes[] = {{1, 1, 200},     {2, 9, 1000},     {7, 5, 3000},
                              {64, 48, 20000}, {300, 200, 2500}, {1000, 800, 100}};
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};
    int compared = 0;
    int different = 0;
    std::string firstDifference;
    std::uint32_t seed = 1;
    for (const SizeCase &size : sizes) {
        for (const QImage::Format format : formats) {
            PolygonMaker maker(++seed, size.width, size.height);
            const QImage background = noise(size.width, size.height, format, seed);
            QImage expected = background.copy();
            QImage actual = background.copy();
            QPainter painter(&expected);
            for (int i = 0; i < size.polygons; ++i) {
                const Points points = maker.next();
                const int paint = maker.between(1, 3);
                const std::optional<QRgb> fill =
                    (paint & 1) != 0 ? std::optional(maker.color()) : std::nullopt;
                const std::optional<QRgb> outline =
                    (paint & 2) != 0 ? std::optional(maker.color()) : std::nullopt;

                // Both start from the background again; the painter stays active meanwhile.
                std::memcpy(expected.bits(), background.constBits(), background.sizeInBytes());
                std::memcpy(actual.bits(), background.constBits(), background.sizeInBytes());
                drawWithPainter(painter, points, fill, outline);
                ASSERT_TRUE(rasterizePolygon(actual, points, fill, outline))
                    << describe(points, actual.size(), fill, outline);
                ++compared;
                if (std::memcmp(actual.constBits(), expected.constBits(),
                                background.sizeInBytes()) != 0 &&
                    different++ == 0)
                    firstDifference = describe(points, actual.size(), fill, outline);
            }
        }
    }
    EXPECT_EQ(compared, 2 * (200 + 1000 + 3000 + 20000 + 2500 + 100));
    EXPECT_EQ(different, 0) << "first: " << firstDifference;
}

TEST(PolygonRaster, FloorsTheHalfRowStepOfLeftLeaningEdges)
{
    // Edges (dx, dy) whose crossing, half a row below the corner, lands in another pixel at
    // row k when the odd negative 16.16 step is halved by truncation instead of flooring:
    // too rare for the random polygons to meet.
    struct EdgeCase {
        int dx;
        int dy;
        int k;
    };
    const EdgeCase edges[] = {{-706, 195, 180}, {-316, 195, 180}, {-615, 196, 181},
                              {-38, 201, 182},  {-58, 205, 178},  {-733, 210, 183}};
    for (const EdgeCase &e : edges) {
        // The edge on the left of a triangle, then on its right.
        const Points shapes[] = {{{760, 5}, {760 + e.dx, 5 + e.dy}, {790, 5 + e.dy}},
                                 {{760, 5}, {0, 5}, {760 + e.dx, 5 + e.dy}}};
        for (const Points &points : shapes) {
            QImage expected(800, 220, QImage::Format_RGB32);
            expected.fill(Qt::white);
            QImage actual = expected.copy();
            {
                QPainter painter(&expected);
                drawWithPainter(painter, points, 0xFF0000FFu, std::nullopt);
            }
            ASSERT_TRUE(rasterizePolygon(actual, points, 0xFF0000FFu, std::nullopt));
            EXPECT_TRUE(actual == expected) << describe(points, actual.size(), 0xFF0000FFu, {});
        }
    }
}

TEST(PolygonRaster, WritesBetweenTheDrawingsOfAnActivePainter)
{
    // The raster engine has finished each shape when its call returns, so direct polygons and
    // QPainter's own drawing can alternate on one image while the painter stays active.
    PolygonMaker maker(99, 120, 90);
    QImage expected(120, 90, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QImage actual = expected.copy();
    {
        QPainter reference(&expected);
        QPainter painter(&actual);
        for (int i = 0; i < 3000; ++i) {
            const Points points = maker.next();
            const QRgb fill = maker.color();
            const QRgb outline = maker.color();
            drawWithPainter(reference, points, fill, outline);
            ASSERT_TRUE(rasterizePolygon(actual, points, fill, outline));
            // Shapes of QPainter's own, overlapping the polygons.
            const QRect box(maker.between(-5, 110), maker.between(-5, 80), maker.between(0, 20),
                            maker.between(0, 20));
            const QColor color = QColor::fromRgb(maker.color());
            for (QPainter *p : {&reference, &painter}) {
                if (i % 2 == 0) {
                    p->fillRect(box, color);
                } else {
                    p->setPen(color);
                    p->drawLine(box.topLeft(), box.bottomRight());
                }
            }
        }
    }
    EXPECT_TRUE(actual == expected);
}

TEST(PolygonRaster, RefusesWhatItDoesNotReproduceAndLeavesTheImage)
{
    struct Case {
        const char *name;
        QImage image;
        Points points;
    };
    QImage rgb(20, 10, QImage::Format_RGB32);
    rgb.fill(Qt::white);
    const Points triangle = {{1, 1}, {15, 2}, {8, 8}};
    const Points nine = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {4, 5}, {3, 6}, {2, 5}, {1, 3}};
    QImage wide(rasterPolygonMaxSide + 1, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    Case cases[] = {
        {"two points", rgb.copy(), {{1, 1}, {10, 5}}},
        {"nine points", rgb.copy(), nine},
        {"a corner left of the image", rgb.copy(), {{-1, 1}, {15, 2}, {8, 8}}},
        {"a corner on the right edge", rgb.copy(), {{1, 1}, {20, 2}, {8, 8}}},
        {"a corner below the image", rgb.copy(), {{1, 1}, {15, 2}, {8, 10}}},
        {"a corner far away", rgb.copy(), {{1, 1}, {INT32_MAX, INT32_MIN}, {8, 8}}},
        {"non-premultiplied alpha", rgb.convertToFormat(QImage::Format_ARGB32), triangle},
        {"24-bit pixels", rgb.convertToFormat(QImage::Format_RGB888), triangle},
        {"an image wider than the limit", wide, {{0, 0}, {5, 0}, {3, 0}}},
        {"an empty image", QImage(), triangle},
    };
    for (Case &c : cases) {
        const QImage before = c.image.copy();
        EXPECT_FALSE(rasterizePolygon(c.image, c.points, 0xFF102030u, 0xFF405060u)) << c.name;
        EXPECT_TRUE(c.image == before) << c.name;
    }

    // An image sharing its pixels with a copy: drawing would have to detach it first.
    QImage shared = rgb.copy();
    const QImage copy = shared;
    EXPECT_FALSE(rasterizePolygon(shared, triangle, 0xFF102030u, std::nullopt));
    EXPECT_TRUE(copy == rgb);
}

// ---- Rectangles ------------------------------------------------------------------------------

TEST(PolygonRaster, FillsRectanglesExactlyAsFillRect)
{
    // Rectangles of every size, empty ones too, anywhere from inside to far off each edge,
    // filled by QPainter and directly on two copies of a noisy image.
    const SizeCase sizes[] = {{1, 1, 300}, {7, 5, 3000}, {64, 48, 20000}, {300, 200, 1000}};
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};
    int compared = 0;
    int different = 0;
    std::string firstDifference;
    std::uint32_t seed = 100;
    for (const SizeCase &size : sizes) {
        for (const QImage::Format format : formats) {
            PolygonMaker maker(++seed, size.width, size.height);
            const QImage background = noise(size.width, size.height, format, seed);
            QImage expected = background.copy();
            QImage actual = background.copy();
            QPainter painter(&expected);
            const int reachX = size.width + 10;
            const int reachY = size.height + 10;
            for (int i = 0; i < size.polygons; ++i) {
                const int far = maker.between(0, 20) == 0 ? 1 << 28 : 0;
                const QRect rect(maker.between(-reachX, reachX) - far,
                                 maker.between(-reachY, reachY),
                                 maker.between(0, 3) == 0 ? maker.between(0, 2)
                                                          : maker.between(0, 2 * reachX) + far,
                                 maker.between(0, 2 * reachY));
                const QRgb color = maker.color();
                std::memcpy(expected.bits(), background.constBits(), background.sizeInBytes());
                std::memcpy(actual.bits(), background.constBits(), background.sizeInBytes());
                painter.fillRect(rect, QColor::fromRgb(color));
                ASSERT_TRUE(fillRectangle(actual, rect, color));
                ++compared;
                if (std::memcmp(actual.constBits(), expected.constBits(),
                                background.sizeInBytes()) != 0 &&
                    different++ == 0) {
                    std::ostringstream text;
                    text << size.width << "x" << size.height << ": " << rect.x() << "," << rect.y()
                         << " " << rect.width() << "x" << rect.height();
                    firstDifference = text.str();
                }
            }
        }
    }
    EXPECT_EQ(compared, 2 * (300 + 3000 + 20000 + 1000));
    EXPECT_EQ(different, 0) << "first: " << firstDifference;
}

TEST(PolygonRaster, RefusesRectanglesItDoesNotReproduceAndLeavesTheImage)
{
    QImage rgb(20, 10, QImage::Format_RGB32);
    rgb.fill(Qt::white);
    struct Case {
        const char *name;
        QImage image;
        QRect rect;
    };
    Case cases[] = {
        {"negative width", rgb.copy(), QRect(5, 2, -3, 4)},
        {"negative height", rgb.copy(), QRect(5, 2, 3, -4)},
        {"non-premultiplied alpha", rgb.convertToFormat(QImage::Format_ARGB32), QRect(1, 1, 5, 5)},
        {"24-bit pixels", rgb.convertToFormat(QImage::Format_RGB888), QRect(1, 1, 5, 5)},
        {"an empty image", QImage(), QRect(1, 1, 5, 5)},
    };
    for (Case &c : cases) {
        const QImage before = c.image.copy();
        EXPECT_FALSE(fillRectangle(c.image, c.rect, 0xFF102030u)) << c.name;
        EXPECT_TRUE(c.image == before) << c.name;
    }
    QImage shared = rgb.copy();
    const QImage copy = shared;
    EXPECT_FALSE(fillRectangle(shared, QRect(1, 1, 5, 5), 0xFF102030u));
    EXPECT_TRUE(copy == rgb);
}

// ---- Through the painter surface -------------------------------------------------------------

/*!
 * \brief Draws the same random mix on \a rgb32 (where the surface takes its polygons straight
 *        into the image) and on \a reference (non-premultiplied, which leaves every polygon to
 *        QPainter): polygons, some partly off the image, in all fill and draw styles and widths,
 *        between segments, boxes and circles, with the painter ended now and then and a copy of
 *        the image taken while it is.
 */
void drawMix(PainterSurface &surface, QImage &image, std::uint32_t seed,
             std::vector<QImage> &snapshots)
{
    PolygonMaker maker(seed, image.width() + 20, image.height() + 20);
    std::mt19937 random(seed);
    surface.setScaleMode(ScaleMode::Pixels);
    for (int i = 0; i < 4000; ++i) {
        const auto color = [&] { return static_cast<Color>(maker.color() & 0xFFFFFFu); };
        surface.setForeColor(color());
        surface.setFillColor(color());
        surface.setFillStyle(maker.between(0, 3) == 0 ? FillTransparent : FillSolid);
        const int style = maker.between(0, 9);
        surface.setDrawStyle(style == 0 ? DrawInvisible : style == 1 ? 2 : DrawSolid);
        surface.setDrawWidth(maker.between(0, 9) == 0 ? 2 : 1);
        Points points = maker.next();
        for (DevicePoint &p : points) {
            p.x -= 10; // up to ten pixels beyond each edge
            p.y -= 10;
        }
        const auto coordinate = [&] { return static_cast<float>(maker.between(-5, 125)); };
        switch (maker.between(0, 9)) {
        case 0:
            surface.Line(coordinate(), coordinate(), coordinate(), coordinate(), std::nullopt,
                         static_cast<LineShape>(maker.between(0, 2)));
            break;
        case 1:
            surface.Circle(coordinate(), coordinate(), static_cast<float>(maker.between(0, 15)));
            break;
        case 2:
            if (maker.between(0, 20) == 0) {
                surface.flush();
                snapshots.push_back(image); // shares the pixels until the next drawing
            }
            break;
        default:
            surface.Polygon(points);
            break;
        }
    }
    surface.flush();
}

TEST(PolygonRaster, PainterSurfaceDrawsPolygonsAsQPainterAmidOtherDrawing)
{
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage reference = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> snapshots;
    std::vector<QImage> referenceSnapshots;
    {
        PainterSurface surface(&image);
        drawMix(surface, image, 5, snapshots);
        PainterSurface referenceSurface(&reference);
        drawMix(referenceSurface, reference, 5, referenceSnapshots);
    }
    EXPECT_TRUE(image == reference.convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(snapshots.size(), referenceSnapshots.size());
    ASSERT_FALSE(snapshots.empty());
    for (std::size_t i = 0; i < snapshots.size(); ++i)
        EXPECT_TRUE(snapshots[i] == referenceSnapshots[i].convertToFormat(QImage::Format_RGB32))
            << "snapshot " << i;
}

} // namespace
