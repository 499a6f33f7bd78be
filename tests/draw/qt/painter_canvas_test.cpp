/*
 * Draws on PainterCanvas over images, SVG and PDF and checks the pixels or text that result. Most
 * image tests go through drawn, which opens a painter and a canvas on a copy of an image, runs a
 * drawing function and returns the painted copy. PDF pages are turned back into images by pdfPage
 * so that the same pixel checks apply. The last tests take the canvas from a PainterSurface or
 * PictureArea, where surface and canvas share one target and buffered drawing must be flushed or
 * ended before the result is read.
 */
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_canvas.h>
#include <QuorvelPlots/painter_surface.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "support/image_checks.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Both constants carry a full alpha byte, because QImage::pixel returns opaque values for
// Format_RGB32. Without it no comparison with a pixel would match.
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;
const Color blue = rgb(0, 0, 255);

// Width and height are device pixels. With a ratio of 2, an image of 160 x 120 offers 80 x 60
// logical units to the painter.
QImage whiteImage(int width, int height, double ratio = 1.0)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    return image;
}

/*! \brief Draws \a draw on a canvas over \a image and returns the image. */
QImage drawn(QImage image, const std::function<void(FigureCanvas &)> &draw)
{
    QPainter painter(&image);
    {
        // The canvas refers to the painter, so its block closes first. The painter must then end
        // before the image is returned, as a QImage that is still being painted on should not be
        // handed out.
        PainterCanvas canvas(painter);
        draw(canvas);
    }
    painter.end();
    return image;
}

/*! \brief Pixels of \a image that are neither white nor black: the antialiased edges. */
int greyPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Any colour other than the two counts, so the result only means soft edges when the
            // drawing itself is black on white.
            n += p != white && p != black ? 1 : 0;
        }
    return n;
}

/*! \brief How much red covers \a image, in pixels: each pixel counts by how far it moved from
 *         white towards pure red. */
double redCoverage(const QImage &image)
{
    // Reads the green channel, which falls from 255 on white to 0 on pure red while red stays at
    // 255. A pixel with green at 51 counts as 204 / 255 = 0.8. The sum is only an area for red
    // drawn on white.
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += (255.0 - qGreen(image.pixel(x, y))) / 255.0;
    return sum;
}

CanvasImage solidImage(int width, int height, Color color)
{
    return CanvasImage::filled(width, height, canvasPixel(color));
}

// ---- Antialiasing ----------------------------------------------------------------------------

struct ShapeCase {
    const char *name;
    std::function<void(FigureCanvas &)> draw;
};

// Draws each shape twice, with the default setting and with antialiasing off. Radii, slopes and
// positions are chosen so that edges run between pixels; a rectangle on whole pixels would have no
// soft edge to find.
TEST(PainterCanvas, AntialiasedEdgesHaveIntermediateColorsAndAliasedOnesNone)
{
    const CanvasBrush fill{Black};
    const CanvasPen pen{Black, 1.5};
    const std::vector<CanvasPoint> slope = {{5, 5}, {55, 20}, {20, 55}};
    const ShapeCase cases[] = {
        {"disc",
         [&](FigureCanvas &c) {
             c.fillCircle({30, 30}, 17.3, fill);
         }},
        {"circle",
         [&](FigureCanvas &c) {
             c.strokeCircle({30, 30}, 17.3, pen);
         }},
        {"polygon", [&](FigureCanvas &c) { c.fillPolygon(slope, fill); }},
        {"polyline", [&](FigureCanvas &c) { c.strokePolyline(slope, pen); }},
        {"rectangle at a third of a pixel",
         [&](FigureCanvas &c) {
             c.fillRect({10.33, 10.33, 20, 20}, fill);
         }},
        {"image clipped to a circle",
         [&](FigureCanvas &c) {
             c.clipToCircle({30, 30}, 17.3);
             // The image is one solid colour and is sampled by nearest pixel, so any grey can only
             // come from the edge of the clip circle.
             c.drawImage(solidImage(2, 2, Black), {0, 0, 60, 60}, ImageSampling::Nearest);
         }},
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage smooth = drawn(whiteImage(60, 60), [&](FigureCanvas &canvas) {
            EXPECT_TRUE(canvas.isAntialiased()) << "antialiased by default";
            c.draw(canvas);
        });
        EXPECT_GT(paintedPixels(smooth), 30);
        EXPECT_GT(greyPixels(smooth), 10);
        const QImage sharp = drawn(whiteImage(60, 60), [&](FigureCanvas &canvas) {
            canvas.setAntialiased(false);
            c.draw(canvas);
        });
        // Guards the check below it: a canvas that drew nothing would also have no grey pixels.
        EXPECT_GT(paintedPixels(sharp), 30);
        EXPECT_EQ(greyPixels(sharp), 0);
    }
}

