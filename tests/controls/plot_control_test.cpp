// The frame every control shares, tested once through Plot2D.

#include "control_fixtures.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/property_bag.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Fixture = ControlFixture<Plot2D>;

// The early return must leave no trace: besides the result 1, the request flag, the draw count and
// the picture are checked, so that a control without data keeps what it showed.
TEST(PlotControlFlow, PlotWithoutDataReturnsOneAndDrawsNothing)
{
    Fixture f(false);
    const QImage before = f.control->drawingArea().Image();
    const int drawsBefore = f.draws();
    EXPECT_EQ(f.control->Plot(), 1);
    EXPECT_FALSE(f.control->isPlotRequested());
    EXPECT_EQ(f.draws(), drawsBefore);
    EXPECT_EQ(f.control->drawingArea().Image(), before);
}

// Follows one control through its states. Loading sets neither flag, Plot sets both, a resize
// depends on the valid flag, and clear drops both.
TEST(PlotControlFlow, FlagsFollowLoadPlotResizeAndClear)
{
    Fixture f;
    EXPECT_FALSE(f.control->isPlotRequested());
    EXPECT_FALSE(f.control->isPlotValid());

    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_TRUE(f.control->isPlotRequested());
    EXPECT_TRUE(f.control->isPlotValid());
    // Plot leaves a copy of the drawing in the cached image; a later resize stretches this copy
    // instead of drawing.
    EXPECT_EQ(f.control->cachedImage(), f.control->drawingArea().Image());
    const int drawn = f.draws();

    // A valid plot is stretched, not drawn again.
    f.resizeTwips(9000, 6000);
    EXPECT_EQ(f.draws(), drawn);
    EXPECT_TRUE(f.control->isCachedImageShown());

    // After SetPlotNotVaild the same kind of resize draws.
    f.control->SetPlotNotVaild();
    // The size has to differ from the one before, since a widget that is given its own size
    // receives no resize event.
    f.resizeTwips(8000, 6000);
    EXPECT_EQ(f.draws(), drawn + 1);
    EXPECT_FALSE(f.control->isCachedImageShown());

    f.control->clear();
    EXPECT_FALSE(f.control->isPlotRequested());
    EXPECT_FALSE(f.control->isPlotValid());
}

// A new diameter discards the sites, so a host has to set it before loading; Plot returns 1 until
// data is loaded again. A negative diameter is replaced by 200.
TEST(PlotControlFlow, SettingTheWaferDiameterEmptiesTheDataSet)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    f.control->setWaferDiameter(150);
    EXPECT_EQ(f.control->data().GetNop(), 0.0f);
    EXPECT_FALSE(f.control->isPlotRequested());
    EXPECT_EQ(f.control->Plot(), 1);
    f.control->setWaferDiameter(-5);
    EXPECT_EQ(f.control->WaferDiameter(), 200.0f);
}

TEST(PlotControlFlow, PlotClampsTheTestDiameterToTheWafer)
{
    Fixture f(false);
    // The wafer is 200 mm here, so 210 is too large. The setter and the load both keep it; Plot
    // cuts it to 200 and writes it back to the property.
    f.control->setTestDiameter(210);
    const SiteArrays s = sampleWaferData();
    f.control->SetWaferData(s.x, s.y, s.z);
    EXPECT_EQ(f.control->TestDiameter(), 210.0f) << "kept until Plot";
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.control->TestDiameter(), 200.0f);
    EXPECT_EQ(f.control->data().GetNop(), 121.0f) << "all sample sites lie within 200 mm";
}

TEST(PlotControlFlow, PointerIsTheDefaultAfterEveryDraw)
{
    Fixture f;
    // Any value other than 0 would do: the point is that the host's own pointer does not survive a
    // draw.
    f.control->setMousePointer(2);
    ASSERT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.control->MousePointer(), 0);
    // Guards the index size() - 2 below, which would be out of range with fewer than two entries.
    ASSERT_GE(f.host->pointerShapes.size(), 2u);
    EXPECT_EQ(f.host->pointerShapes[f.host->pointerShapes.size() - 2], PointerHourglass);
    EXPECT_EQ(f.host->pointerShapes.back(), PointerDefault);
}

