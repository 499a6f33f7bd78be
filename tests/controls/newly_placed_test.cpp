// A constructed control is newly placed: it has the values InitProperties gives before anything
// is set, tells no changes once it exists, and looks as a control InitProperties reset.

#include "support/control_helpers.h"
#include "support/test_host.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>

#include <QApplication>
#include <QImage>
#include <QMetaProperty>
#include <QPixmap>
#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace quorvel {
namespace {

// Every property the control class adds to QWidget's, by name; pictures as images, which
// compare by their pixels.
QVariantMap ownValues(const PlotControl &control)
{
    QVariantMap values;
    const QMetaObject &meta = *control.metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        QVariant value = p.read(&control);
        if (value.metaType() == QMetaType::fromType<QPixmap>())
            value = value.value<QPixmap>().toImage();
        values.insert(QString::fromLatin1(p.name()), value);
    }
    return values;
}

// What a control of \a className, \a reset by InitProperties once more, shows as the one
// window on the screen: before a plot (when \a shownFirst) and after one, plotted while shown
// or, as the tool draws, while hidden. The control goes before the next one comes.
std::pair<QImage, QImage> picturesOf(const QString &className, bool reset, bool shownFirst)
{
    std::unique_ptr<PlotControl> control = createControl(className);
    control->setHostServices(std::make_shared<test::TestHost>());
    if (reset)
        control->InitProperties();
    control->resize(520, 400);
    const auto picture = [&control] {
        control->show();
        QApplication::processEvents();
        const QImage image = control->grab().toImage();
        control->hide();
        return image;
    };
    const QImage beforePlot = shownFirst ? picture() : QImage();
    test::loadSample(*control);
    if (control->Plot() != 0)
        return {};
    return {beforePlot, picture()};
}

class NewlyPlaced : public ::testing::TestWithParam<QString> {};

TEST_P(NewlyPlaced, AConstructedControlHasTheValuesInitPropertiesGives)
{
    const std::unique_ptr<PlotControl> constructed = createControl(GetParam());
    EXPECT_EQ(constructed->WaferDiameter(), 200.0f);
    EXPECT_EQ(constructed->TestDiameter(), 194.0f);
    EXPECT_EQ(constructed->WaferStyle(), Notch);
    EXPECT_EQ(constructed->HideLegend(), FlagFalse);

    // InitProperties still resets a control that has other values.
    const std::unique_ptr<PlotControl> reset = createControl(GetParam());
    reset->setWaferDiameter(300);
    reset->setTestDiameter(150);
    reset->setWaferStyle(Flat);
    reset->setHideLegend(FlagTrue);
    reset->InitProperties();
    EXPECT_EQ(ownValues(*constructed), ownValues(*reset));
}

TEST_P(NewlyPlaced, NoChangeNoticesAfterTheConstructor)
{
    std::unique_ptr<PlotControl> control = createControl(GetParam());
    const QSignalSpy notices(control.get(), &PlotControl::propertyChanged);
    const QSignalSpy statistics(control.get(), &PlotControl::statisticsChanged);
    control->resize(520, 400);
    control->show();
    QApplication::processEvents();
    EXPECT_EQ(notices.count(), 0);
    EXPECT_EQ(statistics.count(), 0);
}

TEST_P(NewlyPlaced, LooksAsAControlThatInitPropertiesReset)
{
    for (const bool shownFirst : {true, false}) {
        SCOPED_TRACE(shownFirst ? "shown, then plotted" : "plotted while hidden, as the tool does");
        const auto [constructedBefore, constructedPlotted] =
            picturesOf(GetParam(), false, shownFirst);
        const auto [resetBefore, resetPlotted] = picturesOf(GetParam(), true, shownFirst);
        ASSERT_FALSE(constructedPlotted.isNull());
        EXPECT_EQ(constructedBefore, resetBefore) << "before a plot";
        EXPECT_EQ(constructedPlotted, resetPlotted) << "plotted";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, NewlyPlaced, ::testing::ValuesIn(controlClassNames()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
} // namespace quorvel