// Bevelled lines may be drawn as overlapping straight pieces: they must cover what a round-
// joined stroke of the same line covers, one line or several at once, at either ratio.
TEST(PainterCanvas, BevelledLinesCoverWhatRoundJoinedLinesCover)
{
    // 81 points with x from 10 to 110 and y within 22 of 40, so the line bends through many
    // shallow joins and stays inside the 120 x 80 picture.
    std::vector<CanvasPoint> wave;
    for (int k = 0; k <= 80; ++k)
        wave.push_back({10.0 + k * 1.25, 40.0 + 22.0 * std::sin(k / 9.0)});
    // The halves hold points 0 to 40 and 40 to 80. Point 40 belongs to both, so the two lines meet
    // and leave no gap against the undivided line.
    const std::vector<std::vector<CanvasPoint>> halves = {{wave.begin(), wave.begin() + 41},
                                                          {wave.begin() + 40, wave.end()}};
    const CanvasPen round{Black, 1.5};
    const CanvasPen bevel{Black, 1.5, 255, CanvasDash::Solid, CanvasJoin::Bevel};
    const CanvasPen translucent{Black, 1.5, 128, CanvasDash::Solid, CanvasJoin::Bevel};
    const ShapeCase cases[] = {
        {"one bevelled line", [&](FigureCanvas &c) { c.strokePolyline(wave, bevel); }},
        {"two bevelled lines at once", [&](FigureCanvas &c) { c.strokePolylines(halves, bevel); }},
        {"two round lines at once", [&](FigureCanvas &c) { c.strokePolylines(halves, round); }},
    };
    // Gives 0 for white and 255 for black, so a sum divided by 255 is the inked area in full
    // pixels.
    const auto darkness = [](const QImage &image, int x, int y) {
        return 255 - qGray(image.pixel(x, y));
    };
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const int w = static_cast<int>(120 * ratio);
        const int h = static_cast<int>(80 * ratio);
        const QImage reference =
            drawn(whiteImage(w, h, ratio), [&](FigureCanvas &c) { c.strokePolyline(wave, round); });
        double ink = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ink += darkness(reference, x, y);
        // Makes sure the reference line was drawn. The tolerances below are fractions of its ink
        // and would mean nothing for an empty picture.
        ASSERT_GT(ink, 255.0 * 100 * ratio);
        for (const ShapeCase &c : cases) {
            SCOPED_TRACE(c.name);
            const QImage image = drawn(whiteImage(w, h, ratio), c.draw);
            double total = 0.0;
            // Total ink alone could agree for a line drawn in the wrong place, so pixels whose
            // darkness differs by more than 100 are counted too. With ink worth 240 full pixels
            // the limit is 7, so six may stray.
            int astray = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    total += darkness(image, x, y);
                    astray += std::abs(darkness(image, x, y) - darkness(reference, x, y)) > 100;
                }
            // Where pieces overlap at the joins their soft edges add up: a little darker.
            EXPECT_NEAR(total, ink, ink * 0.15);
            EXPECT_LT(astray, static_cast<int>(ink / 255.0 * 0.03)) << "pixels far off the line";
        }
        // A translucent line is stroked whole: half as dark, no darker joins.
        const QImage faint = drawn(whiteImage(w, h, ratio),
                                   [&](FigureCanvas &c) { c.strokePolyline(wave, translucent); });
        // One layer of alpha 128 on white gives a darkness of about 128. A second layer over it
        // would reach about 192, so the limit of 130 catches any piece painted twice.
        int darkest = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                darkest = std::max(darkest, darkness(faint, x, y));
        EXPECT_LE(darkest, 130);
    }
}

// ---- Device pixel ratio ----------------------------------------------------------------------