TEST(PlotControlLayout, MinimumSizesWithAndWithoutTheLegend)
{
    // The control is asked for 3000 by 2000 twips and grows to its minimum with the legend, 4500
    // by 3180. Without the legend the minimum falls to 750 by 750.
    Fixture f(false, 3000, 2000);
    EXPECT_DOUBLE_EQ(f.control->innerWidth(), 4500);
    EXPECT_DOUBLE_EQ(f.control->innerHeight(), 3180);

    f.control->setHideLegend(FlagTrue);
    // The limit is applied on a resize, so the small size is requested after the legend is hidden;
    // with the legend in place it would end at the larger minimum.
    f.resizeTwips(600, 600);
    EXPECT_DOUBLE_EQ(f.control->innerWidth(), 750);
    EXPECT_DOUBLE_EQ(f.control->innerHeight(), 750);
    EXPECT_TRUE(f.control->legendColumn().isHidden());
}

// The frame is as wide as the control is high, 5000 twips, and 150 twips lower than that, 4850.
// The tolerance of 15 twips is one pixel at 96 dpi, 1440 / 96, and allows for rounding to whole
// pixels.
TEST(PlotControlLayout, PlotFrameIsASquareBesideTheLegend)
{
    Fixture f(true, 8000, 5000);
    ASSERT_EQ(f.control->Plot(), 0);
    const QWidget &frame = f.control->plotFrame();
    EXPECT_NEAR(f.control->twips(frame.width()), 5000, 15);
    EXPECT_NEAR(f.control->twips(frame.height()), 4850, 15);
    const QWidget &legend = f.control->legendColumn();
    EXPECT_NEAR(f.control->twips(legend.x() + legend.width()), 8000, 15)
        << "the legend column stands at the right edge";
    // The drawing area fills the frame but for its margins.
    const QWidget &plota = f.control->drawingArea();
    // The margin is compared in pixels, through the same conversion the control offers, so no
    // tolerance is needed. At 96 dpi, 120 twips are 8 pixels on each side.
    EXPECT_EQ(plota.x(), f.control->pixels(120));
    EXPECT_EQ(plota.width(), frame.width() - 2 * f.control->pixels(120));
}

TEST(PlotControlProperties, ChecksAndReadBack)
{
    Fixture f(false);
    Plot2D &c = *f.control;
    // Style 2 is set first so that the 1 read after the invalid 7 is a real fallback and not the
    // value the control started with.
    c.setWaferStyle(2);
    EXPECT_EQ(c.WaferStyle(), 2);
    c.setWaferStyle(7);
    EXPECT_EQ(c.WaferStyle(), 1);
    EXPECT_EQ(c.symbolCaption(), "Notch");

    // The spy is created after the style calls, so it counts just the caption and the background.
    // The reported names are the plain property names, without the prefix of the stored keys.
    QSignalSpy changed(&c, &PlotControl::propertyChanged);
    c.setPlotCaption(QStringLiteral("Lot 7"));
    c.setBackColor(0x00FFFF);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), "PlotCaption");
    EXPECT_EQ(changed.at(1).at(0).toString(), "BackColor");
    EXPECT_EQ(c.PlotCaption(), "Lot 7");

    // There are ten colors, 0 to 9; the two indexes lie directly outside. Getter and setter both
    // throw instead of falling back to a valid color.
    for (const int index : {-1, 10}) {
        EXPECT_THROW(c.IntervalColor(index), SubscriptError) << index;
        EXPECT_THROW(c.setIntervalColor(index, 0), SubscriptError) << index;
    }
}

