/*
 * Checks a widget that draws many wafer maps on one common value scale, in a classic and a modern
 * style. The test data are a sample wafer and copies raised by a constant, so a test knows where a
 * wafer's values must lie on the shared scale. Tests that need painted cells or mouse events put
 * the gallery in a shown window and paint it before they compare mapImage; the others draw off
 * screen through toImage, mapPicture or render. Results are judged mostly by pixels, against the
 * single map controls, a color map or a second drawing, with mapRect locating the cells.
 */
#include "control_fixtures.h"
#include "model/parallel.h"
#include "modern/modern_map.h"
#include "support/wafer_fixtures.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/output_format.h>
#include <QuorvelPlots/picture_size.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2ds.h>
#include <QuorvelPlots/wafer_gallery.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief The sample with every value raised by \a offset. */
wafer shiftedSample(float offset)
{
    const SiteArrays s = sampleWaferData();
    BoundedArray<float> z = s.z;
    // Both bounds are inclusive, and the lower one is asked for because a BoundedArray need not
    // start at 0.
    for (std::int32_t i = z.lowerBound(); i <= z.upperBound(); ++i)
        z[i] += offset;
    wafer w = makeWafer();
    // The offset is applied before the fill, so whatever the fill derives from z comes from the
    // raised values.
    FillWaferData(FlagFalse, w, s.x, s.y, z);
    return w;
}

std::set<QRgb> colorsIn(const QImage &image)
{
    std::set<QRgb> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y));
    return colors;
}

// QColor::rgb() gives an opaque value, as pixel() does for an image without transparency, so the
// two can be compared directly.
QRgb pixelOf(const QColor &c)
{
    return c.rgb();
}

/*! \brief A gallery in a host window's layout, shown. */
struct HostedGallery {
    QWidget window;
    // Adding the gallery to the layout makes the window its parent, and the window deletes it; it
    // must not be deleted separately.
    WaferGallery *gallery = new WaferGallery;

    HostedGallery()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(gallery);
        window.resize(700, 520);
        window.show();
        // Handling the pending events lets the layout give the gallery its size before a test asks
        // for cell rectangles.
        QCoreApplication::processEvents();
    }

    /*! \brief Paints the gallery as it shows now. */
    void paint() { gallery->grab(); }
};

TEST(WaferGallery, LimitsSpanEveryWaferSoColorsMeanTheSameValueInEachCell)
{
    const wafer low = sampleWafer();
    const wafer high = shiftedSample(1000.0f);
    HostedGallery h;
    QSignalSpy limits(h.gallery, &WaferGallery::plotLimitsChanged);
    h.gallery->addWafer(QStringLiteral("low"), low);
    h.gallery->addWafer(QStringLiteral("high"), high);
    // Each wafer widens the common span, so each addition announces new limits.
    EXPECT_EQ(limits.size(), 2);
    ASSERT_TRUE(h.gallery->plotLimits().has_value());
    EXPECT_EQ(h.gallery->plotLimits()->first, low.mini);
    EXPECT_EQ(h.gallery->plotLimits()->second, high.maxi);

    h.paint();
    // Index 0 is the color of the highest interval and index 9 that of the lowest, the same order
    // as the legend's rows.
    const QList<QColor> intervals = h.gallery->intervalColors();
    const std::set<QRgb> lowColors = colorsIn(h.gallery->mapImage(0));
    const std::set<QRgb> highColors = colorsIn(h.gallery->mapImage(1));
    // The low wafer lies in the bottom intervals of the common scale, the high one at the top.
    EXPECT_TRUE(lowColors.count(pixelOf(intervals[9])));
    EXPECT_FALSE(lowColors.count(pixelOf(intervals[0])));
    EXPECT_TRUE(highColors.count(pixelOf(intervals[0])));
    EXPECT_FALSE(highColors.count(pixelOf(intervals[9])));

    // The legend spans both; fixed limits open its outer rows, as SetPlotLimit does.
    const LegendModel common = h.gallery->legend();
    // The upper limit is the last word of the top row's caption: rfind finds the last space and
    // the text after it is compared.
    EXPECT_EQ(common[0].caption.substr(common[0].caption.rfind(' ') + 1), FormatLbl(high.maxi));
    h.gallery->setPlotLimit(0.0f, 2000.0f);
    EXPECT_EQ(h.gallery->legend()[0].caption, FormatLbl(2000.0f) + " > ");
    EXPECT_EQ(h.gallery->legend()[9].caption, " < " + FormatLbl(0.0f));
    h.gallery->releasePlotLimit();
    EXPECT_EQ(h.gallery->legend(), common);
    // Four in all: one for each of the two wafers, one for fixing the limits and one for releasing
    // them.
    EXPECT_EQ(limits.size(), 4);
}

