// The modern style's properties of the nine controls and the gallery: defaults, round trips
// with one change notice each, refused values, what they invalidate in each style, their
// persistence and their values resolved for the data.

#include "control_fixtures.h"
#include "frame/modern_style.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/color_map.h>
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/plot2ds.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/plot3db.h>
#include <QuorvelPlots/plot3ds.h>
#include <QuorvelPlots/plot_document.h>
#include <QuorvelPlots/property_bag.h>
#include <QuorvelPlots/wafer_gallery.h>

#include <QImage>
#include <QMetaProperty>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// One property by its Qt name and a value for it. The tests reach both through the meta-object, so
// one table serves every widget type.
struct Setting {
    const char *property;
    QVariant value;
};

// A value unlike the default for each property.
const std::vector<Setting> &changedValues()
{
    // The order must match defaultValues(): the invalidation test takes entry i from both lists,
    // and starts at 1 to leave out FigureStyle, which therefore has to stay first.
    static const std::vector<Setting> values = {
        {"FigureStyle", QVariant::fromValue(FigureStyle::Modern)},
        {"Unit", QStringLiteral("\u00C5")},
        {"ColorMap", QStringLiteral("coolwarm")},
        {"ColorBands", 12},
        {"ColorLimits", QStringLiteral("mean-3s,mean+3s")},
        {"DivergingCentre", -2.5},
        {"ShowStatisticsTitle", true},
    };
    return values;
}

// The value each property has before anything is set, in the same order as changedValues(). A
// property added to one list must go into the other at the same place.
const std::vector<Setting> &defaultValues()
{
    static const std::vector<Setting> values = {
        {"FigureStyle", QVariant::fromValue(FigureStyle::Classic)},
        {"Unit", QString()},
        {"ColorMap", QStringLiteral("viridis")},
        {"ColorBands", 0},
        {"ColorLimits", QString()},
        {"DivergingCentre", 0.0},
        {"ShowStatisticsTitle", false},
    };
    return values;
}

// The nine controls, newly placed, and a gallery.
std::vector<std::unique_ptr<QWidget>> everyWidget()
{
    // The vector owns the widgets. QWidget is enough as the common type because the callers work
    // by property name only.
    std::vector<std::unique_ptr<QWidget>> widgets;
    for (const QString &name : controlClassNames())
        widgets.push_back(test::createPlaced(name, std::make_shared<test::TestHost>()));
    widgets.push_back(std::make_unique<WaferGallery>());
    return widgets;
}

TEST(ModernStyleProperties, StartAtTheirDefaultsAndRoundTripWithOneNotice)
{
    for (const std::unique_ptr<QWidget> &widget : everyWidget()) {
        SCOPED_TRACE(widget->metaObject()->className());
        // All defaults are checked before the first change, since the loop after this one leaves
        // its values set.
        for (const Setting &s : defaultValues())
            EXPECT_EQ(widget->property(s.property), s.value) << s.property;
        for (const Setting &s : changedValues()) {
            SCOPED_TRACE(s.property);
            const QMetaObject &meta = *widget->metaObject();
            // An unknown name gives index -1 and an invalid property, so the assertion on
            // isValid() has to come before the notify signal is used.
            const QMetaProperty p = meta.property(meta.indexOfProperty(s.property));
            ASSERT_TRUE(p.isValid());
            EXPECT_TRUE(p.isDesignable());
            // A new spy for each property listens to that property's own signal, so notices from
            // earlier rounds are not counted.
            QSignalSpy notify(widget.get(), p.notifySignal());
            // setProperty() returns false for a name the class does not declare, and would then
            // only add a dynamic property that reads back the same value. The assertion catches
            // that.
            ASSERT_TRUE(widget->setProperty(s.property, s.value));
            EXPECT_EQ(widget->property(s.property), s.value);
            ASSERT_EQ(notify.count(), 1);
            // The first argument of the first emission: the notice carries the new value itself.
            EXPECT_EQ(notify.first().first(), s.value);
        }
    }
}

TEST(ModernStyleProperties, TheStyleIsSetByName)
{
    Plot2D plot;
    WaferGallery gallery;
    // The casts give both pointers one type, which the braced list needs.
    for (QObject *object : {static_cast<QObject *>(&plot), static_cast<QObject *>(&gallery)}) {
        ASSERT_TRUE(object->setProperty("FigureStyle", QStringLiteral("Modern")));
        EXPECT_EQ(object->property("FigureStyle").value<FigureStyle>(), FigureStyle::Modern);
        // The style is Modern by now, so the next check tells a refused name, which keeps Modern,
        // from one that falls back to the Classic default.
        EXPECT_FALSE(object->setProperty("FigureStyle", QStringLiteral("Fancy")));
        EXPECT_EQ(object->property("FigureStyle").value<FigureStyle>(), FigureStyle::Modern);
    }
}