TEST(PlotControlProperties, StatisticsDescribeTheLoadedData)
{
    Fixture f;
    // The figures hang together: the range is 95.87 - 84.62 = 11.25, the percentage is the
    // deviation relative to the mean, about 2.1022 / 89.6314 = 2.345 percent, and HiLo matches 100
    // * 11.25 / (95.87 + 84.62) = 6.233.
    EXPECT_NEAR(f.control->mean(), 89.6314f, 1e-4);
    EXPECT_NEAR(f.control->StdDev(), 2.1022f, 1e-4);
    EXPECT_NEAR(f.control->StdDevPercent(), 2.3453f, 1e-4);
    EXPECT_FLOAT_EQ(f.control->Maximum(), 95.87f);
    EXPECT_FLOAT_EQ(f.control->Minimum(), 84.62f);
    EXPECT_FLOAT_EQ(f.control->range(), 11.25f);
    EXPECT_NEAR(f.control->HiLo(), 6.233f, 1e-3);
    f.control->SetPlotLimit(80, 100);
    EXPECT_FLOAT_EQ(f.control->Maximum(), 95.87f) << "limits do not change the statistics";

    // With the values 5 and -5 the maximum and minimum add up to zero, and HiLo gives 0 instead of
    // dividing by it. The second load has a negative mean, -4.5, for which the percentage is 0 as
    // well.
    BoundedArray<float> x(1, {0, 10}), y(1, {0, 0}), z(1, {5, -5});
    f.control->SetWaferData(x, y, z);
    EXPECT_EQ(f.control->HiLo(), 0.0f);
    BoundedArray<float> nz(1, {-5, -4});
    f.control->SetWaferData(x, y, nz);
    EXPECT_EQ(f.control->StdDevPercent(), 0.0f);
}

TEST(PlotControlData, ResultCodesAndTheirEffects)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    const QImage plotted = f.control->drawingArea().Image();

    BoundedArray<float> x(1, {0, 10, 20}), y(1, {0, 0, 0}), shortZ(1, {1, 2});
    EXPECT_EQ(f.control->SetWaferData(x, y, shortZ), 1);
    EXPECT_EQ(f.control->data().GetNop(), 121.0f) << "the previous data set is untouched";
    BoundedArray<float> z0(0, {1, 2, 3});
    // Z has four values from index 0, so its upper bound is 3 like that of x and y. Just the lower
    // bound differs, which separates result 2 from result 1.
    EXPECT_EQ(f.control->SetWaferData(x, y, BoundedArray<float>(0, {1, 2, 3, 4})), 2);

    // Plots again so that the valid flag is certainly set before the empty arrays are loaded; the
    // check after it would otherwise depend on the two failed loads above.
    ASSERT_EQ(f.control->Plot(), 0);
    BoundedArray<float> none;
    EXPECT_EQ(f.control->SetWaferData(none, none, none), 4);
    EXPECT_TRUE(f.control->isPlotValid()) << "on 4 the drawing area keeps its last image";

    EXPECT_EQ(f.control->SetDataFile(QStringLiteral("/nonexistent/sites.dat"), 49), 4);
    EXPECT_FALSE(f.control->isPlotValid()) << "SetDataFile clears the drawing area in every case";

    // An argument that is no array at all raises an exception; result codes are kept for arrays
    // that do not fit each other.
    EXPECT_THROW(f.control->SetWaferData_Variant(QVariant(5), QVariant(5), QVariant(5)),
                 TypeMismatchError);
    // The list serves as x and as values, so each site's value equals its x. That gives the
    // expected 10 for the interpolation at (10, 0) below, where the text "0" is accepted as a
    // number and "abc" is not.
    const QVariant list = QVariant::fromValue(QList<float>{0, 10, 20, 30});
    const QVariant ys = QVariant::fromValue(QList<float>{0, 0, 10, 10});
    EXPECT_EQ(f.control->SetWaferData_Variant(list, ys, list), 0);
    EXPECT_EQ(f.control->data().GetNop(), 4.0f);
    EXPECT_THROW(f.control->Interpolation(QVariant("abc"), QVariant(0)), TypeMismatchError);
    EXPECT_FLOAT_EQ(f.control->Interpolation(QVariant(10), QVariant("0")), 10.0f);
}