TEST(PainterCanvas, RatioTwoDrawsTheSamePictureWithTwiceThePixels)
{
    // The scene is given in logical units and knows nothing of the ratio. The clip comes last but
    // for the image, because it would also cut off the shapes drawn after it.
    const auto scene = [](FigureCanvas &c) {
        c.fillRect({0, 0, 80, 60}, {rgb(240, 240, 255)});
        c.fillCircle({30.5, 25.25}, 14.2, {rgb(200, 40, 40)});
        const std::vector<CanvasPoint> line = {{4, 50}, {30, 41.5}, {77, 55}};
        c.strokePolyline(line, {rgb(0, 90, 0), 2.5});
        c.clipToCircle({60, 20}, 12);
        CanvasImage ramp = CanvasImage::filled(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ramp.at(x, y) = canvasPixel(rgb(30 * x, 30 * y, 128));
        c.drawImage(ramp, {46, 6, 28, 28}, ImageSampling::Nearest);
    };
    QImage single = whiteImage(80, 60);
    QImage doubled = whiteImage(160, 120, 2.0);
    // Painter and canvas are made anew in each pass and are gone before the pixels are compared
    // below.
    for (QImage *image : {&single, &doubled}) {
        QPainter painter(image);
        PainterCanvas canvas(painter);
        EXPECT_EQ(canvas.size(), (CanvasSize{80, 60}));
        EXPECT_DOUBLE_EQ(canvas.devicePixelRatio(), image->devicePixelRatio());
        scene(canvas);
    }
    ASSERT_EQ(doubled.size(), QSize(160, 120));
    // Each pixel of the single image against the mean of the four it stands for.
    double total = 0.0;
    // Counts colour channels, not pixels: one pixel that is far off in red, green and blue adds
    // three.
    int far = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            // A QRgb holds its channels as 0xAARRGGBB, so these shifts bring each one down to the
            // lowest byte.
            for (const int shift : {16, 8, 0}) { // red, green, blue
                const auto channel = [shift](QRgb p) {
                    return static_cast<int>((p >> shift) & 0xFF);
                };
                double mean = 0.0;
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    mean += channel(doubled.pixel(2 * x + d.x(), 2 * y + d.y())) / 4.0;
                // Pixel (x, y) of the single image covers the doubled pixels from (2x, 2y) to (2x
                // + 1, 2y + 1). Their mean is what antialiasing at ratio 1 should come close to.
                const double difference = std::fabs(mean - channel(single.pixel(x, y)));
                total += difference;
                far += difference > 48 ? 1 : 0;
            }
        }
    // There are 80 * 60 * 3 = 14400 channel values, so the summed difference must stay below
    // 21600.
    EXPECT_LT(total / (80 * 60 * 3), 1.5) << "on average within 1.5 of 255";
    EXPECT_LT(far, 20) << "only a few edge pixels differ by more than 48";
}

// ---- Images ----------------------------------------------------------------------------------

TEST(PainterCanvas, ImageClippedToACircleFillsTheDiscAndNothingElse)
{
    constexpr double radius = 30.0;
    for (const double ratio : {1.0, 2.0}) {
        for (const ImageSampling sampling : {ImageSampling::Nearest, ImageSampling::Smooth}) {
            SCOPED_TRACE("ratio " + std::to_string(ratio));
            const auto side = static_cast<int>(100 * ratio);
            const QImage image = drawn(whiteImage(side, side, ratio), [&](FigureCanvas &c) {
                const CanvasStateSaver saved(c);
                // The clip has to be set before the image is drawn, as it only limits later calls.
                // The image covers the whole picture, so the circle alone decides what is painted.
                c.clipToCircle({50, 50}, radius);
                c.drawImage(solidImage(3, 3, rgb(255, 0, 0)), {0, 0, 100, 100}, sampling);
            });
            const double centre = 50 * ratio;
            const double r = radius * ratio;
            int outside = 0;
            int missing = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    // Distances are measured from pixel centres, hence the 0.5. Pixels within one
                    // pixel of the rim may be blended and are left out of both counts.
                    const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                    const QRgb p = image.pixel(x, y);
                    outside += d > r + 1.0 && p != white ? 1 : 0;
                    missing += d < r - 1.0 && p != qRgb(255, 0, 0) ? 1 : 0;
                }
            EXPECT_EQ(outside, 0);
            EXPECT_EQ(missing, 0);
            // Covers the rim that the counts skip: soft edges must add up to the true area. At
            // ratio 1 that is about 2827 pixels, with 28 allowed either way.
            const double disc = 3.14159265358979 * r * r;
            EXPECT_NEAR(redCoverage(image), disc, disc * 0.01);
        }
    }
}