TEST(ModernStyleProperties, ColorMapNamesAreMatchedWhateverTheirCase)
{
    Plot2D plot;
    WaferGallery gallery;
    for (QObject *object : {static_cast<QObject *>(&plot), static_cast<QObject *>(&gallery)}) {
        // The name is stored in the map's own spelling, so CoolWarm reads back as coolwarm rather
        // than as it was typed.
        ASSERT_TRUE(object->setProperty("ColorMap", QStringLiteral("CoolWarm")));
        EXPECT_EQ(object->property("ColorMap").toString(), QStringLiteral("coolwarm"));
    }
}

TEST(ModernStyleProperties, BadValuesAreRefusedWithTheReasonAndChangeNothing)
{
    // The reason is a part of the message to look for, not the whole text, so 65 bands need only
    // match "not 65". The last row already has the enum's type and so reaches the setter, which
    // throws; an unknown style name instead makes setProperty() return false.
    const struct {
        const char *property;
        QVariant value;
        const char *reason;
    } cases[] = {
        {"ColorMap", QStringLiteral("jet"), "ColorMap takes viridis, cividis, coolwarm or classic"},
        {"ColorMap", QString(), "ColorMap takes"},
        {"ColorBands", 1, "ColorBands takes 0 for a continuous scale or 2 to 64 bands, not 1"},
        {"ColorBands", 65, "not 65"},
        {"ColorBands", -3, "not -3"},
        {"ColorLimits", QStringLiteral("p1"), "ColorLimits: "},
        {"ColorLimits", QStringLiteral("p1,p101"), "ColorLimits: "},
        {"DivergingCentre", std::numeric_limits<double>::quiet_NaN(), "finite"},
        {"DivergingCentre", std::numeric_limits<double>::infinity(), "finite"},
        {"FigureStyle", QVariant::fromValue(static_cast<FigureStyle>(7)), "Classic or Modern"},
    };
    for (const std::unique_ptr<QWidget> &widget : everyWidget()) {
        SCOPED_TRACE(widget->metaObject()->className());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.property);
            const QVariant before = widget->property(c.property);
            // The setter's exception passes through setProperty(). If none comes, the failure is
            // recorded and the remaining cases still run.
            try {
                widget->setProperty(c.property, c.value);
                ADD_FAILURE() << "accepted " << c.value.toString().toStdString();
            } catch (const InvalidArgumentError &e) {
                EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            }
            EXPECT_EQ(widget->property(c.property), before);
        }
    }
}

TEST(ModernStyleProperties, InClassicTheyOnlyTellTheHostInModernTheyInvalidateThePlot)
{
    test::ControlFixture<Plot2D> f;
    for (const FigureStyle style : {FigureStyle::Classic, FigureStyle::Modern}) {
        f.control->setFigureStyle(style);
        // Every option but the style, set away from its default and back.
        for (std::size_t i = 1; i < changedValues().size(); ++i) {
            const Setting &s = changedValues()[i];
            SCOPED_TRACE(s.property);
            // Plotted anew in every round, because in Modern the round before left the plot
            // invalid. The spy comes after it, so that it counts only what the property change
            // sends.
            f.control->Plot();
            ASSERT_TRUE(f.control->isPlotValid());
            QSignalSpy notices(f.control.get(), &PlotControl::propertyChanged);
            f.control->setProperty(s.property, s.value);
            ASSERT_EQ(notices.count(), 1);
            EXPECT_EQ(notices.first().first().toString(), s.property);
            // With ColorBands set to 12, for example, the plot stays valid in Classic, which does
            // not draw with it, and becomes invalid in Modern.
            EXPECT_EQ(f.control->isPlotValid(), style == FigureStyle::Classic);
            // Back to the default for the next round. This sends a notice too, which is why the
            // count is checked before it.
            f.control->setProperty(s.property, defaultValues()[i].value);
        }
    }
    // A new style draws a new picture.
    f.control->Plot();
    // The loop ended in Modern, so setting Classic below is a real change of style.
    ASSERT_TRUE(f.control->isPlotValid());
    f.control->setFigureStyle(FigureStyle::Classic);
    EXPECT_FALSE(f.control->isPlotValid());
}

