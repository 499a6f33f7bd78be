#include "forms/caption_group_box.h"
#include "forms/twips.h"
#include "frame/legend_panel.h"
#include "frame/mouse_relay.h"
#include "frame/stretch_image.h"
#include "model/steps.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/map_plot_control.h>

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

// The design of a map control in 1/1440 inch: where each area starts and how tall it is; the
// layout sets the widths.
constexpr double ControlWidth = 7485, ControlHeight = 5790;
constexpr double PlotaLeft = 120, PlotaTop = 240;
constexpr double MinimumWidth = 4500, MinimumHeight = 3180; // with the legend
constexpr double MinimumSide = 750;                         // without it
constexpr double DefaultLegendWidth = 1695;
constexpr double ButtonGap = 120; // between the plot frame and the button below it (Modern)

} // namespace

void MapPlotControl::createChildren()
{
    auto *frplot = new CaptionGroupBox(tr(" Wafer "), this);
    placeTwips(*frplot, 0, 0, 5055, 5175);
    auto *plota = new PictureArea(frplot);
    placeTwips(*plota, PlotaLeft, PlotaTop, 4785, 4785);
    plota->surface().setForeColor(Black);
    plota->surface().setFillColor(White);
    plota->surface().setFillStyle(FillSolid);
    m_replot = new StretchImage(frplot);
    placeTwips(*m_replot, 2520, 2880, 1335, 1455);
    m_replot->hide();

    m_frmove = new QWidget(this);
    placeTwips(*m_frmove, 5280, 15, 2145, 5580);
    m_frame1 = new QWidget(m_frmove);
    placeTwips(*m_frame1, 135, 0, 2175, 5055);
    m_frleg =
        new CaptionGroupBox(QCoreApplication::translate("quorvel::MapPlotControl",
                                                        traits().legendTitle.toUtf8().constData()),
                            m_frame1);
    placeTwips(*m_frleg, 0, 0, 1935, 3015);
    m_legende = new LegendPanel(m_frleg);
    placeTwips(*m_legende, 135, 345, 1695, 2535);
    m_fnlabel = new CaptionGroupBox(tr("Flat"), m_frame1);
    placeTwips(*m_fnlabel, 0, 3300, 1935, 1695);
    m_fnpic = new PictureArea(m_fnlabel);
    placeTwips(*m_fnpic, 480, 360, 1095, 1095);
    m_fnpic->surface().setFillColor(White);
    m_fnpic->surface().setFillStyle(FillSolid);
    auto *command1 = new QPushButton(tr("Plot- Options"), m_frmove);
    placeTwips(*command1, 120, 5100, 1935, 375);
    command1->setDefault(true);

    setFrameAreas(*frplot, *plota, *command1);
    // The inner frame of the legend column takes no mouse input: actions anywhere in the
    // column but on the button count as actions over the column.
    // Where the legend frame takes the mouse itself, actions over it raise nothing.
    if (traits().legendFrameTakesMouse)
        m_frame1->installEventFilter(this);
    else
        m_frame1->setAttribute(Qt::WA_TransparentForMouseEvents);
    mouseRelay().raiseEventsOver(*m_frmove);
    m_replot->installEventFilter(this);

    applyBackColor(BackColor());
    resize(pixels(ControlWidth), pixels(ControlHeight));
}

void MapPlotControl::applyBackColor(Color color)
{
    PlotControl::applyBackColor(color);
    const QColor resolved = resolveColor(color, palette());
    for (QWidget *area :
         {static_cast<QWidget *>(m_frmove), static_cast<QWidget *>(m_legende),
          static_cast<QWidget *>(m_fnlabel), static_cast<QWidget *>(m_frleg), m_frame1})
        setBackground(*area, resolved);
    m_fnpic->surface().setBackColor(color);
    drawSymbol();
}

QSizeF MapPlotControl::designSize() const
{
    return {ControlWidth, ControlHeight};
}

QSizeF MapPlotControl::minimumLayoutSize() const
{
    if (!isLegendShown())
        return {MinimumSide, MinimumSide};
    if (figureStyle() == FigureStyle::Modern)
        return {MinimumWidth, MinimumHeight}; // the plot and the button below it
    // The legend column keeps its height: the control holds all of it (the button included)
    // and, beside it, the smallest plot.
    int columnBottom =
        m_frame1->y() + std::max(m_frleg->geometry().bottom(), m_fnlabel->geometry().bottom());
    if (optionsButton().isVisibleTo(m_frmove))
        columnBottom = std::max(columnBottom, optionsButton().geometry().bottom());
    const double columnHeight = twips(m_frmove->y() + columnBottom + 1);
    return {std::max(MinimumWidth, twips(m_frmove->width()) + MinimumSide),
            std::max(MinimumHeight, columnHeight)};
}