TEST(WaferGallery, AFailedWaferShowsItsReasonAndTheOthersStillDraw)
{
    HostedGallery h;
    h.gallery->addWafer(QStringLiteral("W01"), sampleWafer());
    h.gallery->addFailedWafer(QStringLiteral("W02"), QStringLiteral("line 3: not a number"));
    h.gallery->addWafer(QStringLiteral("W03"), wafer()); // no sites
    h.gallery->addWafer(QStringLiteral("W04"), shiftedSample(5.0f));
    ASSERT_EQ(h.gallery->count(), 4);
    EXPECT_FALSE(h.gallery->isValid(1));
    EXPECT_EQ(h.gallery->errorString(1), QStringLiteral("line 3: not a number"));
    EXPECT_EQ(h.gallery->errorString(2), QStringLiteral("no sites"));
    EXPECT_EQ(h.gallery->data(1), nullptr);
    // Neither the failed wafer nor the one without sites may pull the lower limit away from the
    // sample's minimum.
    EXPECT_EQ(h.gallery->plotLimits()->first, sampleWafer().mini) << "failed wafers add no values";

    h.paint();
    EXPECT_TRUE(h.gallery->mapImage(1).isNull());
    EXPECT_FALSE(h.gallery->mapImage(0).isNull());
    EXPECT_FALSE(h.gallery->mapImage(3).isNull());
    // The whole widget is grabbed because mapImage is null for a failed cell. The loop uses
    // mapRect's widget coordinates as pixel coordinates, which agree at a device pixel ratio of 1.
    const QImage shown = h.gallery->grab().toImage();
    const QRect failed = h.gallery->mapRect(1);
    int reasonPixels = 0;
    // A pixel counts when its red is more than twice its green. White, gray and black fail this
    // (255 > 510 and 0 > 0 are false), while a red such as (200, 0, 0) passes.
    for (int y = failed.top(); y <= failed.bottom(); ++y)
        for (int x = failed.left(); x <= failed.right(); ++x)
            reasonPixels += qRed(shown.pixel(x, y)) > 2 * qGreen(shown.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(reasonPixels, 20) << "the reason is written in the failed cell";
}

/*! \brief The drawing area of a placed control of type C with the sample, plotted. */
template <typename C> QImage controlPicture(ControlFixture<C> &f)
{
    // gtest's ASSERT macros need a function returning void, so a failed plot is reported with
    // EXPECT and the image is returned regardless.
    EXPECT_EQ(f.control->Plot(), 0);
    return f.control->drawingArea().Image();
}

TEST(WaferGallery, ACellIsThePictureOfTheMapControlAtThatSize)
{
    ControlFixture<Plot2D> plot2d;
    // Resolution and sigma range must be equal in the controls and the gallery, or the exact image
    // comparisons below would fail for that reason alone.
    plot2d.control->setResolution(2.0f);
    ControlFixture<Plot2DS> plot2ds;
    plot2ds.control->setResolution(2.0f);
    plot2ds.control->setSigmaRange(1.0f);

    HostedGallery h;
    h.gallery->setResolution(2.0f);
    h.gallery->setSigmaRange(1.0f);
    h.gallery->addWafer(QStringLiteral("sample"), plot2d.control->data());
    h.paint();
    const int side = h.gallery->mapRect(0).width();
    EXPECT_EQ(h.gallery->mapImage(0), h.gallery->mapPicture(0, QSize(side, side)));
    const QImage colored = controlPicture(plot2d);
    // The gallery draws at the size of the control's picture, so the images can be compared pixel
    // by pixel without scaling.
    EXPECT_EQ(h.gallery->mapPicture(0, colored.size()), colored);

    // Fixed limits: the control's SetPlotLimit.
    h.gallery->setPlotLimit(90.0f, 100.0f);
    plot2d.control->SetPlotLimit(90.0f, 100.0f);
    const QImage limited = controlPicture(plot2d);
    // Shows that the limits change the picture at all; otherwise the next comparison would pass
    // even if the gallery ignored them.
    EXPECT_NE(limited, colored);
    EXPECT_EQ(h.gallery->mapPicture(0, limited.size()), limited);

    h.gallery->setMapKind(WaferGallery::SigmaMap);
    // The gallery still has its limits of 90 to 100 while plot2ds was given none, so equality also
    // requires that fixed limits leave sigma maps alone.
    const QImage sigma = controlPicture(plot2ds);
    EXPECT_EQ(h.gallery->mapPicture(0, sigma.size()), sigma);
}

TEST(WaferGallery, PointerShowsWaferPositionAndValueAndAClickNamesTheWafer)
{
    HostedGallery h;
    const wafer second = shiftedSample(3.0f);
    h.gallery->addWafer(QStringLiteral("W01"), sampleWafer());
    h.gallery->addWafer(QStringLiteral("W02"), second);
    h.paint();
    // The spies start after the paint, so the counts cover just the pointer moves and clicks
    // below.
    QSignalSpy readouts(h.gallery, &WaferGallery::readoutChanged);
    QSignalSpy clicks(h.gallery, &WaferGallery::waferClicked);

    const QRect map = h.gallery->mapRect(1);
    const QPoint centre = map.topLeft() + QPoint(map.width() / 2, map.height() / 2);
    QTest::mouseMove(h.gallery, centre);
    ASSERT_EQ(readouts.size(), 1);
    const std::optional<GalleryReadout> readout = h.gallery->readoutAt(centre);
    ASSERT_TRUE(readout.has_value());
    EXPECT_EQ(readout->index, 1);
    // The middle of the cell is the wafer's center. Half a unit is allowed because a whole pixel
    // seldom falls exactly on (0, 0).
    EXPECT_LE(std::hypot(readout->readout.position.x(), readout->readout.position.y()), 0.5)
        << readout->text().toStdString();
    // The value must equal the wafer's own interpolation at the reported position, not at the
    // ideal center, so the comparison can be exact.
    EXPECT_EQ(readout->readout.value,
              second.Interpolation(toSingle(readout->readout.position.x()),
                                   toSingle(readout->readout.position.y())));
    EXPECT_EQ(readouts.last().at(0).toString(), readout->text());
    EXPECT_TRUE(readout->text().startsWith(QStringLiteral("W02: x ")));

    // The corner of the square cell lies outside the circle drawn in it, so the readout is
    // withdrawn by a signal with an empty text.
    QTest::mouseMove(h.gallery, map.topLeft() + QPoint(1, 1));
    EXPECT_EQ(readouts.last().at(0).toString(), QString()) << "beyond the test circle";

    QTest::mouseClick(h.gallery, Qt::LeftButton, {}, centre);
    // A click counts anywhere in a cell; clicking the second wafer first shows that the index
    // follows the place and not the order of clicks.
    QTest::mouseClick(h.gallery, Qt::LeftButton, {}, h.gallery->mapRect(0).center());
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0].at(0).toInt(), 1);
    EXPECT_EQ(clicks[1].at(0).toInt(), 0);
}