TEST(PlotControlData, ResultCodesLeaveAReasonAndSuccessClearsIt)
{
    Fixture f;
    const BoundedArray<float> x(1, {0, 10, 20}), y(1, {0, 0, 0});
    // Ten sites make the control build its neighbour index; the eleventh lies far outside.
    const BoundedArray<float> farX(1, {0, 10, 0, -10, 0, 20, 0, -20, 0, 30, 400});
    const BoundedArray<float> farY(1, {0, 0, 10, 0, -10, 0, 20, 0, -20, 0, 0});
    // The cases run in this order on one control and build on each other: the diameter case
    // empties the data set, and the last case loads the sample again, which the Plot after the
    // loop needs.
    const struct {
        const char *call;
        std::function<int()> run;
        int result;
        const char *reason;
    } cases[] = {
        {"upper bounds",
         [&] {
             return f.control->SetWaferData(x, y, BoundedArray<float>(1, {1, 2}));
         },
         1, "The upper bounds of the arrays differ (x 1 .. 3, y 1 .. 3, Z 1 .. 2)."},
        {"lower bounds",
         [&] {
             return f.control->SetWaferData(x, y, BoundedArray<float>(0, {1, 2, 3, 4}));
         },
         2, "The lower bounds of the arrays differ (x 1 .. 3, y 1 .. 3, Z 0 .. 3)."},
        {"a site outside the index", [&] { return f.control->SetWaferData(farX, farY, farX); }, 4,
         "The sites could not be loaded: subscript out of range: site 11 at (400, 0) mm lies "
         "outside the neighbour index"},
        {"a missing file",
         [&] { return f.control->SetDataFile(QStringLiteral("/nonexistent/sites.dat"), 49); }, 4,
         "The data file could not be loaded: cannot open the data file '/nonexistent/sites.dat'."},
        {"no data to plot",
         [&] {
             f.control->setWaferDiameter(200); // empties the data set
             return f.control->Plot();
         },
         1, "There is nothing to plot: no data is loaded."},
        {"limits the wrong way round", [&] { return f.control->SetPlotLimit(90, 87); }, FlagFalse,
         "The lower plot limit 90 is not below the upper plot limit 87."},
        {"the same limits again",
         [&] {
             const SiteArrays s = sampleWaferData();
             f.control->SetWaferData(s.x, s.y, s.z);
             // The first call puts the limits in force, so the second one has something to repeat.
             // The refusal is reported as FlagFalse together with a reason.
             f.control->SetPlotLimit(87, 90);
             return f.control->SetPlotLimit(87, 90);
         },
         FlagFalse, "The plot limits are 87 .. 90 already."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(c.run(), c.result);
        // Comparing the beginning is enough, since a message may go on with further detail after
        // the reason listed here.
        EXPECT_TRUE(f.control->errorString().startsWith(QString::fromUtf8(c.reason)))
            << f.control->errorString().toStdString();
    }
    EXPECT_EQ(f.control->Plot(), 0);
    EXPECT_EQ(f.control->errorString(), QString());
}

TEST(PlotControlData, SequencesAndPointsLoadAsTheBoundedArrays)
{
    Fixture f; // loaded with the sample through SetWaferData
    const float mean = f.control->mean(), stdDev = f.control->StdDev();
    const SiteArrays s = sampleWaferData();
    // The sample's floats go to double and back to float without loss, which is why the statistics
    // can be compared exactly and not within a tolerance.
    std::vector<double> x, y, values;
    QList<QPointF> positions;
    // The loop runs from the array's own lower bound to its upper bound inclusive, while the
    // vectors it fills count from zero.
    for (std::int32_t i = s.x.lowerBound(); i <= s.x.upperBound(); ++i) {
        x.push_back(s.x[i]);
        y.push_back(s.y[i]);
        values.push_back(s.z[i]);
        positions.append(QPointF(s.x[i], s.y[i]));
    }
    // Checks count, mean and deviation against the figures taken from the fixture's load. It
    // serves both to prove a successful load and to show that a failed one changed nothing.
    const auto sameAsSample = [&] {
        EXPECT_EQ(f.control->data().GetNop(), 121.0f);
        EXPECT_EQ(f.control->mean(), mean);
        EXPECT_EQ(f.control->StdDev(), stdDev);
    };
    f.control->setWaferDiameter(200); // empties the data set
    ASSERT_EQ(f.control->loadSites(x, y, values), LoadOk);
    sameAsSample();
    // The data set is emptied before each load, otherwise the comparison could pass on the sites
    // left by the load before.
    f.control->setWaferDiameter(200);
    ASSERT_EQ(f.control->loadSites(positions, values), LoadOk);
    sameAsSample();

    // Failures keep the loaded sites and leave the reason.
    const std::vector<double> shorter(values.begin(), values.end() - 1);
    EXPECT_EQ(f.control->loadSites(x, y, shorter), LoadUpperBoundsDiffer);
    // Vectors are reported with bounds from zero: 121 positions give 0 .. 120, and one value less
    // gives 0 .. 119.
    EXPECT_EQ(f.control->errorString(),
              "The upper bounds of the arrays differ (x 0 .. 120, y 0 .. 120, Z 0 .. 119).");
    EXPECT_EQ(f.control->loadSites(positions, shorter), LoadUpperBoundsDiffer);
    std::vector<double> tooLarge = values;
    // 1e39 is an ordinary double but lies beyond the largest float, about 3.4e38. The message
    // counts this element from zero, as values[3].
    tooLarge[3] = 1e39;
    EXPECT_EQ(f.control->loadSites(x, y, tooLarge), LoadFailed);
    EXPECT_EQ(f.control->errorString(), "The sites could not be loaded: values[3] = 1e+39 does "
                                        "not fit single precision.");
    sameAsSample();

    // NaN and infinities are refused on every path, naming the site.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One bad number is tried in each place, as x, as y and as value. Each round starts from fresh
    // copies, so the bad numbers do not add up.
    for (const auto &[what, value] : {std::pair{"x", nan}, {"y", -inf}, {"value", inf}}) {
        SCOPED_TRACE(what);
        std::vector<double> bx = x, by = y, bv = values;
        QList<QPointF> bp = positions;
        const std::string axis = what;
        (axis == "x" ? bx : axis == "y" ? by : bv)[7] = value;
        // The point is rebuilt after the change above, so both forms carry the same bad position.
        // When the value is the bad one, the point stays as it was.
        bp[7] = QPointF(bx[7], by[7]);
        EXPECT_EQ(f.control->loadSites(bx, by, bv), LoadFailed);
        // Index 7 of the vectors is site 8 in the message, because sites are counted from one.
        EXPECT_TRUE(f.control->errorString().contains("site 8 at ("))
            << f.control->errorString().toStdString();
        EXPECT_EQ(f.control->loadSites(bp, bv), LoadFailed);
        // NaN and infinity survive the conversion to float, so SetWaferData meets the same bad
        // number and has to refuse it as well.
        const BoundedArray<float> fx(1, std::vector<float>(bx.begin(), bx.end()));
        const BoundedArray<float> fy(1, std::vector<float>(by.begin(), by.end()));
        const BoundedArray<float> fv(1, std::vector<float>(bv.begin(), bv.end()));
        EXPECT_EQ(f.control->SetWaferData(fx, fy, fv), LoadFailed);
        EXPECT_TRUE(f.control->errorString().contains("is not a finite number"))
            << f.control->errorString().toStdString();
        sameAsSample();
    }
}

// A control keeps the diameters its host set; a load they cannot hold says which would.
TEST(PlotControlData, ALoadTheWaferCannotHoldNamesTheDiametersThatWould)
{
    // The fixture's sample stays loaded throughout the failures, so its 121 sites show whether a
    // refused load touched the data.
    Fixture f;
    std::vector<double> x{0}, y{0}, values{5900};
    // Builds a ring of 48 sites, one every 7.5 degrees, at 147 mm around the site in the center,
    // 49 in all. The ring is 2 * 147 = 294 mm across, which is more than the wafer in force can
    // hold.
    for (int k = 0; k < 48; ++k) {
        x.push_back(147.0 * std::cos(k * 3.14159265358979 / 24));
        y.push_back(147.0 * std::sin(k * 3.14159265358979 / 24));
        values.push_back(5900 + k);
    }
    EXPECT_EQ(f.control->loadSites(x, y, values), LoadFailed);
    EXPECT_TRUE(f.control->errorString().contains(
        "a wafer diameter of 300 mm (test diameter 294.001 mm) holds every site. Set "
        "WaferDiameter to 300 and TestDiameter to 294.001 (mm) before loading these sites."))
        << f.control->errorString().toStdString();
    EXPECT_EQ(f.control->data().GetNop(), 121.0f) << "the sample stays";

    // The same sites from a binary data file.
    QTemporaryDir dir;
    QFile file(dir.filePath("ring.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has no header: the 49 x come first, then the 49 y, then the 49 values, as doubles
    // in the machine's byte order, 3 * 49 * 8 = 1176 bytes.
    for (const auto *block : {&x, &y, &values})
        file.write(reinterpret_cast<const char *>(block->data()),
                   static_cast<qint64>(block->size() * sizeof(double)));
    // Closing writes out what is still buffered, so that the control reads a complete file.
    file.close();
    EXPECT_EQ(f.control->SetDataFile(file.fileName(), 49), LoadFailed);
    EXPECT_TRUE(f.control->errorString().endsWith(
        "Set WaferDiameter to 300 and TestDiameter to 294.001 (mm) before loading these sites."))
        << f.control->errorString().toStdString();

    // Both diameters are set before the load, since a new wafer diameter empties the data set. A
    // test diameter of 294 is enough to take the ring.
    f.control->setWaferDiameter(300);
    f.control->setTestDiameter(294);
    EXPECT_EQ(f.control->loadSites(x, y, values), LoadOk);
    EXPECT_EQ(f.control->Plot(), 0);
}

TEST(PlotControlData, GetWaferDataRefillsOnlyWithData)
{
    Fixture empty(false);
    // The lower bound 5 is one that a filled array would not have, so it shows whether the arrays
    // were replaced. Without data the call returns 0 and leaves them alone; with data it gives
    // them the bounds 1 to 121.
    BoundedArray<float> x(5, {9}), y(5, {9}), z(5, {9});
    EXPECT_EQ(empty.control->GetWaferData(x, y, z), 0.0f);
    EXPECT_EQ(x.lowerBound(), 5) << "untouched";

    Fixture f;
    EXPECT_EQ(f.control->GetWaferData(x, y, z), 121.0f);
    EXPECT_EQ(x.lowerBound(), 1);
    EXPECT_EQ(z.upperBound(), 121);
    // The sixth site holds the sample's maximum, so this also shows that the values come back in
    // the order of the sites.
    EXPECT_FLOAT_EQ(z[6], 95.87f);
}

TEST(PlotControlData, PlotLimitsSurviveLoadsUntilReleased)
{
    Fixture f;
    // Limits the wrong way round are refused and must not count as limits to be kept, which the
    // next line checks.
    EXPECT_EQ(f.control->SetPlotLimit(90, 87), FlagFalse);
    EXPECT_FALSE(f.control->keepsLimits());
    EXPECT_EQ(f.control->SetPlotLimit(87, 90), FlagTrue);
    EXPECT_EQ(f.control->SetPlotLimit(87, 90), FlagFalse) << "Plot2D: the same limits again";
    const SiteArrays s = sampleWaferData();
    f.control->SetWaferData(s.x, s.y, s.z);
    // The limits lie inside the sample's own 84.62 to 95.87, so finding them after the load proves
    // that they were kept and not worked out from the data.
    EXPECT_EQ(f.control->data().maximal, 90.0f);
    EXPECT_EQ(f.control->data().minimal, 87.0f);
    f.control->ReleasePlotLimit();
    // After the release the upper limit in use is again the maximum of the data.
    EXPECT_EQ(f.control->data().maximal, f.control->data().maxi);
}

TEST(PlotControlData, LimitsRedrawAtOnceOnlyAfterAPlot)
{
    Fixture f;
    const int before = f.draws();
    // No plot has been requested yet, so the limits are stored without drawing.
    f.control->SetPlotLimit(85, 95);
    EXPECT_EQ(f.draws(), before);
    ASSERT_EQ(f.control->Plot(), 0);
    const int plotted = f.draws();
    // The limits differ from those set above, because the same ones again would be turned down
    // without a draw. Setting and releasing then cost one draw each.
    f.control->SetPlotLimit(86, 94);
    EXPECT_EQ(f.draws(), plotted + 1);
    f.control->ReleasePlotLimit();
    EXPECT_EQ(f.draws(), plotted + 2);
}

TEST(PlotControlEvents, MouseOverTheFramesInTheirOwnUnits)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    f.control->SetPlotNotVaild();
    f.control->Plot(); // the drawing area shows, not the cached image
    QSignalSpy down(f.control.get(), &PlotControl::MouseDown);
    QSignalSpy up(f.control.get(), &PlotControl::MouseUp);
    QSignalSpy click(f.control.get(), &PlotControl::Click);

    // Over the drawing area: the frame around it takes the event, in its coordinates.
    PictureArea &plota = f.control->drawingArea();
    const QPoint inArea(10, 20);
    QTest::mouseClick(&plota, Qt::LeftButton, Qt::ShiftModifier, inArea);
    ASSERT_EQ(down.count(), 1);
    // The expected position is the clicked point moved by the drawing area's offset in the frame,
    // then turned into twips. At 96 dpi the left margin is 8 pixels, so x = 10 becomes 18 pixels,
    // or 18 * 15 = 270 twips.
    const QPoint inFrame = plota.mapTo(&f.control->plotFrame(), inArea);
    EXPECT_EQ(down.at(0).at(0).value<qint16>(), 1);
    EXPECT_EQ(down.at(0).at(1).value<qint16>(), 1);
    EXPECT_FLOAT_EQ(down.at(0).at(2).toFloat(), static_cast<float>(f.control->twips(inFrame.x())));
    EXPECT_FLOAT_EQ(down.at(0).at(3).toFloat(), static_cast<float>(f.control->twips(inFrame.y())));
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(click.count(), 1);

    // The legend column raises events; its button does not.
    QTest::mouseClick(&f.control->legendColumn(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(click.count(), 2);
    // The right button is reported as 2, the left one above as 1.
    EXPECT_EQ(down.at(1).at(0).value<qint16>(), 2);
    QTest::mouseClick(&f.control->optionsButton(), Qt::LeftButton);
    EXPECT_EQ(click.count(), 2);
}

// A click on the stretched image raises no Click, although the same place raises one while the
// drawing area shows. Tests that need mouse events must therefore bring the drawing back first.
TEST(PlotControlEvents, TheCachedImageTakesTheMouseSilently)
{
    Fixture f;
    ASSERT_EQ(f.control->Plot(), 0);
    f.resizeTwips(9000, 6500);
    ASSERT_TRUE(f.control->isCachedImageShown());
    QSignalSpy click(f.control.get(), &PlotControl::Click);
    QWidget *cached = f.control->plotFrame().childAt(f.control->drawingArea().geometry().center());
    ASSERT_NE(cached, nullptr);
    QTest::mouseClick(cached, Qt::LeftButton);
    EXPECT_EQ(click.count(), 0);
}

TEST(PlotControlPersistence, RoundTripThroughASettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("controls.ini");
    {
        Fixture f(false);
        Plot2D &c = *f.control;
        c.setBackColor(0xFFFFFF);
        c.setWaferDiameter(150);
        c.setTestDiameter(146);
        c.setWaferStyle(Flat);
        c.setIntervalColor(3, 0x123456);
        c.setResolution(2.5f);
        c.setShowSites(ShowSite);
        c.setHideLegend(FlagTrue);
        c.setPlotCaption(QStringLiteral("Lot 7, wafer 3"));
        QSettings settings(file, QSettings::IniFormat);
        SettingsPropertyBag bag(settings, QStringLiteral("form2D"));
        c.WriteProperties(bag);
    }
    QSettings settings(file, QSettings::IniFormat);
    SettingsPropertyBag bag(settings, QStringLiteral("form2D"));
    // The name given to the bag becomes the group in the file, so several controls can share one
    // file without mixing their keys.
    EXPECT_TRUE(settings.contains(QStringLiteral("form2D/2DCaption")));
    EXPECT_TRUE(settings.contains(QStringLiteral("form2D/StdResx2D")));
    Fixture g(false);
    g.control->ReadProperties(bag);
    const Plot2D &c = *g.control;
    EXPECT_EQ(c.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(c.WaferDiameter(), 150.0f);
    EXPECT_EQ(c.TestDiameter(), 146.0f);
    EXPECT_EQ(c.WaferStyle(), Flat);
    EXPECT_EQ(c.IntervalColor3(), 0x123456u);
    // Color 0 was never changed; reading its default shows that storing color 3 did not disturb
    // its neighbours.
    EXPECT_EQ(c.IntervalColor0(), 0x000080u);
    EXPECT_EQ(c.Resolution(), 2.5f);
    EXPECT_EQ(c.ShowSites(), ShowSite);
    // Any nonzero number counts as hidden, so the check does not insist on the exact value that
    // was written.
    EXPECT_NE(c.HideLegend(), 0);
    EXPECT_EQ(c.PlotCaption(), "Lot 7, wafer 3");
}

TEST(PlotControlPersistence, KeysComeInTheirOrderWithDefaults)
{
    Fixture f(false);
    MemoryPropertyBag bag;
    f.control->WriteProperties(bag);
    // The stored order is fixed: four general keys, ten colors, resolution and site mark, then
    // legend, caption and pointer, with the style keys at the end. Some keys carry the control's
    // prefix at the front and others at the back.
    const QStringList expected = {"2DBackColor", "2DFLAT",      "2DTESTDM",       "2DWAFERDM",
                                  "2DInterCol0", "2DInterCol1", "2DInterCol2",    "2DInterCol3",
                                  "2DInterCol4", "2DInterCol5", "2DInterCol6",    "2DInterCol7",
                                  "2DInterCol8", "2DInterCol9", "StdResx2D",      "StdMark2D",
                                  "2DLegend",    "2DCaption",   "2DMousePointer", "2DMouseIcon"};
    EXPECT_EQ(bag.keys(), expected + test::modernStyleKeys("2D"));
    EXPECT_EQ(bag.read("2DCaption", {}).toString(), "Wafer");
    EXPECT_EQ(bag.read("2DInterCol1", {}).toUInt(), 0x0000FFu);

    // An empty store restores the defaults and keeps the current background.
    f.control->setBackColor(0x00FF00);
    // Both values are moved away from their defaults first, so that the reset of the resolution to
    // 5 and the untouched background can be told apart.
    f.control->setResolution(3);
    MemoryPropertyBag empty;
    f.control->ReadProperties(empty);
    EXPECT_EQ(f.control->Resolution(), 5.0f);
    EXPECT_EQ(f.control->BackColor(), 0x00FF00u);
}

TEST(PlotControlFocus, GoesToTheOptionsButton)
{
    Fixture f(false);
    // The event is sent directly, because a real change of focus would need an active window.
    // focusWidget names the child that was last given the focus, which works without one as well.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.control.get(), &focusIn);
    EXPECT_EQ(f.control->focusWidget(), &f.control->optionsButton());
}

} // namespace