TEST(ModernStyleProperties, PersistUnderTheirNamesAfterTheClassicKeys)
{
    // Declared outside the block so that the stored values outlive the control that wrote them.
    MemoryPropertyBag bag;
    {
        test::ControlFixture<Plot2D> f(false);
        MemoryPropertyBag classic;
        // Written before any change, as the reference: the same control then writes its changed
        // values to the other bag, and the two are compared.
        f.control->WriteProperties(classic);
        for (const Setting &s : changedValues())
            f.control->setProperty(s.property, s.value);
        f.control->WriteProperties(bag);
        // The classic keys keep their order and values (the icon, a picture, aside); the
        // style is stored by name.
        EXPECT_EQ(bag.keys(), classic.keys());
        // The style keys differ on purpose and are skipped here. Equal key lists above mean that
        // they are written at their default values too.
        for (const QString &key : classic.keys()) {
            const QVariant value = classic.read(key, {});
            if (!test::modernStyleKeys("2D").contains(key) &&
                value.metaType() != QMetaType::fromType<QPixmap>()) {
                EXPECT_EQ(bag.read(key, {}), value) << key.toStdString();
            }
        }
        EXPECT_EQ(bag.read("2DFigureStyle", {}), QVariant(QStringLiteral("Modern")));
        EXPECT_EQ(classic.read("2DFigureStyle", {}), QVariant(QStringLiteral("Classic")));
        EXPECT_EQ(bag.read("2DColorMap", {}), QVariant(QStringLiteral("coolwarm")));
    }
    // A second control, still at its defaults, so the values found below can only come from the
    // bag.
    test::ControlFixture<Plot2D> g(false);
    g.control->ReadProperties(bag);
    for (const Setting &s : changedValues())
        EXPECT_EQ(g.control->property(s.property), s.value) << s.property;
    // A style of no name is refused.
    MemoryPropertyBag fancy;
    fancy.write("2DFigureStyle", QStringLiteral("Fancy"), QStringLiteral("Classic"));
    try {
        g.control->ReadProperties(fancy);
        ADD_FAILURE() << "read a style of no name";
    } catch (const InvalidArgumentError &e) {
        EXPECT_STREQ(e.what(), "2DFigureStyle holds \"Fancy\", which FigureStyle does not take");
    }
    // A store without them gives the defaults.
    g.control->ReadProperties(MemoryPropertyBag());
    // This control has read other values before, so finding the defaults shows that a missing key
    // resets its property rather than leaving it alone.
    for (const Setting &s : defaultValues())
        EXPECT_EQ(g.control->property(s.property), s.value) << s.property;
}

// Plot2D with the resolved settings in reach.
class SettingsPlot : public Plot2D {
public:
    using Plot2D::modernStyle;
};

TEST(ModernStyleSettings, ResolveTheLimitsAndTheMapForTheData)
{
    SettingsPlot plot;
    // No sites: the plot limits whatever the text.
    plot.setColorLimits("p1,p99");
    EXPECT_EQ(plot.modernStyle().lo, plot.data().minimal);
    EXPECT_EQ(plot.modernStyle().hi, plot.data().maximal);

    test::loadSample(plot);
    // Built after the sample is loaded, because the expected limits are read from its data. Empty
    // text means the plot limits, p0,p100 the data's own range, and plain numbers stand for
    // themselves. With a mean of 5880 and a deviation of 10, the last row would give 5870 to 5890.
    const struct {
        const char *limits;
        double lo;
        double hi;
    } cases[] = {
        {"", plot.data().minimal, plot.data().maximal},
        {"p0,p100", plot.Minimum(), plot.Maximum()},
        {"5850,5910", 5850.0, 5910.0},
        {"mean-1s,mean+1s", plot.data().mean - plot.data().StdDev,
         plot.data().mean + plot.data().StdDev},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limits);
        plot.setColorLimits(c.limits);
        // The style is still Classic in this loop: the settings are resolved whatever the style.
        const ModernStyleSettings s = plot.modernStyle();
        EXPECT_NEAR(s.lo, c.lo, 1e-3);
        EXPECT_NEAR(s.hi, c.hi, 1e-3);
    }

    plot.setFigureStyle(FigureStyle::Modern);
    plot.setUnit("nm");
    plot.setColorMap("coolwarm");
    plot.setColorBands(8);
    plot.setDivergingCentre(5880.0);
    plot.setShowStatisticsTitle(true);
    const ModernStyleSettings s = plot.modernStyle();
    EXPECT_EQ(s.style, FigureStyle::Modern);
    EXPECT_EQ(s.unit, "nm");
    ASSERT_NE(s.colorMap, nullptr);
    EXPECT_EQ(s.colorMap->name(), "coolwarm");
    EXPECT_TRUE(s.colorMap->diverging());
    EXPECT_EQ(s.bands, 8);
    EXPECT_EQ(s.centre, 5880.0);
    EXPECT_TRUE(s.showTitle);

    // Limits that do not fit the data are reported when resolved.
    plot.setColorLimits("mean+1s,mean-1s");
    // The setter takes this text, as its form is valid. Only the data show that the low end lies
    // above the high one, so the error comes from modernStyle().
    EXPECT_THROW(plot.modernStyle(), InvalidArgumentError);
}

