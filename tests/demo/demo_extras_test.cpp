// The extras of the demonstration program: the pointer position over the maps, loading a data
// file into a control and printing a control's plot.

#include "demo/data_file_loading.h"
#include "demo/demo_window.h"
#include "demo/demo_windows.h"
#include "demo/frm_print.h"
#include "demo/map_position.h"
#include "demo/plot_printing.h"
#include "support/control_helpers.h"
#include "support/pdf_pages.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_type.h>
#include <QuorvelPlots/sample_data.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace quorvel::demo {
namespace {

/*! \brief A map control in a shown window with the sample data plotted, its \a properties
 *         set before the data are loaded. */
struct PlottedMap {
    // Builds everything in one go: the control is created in the window, given its properties,
    // sized, shown, loaded and plotted. A property that has to differ for a later plot needs a
    // setProperty and another Plot call by the test itself.
    explicit PlottedMap(const char *className,
                        std::initializer_list<std::pair<const char *, QVariant>> properties = {})
    {
        control = test::createPlaced(QString::fromLatin1(className), host, &window);
        for (const auto &[name, value] : properties)
            control->setProperty(name, value);
        control->setGeometry(0, 0, 640, 520);
        window.resize(660, 540);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)); // pointer moves need the window

        control->SetWaferData(sample.x, sample.y, sample.z);
        control->Plot();
        // Lets pending layout and paint events run, so that tests read the picture and its size as
        // they stand after the plot.
        QApplication::processEvents();
    }

    // Declared before the control and so destroyed after it: the control is gone before the window
    // it was placed in is torn down.
    QWidget window;
    std::shared_ptr<test::TestHost> host = std::make_shared<test::TestHost>();
    SiteArrays sample = sampleWaferData();
    std::unique_ptr<PlotControl> control;
};

/*! \brief Pixels of the horizontal stroke of the maps' site marks. */
constexpr int SiteMarkLength = 6;

/*! \brief The site marks the maps draw: the middles of the horizontal runs of exactly
 *         \a length black pixels whose ends touch no other black pixel. */
std::vector<QPoint> siteMarks(const QImage &image, int length)
{
    // Anything outside the image counts as not black. The scan below can therefore ask about the
    // column just past the right edge, and about neighbours of edge pixels, without reading out of
    // bounds.
    const auto black = [&](int x, int y) {
        return image.rect().contains(x, y) && image.pixel(x, y) == qRgb(0, 0, 0);
    };
    // Looks above, below and diagonally beyond one end of a run; outward is -1 for the left end
    // and 1 for the right. The pixel straight ahead needs no test, as the run has ended there.
    // Pixels over the middle of the run are not looked at, so a vertical stroke crossing it does
    // not rule the mark out.
    const auto isolatedEnd = [&](int x, int y, int outward) {
        return !black(x, y - 1) && !black(x, y + 1) && !black(x + outward, y - 1) &&
               !black(x + outward, y + 1);
    };
    std::vector<QPoint> marks;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        // The loop takes one step past the last column, where black() is false, so that a run
        // reaching the right edge is closed and judged too.
        for (int x = 0; x <= image.width(); ++x) {
            if (black(x, y)) {
                ++run;
                continue;
            }
            // The run covers start to x - 1. With a length of 6 ending before x = 16, start is 10
            // and the mark is placed at 10 + 3 = 13.
            const int start = x - run;
            if (run == length && isolatedEnd(start, y, -1) && isolatedEnd(x - 1, y, 1))
                marks.emplace_back(start + length / 2, y);
            run = 0;
        }
    }
    return marks;
}