TEST(WaferGallery, ColumnsFollowTheWidthAndRenderFitsAnyTarget)
{
    WaferGallery gallery;
    for (int k = 0; k < 25; ++k)
        gallery.addWafer(QStringLiteral("W%1").arg(k + 1, 2, 10, QLatin1Char('0')),
                         shiftedSample(float(k)));
    // Two cells share a row when their tops agree. Cells 0 and 7 in one row mean at least eight
    // columns, and cells 0 and 2 in different rows mean at most two.
    const auto sameRow = [&](int a, int b) {
        return gallery.mapRect(a).top() == gallery.mapRect(b).top();
    };
    // The gallery is not shown in this test, so mapRect has to follow resize() without waiting for
    // a paint.
    gallery.resize(1200, 300);
    EXPECT_TRUE(sameRow(0, 7)) << "a wide gallery takes eight columns or more";
    gallery.resize(300, 1200);
    EXPECT_FALSE(sameRow(0, 2)) << "a narrow one two or fewer";
    gallery.setColumns(5);
    // With five columns, indices 0 to 4 fill the first row and index 5 starts the second, directly
    // below index 0.
    EXPECT_EQ(gallery.mapRect(5).left(), gallery.mapRect(0).left());
    EXPECT_THROW(gallery.setColumns(-1), InvalidArgumentError);

    // An A4 page through a PDF writer: one page, every cell drawn.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lot.pdf"));
    {
        // The inner block ends the painter and then the writer, in reverse order of declaration,
        // so the file is complete before its size is read.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        gallery.render(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
    }
    EXPECT_GT(QFileInfo(path).size(), 10000);

    const QImage image = gallery.toImage(QSize(1200, 1600));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image, gallery.toImage(QSize(1200, 1600))) << "the same picture every time";
}

