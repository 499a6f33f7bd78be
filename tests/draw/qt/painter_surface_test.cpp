/*
 * Draws through a PainterSurface onto real Qt paint devices and checks the outcome, mostly pixel
 * by pixel on small white images. A typical test sets styles on an ImageSurface, calls drawing
 * methods, then reads the image through result() or at(), which flush the surface first because
 * its painter stays open between calls. Two measures usually work as a pair: the bounds of what
 * was painted, and a count of pixels in one color inside an area. Polygon fills and palette colors
 * are compared with a second image painted by QPainter itself. The last tests cover PDF, SVG and
 * printer output, moving to another device, and surfaces with nothing to paint on.
 */
#include "surface/system_colors.h"
#include <QuorvelPlots/painter_surface.h>

#include <QFile>
#include <QFontInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "support/image_checks.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// ---- Fixtures --------------------------------------------------------------------------------

constexpr QRgb white = 0xFFFFFFFF;
// Lines and text come out in this color when a test sets neither a fore color nor a color
// argument, so many checks below count it.
constexpr QRgb black = 0xFF000000;
constexpr double pi = std::numbers::pi;

QImage blankImage(int width, int height)
{
    // RGB32 has no stored transparency: pixel() reports full alpha, so results compare directly
    // with white, black and qRgb() values.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

/*! \brief A white 96 dpi image with a surface over it, drawing black on white. */
struct ImageSurface {
    explicit ImageSurface(int width = 100, int height = 100)
        : image(blankImage(width, height))
    {
    }

    /*! \brief What has been drawn. */
    const QImage &result()
    {
        // The surface keeps its painter open after a drawing call; flushing ends it, so the image
        // can be read with everything drawn so far.
        surface.flush();
        return image;
    }
    // Flushes on each call. Drawing again afterwards is fine, since the surface then begins a new
    // painter.
    QRgb at(int x, int y) { return result().pixel(x, y); }

    // Must stay declared before the surface, which holds its address: members are built in this
    // order and destroyed in reverse, so the image exists for as long as the surface may paint on
    // it.
    QImage image;
    PainterSurface surface{&image};
};

/*! \brief How many pixels differ between two images of the same size. */
int countDifferences(const QImage &a, const QImage &b)
{
    // The loops run over the size of a, so b must be at least as large or pixel() would be asked
    // for positions outside it.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// These are surface colors, with red in the lowest byte. Image pixels are QRgb values with red
// higher up, so checks convert with rgbOf() before comparing.
const Color green = rgb(0, 160, 0);
const Color blue = rgb(0, 0, 255);

// ---- Cls -------------------------------------------------------------------------------------

TEST(PainterSurface, ClsFillsTheDeviceWithTheBackColorThenThePicture)
{
    ImageSurface s(40, 30);
    s.surface.setBackColor(rgb(10, 20, 30));
    s.surface.Cls();
    EXPECT_EQ(countColor(s.result(), s.image.rect(), qRgb(10, 20, 30)), 40 * 30);

    QImage picture(10, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // If the ratio were honored, the 10 by 5 picture would shrink to half its size and the bounds
    // below would fail.
    picture.setDevicePixelRatio(2.0); // still drawn one pixel for one pixel
    s.surface.setBackgroundPicture(picture);
    s.surface.Cls();
    // The back color is passed as the background here, so the bounds enclose just the picture, at
    // the top left corner.
    EXPECT_EQ(paintedBounds(s.result(), qRgb(10, 20, 30)), QRect(0, 0, 10, 5));
    // Reading the image directly is fine here, as result() has just flushed and nothing was drawn
    // since. The picture has 10 * 5 = 50 pixels.
    EXPECT_EQ(countColor(s.image, QRect(0, 0, 10, 5), qRgb(0, 0, 255)), 50);

    s.surface.clearBackgroundPicture();
    s.surface.Cls();
    EXPECT_EQ(countColor(s.result(), s.image.rect(), qRgb(10, 20, 30)), 40 * 30);
}

// ---- Lines and boxes -------------------------------------------------------------------------

struct BoxCase {
    float x1, y1, x2, y2;
    // Expected pixels. A QRect built from two points includes both, so (10, 10) to (20, 30) is 11
    // wide and 21 high.
    QRect covered;
    std::int16_t drawStyle;
};

TEST(PainterSurface, FilledBoxCoversBothCornersInclusive)
{
    // Corners round halves to even: 3.5 -> 4 and 4.5 -> 4. The draw style does not matter.
    const BoxCase cases[] = {
        {10, 10, 20, 30, QRect(QPoint(10, 10), QPoint(20, 30)), DrawSolid},
        {20, 30, 10, 10, QRect(QPoint(10, 10), QPoint(20, 30)), DrawSolid},
        {20, 10, 10, 30, QRect(QPoint(10, 10), QPoint(20, 30)), 2},
        {3.5f, 3.5f, 4.5f, 4.5f, QRect(4, 4, 1, 1), DrawSolid},
        {2.5f, 6.5f, 5.5f, 9.5f, QRect(QPoint(2, 6), QPoint(6, 10)), DrawInvisible},
        {7, 7, 7, 7, QRect(7, 7, 1, 1), DrawSolid},
        {-50, 90, 500, 5000, QRect(QPoint(0, 90), QPoint(99, 99)), DrawSolid},
    };
    // In the row from (2.5, 6.5) to (5.5, 9.5) the corners round to (2, 6) and (6, 10), giving 5
    // by 5 pixels. The last row reaches past the image on three sides and is clipped to rows 90 to
    // 99.
    for (const BoxCase &c : cases) {
        ImageSurface s;
        s.surface.setDrawStyle(c.drawStyle);
        s.surface.Line(c.x1, c.y1, c.x2, c.y2, green, LineShape::FilledBox);
        EXPECT_EQ(paintedBounds(s.result()), c.covered) << c.x1 << "," << c.y1;
        // The bounds alone would also pass for an outline or a box with holes; a count equal to
        // the full area shows that it is solid.
        EXPECT_EQ(countColor(s.image, c.covered, rgbOf(green)),
                  c.covered.width() * c.covered.height())
            << c.x1 << "," << c.y1;
    }
}

// A segment from x = 10 to x = 60 covers columns 10 to 59, which is 50 pixels. Boxes differ: they
// include both corners.
TEST(PainterSurface, SegmentUsesColorAndWidthAndLeavesOutItsLastPixel)
{
    struct Case {
        std::int16_t width;
        QRect covered;
    };
    const Case cases[] = {
        {1, QRect(QPoint(10, 50), QPoint(59, 50))},
        {0, QRect(QPoint(10, 50), QPoint(59, 50))}, // no width draws as one pixel
        // Round ends: half the width around each point, covering the pixels whose centres
        // (half a pixel right of the point's coordinate) they hold.
        {3, QRect(QPoint(9, 49), QPoint(60, 51))},
    };
    for (const Case &c : cases) {
        ImageSurface s;
        s.surface.setDrawWidth(c.width);
        s.surface.Line(10, 50, 60, 50, blue);
        const QImage &image = s.result();
        EXPECT_EQ(paintedBounds(image), c.covered) << "width " << c.width;
        // Counts columns 10 to 59 only, so the round ends at columns 9 and 60 do not matter. Width
        // 3 must give 50 * 3 = 150 solid pixels.
        EXPECT_EQ(
            countColor(image, QRect(10, c.covered.top(), 50, c.covered.height()), rgbOf(blue)),
            50 * c.covered.height())
            << "width " << c.width;
    }
}

// The segment covers columns 0 to 89 of row 20, so a solid style draws exactly 90 pixels and a
// dashed one fewer.
TEST(PainterSurface, DashedStylesLeaveGapsAndSolidOnesDoNot)
{
    struct Case {
        std::int16_t style;
        bool gaps;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, true}, {6, false}};
    for (const Case &c : cases) {
        ImageSurface s;
        s.surface.setDrawStyle(c.style);
        s.surface.Line(0, 20, 90, 20);
        const int drawn = countColor(s.result(), QRect(0, 20, 90, 1), black);
        EXPECT_EQ(drawn < 90, c.gaps) << "style " << c.style << ": " << drawn;
        // A style that drew nothing, or next to nothing, would also count as having gaps; this
        // lower bound rules that out.
        EXPECT_GT(drawn, 20) << "style " << c.style;
    }
}

TEST(PainterSurface, BoxOutlinesBothCornersInclusiveAndLeavesTheInside)
{
    // Both directions must give the same outline, so the corners may come in either order.
    for (const auto &[a, b] :
         {std::pair{QPoint(10, 20), QPoint(30, 40)}, std::pair{QPoint(30, 40), QPoint(10, 20)}}) {
        ImageSurface s;
        s.surface.setFillStyle(FillSolid); // a box is an outline whatever the fill style
        s.surface.setFillColor(green);
        s.surface.Line(a.x(), a.y(), b.x(), b.y(), blue, LineShape::Box);
        const QImage &image = s.result();
        EXPECT_EQ(paintedBounds(image), QRect(QPoint(10, 20), QPoint(30, 40)));
        for (const QPoint corner : {QPoint(10, 20), QPoint(30, 20), QPoint(10, 40), QPoint(30, 40)})
            EXPECT_EQ(image.pixel(corner), rgbOf(blue)) << corner.x() << "," << corner.y();
        // The outline takes columns 10 and 30 and rows 20 and 40, leaving 11 to 29 and 21 to 39,
        // which is 19 by 19 pixels still white.
        EXPECT_EQ(countColor(image, QRect(QPoint(11, 21), QPoint(29, 39)), white), 19 * 19);
    }

    ImageSurface flat;
    // Column 30 is painted here, while a plain segment between the same points would stop at
    // column 29.
    flat.surface.Line(10, 20, 30, 20, {}, LineShape::Box);
    EXPECT_EQ(paintedBounds(flat.result()), QRect(QPoint(10, 20), QPoint(30, 20)))
        << "a box without height is a line through both corners";
}

TEST(PainterSurface, InvisibleDrawStyleDrawsNoOutlines)
{
    // The shapes are drawn through the PlotSurface interface. The arc has negative angles, which
    // ask for radii as well, so this entry covers the arc and both of its radii.
    const std::vector<std::pair<const char *, std::function<void(PlotSurface &)>>> shapes = {
        {"segment", [](PlotSurface &s) { s.Line(10, 10, 80, 60); }},
        {"box", [](PlotSurface &s) { s.Line(10, 10, 80, 60, {}, LineShape::Box); }},
        {"circle", [](PlotSurface &s) { s.Circle(50, 50, 20); }},
        {"arc", [](PlotSurface &s) { s.Circle(50, 50, 20, {}, -0.5f, -2.0f); }},
        {"polygon",
         [](PlotSurface &s) {
             const DevicePoint points[] = {{10, 10}, {80, 20}, {40, 70}};
             s.Polygon(points);
         }},
    };
    for (const auto &[name, draw] : shapes) {
        ImageSurface s;
        s.surface.setDrawStyle(DrawInvisible);
        // Without a fill, anything painted can only come from an outline, so empty bounds prove
        // that none was drawn.
        s.surface.setFillStyle(FillTransparent);
        draw(s.surface);
        EXPECT_TRUE(paintedBounds(s.result()).isEmpty()) << name;
    }

    ImageSurface filled;
    filled.surface.setDrawStyle(DrawInvisible);
    filled.surface.setFillStyle(FillSolid);
    filled.surface.setFillColor(green);
    filled.surface.Circle(50, 50, 20);
    EXPECT_EQ(countColor(filled.result(), filled.image.rect(), black), 0)
        << "the fill stays, without an outline";
    // (70, 50) is the rightmost point of the circle, 50 + 20. Even without an outline the fill
    // must reach it.
    EXPECT_EQ(filled.at(70, 50), rgbOf(green));
}

// ---- Circles ---------------------------------------------------------------------------------

TEST(PainterSurface, CircleFillsPerFillStyle)
{
    // The center shows whether the fill was applied; the points 20 pixels to the right and left
    // show the outline, which must be there with either fill style.
    for (const std::int16_t style : {FillSolid, FillTransparent}) {
        ImageSurface s;
        s.surface.setFillStyle(style);
        s.surface.setFillColor(green);
        s.surface.Circle(50, 50, 20, blue);
        EXPECT_EQ(s.at(50, 50), style == FillSolid ? rgbOf(green) : white) << style;
        EXPECT_EQ(s.at(70, 50), rgbOf(blue)) << "outline in the given color";
        EXPECT_EQ(s.at(30, 50), rgbOf(blue));
    }
}

// The aspect is height over width, and the radius belongs to the longer axis. With radius 20, an
// aspect of 0.5 gives 20 across and 10 down, so rows 40 to 60; an aspect of 2 gives 10 across and
// 20 down, so columns 40 to 60.
TEST(PainterSurface, EllipseExtentFollowsTheAspect)
{
    struct Case {
        float aspect;
        QRect covered;
    };
    const Case cases[] = {
        {1.0f, QRect(QPoint(30, 30), QPoint(70, 70))},
        {0.5f, QRect(QPoint(30, 40), QPoint(70, 60))},
        {2.0f, QRect(QPoint(40, 30), QPoint(60, 70))},
    };
    for (const Case &c : cases) {
        // The extent must not depend on whether the ellipse is filled.
        for (const std::int16_t fillStyle : {FillSolid, FillTransparent}) {
            ImageSurface s;
            s.surface.setFillStyle(fillStyle);
            s.surface.setFillColor(green);
            // Empty braces for the color and both angles leave them unset, which draws the whole
            // ellipse in the fore color.
            s.surface.Circle(50, 50, 20, {}, {}, {}, c.aspect);
            EXPECT_EQ(paintedBounds(s.result()), c.covered)
                << "aspect " << c.aspect << " fill style " << fillStyle;
        }
    }
}

/*! \brief Black pixels in each quadrant around (50, 50), leaving out the axes:
 *         upper right, upper left, lower left, lower right. */
std::array<int, 4> quadrantCounts(const QImage &image, QRgb color)
{
    // Indexes 0 to 3 run counterclockwise, like the angles of Circle, with y growing downwards.
    // Row 50 and column 50 are left out because an arc ending on an axis would otherwise count in
    // two quadrants. The color is the caller's: the pie test also asks for green.
    return {countColor(image, QRect(QPoint(51, 0), QPoint(99, 49)), color),
            countColor(image, QRect(QPoint(0, 0), QPoint(49, 49)), color),
            countColor(image, QRect(QPoint(0, 51), QPoint(49, 99)), color),
            countColor(image, QRect(QPoint(51, 51), QPoint(99, 99)), color)};
}

// Angles are in radians, with 0 pointing right and pi / 2 pointing up. An end below the start
// wraps through 0: from pi to pi / 2 the arc passes the lower left, lower right and upper right
// quadrants and skips the upper left. From 0 to 2 * pi it is a full circle, not an empty arc.
TEST(PainterSurface, ArcsRunCounterclockwiseFromStartToEnd)
{
    struct Case {
        float start, end;
        std::array<bool, 4> drawn; // upper right, upper left, lower left, lower right
    };
    // In the third case the arc ends at 0.1, just past the axis. With radius 30 that is 30 *
    // sin(0.1), about 3 pixels above the center, enough to be counted in the upper right.
    const Case cases[] = {
        {0.0f, static_cast<float>(pi / 2), {true, false, false, false}},
        {static_cast<float>(pi / 2), static_cast<float>(pi), {false, true, false, false}},
        {static_cast<float>(3 * pi / 2), 0.1f, {true, false, false, true}}, // through 0
        {static_cast<float>(pi), static_cast<float>(pi / 2), {true, false, true, true}},
        {0.0f, static_cast<float>(2 * pi), {true, true, true, true}},
    };
    for (const Case &c : cases) {
        ImageSurface s;
        s.surface.Circle(50, 50, 30, {}, c.start, c.end);
        const std::array<int, 4> counts = quadrantCounts(s.result(), black);
        for (std::size_t q = 0; q < 4; ++q)
            EXPECT_EQ(counts[q] > 0, c.drawn[q])
                << "arc " << c.start << ".." << c.end << " quadrant " << q << ": " << counts[q];
    }
}

TEST(PainterSurface, NegativeAnglesDrawRadiiAndFillAPie)
{
    // Returns the start pi / 2 and the end pi, both multiplied by the sign. The size of the number
    // is the angle; a minus sign asks for a radius from the center to that end of the arc.
    const auto upperLeft = [](float sign) {
        return std::pair{sign * static_cast<float>(pi / 2), sign * static_cast<float>(pi)};
    };
    // A pie of the upper left quadrant: filled, with radii along both axes.
    ImageSurface pie;
    pie.surface.setFillStyle(FillSolid);
    pie.surface.setFillColor(green);
    const auto [pieStart, pieEnd] = upperLeft(-1.0f);
    pie.surface.Circle(50, 50, 30, {}, pieStart, pieEnd);
    // (40, 40) and (60, 40) lie about 14 pixels from the center, well within radius 30, but just
    // the first is in the quadrant of the pie.
    EXPECT_EQ(pie.at(40, 40), rgbOf(green));
    EXPECT_EQ(pie.at(60, 40), white);
    EXPECT_EQ(pie.at(35, 50), black) << "radius to the end angle";
    EXPECT_EQ(pie.at(50, 35), black) << "radius to the start angle";
    EXPECT_EQ(quadrantCounts(pie.image, rgbOf(green))[0], 0);

    // The same arc with positive angles is neither filled nor closed.
    ImageSurface arc;
    // The fill is switched on here so that the white pixels below show that an arc without radii
    // ignores it.
    arc.surface.setFillStyle(FillSolid);
    arc.surface.setFillColor(green);
    const auto [arcStart, arcEnd] = upperLeft(1.0f);
    arc.surface.Circle(50, 50, 30, {}, arcStart, arcEnd);
    EXPECT_EQ(arc.at(40, 40), white);
    EXPECT_EQ(arc.at(35, 50), white);
    EXPECT_EQ(arc.at(50, 35), white);
    EXPECT_GT(quadrantCounts(arc.image, black)[1], 0);

    // One negative angle: only that radius.
    ImageSurface one;
    // Takes the positive start from the arc and the negative end from the pie, so the radius goes
    // left, to angle pi, and none goes up.
    one.surface.Circle(50, 50, 30, {}, arcStart, pieEnd);
    EXPECT_EQ(one.at(35, 50), black);
    EXPECT_EQ(one.at(50, 35), white);
}

// Angles that are NaN or infinite raise InvalidArgumentError, unlike coordinates, which raise
// OverflowError when no pixel can hold them.
TEST(PainterSurface, CircleRejectsAnglesThatAreNotNumbers)
{
    ImageSurface s;
    EXPECT_THROW(s.surface.Circle(50, 50, 10, {}, std::numeric_limits<float>::quiet_NaN(), 1.0f),
                 InvalidArgumentError);
    EXPECT_THROW(s.surface.Circle(50, 50, 10, {}, 0.0f, std::numeric_limits<float>::infinity()),
                 InvalidArgumentError);
}

// ---- Polygons --------------------------------------------------------------------------------

TEST(PainterSurface, PolygonFillLeavesOutTheRightAndBottomEdges)
{
    // Cells sharing an edge tile without gap or overlap.
    ImageSurface s;
    s.surface.setFillStyle(FillSolid);
    // The outline would cover the right and bottom edges and hide which pixels the fill itself
    // takes.
    s.surface.setDrawStyle(DrawInvisible);
    s.surface.setFillColor(green);
    const DevicePoint left[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    s.surface.Polygon(left);
    s.surface.setFillColor(blue);
    const DevicePoint right[] = {{20, 10}, {30, 10}, {30, 20}, {20, 20}};
    s.surface.Polygon(right);
    const QImage &image = s.result();
    EXPECT_EQ(paintedBounds(image), QRect(10, 10, 20, 10));
    // Counted after the blue cell was drawn, so 100 green pixels also show that the second cell
    // did not paint over the first. The shared edge at x = 20 belongs to the blue cell.
    EXPECT_EQ(countColor(image, QRect(10, 10, 10, 10), rgbOf(green)), 100);
    EXPECT_EQ(countColor(image, QRect(20, 10, 10, 10), rgbOf(blue)), 100);

    // With an outline the far edges are drawn as well.
    ImageSurface outlined;
    outlined.surface.setFillStyle(FillSolid);
    outlined.surface.setFillColor(green);
    // Polygon takes no color argument; its outline is drawn in the fore color.
    outlined.surface.setForeColor(blue);
    outlined.surface.Polygon(left);
    EXPECT_EQ(paintedBounds(outlined.result()), QRect(QPoint(10, 10), QPoint(20, 20)));
    EXPECT_EQ(outlined.at(20, 20), rgbOf(blue));
    EXPECT_EQ(outlined.at(15, 15), rgbOf(green));
}

/*! \brief The polygon through \a points filled by QPainter on \a image, as a reference. */
void referenceFill(QImage &image, const std::vector<DevicePoint> &points, QColor color)
{
    QPolygon polygon;
    for (const DevicePoint &p : points)
        polygon << QPoint(p.x, p.y);
    // Antialiasing is off by default, so a pixel is either fully painted or left alone and an
    // exact comparison is possible. The painter ends when the function returns, before the image
    // is used again.
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

/*! \brief Draws each polygon filled in a random color on a surface and on a reference image and
 *         returns how many pixels differ. */
int compareWithReference(const std::vector<std::vector<DevicePoint>> &polygons,
                         std::mt19937 &random)
{
    // Both images get the polygons in the same order, since later ones cover earlier ones where
    // they overlap.
    ImageSurface s(100, 100);
    QImage reference = blankImage(100, 100);
    s.surface.setFillStyle(FillSolid);
    // Matches the reference, which is painted without a pen.
    s.surface.setDrawStyle(DrawInvisible);
    std::uniform_int_distribution<int> channel(0, 255);
    for (const auto &points : polygons) {
        // The order in which the three channels are drawn from the generator is not fixed by the
        // language, but it does not matter: both images use the one resulting color.
        const Color color = rgb(channel(random), channel(random), channel(random));
        s.surface.setFillColor(color);
        s.surface.Polygon(points);
        referenceFill(reference, points, QColor(redOf(color), greenOf(color), blueOf(color)));
    }
    return countDifferences(s.result(), reference);
}

TEST(PainterSurface, RectangleFastPathMatchesThePolygonFillExactly)
{
    // Random axis-aligned rectangles in every corner order, orientation and start corner,
    // four points or five (closed), many of them empty, reversed or partly off the image.
    std::mt19937 random(20240611);
    // Positions go beyond the 100 pixel image on both sides, so clipping is tested at all four
    // borders.
    std::uniform_int_distribution<int> position(-20, 110);
    // Negative extents put the second corner left of or above the first. An extent of 0 gives an
    // empty rectangle, which must paint nothing; with 25 values per axis that happens in about 8
    // of 100 rectangles.
    std::uniform_int_distribution<int> extent(-12, 12);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> corner(0, 3);
    std::vector<std::vector<DevicePoint>> rectangles;
    for (int i = 0; i < 3000; ++i) {
        // The fixed seed makes a failing run repeatable, as long as the order of draws from the
        // generator stays the same; adding or moving one changes all later rectangles.
        const int x1 = position(random), y1 = position(random);
        const int x2 = x1 + extent(random), y2 = y1 + extent(random);
        std::vector<DevicePoint> corners = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        // Swapping the second and fourth corner reverses the direction in which the outline runs,
        // but keeps the same rectangle.
        if (coin(random) == 1)
            std::swap(corners[1], corners[3]); // vertical edge first
        std::rotate(corners.begin(), corners.begin() + corner(random), corners.end());
        // Has to follow the rotation: the closing point must repeat the corner the path now starts
        // with.
        if (coin(random) == 1)
            corners.push_back(corners.front());
        rectangles.push_back(corners);
    }
    EXPECT_EQ(compareWithReference(rectangles, random), 0);
}

// These shapes have as many points as a rectangle may have, so a check that looked at the count or
// at a few coordinates alone would mistake some of them for one.
TEST(PainterSurface, PolygonsThatAreNoRectanglesFillLikeQPainter)
{
    // Four or five points on a coarse grid: many shapes come close to a rectangle (bow ties,
    // triangles with a repeated point, open five-point paths) without being one.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grid(0, 4);
    std::uniform_int_distribution<int> count(4, 5);
    std::vector<std::vector<DevicePoint>> polygons;
    for (int i = 0; i < 2000; ++i) {
        std::vector<DevicePoint> points(static_cast<std::size_t>(count(random)));
        // Coordinates are 10, 30, 50, 70 or 90. With so few values, repeated points and
        // axis-aligned edges are frequent. A true rectangle may turn up by chance, and the
        // comparison holds for it as well.
        for (DevicePoint &p : points)
            p = {10 + 20 * grid(random), 10 + 20 * grid(random)};
        polygons.push_back(points);
    }
    EXPECT_EQ(compareWithReference(polygons, random), 0);
}

// ---- Units -----------------------------------------------------------------------------------

TEST(PainterSurface, TwipsAreFifteenPerPixelOnA96DpiImage)
{
    ImageSurface s(200, 100);
    // The numbers below rest on this resolution: an inch has 1440 twips, and 1440 / 96 = 15 per
    // pixel.
    EXPECT_EQ(s.image.logicalDpiX(), 96);
    EXPECT_FLOAT_EQ(s.surface.PixelSizeX(), 15.0f);
    EXPECT_FLOAT_EQ(s.surface.PixelSizeY(), 15.0f);
    // The width equals that of the image before any scale mode is set, so a surface starts out in
    // pixels.
    EXPECT_FLOAT_EQ(s.surface.ScaleWidth(), 200.0f);
    s.surface.setScaleMode(ScaleMode::Twips);
    EXPECT_FLOAT_EQ(s.surface.ScaleWidth(), 3000.0f);
    EXPECT_FLOAT_EQ(s.surface.ScaleHeight(), 1500.0f);

    // In pixels this runs from (0, 10) to (10, 10), and its last pixel is left out, so columns 0
    // to 9 are black and (10, 10) stays white.
    s.surface.Line(0, 150, 150, 150);
    // The lower corner is 337.5 / 15 = 22.5, which rounds to the even 22, so the box is 3 by 3
    // pixels.
    s.surface.Line(300, 300, 322.5f, 337.5f, {}, LineShape::FilledBox); // 20, 20 .. 22 (21.5), 22
    const QImage &image = s.result();
    EXPECT_EQ(countColor(image, QRect(0, 10, 10, 1), black), 10);
    EXPECT_EQ(image.pixel(10, 10), white);
    EXPECT_EQ(paintedBounds(image), QRect(QPoint(0, 10), QPoint(22, 22)));
    EXPECT_EQ(countColor(image, QRect(QPoint(20, 20), QPoint(22, 22)), black), 9);
}

TEST(PainterSurface, CoordinatesBeyondAnyPixelRaiseOverflow)
{
    ImageSurface s;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(s.surface.Line(0, 0, 1e12f, 5), OverflowError);
    EXPECT_THROW(s.surface.Line(nan, 0, 5, 5, {}, LineShape::FilledBox), OverflowError);
    EXPECT_THROW(s.surface.Circle(50, 50, 1e12f), OverflowError);
    // Storing an infinite position is accepted; the error comes when text is to be drawn there.
    s.surface.setCurrentY(std::numeric_limits<float>::infinity());
    EXPECT_THROW(s.surface.PrintText("x"), OverflowError);
    // The coordinates must be checked before anything is painted, so a call that throws leaves the
    // image untouched.
    EXPECT_TRUE(paintedBounds(s.result()).isEmpty());
}

// ---- Text ------------------------------------------------------------------------------------

TEST(PainterSurface, PrintTextDrawsAtTheCurrentPointAndMovesDownALine)
{
    ImageSurface s(200, 100);
    s.surface.setCurrentX(30);
    s.surface.setCurrentY(40);
    // The size is measured in the current scale unit, here pixels, and is needed below to check
    // both the new position and the area of the text.
    const float width = s.surface.TextWidth("Hello");
    const float height = s.surface.TextHeight("Hello");
    s.surface.PrintText("Hello");
    // The next line starts at 0, not at the x position where this text began.
    EXPECT_EQ(s.surface.CurrentX(), 0.0f);
    EXPECT_EQ(s.surface.CurrentY(), 40.0f + height);

    // Text sizes can be fractions of a pixel, so the box is rounded up before testing that the
    // text stays inside.
    const QRect box(30, 40, static_cast<int>(std::ceil(width)),
                    static_cast<int>(std::ceil(height)));
    const QRect drawn = paintedBounds(s.result());
    EXPECT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(box.contains(drawn))
        << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    // A single stray dot would also lie inside the box; the text has to span more than half of its
    // width.
    EXPECT_GT(drawn.width(), box.width() / 2);
}

TEST(PainterSurface, OpaqueTextFillsItsBoxWithTheBackColor)
{
    ImageSurface s(200, 100);
    s.surface.setFontTransparent(false);
    s.surface.setBackColor(rgb(255, 0, 0));
    s.surface.setCurrentX(30);
    s.surface.setCurrentY(40);
    const float width = s.surface.TextWidth("Hello");
    const float height = s.surface.TextHeight("Hello");
    s.surface.PrintText("Hello");
    const QImage &image = s.result();
    EXPECT_EQ(image.pixel(30, 40), qRgb(255, 0, 0));
    // One pixel left of the current point must stay white, so the box begins exactly at column 30.
    EXPECT_EQ(image.pixel(29, 40), white);
    const QRect drawn = paintedBounds(image);
    // The filled box is made of whole pixels while the measured size may be fractional, hence the
    // tolerance of one pixel.
    EXPECT_NEAR(drawn.width(), width, 1.0);
    EXPECT_NEAR(drawn.height(), height, 1.0);
    EXPECT_GT(countColor(image, drawn, black), 0) << "the text over the box";
}

TEST(PainterSurface, TextSizesFollowTheScaleUnitAndTheLines)
{
    ImageSurface s;
    const float width = s.surface.TextWidth("abcd");
    const float height = s.surface.TextHeight("abcd");
    EXPECT_GT(width, 10.0f);
    EXPECT_GT(height, 8.0f);
    EXPECT_FLOAT_EQ(s.surface.TextWidth("ab\nabcd"), width) << "the widest line";
    // A carriage return followed by a line feed is one line break, so this text has two lines, not
    // three.
    EXPECT_FLOAT_EQ(s.surface.TextHeight("ab\r\nabcd"), 2 * height);
    EXPECT_FLOAT_EQ(s.surface.TextHeight(""), height) << "an empty text is one line";

    s.surface.setScaleMode(ScaleMode::Twips);
    EXPECT_FLOAT_EQ(s.surface.TextWidth("abcd"), 15.0f * width);
    EXPECT_FLOAT_EQ(s.surface.TextHeight("abcd"), 15.0f * height);

    SurfaceFont large = s.surface.Font();
    large.size *= 2.0f;
    s.surface.setFont(large);
    // The surface still measures in twips, hence the factor 15. The bound is 1.7 rather than 2
    // because letter widths need not double exactly with the size.
    EXPECT_GT(s.surface.TextWidth("abcd"), 15.0f * 1.7f * width) << "twice the size, in twips";
}

TEST(PainterSurface, SymbolFontShowsGreekLetters)
{
    // Each letter maps to one Greek character, while digits, spaces and signs pass through
    // unchanged, as the last of these checks shows.
    EXPECT_EQ(symbolFontText(QStringLiteral("abcdefghijklmnopqrstuvwxyz")),
              QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ"));
    EXPECT_EQ(symbolFontText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")),
              QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ"));
    EXPECT_EQ(symbolFontText(QStringLiteral("1.5 % <=")), QStringLiteral("1.5 % <="));

    ImageSurface symbol;
    ImageSurface sans;
    symbol.surface.setFont({"Symbol", 12.0f});
    sans.surface.setFont({"Arial", 12.0f});
    // Symbol text is drawn with Greek letters from the same family as Arial, so both surfaces
    // measure the same glyph. The next check makes sure that the letter was really replaced.
    EXPECT_FLOAT_EQ(symbol.surface.TextWidth("s"), sans.surface.TextWidth("σ"));
    EXPECT_NE(symbol.surface.TextWidth("s"), sans.surface.TextWidth("s"));

    symbol.surface.setCurrentX(10);
    symbol.surface.PrintText("Dps");
    sans.surface.setCurrentX(10);
    sans.surface.PrintText("Δπσ");
    EXPECT_FALSE(paintedBounds(symbol.result()).isEmpty());
    // "Dps" becomes "Δπσ", so the two images must match in each pixel.
    EXPECT_EQ(countDifferences(symbol.result(), sans.result()), 0);
}

// QFontInfo reports the family really used, not the one asked for, so this test needs the
// Liberation fonts installed. An unknown name falls back to the sans serif family.
TEST(PainterSurface, FontsMapToTheInstalledMetricCompatibleFamilies)
{
    struct Case {
        const char *name;
        const char *family;
    };
    const Case cases[] = {
        {"MS Sans Serif", "Liberation Sans"},    {"Arial", "Liberation Sans"},
        {"No Such Face", "Liberation Sans"},     {"Symbol", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QFontInfo(qtFont({c.name, 10.0f})).family(), QString::fromLatin1(c.family))
            << c.name;

    const QFont font = qtFont({"Arial", 9.75f, true, true});
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_DOUBLE_EQ(qtFont({"Arial", 0.0f}).pointSizeF(), static_cast<double>(SurfaceFont{}.size))
        << "a size no font takes falls back to the default";
}

TEST(PainterSurface, TextIsMeasuredAtTheDeviceResolution)
{
    ImageSurface screen;
    ImageSurface fine;
    // Has to come before the resolution changes: if a size measured at 96 dpi were used again, the
    // ratio below would be near 1 instead of 2.
    static_cast<void>(fine.surface.TextHeight("Ag")); // measured once at 96 dpi
    // 7559 dots per meter * 0.0254 is just under 192 dots per inch, and 1440 / 192 gives the 7.5
    // twips per pixel expected below.
    fine.image.setDotsPerMeterX(7559);                // 192 dpi
    fine.image.setDotsPerMeterY(7559);
    EXPECT_FLOAT_EQ(fine.surface.PixelSizeX(), 7.5f);
    const float ratio = fine.surface.TextHeight("Ag") / screen.surface.TextHeight("Ag");
    EXPECT_NEAR(ratio, 2.0f, 0.15f);
    fine.surface.setScaleMode(ScaleMode::Twips);
    screen.surface.setScaleMode(ScaleMode::Twips);
    // Line heights may round differently at the two resolutions, so 30 twips of difference are
    // allowed: two pixels at 96 dpi, four at 192.
    EXPECT_NEAR(fine.surface.TextHeight("Ag"), screen.surface.TextHeight("Ag"), 30.0f)
        << "the same text is about as tall in twips";
}

// ---- Colors ----------------------------------------------------------------------------------

TEST(SystemColors, ResolveInThePalette)
{
    // Each role gets a color of its own, so a lookup in the wrong role or group shows up. Gray
    // text is the one taken from the Disabled group.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(10, 11, 12));
    EXPECT_EQ(resolveColor(systemColor(8), palette), QColor(1, 2, 3)) << "window text";
    EXPECT_EQ(resolveColor(systemColor(17), palette), QColor(4, 5, 6)) << "gray text";
    EXPECT_EQ(resolveColor(systemColor(15), palette), QColor(7, 8, 9)) << "button face";
    EXPECT_EQ(resolveColor(systemColor(5), palette), QColor(10, 11, 12)) << "window";
    EXPECT_EQ(resolveColor(systemColor(200), palette), QColor(1, 2, 3)) << "unknown: text";
    // A plain color has red in its lowest byte: 0x99 is red, 0x66 green and 0x33 blue.
    EXPECT_EQ(resolveColor(0x00336699u, palette), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(resolveColor(White, palette), QColor(Qt::white));
}

TEST(PainterSurface, DrawsSystemColorsFromItsPalette)
{
    ImageSurface s;
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(10, 11, 12));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(200, 0, 100));
    s.surface.setPalette(palette);
    s.surface.setBackColor(systemColor(5));
    s.surface.setForeColor(systemColor(8));
    s.surface.Cls();
    // Drawn after Cls, which would otherwise paint over it. (50, 50) then lies on the line and (0,
    // 0) on the background.
    s.surface.Line(0, 50, 100, 50);
    EXPECT_EQ(s.at(0, 0), qRgb(10, 11, 12));
    EXPECT_EQ(s.at(50, 50), qRgb(200, 0, 100));
}

TEST(PainterSurface, RectanglesInPaletteColorsFillAsFillRect)
{
    // Map cells in system colors: an opaque one is written straight into the image, a
    // translucent one is blended by QPainter; both as fillRect paints them.
    const QColor opaque(7, 8, 9);
    const QColor translucent(0, 0, 255, 128);
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, opaque);
    palette.setColor(QPalette::Active, QPalette::Highlight, translucent);
    ImageSurface s;
    s.surface.setPalette(palette);
    s.surface.setDrawStyle(DrawInvisible);
    s.surface.setFillStyle(FillSolid);
    s.surface.setFillColor(systemColor(15)); // button face
    s.surface.Polygon(std::vector<DevicePoint>{{10, 10}, {40, 10}, {40, 30}, {10, 30}});
    s.surface.setFillColor(systemColor(13)); // highlight, over the first cell
    // The cells overlap in columns 30 to 39 and rows 20 to 29, so the translucent color is blended
    // over the first cell there and over white elsewhere.
    s.surface.Polygon(std::vector<DevicePoint>{{30, 20}, {60, 20}, {60, 50}, {30, 50}});

    QImage reference = blankImage(100, 100);
    {
        // The block ends the painter before the reference image is read. The fill leaves out the
        // right and bottom edges, so the cell from (10, 10) to (40, 30) is a rectangle 30 wide and
        // 20 high.
        QPainter painter(&reference);
        painter.fillRect(QRect(10, 10, 30, 20), opaque);
        painter.fillRect(QRect(30, 20, 30, 30), translucent);
    }
    EXPECT_EQ(countDifferences(s.result(), reference), 0);
    // Checks the palette color itself, besides the agreement with the reference.
    EXPECT_EQ(s.at(15, 15), opaque.rgb());
}

// ---- Devices ---------------------------------------------------------------------------------

QByteArray fileContents(const QString &path)
{
    // A file that cannot be opened gives an empty array, so the checks on its contents fail rather
    // than crash.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works in twips, so the sample has the same physical size at any resolution: the box starts half
// an inch from the left and top and is 1.5 by 0.5 inches. The scale mode stays set on the surface.
// The current point is set on each call because PrintText moves it.
void drawSample(PainterSurface &surface)
{
    surface.setScaleMode(ScaleMode::Twips);
    surface.Line(720, 720, 2880, 1440, blue, LineShape::FilledBox);
    surface.setCurrentX(720);
    surface.setCurrentY(2160);
    surface.PrintText("Wafer 7");
}

TEST(PainterSurface, WritesPdfDocuments)
{
    // Declared before the writer and the surface, so the directory is removed after both are gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("plot.pdf");
    QPdfWriter writer(path);
    PainterSurface surface(&writer);
    EXPECT_EQ(surface.kind(), SurfaceKind::Other);
    EXPECT_FLOAT_EQ(surface.PixelSizeX(), 1440.0f / static_cast<float>(writer.resolution()));
    EXPECT_GT(surface.ScaleWidth(), 0.0f);
    drawSample(surface);
    // Ends the document, so the file is complete before it is read.
    surface.EndDoc();
    EXPECT_TRUE(fileContents(path).startsWith("%PDF"));
}

TEST(PainterSurface, WritesSvgFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("plot.svg");
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(QSize(400, 300));
    generator.setResolution(96);
    PainterSurface surface(&generator);
    // At 96 dpi a pixel is 15 twips, as on an image, and the width of 400 is in pixels because
    // drawSample has not yet switched to twips.
    EXPECT_FLOAT_EQ(surface.PixelSizeX(), 15.0f);
    EXPECT_FLOAT_EQ(surface.ScaleWidth(), 400.0f);
    drawSample(surface);
    surface.EndDoc();
    const QByteArray svg = fileContents(path);
    EXPECT_TRUE(svg.contains("<svg"));
    // Either element is accepted, so the test does not depend on how the generator writes a filled
    // box.
    EXPECT_TRUE(svg.contains("<rect") || svg.contains("<path"));
    // The label must be stored as readable text, not as letter outlines.
    EXPECT_TRUE(svg.contains("Wafer 7"));
}

/*! \brief How many pages the PDF \a pdf has (Qt writes one "/Type /Page" line per page). */
qsizetype pdfPageCount(const QByteArray &pdf)
{
    // The line break at the end matters: it keeps the "/Type /Pages" entry, the parent of the
    // pages, from being counted as a page.
    return pdf.count("/Type /Page\n");
}

TEST(PainterSurface, PrinterSurfacesAreOfKindPrinterAndMakePages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The surface paints on the printer through a pointer, so the printer is declared first and
    // outlives it.
    PainterSurface surface(&printer);
    EXPECT_EQ(surface.kind(), SurfaceKind::Printer);
    EXPECT_TRUE(surface.isPrinter());
    EXPECT_FLOAT_EQ(surface.PixelSizeX(), 1440.0f / static_cast<float>(printer.resolution()));
    EXPECT_FLOAT_EQ(surface.PixelSizeY(), 1440.0f / static_cast<float>(printer.resolution()));

    drawSample(surface);
    surface.NewPage();
    drawSample(surface);
    surface.EndDoc();
    const QByteArray pdf = fileContents(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(pdf), 2);

    // Drawing after EndDoc makes a new document.
    drawSample(surface);
    surface.EndDoc();
    // The second document goes to the same file name and replaces the first, so the file has one
    // page, not three.
    EXPECT_EQ(pdfPageCount(fileContents(path)), 1);

    QImage image(10, 10, QImage::Format_RGB32);
    EXPECT_EQ(PainterSurface(&image, SurfaceKind::Printer).kind(), SurfaceKind::Printer)
        << "a given kind wins";
}

// Creating a surface does not touch the device. The first drawing call begins a painter, later
// calls share it, and flush() ends it until something is drawn again.
TEST(PainterSurface, KeepsThePainterOpenUntilFlushed)
{
    ImageSurface s;
    EXPECT_FALSE(s.image.paintingActive()) << "begun on the first drawing";
    s.surface.Line(0, 0, 10, 10);
    s.surface.Line(10, 10, 20, 0);
    EXPECT_TRUE(s.image.paintingActive());
    s.surface.flush();
    EXPECT_FALSE(s.image.paintingActive());
    s.surface.Line(0, 0, 10, 10);
    EXPECT_TRUE(s.image.paintingActive());
}

TEST(PainterSurface, SetDeviceMovesTheDrawingToAnotherDevice)
{
    QImage other = blankImage(80, 60); // outlives the surface that ends up drawing on it
    ImageSurface s(50, 50);
    s.surface.Line(0, 0, 10, 10, {}, LineShape::FilledBox);
    // Changing the device must end the painter on the old one, which the next line checks, and the
    // scale then follows the size of the new device.
    s.surface.setDevice(&other);
    EXPECT_FALSE(s.image.paintingActive());
    EXPECT_FLOAT_EQ(s.surface.ScaleWidth(), 80.0f);
    s.surface.Line(20, 20, 30, 30, {}, LineShape::FilledBox);
    s.surface.flush();
    // A filled box includes both corners, so 0 to 10 is 11 pixels. Each image holds just the box
    // drawn while it was the device.
    EXPECT_EQ(paintedBounds(s.image), QRect(0, 0, 11, 11));
    EXPECT_EQ(paintedBounds(other), QRect(20, 20, 11, 11));
}

// Runs the same calls with no device and with an image of no size. Most have no result to check:
// the test passes if they return without throwing.
TEST(PainterSurface, DrawsNothingWithoutAPaintableDevice)
{
    QImage empty;
    for (QPaintDevice *device :
         {static_cast<QPaintDevice *>(nullptr), static_cast<QPaintDevice *>(&empty)}) {
        PainterSurface surface(device);
        EXPECT_EQ(surface.ScaleWidth(), 0.0f);
        // Without a resolution to ask for, the surface uses 15 twips per pixel, as at 96 dpi, so
        // conversions and text measuring still give usable numbers.
        EXPECT_FLOAT_EQ(surface.PixelSizeX(), 15.0f);
        surface.Cls();
        surface.Line(0, 0, 10, 10);
        surface.Circle(5, 5, 3);
        const DevicePoint points[] = {{0, 0}, {5, 0}, {5, 5}};
        surface.Polygon(points);
        surface.PrintText("x");
        EXPECT_GT(surface.TextWidth("x"), 0.0f);
        surface.NewPage();
        surface.EndDoc();
    }
}

} // namespace