void MapPlotControl::fitLegendColumn()
{
    // The legend is as wide as its widest value label, and at least as designed.
    const double legendWidth =
        std::max(DefaultLegendWidth, std::round(m_legende->widestLabelRight()));
    const double frameWidth = legendWidth + 240;
    const int columnWidthBefore = m_frmove->width();
    m_legende->resize(pixels(legendWidth), m_legende->height());
    m_frleg->resize(pixels(frameWidth), m_frleg->height());
    m_frame1->resize(pixels(frameWidth + 210), m_frame1->height());
    m_frmove->resize(pixels(frameWidth + 210), m_frmove->height());
    optionsButton().resize(pixels(frameWidth), optionsButton().height());
    m_fnlabel->resize(pixels(frameWidth), m_fnlabel->height());
    if (m_frmove->width() != columnWidthBefore)
        updateGeometry(); // the minimum width follows the legend column
}

void MapPlotControl::placeLegendColumn(bool modern)
{
    QPushButton &button = optionsButton();
    m_frame1->setVisible(!modern);
    if (!modern) {
        if (const std::optional<QRect> column = std::exchange(m_classicColumn, std::nullopt)) {
            m_frmove->setGeometry(*column);
            button.move(m_classicButton);
        }
        return;
    }
    if (!m_classicColumn) {
        m_classicColumn = m_frmove->geometry();
        m_classicButton = button.pos();
    }
    // The button alone in the lower right corner; without one, nothing covers the plot.
    button.move(0, 0);
    const QSize size = button.isHidden() ? QSize(0, 0) : button.size();
    m_frmove->setGeometry(pixels(innerWidth()) - size.width(),
                          pixels(innerHeight()) - size.height(), size.width(), size.height());
}

bool MapPlotControl::placeAreas()
{
    // An error in a step leaves that step undone; the next step runs.
    StepRunner step([] {});
    const bool modern = figureStyle() == FigureStyle::Modern;
    double frameWidth = 0;
    double frameHeight = 0;
    step([&] { updateLegend(); });
    step([&] { placeLegendColumn(modern); });
    if (isLegendShown()) {
        if (growTo(MinimumWidth, MinimumHeight))
            return false; // the resize laid the control out already
        if (innerWidth() < MinimumWidth - 0.5 || innerHeight() < MinimumHeight - 0.5) {
            // Kept smaller by its host: no layout, no drawing.
            if (traits().keptSmallWidth > 0)
                growTo(traits().keptSmallWidth, traits().keptSmallHeight);
            return false;
        }
        if (modern) {
            // The plot takes the legend's room; the button, where there is one, stands below.
            const QPushButton &button = optionsButton();
            frameWidth = innerWidth();
            frameHeight =
                innerHeight() - (button.isHidden() ? 0 : twips(button.height()) + ButtonGap);
        } else {
            step([&] {
                if (!traits().fixedLegendWidth)
                    fitLegendColumn();
                const double columnWidth = twips(m_frmove->width());
                m_frmove->move(pixels(innerWidth() - columnWidth), m_frmove->y());
                const double beside = innerWidth() - columnWidth;
                frameWidth = std::round(beside < innerHeight() ? beside : innerHeight());
                frameHeight = frameWidth * 0.97;
            });
        }
    } else {
        if (innerWidth() < MinimumSide || innerHeight() < MinimumSide) {
            growTo(MinimumSide, MinimumSide);
            return false;
        }
        if (modern) {
            frameWidth = innerWidth();
            frameHeight = innerHeight();
        } else {
            frameWidth = std::round(innerWidth() >= innerHeight() ? innerHeight() : innerWidth());
            frameHeight = frameWidth * 0.97;
        }
    }
    QWidget &frplot = plotFrame();
    PictureArea &plota = drawingArea();
    step([&] { frplot.resize(pixels(frameWidth), pixels(frameHeight)); });
    step([&] {
        const double height = twips(frplot.height());
        plota.setGeometry(pixels(PlotaLeft), pixels(PlotaTop), pixels(frameWidth - 2 * PlotaLeft),
                          pixels(height - PlotaTop - PlotaLeft));
    });
    step([&] { m_replot->setGeometry(plota.geometry()); });
    return true;
}

void MapPlotControl::layoutControl()
{
    if (!placeAreas())
        return;
    PictureArea &plota = drawingArea();
    if (isPlotValid()) {
        // The cached image stretches the finished plot over a drawing area that no longer
        // shows it: resized or cleared since. One that still does stays as it is.
        if (!isCachedImageShown() && plota.Image() != m_replot->image()) {
            plota.hide();
            m_replot->show();
        }
    } else {
        redrawPlot();
    }
}

void MapPlotControl::applyFigureStyleLayout()
{
    // The plot is stale: neither the stretched image nor the drawing of the other style
    // stays on the screen until the next Plot.
    if (isCachedImageShown())
        dropCachedImage();
    clearDrawing();
    placeAreas();
    updateGeometry(); // the minimum size follows the legend column
}

} // namespace quorvel