TEST(WaferGallery, SettingsAreCheckedAndTold)
{
    WaferGallery gallery;
    QSignalSpy resolution(&gallery, &WaferGallery::ResolutionChanged);
    gallery.setResolution(2.0f);
    gallery.setResolution(2.0f);
    // The second call sets the value already held and must stay silent.
    EXPECT_EQ(resolution.size(), 1);
    EXPECT_THROW(gallery.setResolution(0.0f), InvalidArgumentError);
    EXPECT_THROW(gallery.setSigmaRange(-1.0f), InvalidArgumentError);
    EXPECT_THROW(gallery.setIntervalColors({Qt::red}), InvalidArgumentError);
    EXPECT_THROW(gallery.setPlotLimit(2.0f, 1.0f), InvalidArgumentError);
    // The refused 0 must leave the earlier resolution of 2 in place.
    EXPECT_EQ(gallery.Resolution(), 2.0f);
    EXPECT_FALSE(gallery.plotLimits().has_value()) << "no wafer, no limits";
}

TEST(WaferGallery, RenderRefusesAnInactivePainterAndATargetNoDeviceHas)
{
    WaferGallery gallery;
    gallery.addWafer(QStringLiteral("W01"), sampleWafer());
    // A painter that was not begun on any device is inactive, and render must refuse it before
    // drawing.
    QPainter inactive;
    EXPECT_THROW(gallery.render(inactive, QRectF(0, 0, 100, 100)), InvalidArgumentError);
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The targets cover a width that is not a number, sides far beyond any integer coordinate, and
    // an ordinary size at a position far outside.
    for (const QRectF &target :
         {QRectF(0, 0, nan, 100), QRectF(0, 0, 1e300, 1e300), QRectF(-1e9, 0, 10, 10)})
        EXPECT_THROW(gallery.render(painter, target), InvalidArgumentError) << target.width();
    // A target beyond the image is fine: what falls outside is clipped.
    EXPECT_NO_THROW(gallery.render(painter, QRectF(-50, -50, 400, 400)));
}

TEST(WaferGallery, PicturesBeyondTheLargestSideAreRefusedBeforeAnyMemoryIsTaken)
{
    WaferGallery gallery;
    gallery.addWafer(QStringLiteral("W01"), sampleWafer());
    // One past the limit, far past it, a zero side and negative sides; a default QSize is (-1,
    // -1), so it is invalid too.
    for (const QSize size : {QSize(LargestPictureSide + 1, 10), QSize(10, 100000), QSize(0, 10),
                             QSize(-1, -1), QSize()}) {
        EXPECT_THROW(gallery.toImage(size), InvalidArgumentError) << size.width();
        EXPECT_THROW(gallery.mapPicture(0, size), InvalidArgumentError) << size.width();
    }
    // The limit itself is allowed. A height of 1 tests that boundary without a large image.
    EXPECT_EQ(gallery.toImage(QSize(LargestPictureSide, 1)).size(), QSize(LargestPictureSide, 1));
}