// The modern maps and reliefs on the screen and in print: color-map colors, smooth or shaded,
// where the classic drawings fill cells in their interval or sigma colors.
TEST(ModernStyleDrawing, TheMapAndReliefControlsDrawAndPrintTheModernFigure)
{
    // The share of pixels in one of the classic maps' colors.
    const auto classicShare = [](const QImage &image, const wafer &data) {
        std::set<QRgb> classic;
        for (const float c :
             {data.col1, data.col2, data.col3, data.col4, data.col5, data.col6, data.col7,
              data.col8, data.col9, data.col10, data.ColS1, data.ColS2, data.ColS3}) {
            // The colors are whole numbers with red in the lowest byte: 255 becomes qRgb(255, 0,
            // 0) and 65280 becomes qRgb(0, 255, 0). A float holds 24-bit whole numbers exactly, so
            // no color is lost on the way.
            const auto bgr = static_cast<std::uint32_t>(c);
            classic.insert(qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
        }
        // One pixel format for screen and print. The alpha byte is forced to 0xFF below because
        // qRgb() sets it, and the set compares all 32 bits.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        std::size_t hits = 0;
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                hits += classic.count(rgb.pixel(x, y) | 0xFF000000u);
        // An empty image would give 0/0, which is NaN and fails both the lower and the upper
        // bounds below.
        return static_cast<double>(hits) / (rgb.width() * rgb.height());
    };
    // The classic figure comes first and must show its colors, otherwise a low share in Modern
    // would prove nothing. In a print of 270000 pixels, Classic needs more than 5400 hits and
    // Modern fewer than 2700.
    const auto check = [&](PlotControl &control) {
        SCOPED_TRACE(control.metaObject()->className());
        ASSERT_EQ(control.Plot(), 0);
        EXPECT_GT(classicShare(control.drawingArea().Image(), control.data()), 0.05);
        EXPECT_GT(classicShare(printPlotImage(control, QSize(600, 450)).image, control.data()),
                  0.02);
        control.setFigureStyle(FigureStyle::Modern);
        control.setUnit(QStringLiteral("nm"));
        // The change of style made the plot invalid, so it is drawn again before the picture is
        // read.
        ASSERT_EQ(control.Plot(), 0);
        EXPECT_LT(classicShare(control.drawingArea().Image(), control.data()), 0.01);
        const PrintedImage print = printPlotImage(control, QSize(600, 450));
        EXPECT_EQ(print.result, 0.0);
        EXPECT_LT(classicShare(print.image, control.data()), 0.01);
    };
    test::ControlFixture<Plot2D> map;
    check(*map.control);
    test::ControlFixture<Plot2DS> sigma;
    check(*sigma.control);
    test::ControlFixture<Plot3D> relief;
    check(*relief.control);
    test::ControlFixture<Plot3DS> sigmaRelief;
    check(*sigmaRelief.control);
    test::ControlFixture<Plot3DB> bars;
    check(*bars.control);
}

// The other figures print in the modern style: what an export of the figure shows.
TEST(ModernStyleDrawing, TheOtherControlsPrintTheModernFigure)
{
    const auto check = [](PlotControl &control) {
        SCOPED_TRACE(control.metaObject()->className());
        ASSERT_EQ(control.Plot(), 0);
        // Kept by value before the style changes, as the baseline for both the result and the
        // picture.
        const PrintedImage classic = printPlotImage(control, QSize(600, 450));
        control.setFigureStyle(FigureStyle::Modern);
        ASSERT_EQ(control.Plot(), 0);
        const PrintedImage modern = printPlotImage(control, QSize(600, 450));
        EXPECT_EQ(modern.result, classic.result);
        EXPECT_NE(modern.image, classic.image);
        // Antialiased: many shades where the classic print has a few colors and its text.
        std::set<QRgb> shades;
        // The set keeps each pixel value once, so its size is the number of different colors in
        // the print.
        for (int y = 0; y < modern.image.height(); ++y)
            for (int x = 0; x < modern.image.width(); ++x)
                shades.insert(modern.image.pixel(x, y));
        EXPECT_GT(shades.size(), 100U);
    };
    // These four and the five of the test before make up the nine controls. A new control belongs
    // in one of the two tests.
    test::ControlFixture<Plot2DC> contour;
    check(*contour.control);
    test::ControlFixture<Plot2DN> values;
    check(*values.control);
    test::ControlFixture<Histo> histogram;
    check(*histogram.control);
    test::ControlFixture<LineScan> scan;
    check(*scan.control);
}
} // namespace
} // namespace quorvel