TEST(PainterCanvas, ImageSamplingSmoothBlendsAndNearestKeepsCells)
{
    // Each of the two pixels is stretched over 20 columns, with centres at columns 10 and 30.
    // Columns 2 and 37 lie outside the centres, where smooth sampling has nothing to blend with,
    // so both modes keep them pure.
    CanvasImage checker = CanvasImage::filled(2, 1);
    checker.at(0, 0) = canvasPixel(Black);
    checker.at(1, 0) = canvasPixel(White);
    for (const ImageSampling sampling : {ImageSampling::Nearest, ImageSampling::Smooth}) {
        const QImage image = drawn(whiteImage(40, 10), [&](FigureCanvas &c) {
            c.drawImage(checker, {0, 0, 40, 10}, sampling);
        });
        const bool smooth = sampling == ImageSampling::Smooth;
        EXPECT_EQ(greyPixels(image) > 0, smooth);
        EXPECT_EQ(image.pixel(2, 5), black);
        EXPECT_EQ(image.pixel(37, 5), white);
    }
}

TEST(PainterCanvas, ImageOfTheWrongPixelCountIsRefused)
{
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    // An image of 3 x 3 needs nine pixels and this one holds eight. It has to be refused before
    // drawing, since reading the ninth would run past the end of the vector.
    const CanvasImage wrong{3, 3, std::vector<std::uint32_t>(8)};
    EXPECT_THROW(canvas.drawImage(wrong, {0, 0, 10, 10}), InvalidArgumentError);
}