TEST(WaferGallery, AWaferTheGalleryDoesNotHoldIsASubscriptError)
{
    WaferGallery gallery;
    gallery.addWafer(QStringLiteral("W01"), sampleWafer());
    gallery.addFailedWafer(QStringLiteral("W02"), QStringLiteral("not measured"));
    // With two wafers held, 2 is the first index past the end, and the largest int would expose a
    // check that adds to the index and overflows.
    for (const int index : {-1, 2, std::numeric_limits<int>::max()}) {
        EXPECT_THROW(gallery.caption(index), SubscriptError) << index;
        EXPECT_THROW(gallery.isValid(index), SubscriptError) << index;
        EXPECT_THROW(gallery.errorString(index), SubscriptError) << index;
        EXPECT_THROW(gallery.data(index), SubscriptError) << index;
        EXPECT_THROW(gallery.mapRect(index), SubscriptError) << index;
        EXPECT_THROW(gallery.mapPicture(index, QSize(50, 50)), SubscriptError) << index;
        // Unlike the calls above, mapImage answers an unknown index with a null image and does not
        // throw.
        EXPECT_TRUE(gallery.mapImage(index).isNull()) << index;
    }
    // Index 1 exists but its wafer failed, so the result is null and not a subscript error;
    // callers must tell these two cases apart.
    EXPECT_EQ(gallery.data(1), nullptr);
    EXPECT_TRUE(gallery.mapPicture(1, QSize(50, 50)).isNull()) << "a failed wafer has no map";
}

TEST(WaferGallery, DrawingOnAllCoresGivesTheSequentialPicture)
{
    WaferGallery gallery;
    gallery.setResolution(1.0f);
    for (int k = 0; k < 12; ++k)
        gallery.addWafer(QStringLiteral("W%1").arg(k), shiftedSample(float(k % 5)));
    gallery.addFailedWafer(QStringLiteral("bad"), QStringLiteral("cannot be read"));
    const QSize size(1200, 1000);
    const QImage parallel = gallery.toImage(size);
    QImage sequential;
    // Work inside a parallel loop runs in order on one thread, maps and their nodes alike.
    parallelFor(1, [&](std::size_t) { sequential = gallery.toImage(size); });
    EXPECT_EQ(parallel, sequential);
}

// ---- The modern style ------------------------------------------------------------------------

/*! \brief Whether \a c is a color of a map or bar rather than white, gray or black text. */
bool saturated(QRgb c)
{
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    // The spread between the strongest and weakest channel is 0 for neutral tones, so antialiased
    // gray text is not counted, while (200, 30, 30) has a spread of 170 and is.
    return hi - lo > 40;
}

/*! \brief A modern gallery of the sample twice and once raised by 1000, 600 x 300 pixels. */
struct ModernLot {
    WaferGallery gallery;

    ModernLot()
    {
        // This is the size the tests pass to toImage, which lets mapRect, given for the widget's
        // size, locate the cells in those pictures.
        gallery.resize(600, 300);
        gallery.setFigureStyle(FigureStyle::Modern);
        gallery.setUnit(QStringLiteral("nm"));
        gallery.addWafer(QStringLiteral("first"), sampleWafer());
        gallery.addWafer(QStringLiteral("again"), sampleWafer());
        gallery.addWafer(QStringLiteral("raised"), shiftedSample(1000.0f));
    }

    QByteArray exported(OutputFormat format) const
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The buffer writes into bytes, and a QBuffer must be open before anything can be written
        // to it.
        buffer.open(QIODevice::WriteOnly);
        outputFormatRow(format).writeGallery(gallery, buffer, QSize(600, 300), {});
        return bytes;
    }
};

