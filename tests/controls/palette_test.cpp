// A control follows the application palette where its colors are system colors (a host that
// switches to a dark theme), and keeps the colors a host set.

#include "support/control_helpers.h"
#include "support/test_host.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/histo.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quorvel {
namespace {

// The control and its parts that fill their background with \a color.
QList<QWidget *> filledWith(QWidget &control, const QColor &color)
{
    QList<QWidget *> parts = control.findChildren<QWidget *>();
    parts.prepend(&control);
    QList<QWidget *> filled;
    for (QWidget *part : parts) {
        if (part->autoFillBackground() && part->palette().color(QPalette::Window) == color)
            filled.append(part);
    }
    return filled;
}

// Sets a dark application palette while it lives.
class DarkApplicationPalette {
public:
    DarkApplicationPalette()
        : m_old(QApplication::palette())
    {
        QPalette dark = m_old;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::Button, QColor(55, 55, 58));
        dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
        dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
        QApplication::setPalette(dark);
        // The change reaches the widgets through the event loop, and the controls follow it
        // from there.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    ~DarkApplicationPalette() { QApplication::setPalette(m_old); }
    DarkApplicationPalette(const DarkApplicationPalette &) = delete;
    DarkApplicationPalette &operator=(const DarkApplicationPalette &) = delete;

private:
    QPalette m_old;
};

// A control in a host window's layout.
class PaletteFollowing : public ::testing::TestWithParam<QString> {
protected:
    PlotControl &placedInWindow()
    {
        auto *layout = new QVBoxLayout(&m_window);
        m_control = test::createPlaced(GetParam(), m_host, &m_window);
        layout->addWidget(m_control.get());
        m_window.show();
        QApplication::processEvents();
        return *m_control;
    }
    /*! \brief How often the control's draw routine ran. */
    int draws() const { return test::drawsOn(*m_host); }

private:
    std::shared_ptr<test::TestHost> m_host = std::make_shared<test::TestHost>();
    QWidget m_window;
    std::unique_ptr<PlotControl> m_control; // goes before the window
};

TEST_P(PaletteFollowing, SystemBackgroundsFollowANewApplicationPalette)
{
    PlotControl *const control = &placedInWindow();
    const QColor light = QApplication::palette().color(QPalette::Button);
    const QList<QWidget *> parts = filledWith(*control, light);
    ASSERT_FALSE(parts.isEmpty());

    const DarkApplicationPalette dark;
    for (const QWidget *part : parts)
        EXPECT_EQ(part->palette().color(QPalette::Window), QColor(55, 55, 58))
            << qPrintable(part->metaObject()->className());
    EXPECT_EQ(control->backColor(), QColor(55, 55, 58));
}

TEST_P(PaletteFollowing, ColorsTheHostSetStayAsSet)
{
    PlotControl *const control = &placedInWindow();
    control->setBackColor(0x00FF00u);
    const QList<QWidget *> parts = filledWith(*control, Qt::green);
    ASSERT_FALSE(parts.isEmpty());

    const DarkApplicationPalette dark;
    EXPECT_EQ(filledWith(*control, Qt::green), parts);
}

// Giving itself a system background changes the control's own palette; that is no new
// palette to follow, and a property set draws nothing.
TEST_P(PaletteFollowing, ASystemBackColorOfTheHostDrawsNothing)
{
    PlotControl &control = placedInWindow();
    test::loadSample(control);
    ASSERT_EQ(control.Plot(), 0);
    QApplication::processEvents();
    const int drawn = draws();
    control.setBackColor(0x80000005u);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(draws(), drawn);
}

// The histogram's graph stands on the scroll-bar color until the host sets BackColor;
// following the palette resolves the colors again and changes neither.
TEST(PaletteFollowingHisto, TheGraphKeepsItsOwnBackground)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    const std::unique_ptr<PlotControl> histo =
        test::createPlaced(QStringLiteral("Histo"), std::make_shared<test::TestHost>(), &window);
    layout->addWidget(histo.get());
    window.show();
    test::loadSample(*histo);
    ASSERT_EQ(histo->Plot(), 0);
    QApplication::processEvents();
    QApplication::processEvents();
    const QColor scrollBar = QApplication::palette().color(QPalette::Mid);
    ASSERT_NE(scrollBar, histo->backColor());
    // The graph's frame: the picture area that holds the drawing area, another one.
    const auto isPictureArea = [](const QWidget *w) { return w->inherits("quorvel::PictureArea"); };
    QWidget *graph = nullptr;
    for (QWidget *part : histo->findChildren<QWidget *>()) {
        const QList<QWidget *> inner = part->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (isPictureArea(part) && std::any_of(inner.begin(), inner.end(), isPictureArea))
            graph = part;
    }
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->grab().toImage().pixel(2, 2), scrollBar.rgb());
    {
        const DarkApplicationPalette dark;
        ASSERT_EQ(histo->Plot(), 0);
        EXPECT_EQ(graph->grab().toImage().pixel(2, 2), scrollBar.rgb());
    }
    histo->setBackColor(0x00FF00u);
    ASSERT_EQ(histo->Plot(), 0);
    EXPECT_EQ(graph->grab().toImage().pixel(2, 2), QColor(Qt::green).rgb());
}

// A new palette arriving after the histogram was drawn leaves its ticks and labels on the
// graph: the colors it draws them in are its own.
TEST(PaletteFollowingHisto, TheLabelsOutlastANewPalette)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    Histo histo;
    layout->addWidget(&histo);
    test::setUpAsPlaced(histo, std::make_shared<test::TestHost>());
    window.show();
    test::loadSample(histo);
    ASSERT_EQ(histo.Plot(), 0);
    QApplication::processEvents();
    const QImage drawn = histo.histogramArea().Image();

    const DarkApplicationPalette dark;
    EXPECT_EQ(histo.histogramArea().Image(), drawn);
}

INSTANTIATE_TEST_SUITE_P(Controls, PaletteFollowing, ::testing::ValuesIn(controlClassNames()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
} // namespace quorvel