/*! \brief The site of \a sample nearest to \a mm, and its distance. */
std::pair<int, double> nearestSite(const SiteArrays &sample, QPointF mm)
{
    // With no sites the result is index 0 at an infinite distance, which fails a check against a
    // tolerance. Of several equally near sites the first is kept, as only a smaller distance
    // replaces it.
    int best = 0;
    double distance = INFINITY;
    // Runs over the array's own bounds, so the index returned can be used directly on x, y and z
    // of the same sample.
    for (int k = sample.x.lowerBound(); k <= sample.x.upperBound(); ++k) {
        const double d = std::hypot(mm.x() - sample.x[k], mm.y() - sample.y[k]);
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    return {best, distance};
}

// One map control and what it takes to make it draw its sites. The picture's diameter is kept
// apart from the wafer's because the two can differ: Plot2DS has a 200 mm wafer but 196 mm across
// the picture.
struct MarkCase {
    const char *className;
    const char *markProperty; // shows the sites
    int markValue;
    float resolution;    // of the raster maps, 0 for the default
    float waferDiameter; // mm
    double diameter;     // mm across the picture, as the renderer fits the wafer into it
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter,
// which would otherwise appear as raw bytes in test names and failures.
void PrintTo(const MarkCase &c, std::ostream *out)
{
    *out << c.className;
}

class MapPositionTest : public ::testing::TestWithParam<MarkCase> {};

// Works backwards from the drawn picture: it finds the site marks by their pixels, points at each
// one and checks that the tracker leads back to a site of the sample. The renderer's mapping from
// mm to pixels and the tracker's mapping from pixels to mm are thus checked against each other.
TEST_P(MapPositionTest, PointerOnASiteMarkShowsThatSiteAndItsValue)
{
    const MarkCase &c = GetParam();
    PlottedMap map(c.className, {{c.markProperty, c.markValue},
                                 {"WaferDiameter", c.waferDiameter},
                                 {"TestDiameter", 200.0f}});
    // The map was already plotted by PlottedMap with its default resolution, so a change here
    // needs a second plot before the picture is read. A value of 0 skips both.
    if (c.resolution > 0) {
        map.control->setProperty("Resolution", c.resolution);
        map.control->Plot();
    }
    MapPositionTracker tracker(*map.control);
    // The spy is connected before the first mouse move, so it records each text the tracker sends
    // from then on.
    QSignalSpy texts(&tracker, &MapPositionTracker::positionChanged);
    PictureArea &area = map.control->drawingArea();
    ASSERT_TRUE(area.isVisible());
    // One pixel in mm, from the disc the renderer fits into the picture.
    const double pixelMm = c.diameter / (std::min(area.width(), area.height()) - 10);
    const std::vector<QPoint> marks = siteMarks(area.Image(), SiteMarkLength);
    // Without enough marks the loop below would check little or nothing and still pass.
    ASSERT_GE(marks.size(), 100u);

    // The captures are x, y and the value. The coordinates must have exactly one decimal and may
    // be negative; the value is whatever follows without a space, as its format is left to
    // FormatLbl.
    const QRegularExpression format(
        QStringLiteral("^x (-?\\d+\\.\\d) mm, y (-?\\d+\\.\\d) mm: (\\S+)$"));
    const float range = map.control->range();
    // One flag more than there are sites, so that an index equal to size() fits. A larger index
    // makes at() throw instead of writing past the end.
    std::vector<bool> found(map.sample.x.size() + 1, false);
    for (const QPoint &mark : marks) {
        QTest::mouseMove(&area, mark);
        const std::optional<QPointF> mm = tracker.position();
        ASSERT_TRUE(mm.has_value()) << mark.x() << "," << mark.y();
        // The mark is taken to belong to the nearest site, and that site must lie within one
        // pixel. In a picture 410 pixels across its shorter side, a 200 mm disc gives 200 / (410 -
        // 10) = 0.5 mm.
        const auto [site, distance] = nearestSite(map.sample, *mm);
        EXPECT_LE(distance, pixelMm) << "mark at " << mark.x() << "," << mark.y();
        found.at(static_cast<std::size_t>(site)) = true;

        ASSERT_FALSE(texts.isEmpty());
        const QString text = texts.last().at(0).toString();
        const QRegularExpressionMatch match = format.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        // The text is rounded to one decimal, which can move it by up to 0.05 mm on top of the
        // pixel's own error.
        EXPECT_NEAR(match.captured(1).toDouble(), map.sample.x[site], pixelMm + 0.05);
        EXPECT_NEAR(match.captured(2).toDouble(), map.sample.y[site], pixelMm + 0.05);
        // A pointer on a site shows about the site's own value.
        EXPECT_NEAR(match.captured(3).toDouble(), map.sample.z[site], 0.02 * range)
            << text.toStdString();
        // Interpolates at the tracker's unrounded position, not at the coordinates read from the
        // text, whose rounding could change the digits of the value.
        EXPECT_EQ(match.captured(3).toStdString(),
                  FormatLbl(map.control->Interpolation(mm->x(), mm->y())));
    }
    // Counts different sites rather than marks: several marks traced to the same site set one
    // flag, so a mapping that collapses the picture onto a few sites fails here.
    EXPECT_GE(std::count(found.begin(), found.end(), true), 100);
}

// The class name becomes the suffix of each test's name. GoogleTest wants these suffixes unique
// and made of letters, digits and underscores, so a second case for the same class would need
// another naming rule.
INSTANTIATE_TEST_SUITE_P(Maps, MapPositionTest,
                         // Resolution 7 lays a raster of 2 × 14 × 7 = 196 mm across the picture.
                         ::testing::Values(MarkCase{"Plot2D", "ShowSites", -1, 0, 200, 200},
                                           MarkCase{"Plot2DS", "ShowSites", -1, 7, 200, 196},
                                           MarkCase{"Plot2DC", "markSites", 1, 0, 300, 300}),
                         [](const auto &info) { return std::string(info.param.className); });

// Checks the ways a pointer can leave the plot: beyond the disc, onto the frame, out of the
// control, and by the plot being cleared beneath it. An empty text is how the tracker reports that
// there is no position.
TEST(MapPositionTracker, PointerOffTheWaferOrOffThePlotShowsNothing)
{
    PlottedMap map("Plot2DN");
    MapPositionTracker tracker(*map.control);
    QSignalSpy texts(&tracker, &MapPositionTracker::positionChanged);
    PictureArea &area = map.control->drawingArea();
    const QPoint centre(area.width() / 2, area.height() / 2);

    QTest::mouseMove(&area, centre);
    // The first move over the plot sends exactly one text.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(texts.last().at(0).toString().isEmpty());
    ASSERT_TRUE(tracker.position().has_value());
    // The middle pixel need not fall exactly on the origin, as the halved size is rounded down,
    // hence the 1 mm allowed.
    EXPECT_LE(std::hypot(tracker.position()->x(), tracker.position()->y()), 1.0);

    QTest::mouseMove(&area, QPoint(2, 2)); // a corner of the picture, beyond the disc
    EXPECT_EQ(texts.last().at(0).toString(), QString());
    EXPECT_FALSE(tracker.position().has_value());

    // Going back to the centre first puts a position on show again, so that the empty text that
    // follows comes from this move and not from the one before.
    QTest::mouseMove(&area, centre);
    QTest::mouseMove(&map.control->plotFrame(), QPoint(2, 2)); // the frame's border
    EXPECT_EQ(texts.last().at(0).toString(), QString());

    QTest::mouseMove(&area, centre);
    // The window is 660 by 540 pixels and the control fills only 640 by 520 from the top left
    // corner, so this point lies on the bare window.
    QTest::mouseMove(&map.window, QPoint(655, 535)); // out of the control
    EXPECT_EQ(texts.last().at(0).toString(), QString());

    // Once cleared there is no plot to point at.
    map.control->clear();
    QTest::mouseMove(&area, centre);
    EXPECT_FALSE(tracker.position().has_value());
}

TEST(MapPositionTracker, PointerOverTheCachedImageMapsThroughItsStretch)
{
    PlottedMap map("Plot2D", {{"ShowSites", -1}});
    // The cast is unchecked, so the class name given to PlottedMap must be that of a map control.
    auto &control = static_cast<MapPlotControl &>(*map.control);
    // Taken before the resize: the marks are found in this image's pixels, and the stretch is
    // worked out from its size.
    const QImage drawn = control.drawingArea().Image();
    const std::vector<QPoint> marks = siteMarks(drawn, SiteMarkLength);
    ASSERT_FALSE(marks.empty());
    // A resize of a finished plot shows its cached image stretched over the new area.
    control.resize(control.width() - 60, control.height() - 60);
    QApplication::processEvents();
    ASSERT_TRUE(control.isCachedImageShown());
    MapPositionTracker tracker(control);

    const QRect area = control.drawingArea().geometry();
    // The stretched image leaves a one-pixel border on each side of the area, hence the 2 taken
    // off here and the 1 added to each point below. For an image 500 pixels wide in an area of
    // 442, sx is 440 / 500 = 0.88.
    const double sx = (area.width() - 2.0) / drawn.width();
    const double sy = (area.height() - 2.0) / drawn.height();
    const double pixelMm = 200.0 / (std::min(area.width(), area.height()) - 10);
    for (const QPoint &mark : marks) {
        // The half pixel aims at the middle of the mark's pixel. With sx = 0.88 a mark at x = 100
        // goes to 100.5 * 0.88 = 88.44, cut to 88, and so to area.x() + 89.
        const QPoint at(area.x() + 1 + static_cast<int>((mark.x() + 0.5) * sx),
                        area.y() + 1 + static_cast<int>((mark.y() + 0.5) * sy));
        // The move goes to the frame, in whose coordinates the point was worked out, and not to
        // the drawing area as in the tests above.
        QTest::mouseMove(&control.plotFrame(), at);
        ASSERT_TRUE(tracker.position().has_value());
        EXPECT_LE(nearestSite(map.sample, *tracker.position()).second, pixelMm);
    }
}

TEST(DemoWindowInfo, OneWindowForEveryPlotTypeOnTheTabOfItsPicture)
{
    QStringList classes;
    for (std::size_t tab = 0; tab < demoWindowInfos().size(); ++tab) {
        const DemoWindowInfo &info = demoWindowInfos().at(tab);
        SCOPED_TRACE(info.name);
        const PlotType *type = findPlotType(QString::fromLatin1(info.controlClass));
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_STREQ(type->className, info.controlClass);
        EXPECT_EQ(type->iconIndex, static_cast<int>(tab)); // the launcher draws tab N's picture
        classes << QString::fromLatin1(info.controlClass);
    }
    // Sorting both lists makes their order irrelevant but keeps duplicates, so a plot type without
    // a window, or with two, makes them differ.
    QStringList names = controlClassNames();
    classes.sort();
    names.sort();
    EXPECT_EQ(classes, names);
}

// Compares tracks() with a fixed list for each control class, then checks that the constructor
// enforces the same rule: it throws for a control that is not a map, so callers must ask tracks()
// first.
TEST(MapPositionTracker, TracksTheFourMapsOnly)
{
    for (const QString &name : controlClassNames()) {
        const bool map = name.compare("Plot2D", Qt::CaseInsensitive) == 0 ||
                         name.compare("Plot2DS", Qt::CaseInsensitive) == 0 ||
                         name.compare("Plot2DC", Qt::CaseInsensitive) == 0 ||
                         name.compare("Plot2DN", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(MapPositionTracker::tracks(name), map) << name.toStdString();
    }
    auto relief = createControl(QStringLiteral("Plot3D"));
    EXPECT_THROW(MapPositionTracker tracker(*relief), InvalidArgumentError);
}

// ---- Data files --------------------------------------------------------------------------

/*! \brief A control holding the sample, and files to load into it in a temporary directory. */
class DataFileTest : public ::testing::Test {
protected:
    // Each test starts from this state. The failure test further down relies on it: 121 sites on a
    // 200 mm wafer with a test diameter of 194 mm.
    DataFileTest()
    {
        control = test::createPlaced(QStringLiteral("Plot2D"), host);
        test::loadSample(*control);
    }

    // Returns the path of a complete file: the QFile is closed as it goes out of scope. Writing a
    // name again replaces the earlier content, as with three.dat below.
    QString write(const QString &name, const QByteArray &content) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    /*! \brief A binary data file: the x block, the y block, the value block, each of 8-byte
     *         little-endian numbers. */
    static QByteArray binarySites(const std::vector<std::array<double, 3>> &sites)
    {
        QByteArray bytes;
        // The outer loop runs over x, y and value, so number s of a block lies at byte 8 * (block
        // * n + s) for n sites. Three sites make 3 * 3 * 8 = 72 bytes, the size quoted by the
        // error texts below.
        for (std::size_t block = 0; block < 3; ++block)
            for (const auto &site : sites) {
                std::array<char, 8> number{};
                const double v = site.at(block);
                std::memcpy(number.data(), &v, sizeof v); // the test machine is little-endian
                bytes.append(number.data(), number.size());
            }
        return bytes;
    }

    /*! \brief A site table of \a sites: a header, then x, y and the value on each line. */
    static QByteArray siteTable(const std::vector<std::array<double, 3>> &sites)
    {
        QByteArray table("x,y,value\n");
        // 17 significant digits are enough to read back the same double, so the table and the
        // binary file of the same sites hold equal numbers.
        for (const auto &[x, y, value] : sites)
            table += QByteArray::number(x, 'g', 17) + ',' + QByteArray::number(y, 'g', 17) + ',' +
                     QByteArray::number(value, 'g', 17) + '\n';
        return table;
    }

    /*! \brief 49 sites of a 300 mm wafer: the centre and rings of 8, 16 and 24 sites at 49, 98
     *         and 147 mm (times \a scale). */
    static std::vector<std::array<double, 3>> ring300(double scale = 1.0)
    {
        // The sites number 1 + 8 + 16 + 24 = 49. The outer ring at 147 mm spans 294 mm, which is
        // the test diameter expected of a 300 mm wafer.
        std::vector<std::array<double, 3>> sites{{0, 0, 10}};
        for (const auto &[radius, count] : {std::pair{49.0, 8}, {98.0, 16}, {147.0, 24}})
            for (int k = 0; k < count; ++k) {
                const double angle = 2.0 * std::numbers::pi * k / count;
                // Only the coordinates are scaled. The values depend on the unscaled radius and
                // stay 10 at the centre and 11, 12 and 13 on the rings.
                sites.push_back({scale * radius * std::cos(angle), scale * radius * std::sin(angle),
                                 10.0 + radius / 49.0});
            }
        return sites;
    }

    std::shared_ptr<test::TestHost> host = std::make_shared<test::TestHost>();
    std::unique_ptr<PlotControl> control;
    QTemporaryDir dir;
};

TEST_F(DataFileTest, ASiteTableOrABinaryFileIsLoadedAndPlotted)
{
    const std::vector<std::array<double, 3>> sites{
        {0, 0, 10}, {20, 0, 11}, {0, 20, 12}, {-20, 0, 13}, {0, -20, 14}};
    // The last field of a request is the number of sites. A binary file has no header to tell it,
    // so it is given there; a site table is passed 0.
    const struct {
        DataFileRequest request;
    } cases[] = {
        {{write("sites.csv", "# five sites\nx;y;value\n0;0;10\n20;0;11\n0;20;12\n-20;0;13\n"
                             "0;-20;14\n"),
          DataFileKind::SiteTable, 0}},
        {{write("sites.dat", binarySites(sites)), DataFileKind::Binary, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request.path.toStdString());
        // Empties the control, so that the second case cannot pass on the data loaded by the
        // first.
        control->clear();
        const DataFileOutcome outcome = loadDataFile(*control, c.request);
        EXPECT_TRUE(outcome.loaded);
        EXPECT_EQ(outcome.error, QString());
        EXPECT_EQ(control->data().GetNop(), 5.0f);
        EXPECT_EQ(control->Minimum(), 10.0f);
        EXPECT_EQ(control->Maximum(), 14.0f);
        EXPECT_TRUE(control->isPlotValid());
    }
}

TEST_F(DataFileTest, TheControlTakesTheWaferTheSitesWereMeasuredOn)
{
    const std::vector<std::array<double, 3>> five{
        {0, 0, 10}, {20, 0, 11}, {0, 20, 12}, {-20, 0, 13}, {0, -20, 14}};
    // The same five sites with their coordinates in micrometres and their values unchanged: 20 mm
    // becomes 20000, which would be far off any wafer if read as mm.
    std::vector<std::array<double, 3>> microns = five;
    for (auto &site : microns)
        site = {site[0] * 1000.0, site[1] * 1000.0, site[2]};
    // The expected wafer follows from how far the sites reach, and each test diameter is 6 mm less
    // than its wafer: 294 for 300, 44.8 for 50.8. A single site at the centre is enough to be
    // given a wafer.
    const struct {
        DataFileRequest request;
        float waferDiameter;
        float testDiameter;
        bool taken;
        const char *note;
    } cases[] = {
        {{write("ring.csv", siteTable(ring300())), DataFileKind::SiteTable, 0},
         300,
         294,
         true,
         "Loaded 49 sites on a 300 mm wafer (test diameter 294 mm)"},
        {{write("ring.dat", binarySites(ring300())), DataFileKind::Binary, 49},
         300,
         294,
         true,
         "Loaded 49 sites on a 300 mm wafer (test diameter 294 mm)"},
        {{write("five.csv", siteTable(five)), DataFileKind::SiteTable, 0},
         50.8f,
         44.8f,
         true,
         "Loaded 5 sites on a 50.8 mm wafer (test diameter 44.8 mm)"},
        {{write("one.csv", "0,0,1\n"), DataFileKind::SiteTable, 0},
         50.8f,
         44.8f,
         true,
         "Loaded 1 site on a 50.8 mm wafer (test diameter 44.8 mm)"},
        // Too few sites for a neighbour index: they load, outside the control's own wafer.
        {{write("microns.csv", siteTable(microns)), DataFileKind::SiteTable, 0},
         200,
         194,
         false,
         "Loaded 5 sites on a 200 mm wafer (test diameter 194 mm). The sites reach 20000 mm from "
         "the centre, beyond the largest standard wafer (450 mm), so the control keeps its 200 mm "
         "wafer; are the coordinates in mm?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request.path.toStdString());
        // The control is shared by the cases and a taken wafer stays on it, so each case starts
        // from 200 and 194 mm again. The last case needs this, as it expects exactly these to be
        // kept.
        control->setWaferDiameter(200);
        control->setTestDiameter(194);
        const DataFileOutcome outcome = loadDataFile(*control, c.request);
        EXPECT_TRUE(outcome.loaded);
        EXPECT_EQ(outcome.error, QString());
        EXPECT_EQ(outcome.note, QString::fromUtf8(c.note));
        EXPECT_EQ(control->WaferDiameter(), c.waferDiameter);
        EXPECT_EQ(control->TestDiameter(), c.testDiameter);
        // The size is set only if the wafer was taken; a file can load without it. The check stops
        // the test on a mismatch, before the size is read.
        ASSERT_EQ(outcome.size.has_value(), c.taken);
        if (c.taken) {
            EXPECT_EQ(outcome.size->waferDiameter, c.waferDiameter);
            EXPECT_EQ(outcome.size->testDiameter, c.testDiameter);
        }
        EXPECT_TRUE(control->isPlotValid());
    }
}

TEST_F(DataFileTest, AFileThatCannotBeLoadedIsReportedAndTheDataStay)
{
    const std::vector<std::array<double, 3>> sites{{0, 0, 1}, {10, 0, 2}, {0, 10, 3}};
    // On a 300 mm wafer but for one site: neither the wafer nor the data may change.
    std::vector<std::array<double, 3>> withNan = ring300();
    // Index 4 is the fifth site, the fourth of the inner ring at 135 degrees: x is 49 * cos(135°)
    // = -34.648, as the error text expected below shows. Only its y is spoiled.
    withNan[4][1] = std::numeric_limits<double>::quiet_NaN();
    // The table writes its files while it is being built, before the first case runs. The second
    // far.csv row reuses the file written by the row before it, to check another part of the same
    // message, so the two rows belong together.
    const struct {
        DataFileRequest request;
        const char *says; // part of the error text
    } cases[] = {
        {{dir.filePath("missing.csv"), DataFileKind::SiteTable, 0}, "could not be read: "},
        {{write("words.csv", "x,y,value\n1,2,3\n4,five,6\n"), DataFileKind::SiteTable, 0},
         "is not a site table: "},
        {{dir.filePath("missing.dat"), DataFileKind::Binary, 3}, "does not exist"},
        {{dir.path(), DataFileKind::Binary, 3}, "is not a file"},
        // Read as four sites, the blocks would be mixed up; as two, a block would be lost.
        {{write("three.dat", binarySites(sites)), DataFileKind::Binary, 4},
         "holds 72 bytes, but a data file of 4 sites holds 96"},
        {{write("three.dat", binarySites(sites)), DataFileKind::Binary, 2},
         "holds 72 bytes, but a data file of 2 sites holds 48"},
        {{write("three.dat", binarySites(sites)), DataFileKind::Binary, 0}, "1 to 32767 sites"},
        // The control's own reason: the site that does not fit the neighbour index, after why
        // the control kept its wafer.
        {{write("far.csv", "0,0,1\n10,0,2\n0,10,3\n-10,0,4\n0,-10,5\n20,0,6\n0,20,7\n"
                           "-20,0,8\n0,-20,9\n30,0,10\n400,0,11\n"),
          DataFileKind::SiteTable, 0},
         "The sites reach 400 mm from the centre, beyond the largest standard wafer (450 mm), so "
         "the control keeps its 200 mm wafer; are the coordinates in mm? The 11 sites of"},
        {{dir.filePath("far.csv"), DataFileKind::SiteTable, 0},
         "were not loaded (SetWaferData returned 4). The sites could not be loaded: subscript out "
         "of range: site 11 at (400, 0) mm lies outside the neighbour index"},
        {{write("nan.dat", binarySites(withNan)), DataFileKind::Binary, 49},
         "were not loaded (SetDataFile returned 4). The data file could not be loaded: site 5 at "
         "(-34.6482315, nan) mm"},
    };
    // The control is not reset between the cases: a failed load must leave the data, the wafer and
    // the test diameter as they were, so any change shows up at the case that made it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        const DataFileOutcome outcome = loadDataFile(*control, c.request);
        EXPECT_FALSE(outcome.loaded);
        // Only part of the text is compared, since the rest can hold the temporary path or the
        // system's own wording.
        EXPECT_TRUE(outcome.error.contains(QString::fromUtf8(c.says)))
            << outcome.error.toStdString();
        EXPECT_EQ(control->data().GetNop(), 121.0f) << "the sample stays";
        EXPECT_EQ(control->WaferDiameter(), 200.0f) << "the wafer stays";
        EXPECT_EQ(control->TestDiameter(), 194.0f);
        EXPECT_EQ(outcome.size, std::nullopt);
    }
}

TEST_F(DataFileTest, TheMenuItemFillsTheStatisticsOrReportsTheFailure)
{
    DemoServices services;
    services.host = host;
    // Answers as a cancelled colour choice would, so no dialog can open and hold up the test.
    services.chooseColor = [](const QColor &, QWidget *) { return std::nullopt; };
    frmPrint printWindow;
    DemoWindow window(*findDemoWindowInfo(QStringLiteral("form2D")), services, printWindow);
    const QString table = write("sites.csv", "0,0,1\n10,0,2\n0,10,3\n-10,0,4\n0,-10,5.5\n");
    // Searches the labels of the whole window for an exact text. This works because 5.5 is not
    // shown before the load, which is checked first; other data must use a value that is equally
    // absent.
    const auto shows = [&window](const QString &text) {
        const QList<QLabel *> labels = window.findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(),
                           [&](const QLabel *label) { return label->text() == text; });
    };
    ASSERT_FALSE(shows(QStringLiteral("5.5")));

    // The callback stands where the user would choose a file, so the rest of the menu item's work
    // runs without a dialog.
    openDataFile(window, [&](QWidget *) -> std::optional<DataFileRequest> {
        return DataFileRequest{table, DataFileKind::SiteTable, 0};
    });
    EXPECT_TRUE(host->messages.empty());
    EXPECT_EQ(window.control().Maximum(), 5.5f);
    EXPECT_TRUE(shows(QStringLiteral("5.5"))) << "the Statistic tab shows the new maximum";

    openDataFile(window, [&](QWidget *) -> std::optional<DataFileRequest> {
        return DataFileRequest{dir.filePath("none.csv"), DataFileKind::SiteTable, 0};
    });
    ASSERT_EQ(host->messages.size(), 1u);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("Open data file"));
    EXPECT_EQ(host->messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(window.control().Maximum(), 5.5f);

    // An empty request means the user cancelled. The count stays at the one message of the failed
    // load, so cancelling is not reported as an error.
    openDataFile(window, [](QWidget *) { return std::optional<DataFileRequest>(); }); // cancelled
    EXPECT_EQ(host->messages.size(), 1u);
}

// The window's test diameter box follows the wafer taken, so that "ocx.Plot" keeps it; every
// window's status bar says what was loaded.
TEST_F(DataFileTest, TheWindowShowsTheWaferTakenAndKeepsItAtThePlot)
{
    DemoServices services;
    services.host = host;
    services.chooseColor = [](const QColor &, QWidget *) { return std::nullopt; };
    frmPrint printWindow;
    const QString ring = write("ring.csv", siteTable(ring300()));
    // The same 49 sites a thousand times farther out: the outer ring lies at 147000, the reach
    // named in the message expected below.
    const QString microns = write("microns.dat", binarySites(ring300(1000.0)));
    for (const char *name : {"form2D", "formHist"}) {
        SCOPED_TRACE(name);
        // Both windows report to the same host, so messages left by the first would spoil the
        // counts for the second.
        host->messages.clear();
        DemoWindow window(*findDemoWindowInfo(QString::fromUtf8(name)), services, printWindow);
        const auto open = [&window](const DataFileRequest &request) {
            openDataFile(window, [&](QWidget *) { return std::optional(request); });
        };
        // The widgets are found by object name, so renaming either one in the window breaks this
        // test at the checks that follow.
        auto *note = window.findChild<QLabel *>(QStringLiteral("lblDataNote"));
        auto *testDiameter = window.findChild<QLineEdit *>(QStringLiteral("txttdiam"));
        ASSERT_NE(note, nullptr);
        ASSERT_NE(testDiameter, nullptr);

        open({ring, DataFileKind::SiteTable, 0});
        EXPECT_TRUE(host->messages.empty());
        EXPECT_EQ(note->text(), QStringLiteral("Loaded 49 sites on a 300 mm wafer (test diameter "
                                               "294 mm)"));
        EXPECT_EQ(testDiameter->text(), QStringLiteral("294"));
        // Plots with what the editors hold. Had the box kept its old test diameter, this would put
        // it back on the control and undo what the file brought.
        window.plotWithEditorValues();
        EXPECT_EQ(window.control().WaferDiameter(), 300.0f);
        EXPECT_EQ(window.control().TestDiameter(), 294.0f);
        EXPECT_EQ(window.control().data().GetNop(), 49.0f) << "no site dropped";

        // The box takes whole numbers up to the wafer diameter now.
        testDiameter->setText(QStringLiteral("300"));
        EXPECT_EQ(testDiameter->text(), QStringLiteral("300"));
        // 301 is more than the 300 mm wafer, so the box returns to 294, the test diameter taken
        // from the file, and not to the 300 typed just before.
        testDiameter->setText(QStringLiteral("301"));
        EXPECT_EQ(testDiameter->text(), QStringLiteral("294"));

        // This time the wafer cannot be taken, and the user is told so in a message box; the wafer
        // and the test diameter from the first file must stay.
        open({microns, DataFileKind::Binary, 49});
        ASSERT_EQ(host->messages.size(), 1u);
        EXPECT_TRUE(host->messages[0].text.startsWith(
            QStringLiteral("The sites reach 147000 mm from the centre, beyond the largest "
                           "standard wafer (450 mm), so the control keeps its 300 mm wafer")))
            << host->messages[0].text.toStdString();
        EXPECT_EQ(window.control().WaferDiameter(), 300.0f);
        EXPECT_EQ(window.control().data().GetNop(), 49.0f);
        EXPECT_EQ(testDiameter->text(), QStringLiteral("294"));
    }
}

// ---- Printing ------------------------------------------------------------------------------

TEST(PlotPrinting, EveryControlPrintsOnePageAndGetsItsPrinterBack)
{
    const QTemporaryDir dir;
    auto host = std::make_shared<test::TestHost>();
    for (const QString &name : controlClassNames()) {
        SCOPED_TRACE(name.toStdString());
        auto control = createControl(name);
        control->setHostServices(host);
        control->InitProperties();
        const SiteArrays sample = sampleWaferData();
        control->SetWaferData(sample.x, sample.y, sample.z);
        PictureArea lent;
        // Gives the control a printer object of its own beforehand, so that the test can tell
        // whether printing puts this one back after using another.
        control->setPrinterObj(&lent.surface());

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(name + QStringLiteral(".pdf"));
        printer.setOutputFileName(path);
        // An empty result means success. Plot has not been called on this control, so having data
        // is enough to print.
        EXPECT_EQ(printControlOn(*control, printer), std::nullopt);
        EXPECT_EQ(control->PrinterObj(), &lent.surface());
        // A page without a drawing would make a very small file, so the size is checked as well as
        // the page count.
        EXPECT_GT(QFile(path).size(), 1000);
        EXPECT_EQ(test::pdfPages(path), 1);
    }
}

// The control is given no data, so printing must fail with a text for the user instead of putting
// out an empty page.
TEST(PlotPrinting, NothingToPrintIsReported)
{
    const QTemporaryDir dir;
    auto control = createControl(QStringLiteral("Plot3D"));
    control->setHostServices(std::make_shared<test::TestHost>());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("empty.pdf")));
    const std::optional<QString> failed = printControlOn(*control, printer);
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->startsWith(QStringLiteral("There is nothing to print")))
        << failed->toStdString();
    // No printer object was set beforehand, so none may be left on the control after the failure
    // either.
    EXPECT_EQ(control->PrinterObj(), nullptr);
}

} // namespace
} // namespace quorvel::demo