TEST(ModernGallery, OneScaleForTheLotAndOneColorBarBesideTheMaps)
{
    ModernLot lot;
    const QImage image = lot.gallery.toImage(QSize(600, 300));
    const QRect first = lot.gallery.mapRect(0);
    const QRect again = lot.gallery.mapRect(1);
    const QRect raised = lot.gallery.mapRect(2);
    ASSERT_EQ(first.size(), again.size());
    const wafer sample = sampleWafer();
    // Dereferencing the optional requires limits to exist, which the three valid wafers ensure.
    const auto [lo, hi] = *lot.gallery.plotLimits();
    const ColorMap &viridis = ColorMap::byName("viridis");
    for (const QPoint mm : {QPoint(0, 0), QPoint(30, -20), QPoint(-50, 40)}) {
        // The maps' scale is the cells' side over the wafer's 1.06 diameters, less the margin.
        const double scale = first.width() * (1.0 - 1.2 / 40.0) / (200.0 * 1.06);
        // Millimetres count upwards and pixels downwards, hence the minus for y. In a cell 212
        // pixels wide the scale is 0.97 pixels per millimetre, so (30, -20) lies at 106 + 29.1 and
        // 106 + 19.4, rounded to (135, 125).
        const QPoint offset(toInt32(std::round(first.width() / 2.0 + mm.x() * scale)),
                            toInt32(std::round(first.height() / 2.0 - mm.y() * scale)));
        const QRgb a = image.pixel(first.topLeft() + offset);
        EXPECT_EQ(a, image.pixel(again.topLeft() + offset)) << "the same value, the same color";
        EXPECT_NE(a, image.pixel(raised.topLeft() + offset));
        // The color of the value there on the lot's scale, within the raster's interpolation.
        const double value = sample.Interpolation(toSingle(mm.x()), toSingle(mm.y()));
        // The value's place between the lot's limits, from 0 to 1, selects the color; dividing by
        // the sample's own span would give the color of a single map.
        const Color expected = viridis.at((value - lo) / (hi - lo));
        EXPECT_NEAR(qRed(a), redOf(expected), 12) << mm.x() << "," << mm.y();
        EXPECT_NEAR(qGreen(a), greenOf(expected), 12);
        EXPECT_NEAR(qBlue(a), blueOf(expected), 12);
        // The pointer there reads that place.
        const std::optional<GalleryReadout> readout =
            lot.gallery.readoutAt(QPointF(first.topLeft() + offset));
        ASSERT_TRUE(readout.has_value());
        // The offset was rounded to whole pixels, so the position read back can differ slightly
        // from the one asked for.
        EXPECT_NEAR(readout->readout.position.x(), mm.x(), 1.0);
        EXPECT_NEAR(readout->readout.position.y(), mm.y(), 1.0);
    }

    // Beside the maps one bar: one run of columns mostly in colors.
    std::vector<int> barColumns;
    // The scan starts right of the last cell, so the maps' own colors cannot be taken for the bar.
    for (int x = raised.right() + 1; x < image.width(); ++x) {
        int colored = 0;
        for (int y = 0; y < image.height(); ++y)
            colored += saturated(image.pixel(x, y)) ? 1 : 0;
        // A column belongs to the bar when more than half a cell's height in it is colored, which
        // leaves out columns that hold just tick labels or the unit.
        if (colored > raised.height() / 2)
            barColumns.push_back(x);
    }
    ASSERT_GE(barColumns.size(), 6U);
    // Last minus first plus one equals the count just when no column is missing between them: 12
    // columns from 560 to 571 pass, while a second bar further right would leave a gap. The
    // assertion above keeps front() and back() off an empty vector.
    EXPECT_EQ(barColumns.back() - barColumns.front() + 1, static_cast<int>(barColumns.size()))
        << "one bar, not a column of legend boxes";
    EXPECT_LT(barColumns.size(), 30U);

    // The SVG holds the bar's tick labels and unit and none of the classic legend's texts.
    const QByteArray svg = lot.exported(OutputFormat::Svg);
    // The angle brackets make the match cover a text element's whole content, so "nm" inside a
    // longer word or attribute does not count.
    EXPECT_TRUE(svg.contains(">nm<"));
    EXPECT_TRUE(svg.contains(">1000<") || svg.contains(">500<")) << "a tick of the bar";
    EXPECT_TRUE(svg.contains(">raised<"));
    EXPECT_FALSE(svg.contains("Mean:"));
    // legend() still supplies the classic captions in the modern style, which gives a text whose
    // absence can be checked.
    EXPECT_FALSE(svg.contains(QByteArray::fromStdString(lot.gallery.legend()[0].caption)));
    const QImage png = QImage::fromData(lot.exported(OutputFormat::Png));
    EXPECT_EQ(png, image) << "the PNG is the picture render draws";
}

