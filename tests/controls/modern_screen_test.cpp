// The modern style on the screen: the histogram and the line scan draw their own axes on the
// drawing area in place of the classic labels, the map controls give the legend column's room
// to the figure, and the classic picture comes back pixel for pixel. The modern prints keep
// the caption above the figure.

#include "control_fixtures.h"
#include "forms/line_overlay.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/map_plot_control.h>
#include <QuorvelPlots/plot_document.h>

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

/*! \brief The pixels of \a image inside \a rect that are dark gray or black: axis text and
 *         ticks of a modern figure. */
int inkPixels(const QImage &image, const QRect &rect)
{
    int n = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() < 110 && c.green() < 110 && c.blue() < 110 ? 1 : 0;
        }
    }
    return n;
}

/*! \brief The classic decoration in the plot frame: its labels and drawn lines. */
std::vector<QWidget *> classicDecoration(const PlotControl &control)
{
    std::vector<QWidget *> parts;
    for (QLabel *label : control.plotFrame().findChildren<QLabel *>())
        parts.push_back(label);
    for (LineOverlay *lines : control.plotFrame().findChildren<LineOverlay *>())
        parts.push_back(lines);
    return parts;
}

/*! \brief A host window: a control in a layout with other widgets. */
struct HostWindow {
    QMainWindow window;
    PlotControl *control = nullptr;

    explicit HostWindow(const QString &className)
    {
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(new QLabel(QStringLiteral("Lot 7"), central));
        std::unique_ptr<PlotControl> placed =
            test::createPlaced(className, std::make_shared<test::TestHost>());
        control = placed.release();
        layout->addWidget(control, 1); // the layout's widget owns the control
        layout->addWidget(new QPushButton(QStringLiteral("Next wafer"), central));
        window.setCentralWidget(central);
        window.resize(760, 620);
        window.show();
        test::loadSample(*control);
    }
};

TEST(ModernScreen, HistoAndLineScanDrawTheirAxesInPlaceOfTheLabelsAndClassicComesBack)
{
    for (const QString &name : {QStringLiteral("Histo"), QStringLiteral("LineScan")}) {
        SCOPED_TRACE(name.toStdString());
        HostWindow host(name);
        PlotControl &control = *host.control;
        ASSERT_EQ(control.Plot(), 0);
        // The plot frame holds what either style draws (the line scan's start cross beside
        // it is left out: an overlay without a background of its own, its pixels in a grab
        // are whatever the grab's buffer held).
        const QImage classic = control.plotFrame().grab().toImage();
        const std::vector<QWidget *> decoration = classicDecoration(control);
        ASSERT_FALSE(decoration.empty());
        for (const QWidget *part : decoration)
            EXPECT_TRUE(part->isVisible());

        // Modern: the labels are hidden, the drawing area carries the axes' labels left of
        // and below the plot, at either size of the window.
        const auto checkModern = [&] {
            ASSERT_EQ(control.Plot(), 0);
            for (const QWidget *part : decoration)
                EXPECT_FALSE(part->isVisible());
            const QImage area = control.drawingArea().grab().toImage();
            const int w = area.width();
            const int h = area.height();
            EXPECT_GT(inkPixels(area, QRect(0, h / 4, w / 12, h / 2)), 20) << "y axis labels";
            EXPECT_GT(inkPixels(area, QRect(w / 4, h - h / 10, w / 2, h / 10)), 20)
                << "x axis labels";
            EXPECT_TRUE(control.optionsButton().isVisible());
            if (name == QStringLiteral("LineScan")) {
                // The angle entry is input: it stays.
                const auto *angle = control.findChild<QLineEdit *>(QStringLiteral("AngleValue"));
                ASSERT_NE(angle, nullptr);
                EXPECT_TRUE(angle->isVisible());
            }
        };
        control.setFigureStyle(FigureStyle::Modern);
        checkModern();
        // Classic again: the same picture as before.
        control.setFigureStyle(FigureStyle::Classic);
        ASSERT_EQ(control.Plot(), 0);
        for (const QWidget *part : decoration)
            EXPECT_TRUE(part->isVisible());
        EXPECT_EQ(control.plotFrame().grab().toImage(), classic);

        control.setFigureStyle(FigureStyle::Modern);
        host.window.resize(1000, 540);
        checkModern();
        EXPECT_FALSE(host.window.grab().isNull());
    }
}

TEST(ModernScreen, TheMapControlsGiveTheLegendColumnsRoomToTheModernFigure)
{
    for (const QString &name : controlClassNames()) {
        std::unique_ptr<PlotControl> made =
            test::createPlaced(name, std::make_shared<test::TestHost>());
        auto *map = qobject_cast<MapPlotControl *>(made.get());
        if (map == nullptr)
            continue;
        SCOPED_TRACE(name.toStdString());
        map->resize(map->pixels(7485), map->pixels(5790));
        map->show();
        test::loadSample(*map);
        ASSERT_EQ(map->Plot(), 0);
        const QImage classic = map->grab().toImage();
        const int classicWidth = map->drawingArea().width();
        ASSERT_TRUE(map->symbolArea().isVisible());

        // The style alone lays the control out: the legend and symbol go, the button stays
        // below the plot, which takes the room; the stale plot waits for the next Plot.
        map->setFigureStyle(FigureStyle::Modern);
        EXPECT_FALSE(map->isPlotValid());
        EXPECT_FALSE(map->symbolArea().isVisible());
        const QPushButton &button = map->optionsButton();
        EXPECT_EQ(map->legendColumn().size(), button.isHidden() ? QSize(0, 0) : button.size());
        EXPECT_GT(map->drawingArea().width(), classicWidth + classicWidth / 4);
        if (button.isVisible()) {
            EXPECT_GT(button.mapTo(map, QPoint(0, 0)).y(), map->plotFrame().geometry().bottom());
        } else {
            // Without a button (Plot2DN) the plot takes the whole height.
            EXPECT_GE(map->plotFrame().height(), map->height() - 2);
        }
        ASSERT_EQ(map->Plot(), 0);
        EXPECT_FALSE(map->symbolArea().isVisible());

        // Hidden by the host, the legend column stays hidden in either style.
        map->setHideLegend(FlagTrue);
        EXPECT_TRUE(map->legendColumn().isHidden());
        map->setHideLegend(FlagFalse);

        map->setFigureStyle(FigureStyle::Classic);
        EXPECT_TRUE(map->symbolArea().isVisible());
        ASSERT_EQ(map->Plot(), 0);
        EXPECT_EQ(map->drawingArea().width(), classicWidth);
        EXPECT_EQ(map->grab().toImage(), classic);
    }
}