// pixelRows gives direct access to the image memory, and only when the rectangle covers whole
// device pixels, lies inside both the image and the clip, and the format stores pixels as the
// canvas writes them. Otherwise it returns nothing.
TEST(PainterCanvas, PixelRowsAreTheDevicePixelsUnderTheRectOrNone)
{
    struct Case {
        const char *name;
        QImage::Format format;
        double ratio;
        CanvasRect rect;
        CanvasRect clip; // none when empty
        QRect pixels;    // the device pixels expected; empty: none offered
    };
    // At ratio 2 the rectangle {10.5, 2, 5, 3} doubles to {21, 4, 10, 6}, all whole numbers. At
    // ratio 1 a left edge of 3.25 falls inside a pixel, 30 + 20 passes the width of 40, and 3 + 10
    // passes the clip's edge at 8.
    const Case cases[] = {
        {"ratio 1", QImage::Format_RGB32, 1.0, {3, 4, 10, 6}, {}, {3, 4, 10, 6}},
        {"ratio 2", QImage::Format_ARGB32_Premultiplied, 2.0, {10.5, 2, 5, 3}, {}, {21, 4, 10, 6}},
        {"between pixels", QImage::Format_RGB32, 1.0, {3.25, 4, 10, 6}, {}, {}},
        {"beyond the image", QImage::Format_RGB32, 1.0, {30, 4, 20, 6}, {}, {}},
        {"inside the clip",
         QImage::Format_RGB32,
         1.0,
         {3, 4, 10, 6},
         {2, 2, 20, 20},
         {3, 4, 10, 6}},
        {"clipped", QImage::Format_RGB32, 1.0, {3, 4, 10, 6}, {0, 0, 8, 8}, {}},
        {"not premultiplied", QImage::Format_ARGB32, 1.0, {3, 4, 10, 6}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(toInt32(40 * c.ratio), toInt32(30 * c.ratio), c.format);
        image.setDevicePixelRatio(c.ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterCanvas canvas(painter);
            if (c.clip.width > 0.0)
                canvas.clipToRect(c.clip);
            const std::optional<CanvasPixelRows> rows = canvas.pixelRows(c.rect);
            ASSERT_EQ(rows.has_value(), !c.pixels.isEmpty());
            // Ends the case here when no rows are expected: nothing was written, so there are no
            // corners to look for.
            if (!rows)
                continue;
            EXPECT_EQ(rows->width, c.pixels.width());
            EXPECT_EQ(rows->height, c.pixels.height());
            // The corners written land on the corners of the expected pixels.
            rows->first[0] = 0xFF000000u;
            // The stride counts pixels, not bytes, because it indexes the same 32-bit elements as
            // the width. Rows may be further apart than they are wide, so the last row must be
            // reached through the stride.
            rows->first[rows->width - 1] = 0xFF000000u;
            rows->first[(rows->height - 1) * rows->stride] = 0xFF000000u;
        }
        EXPECT_EQ(qGray(image.pixel(c.pixels.topLeft())), 0);
        EXPECT_EQ(qGray(image.pixel(c.pixels.topRight())), 0);
        EXPECT_EQ(qGray(image.pixel(c.pixels.bottomLeft())), 0);
        // The fourth corner was never written and stays white, as do the neighbours to the left
        // and above. This shows that the three writes went exactly where they should, without
        // spilling over.
        EXPECT_EQ(qGray(image.pixel(c.pixels.bottomRight())), 255);
        EXPECT_EQ(qGray(image.pixel(c.pixels.left() - 1, c.pixels.top())), 255);
        EXPECT_EQ(qGray(image.pixel(c.pixels.left(), c.pixels.top() - 1)), 255);
    }
}

// ---- Text ------------------------------------------------------------------------------------

struct TextCase {
    // A case names an alignment and an angle and brings its own check, which receives the bounds
    // of the painted pixels together with the width and height the canvas measured.
    const char *name;
    HAlign h;
    VAlign v;
    double angle;
    std::function<void(const QRect &ink, double width, double height)> check;
};

TEST(PainterCanvas, TextLiesWhereItsAlignmentSays)
{
    // The anchor is at (100, 60); the ink of "Hxh" lies within the text's box about it.
    const CanvasFont font{"sans", 12.0, false};
    const TextCase cases[] = {
        {"left, top", HAlign::Left, VAlign::Top, 0,
         [](const QRect &ink, double w, double h) {
             // The ink may begin a little off the anchor, because letters have some space at their
             // sides, so the left edge is allowed two pixels.
             EXPECT_NEAR(ink.left(), 100, 2);
             EXPECT_GE(ink.top(), 60);
             EXPECT_LE(ink.bottom(), 60 + h);
             EXPECT_LE(ink.right(), 100 + w + 1);
         }},
        {"right, bottom", HAlign::Right, VAlign::Bottom, 0,
         [](const QRect &ink, double w, double h) {
             EXPECT_NEAR(ink.right(), 100, 2);
             EXPECT_LE(ink.bottom(), 60);
             EXPECT_GE(ink.top(), 60 - h - 1);
             EXPECT_GE(ink.left(), 100 - w - 1);
         }},
        {"centred", HAlign::Center, VAlign::Center, 0,
         [](const QRect &ink, double, double) {
             EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 100, 2);
             EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 60, 3);
         }},
        {"on the baseline", HAlign::Left, VAlign::Baseline, 0,
         [](const QRect &ink, double, double) {
             // None of the three letters goes below the baseline. With the baseline at y = 60 the
             // lowest painted row is the one just above it, 59.
             EXPECT_NEAR(ink.bottom(), 59, 1.5) << "H and x stand on the baseline";
         }},
        {"turned for a y axis title", HAlign::Center, VAlign::Top, 90,
         [](const QRect &ink, double w, double) {
             // Turned by 90 degrees, the text's measured width becomes the height of its ink, and
             // its top edge lies along x = 100 with the letters to the right of it.
             EXPECT_GT(ink.height(), ink.width()) << "reads upwards";
             EXPECT_NEAR(ink.height(), w, 3);
             EXPECT_GE(ink.left(), 100 - 1) << "the top of the letters faces left";
             EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 60, 2);
         }},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        double width = 0.0;
        double height = 0.0;
        // The measurements are taken inside the drawing function, where the canvas exists, and
        // leave it through captured references for the checks that follow.
        const QImage image = drawn(whiteImage(200, 120), [&](FigureCanvas &canvas) {
            width = canvas.textWidth("Hxh", font);
            height = canvas.textHeight(font);
            canvas.drawText("Hxh", {100, 60}, c.h, c.v, font, Black, c.angle);
        });
        // A point is 1/72 inch and a logical unit 1/96 inch, so 12 points make 16 units. With a
        // line height of about 1.15 times the size, 18.4 is expected.
        EXPECT_NEAR(height, 12.0 * 4 / 3 * 1.15, 3) << "12 points are 16 logical units";
        EXPECT_GT(width, 20);
        const QRect ink = paintedBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        c.check(ink, width, height);
    }
}