TEST(ModernGallery, LimitsSigmaClassesAndDevicePixelRatio)
{
    ModernLot lot;
    const QImage wide = lot.gallery.toImage(QSize(600, 300));
    // Fixed limits within the lot's values: the ends take the end colors.
    lot.gallery.setPlotLimit(90.0f, 110.0f);
    const QImage limited = lot.gallery.toImage(QSize(600, 300));
    const QRect raised = lot.gallery.mapRect(2);
    // The raised wafer lies above the upper limit of 110, so its center must have exactly the
    // map's end color, with no tolerance for interpolation.
    const QRgb top = limited.pixel(raised.center());
    const Color end = ColorMap::byName("viridis").at(1.0);
    EXPECT_EQ(top, qRgb(redOf(end), greenOf(end), blueOf(end)));
    EXPECT_NE(wide, limited);

    // Sigma maps: the three classes in the modern colors, no classic one.
    lot.gallery.setMapKind(WaferGallery::SigmaMap);
    const QImage sigma = lot.gallery.toImage(QSize(600, 300));
    std::set<QRgb> map;
    const QRect cell = lot.gallery.mapRect(0);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            map.insert(sigma.pixel(x, y));
    const SigmaColors modern = modernSigmaColors();
    // All three classes must occur in the first cell, so the sample needs sites above, within and
    // below the sigma range.
    for (const Color c : {modern.above, modern.within, modern.below})
        EXPECT_TRUE(map.contains(qRgb(redOf(c), greenOf(c), blueOf(c))));
    for (const QColor &classic : lot.gallery.sigmaColors())
        EXPECT_FALSE(map.contains(classic.rgb()));

    // At a device pixel ratio of 2 the maps have the device's pixels, not doubled ones.
    lot.gallery.setMapKind(WaferGallery::ColoredMap);
    // Both the map kind and the limits are put back, since a map of few flat colors would have too
    // few differing neighbours for the count below.
    lot.gallery.releasePlotLimit();
    QImage sharp(QSize(1200, 600), QImage::Format_RGB32);
    // With a ratio of 2, the 1200 x 600 pixels are 600 x 300 units to the painter, so the target
    // equals the widget's size and mapRect times two gives device pixels.
    sharp.setDevicePixelRatio(2.0);
    QPainter painter(&sharp);
    lot.gallery.render(painter, QRectF(0, 0, 600, 300));
    painter.end();
    const QRect map2(lot.gallery.mapRect(0).topLeft() * 2, lot.gallery.mapRect(0).size() * 2);
    int split = 0;
    // Steps of two from an even start take the two device pixels that make up one logical pixel;
    // in a map that was merely enlarged, such a pair would be equal.
    for (int y = map2.top(); y < map2.bottom(); y += 2)
        for (int x = map2.left(); x < map2.right(); x += 2)
            split += sharp.pixel(x, y) != sharp.pixel(x + 1, y) ? 1 : 0;
    // There are about a quarter as many pairs as pixels, so area / 400 asks that more than one
    // pair in a hundred differ: over 400 of the 40000 pairs in a 400 x 400 map.
    EXPECT_GT(split, map2.width() * map2.height() / 400) << "neighbouring device pixels differ";
}

TEST(ModernGallery, ALotOfFailedWafersShowsTheReasonsAndNoBar)
{
    WaferGallery gallery;
    gallery.resize(400, 300);
    gallery.setFigureStyle(FigureStyle::Modern);
    gallery.addFailedWafer(QStringLiteral("W01"), QStringLiteral("cannot be read"));
    const QImage image = gallery.toImage(QSize(400, 300));
    const QRect cell = gallery.mapRect(0);
    int reason = 0;
    int beside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The conditional on the next line chooses the counter to add to, so each colored
            // pixel is counted either in the cell or beside it.
            const bool colored = saturated(image.pixel(x, y));
            (cell.contains(x, y) ? reason : beside) += colored ? 1 : 0;
        }
    }
    EXPECT_GT(reason, 20) << "the reason in the cell";
    EXPECT_EQ(beside, 0) << "no scale without a wafer";
}

} // namespace