TEST(ModernScreen, TheReadoutFollowsTheModernMap)
{
    const auto modernMap = [](const QString &name) {
        std::unique_ptr<PlotControl> made =
            test::createPlaced(name, std::make_shared<test::TestHost>());
        made->resize(made->pixels(9000), made->pixels(5790));
        made->show();
        test::loadSample(*made);
        made->setFigureStyle(FigureStyle::Modern);
        made->setHideLegend(FlagTrue); // one drawing area for all, with a button or without
        EXPECT_EQ(made->Plot(), 0);
        return std::unique_ptr<MapPlotControl>(qobject_cast<MapPlotControl *>(made.release()));
    };
    // The test circle's extent on the modern map: the longest run of strongly colored pixels
    // (the field, not the gray axes, outline or background) across the middle row, then down
    // the column through its middle.
    const std::unique_ptr<MapPlotControl> plot2d = modernMap(QStringLiteral("Plot2D"));
    const QImage image = plot2d->drawingArea().Image();
    const auto colored = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
               40;
    };
    const auto longestRun = [](int count, const std::function<bool(int)> &at) {
        std::pair<int, int> best{0, -1};
        for (int i = 0, start = -1; i <= count; ++i) {
            if (i < count && at(i)) {
                start = start < 0 ? i : start;
            } else if (start >= 0) {
                if (i - 1 - start > best.second - best.first)
                    best = {start, i - 1};
                start = -1;
            }
        }
        return best;
    };
    const auto [left, right] =
        longestRun(image.width(), [&](int x) { return colored(x, image.height() / 2); });
    ASSERT_GT(right - left, image.width() / 3);
    const int midX = (left + right) / 2;
    const auto [top, bottom] = longestRun(image.height(), [&](int y) { return colored(midX, y); });
    const QPoint centre(midX, (top + bottom) / 2);
    const double pixelsPerMm = (right - left + 1) / plot2d->TestDiameter();

    // Every modern 2D figure places the wafer there: the readout maps the pointer onto it.
    for (const QString &name : {QStringLiteral("Plot2D"), QStringLiteral("Plot2DS"),
                                QStringLiteral("Plot2DC"), QStringLiteral("Plot2DN")}) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<MapPlotControl> map = modernMap(name);
        const QPoint origin = map->drawingArea().mapTo(map.get(), QPoint(0, 0));
        const std::optional<MapReadout> atCentre = map->readoutAt(origin + centre);
        ASSERT_TRUE(atCentre);
        EXPECT_NEAR(atCentre->position.x(), 0.0, 1.5);
        EXPECT_NEAR(atCentre->position.y(), 0.0, 1.5);
        const QPoint offset(qRound(50 * pixelsPerMm), qRound(-30 * pixelsPerMm));
        const std::optional<MapReadout> off = map->readoutAt(origin + centre + offset);
        ASSERT_TRUE(off);
        EXPECT_NEAR(off->position.x(), 50.0, 1.5);
        EXPECT_NEAR(off->position.y(), 30.0, 1.5);
        EXPECT_FALSE(map->readoutAt(origin + QPoint(right + 6, centre.y()))) << "off the wafer";
    }
}

TEST(ModernPrint, TheCaptionStandsAboveTheModernFigure)
{
    const auto svgOf = [](PlotControl &control) {
        QBuffer svg;
        EXPECT_EQ(writePlotDocument(control, svg, PlotDocumentFormat::Svg, QSize(600, 450)), 0.0);
        return svg.data();
    };
    for (const QString &name : controlClassNames()) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<PlotControl> control =
            test::createPlaced(name, std::make_shared<test::TestHost>());
        test::loadSample(*control);
        ASSERT_EQ(control->Plot(), 0);
        control->setPlotCaption(QStringLiteral("Lot 7 thickness"));
        EXPECT_TRUE(svgOf(*control).contains(">Lot 7 thickness<")) << "the classic frame title";
        control->setFigureStyle(FigureStyle::Modern);
        ASSERT_EQ(control->Plot(), 0);
        EXPECT_TRUE(svgOf(*control).contains(">Lot 7 thickness<"));
        // A blank caption takes no room.
        const QImage captioned = printPlotImage(*control, QSize(600, 450)).image;
        control->setPlotCaption(QStringLiteral("   "));
        const QImage blank = printPlotImage(*control, QSize(600, 450)).image;
        EXPECT_NE(blank, captioned);
        control->setPlotCaption(QString());
        EXPECT_EQ(printPlotImage(*control, QSize(600, 450)).image, blank);
    }
}

} // namespace
} // namespace quorvel