TEST(PainterCanvas, TextKeepsItsLogicalSizeAtEveryRatio)
{
    const CanvasFont font{"sans", 10.0, true};
    QImage single = whiteImage(100, 40);
    QImage doubled = whiteImage(200, 80, 2.0);
    std::vector<double> widths;
    for (QImage *image : {&single, &doubled}) {
        QPainter painter(image);
        PainterCanvas canvas(painter);
        widths.push_back(canvas.textWidth("Mean 12.5 nm", font));
        canvas.drawText("Mean 12.5 nm", {50, 20}, HAlign::Center, VAlign::Center, font, Black);
    }
    // textWidth answers in logical units and must not grow with the ratio, while the ink, counted
    // in device pixels, doubles in both directions.
    EXPECT_NEAR(widths[0], widths[1], 0.5);
    const QRect a = paintedBounds(single);
    const QRect b = paintedBounds(doubled);
    EXPECT_NEAR(b.width(), 2 * a.width(), 3);
    EXPECT_NEAR(b.height(), 2 * a.height(), 3);
}

// A canvas keeps texts laid out per font: the same text in another font, or again after other
// fonts, is measured and drawn in the font asked for.
TEST(PainterCanvas, TextIsLaidOutInTheFontAskedForAgainAndAgain)
{
    const CanvasFont small{"sans", 10.0, false};
    const CanvasFont large{"sans", 20.0, false};
    QImage image = whiteImage(300, 140);
    std::vector<double> widths;
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        widths.push_back(canvas.textWidth("12.5", small));
        canvas.drawText("12.5", {10, 10}, HAlign::Left, VAlign::Top, small, Black);
        widths.push_back(canvas.textWidth("12.5", large));
        canvas.drawText("12.5", {110, 10}, HAlign::Left, VAlign::Top, large, Black);
        // More fonts than a canvas keeps made, then the first ones again.
        for (double size = 6.0; size <= 16.0; size += 2.0)
            canvas.textWidth("12.5", {"sans", size, false});
        // Measures and draws the first text once more, after other sizes have been in use. A
        // layout kept for the wrong font would show as a different width here or as different ink
        // below.
        widths.push_back(canvas.textWidth("12.5", small));
        canvas.drawText("12.5", {10, 80}, HAlign::Left, VAlign::Top, small, Black);
        widths.push_back(canvas.textWidth("12.5", large));
    }
    EXPECT_NEAR(widths[1], 2.0 * widths[0], 0.1 * widths[1]);
    // The repeated measurements must match exactly, whereas the larger font is only about twice as
    // wide as the smaller one.
    EXPECT_DOUBLE_EQ(widths[2], widths[0]);
    EXPECT_DOUBLE_EQ(widths[3], widths[1]);
    // The three copies cut out one text each. Every text starts 10 units from the corner of its
    // part, at (10, 10), (110, 10) and (10, 80), so the bounds of the first and the repeated text
    // can be compared directly.
    const QRect first = paintedBounds(image.copy(0, 0, 100, 70));
    const QRect second = paintedBounds(image.copy(100, 0, 200, 70));
    const QRect again = paintedBounds(image.copy(0, 70, 100, 70));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NEAR(second.width(), 2 * first.width(), 0.1 * second.width());
    EXPECT_EQ(again.size(), first.size()) << "the same text, drawn the same";
    EXPECT_EQ(again.left(), first.left());
}

// ---- Vector files ----------------------------------------------------------------------------

TEST(PainterCanvas, SvgHoldsTheTextDrawn)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(200, 100));
    generator.setViewBox(QRect(0, 0, 200, 100));
    // At 96 dots per inch one logical unit equals one unit of the view box, so the canvas reports
    // the 200 x 100 set above.
    generator.setResolution(96);
    {
        QPainter painter(&generator);
        PainterCanvas canvas(painter);
        EXPECT_EQ(canvas.size(), (CanvasSize{200, 100}));
        canvas.fillCircle({50, 50}, 20, {blue, 128});
        canvas.drawText("Thickness (nm)", {100, 50}, HAlign::Center, VAlign::Center, CanvasFont{},
                        Black, 90);
    }
    // QSvgGenerator writes its document when the painter ends, so the buffer is read only after
    // the block has closed.
    const QString svg = QString::fromUtf8(buffer.data());
    // Finds the words only if they were written as text. Letters turned into outlines would look
    // the same but fail here.
    EXPECT_TRUE(svg.contains(QStringLiteral("Thickness (nm)"))) << svg.toStdString();
}

/*! \brief The first page of \a pdf rasterised at \a dpi. */
QImage pdfPage(const QString &pdf, const QTemporaryDir &dir, int dpi)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    EXPECT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (poppler-utils, installed by scripts/setup)";
    QProcess render;
    // With -singlefile the output is named page.png, without a page number, which is the name
    // loaded below. A second call with the same directory would overwrite it.
    render.start(pdftoppm,
                 {"-r", QString::number(dpi), "-png", "-singlefile", pdf, dir.filePath("page")});
    EXPECT_TRUE(render.waitForFinished(60000));
    EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    // Converted so that pixels come back opaque and compare equal to the white constant and to
    // qRgb values.
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

TEST(PainterCanvas, PdfShowsTheDrawingInNinetySixthsOfAnInch)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("canvas.pdf");
    {
        // Two by one and a half inches at 300 dots per inch: 192 x 144 logical units.
        QPdfWriter pdf(path);
        // The resolution differs from 96 on purpose: the canvas has to scale its logical units by
        // 300 / 96 = 3.125 for the drawing to keep its size in inches.
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QSizeF(144, 108), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        PainterCanvas canvas(painter);
        EXPECT_NEAR(canvas.size().width, 192, 0.5);
        EXPECT_NEAR(canvas.size().height, 144, 0.5);
        EXPECT_DOUBLE_EQ(canvas.devicePixelRatio(), 300.0 / 96.0);
        canvas.fillCircle({96, 72}, 40, {blue});
        canvas.strokeRect({10, 10, 20, 20}, {Black, 2});
    }
    // The block above has closed the file by now. At 96 dots per inch each pixel of the page is
    // one logical unit, so the coordinates drawn can be looked up directly.
    const QImage page = pdfPage(path, dir, 96);
    ASSERT_EQ(page.size(), QSize(192, 144));
    EXPECT_EQ(page.pixel(96, 72), qRgb(0, 0, 255));
    // The disc has a radius of 40, so 38 to the right of its centre is inside and 42 is outside.
    EXPECT_EQ(page.pixel(96 + 38, 72), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(96 + 42, 72), white);
    // A pen 2 wide centred on x = 10 covers 9 to 11, which includes this column.
    EXPECT_LT(qRed(page.pixel(10, 20)), 64) << "the rectangle's left edge";
    EXPECT_EQ(page.pixel(20, 20), white);
}

// ---- Beside a plot surface -------------------------------------------------------------------

TEST(PainterCanvas, SurfaceAndCanvasTakeTurnsOnOnePainter)
{
    QImage image = whiteImage(100, 100);
    // The surface works on the image through a single painter, so what the canvas sets there, such
    // as its clip and antialiasing, must not leak into the surface's drawing, nor the other way
    // round.
    PainterSurface surface(&image);
    FigureCanvas *canvas = surface.figureCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(surface.figureCanvas(), canvas) << "one canvas per surface";
    EXPECT_EQ(canvas->size(), (CanvasSize{100, 100}));

    canvas->clipToRect({0, 0, 50, 100});
    // The circle reaches from 29.5 to 70.5 across, past the clip's edge at 50. Column 60 lies
    // inside the circle and stays white only because of the clip.
    canvas->fillCircle({50, 30}, 20.5, {blue});
    // The surface draws aliased and unclipped between the canvas's calls.
    surface.Line(10, 80, 90, 87, Black);
    canvas->fillRect({0, 60, 100, 5}, {rgb(255, 0, 0)});
    // Drawing may still be pending until this call, so it has to come before the image is read.
    surface.flush();

    EXPECT_EQ(image.pixel(40, 30), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(60, 30), white) << "the canvas's clip holds";
    EXPECT_EQ(image.pixel(70, 62), white) << "and still holds after the surface drew";
    EXPECT_EQ(image.pixel(40, 62), qRgb(255, 0, 0));
    const QImage line = image.copy(0, 70, 100, 30);
    // Every pixel of the strip is either pure black or pure white, so nothing was blended. The
    // strip starts at row 70, which makes row 16 below row 86 of the image.
    EXPECT_EQ(countColor(line, line.rect(), black) + countColor(line, line.rect(), white), 100 * 30)
        << "the surface's line stays aliased";
    EXPECT_EQ(line.pixel(89, 16), black) << "and is not clipped";
}

TEST(PainterCanvas, SurfaceOnAPdfSharesItsOnlyPainter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("surface.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(96);
        // 150 points are 150 / 72 inch, or 200 pixels at 96 dots per inch.
        pdf.setPageSize(QPageSize(QSizeF(150, 150), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        PainterSurface surface(&pdf);
        // A twip is 1/1440 inch, so 15 of them make one pixel here. The canvas is not affected by
        // this scale and keeps its 1/96 inch units.
        surface.setScaleMode(ScaleMode::Twips);
        surface.Line(150, 150, 1500, 1500, Black, LineShape::FilledBox); // 10 .. 100 pixels
        FigureCanvas *canvas = surface.figureCanvas();
        ASSERT_NE(canvas, nullptr);
        EXPECT_DOUBLE_EQ(canvas->devicePixelRatio(), 1.0);
        // A rectangle of the surface in 1/1440 inch is the same one on the canvas in
        // 1/96 inch.
        canvas->fillRect({10 + 30, 10 + 30, 30, 30}, {blue});
        // In pixels this box reaches from (100, 10) to (130, 40). The point (120, 20) checked
        // below lies in it and outside everything drawn earlier.
        surface.Line(1500, 150, 1950, 600, Black, LineShape::FilledBox);
        // Finishes the document, which must happen before the file is rasterised.
        surface.EndDoc();
    }
    const QImage page = pdfPage(path, dir, 96);
    ASSERT_EQ(page.size(), QSize(200, 200));
    EXPECT_EQ(page.pixel(55, 55), qRgb(0, 0, 255)) << "the canvas over the surface's box";
    EXPECT_EQ(page.pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(120, 20), qRgb(0, 0, 0)) << "the surface drew after the canvas";
}

TEST(PainterCanvas, MagnifiedSurfaceMagnifiesTheCanvas)
{
    QImage image = whiteImage(200, 200);
    PainterSurface surface(&image);
    // Set before the canvas is first asked for. Two pixels then stand for one logical unit, so 200
    // pixels make a canvas of 100.
    surface.setMagnification(2);
    FigureCanvas *canvas = surface.figureCanvas();
    EXPECT_EQ(canvas->size(), (CanvasSize{100, 100}));
    // Soft edges are turned off so that the painted bounds can be compared exactly: {10, 10, 20,
    // 20} doubles to {20, 20, 40, 40}.
    canvas->setAntialiased(false);
    canvas->fillRect({10, 10, 20, 20}, {blue});
    surface.flush();
    EXPECT_EQ(paintedBounds(image), QRect(20, 20, 40, 40));
}

TEST(PainterCanvas, PictureAreaShowsWhatItsCanvasDraws)
{
    PictureArea area;
    area.resize(80, 60);
    area.surface().Cls();
    // The pointer is fetched once and used again after the resize, so the canvas has to stay valid
    // when the image behind it is replaced.
    FigureCanvas *canvas = area.surface().figureCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->size(), (CanvasSize{80, 60}));
    canvas->fillCircle({40, 30}, 10, {blue});
    area.resize(100, 70); // the image grows; the canvas draws on the new one
    // Lies wholly outside the former 80 x 60 area, so it appears only if the canvas has taken over
    // the larger image. The circle drawn before must survive the change as well.
    canvas->fillRect({90, 62, 5, 5}, {blue});
    const QImage shown = area.Image();
    EXPECT_EQ(shown.pixel(40, 30), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(92, 64), qRgb(0, 0, 255));
    EXPECT_GT(greyPixels(shown), 0);
}

} // namespace
