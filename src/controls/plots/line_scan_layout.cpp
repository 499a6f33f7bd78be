#include "forms/caption_group_box.h"
#include "forms/line_overlay.h"
#include "forms/twips.h"
#include "frame/modern_style.h"
#include "frame/mouse_relay.h"
#include "model/steps.h"
#include "plots/up_down.h"
#include "render1d/profile.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/painter_surface.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <cmath>

namespace quorvel {

namespace {

// The design of the control in 1/1440 inch.
constexpr double ControlWidth = 7545, ControlHeight = 6120;
constexpr double PlotaLeft = 1000, PlotaTop = 480;
constexpr double ValueLabelLeft = 120;
constexpr double TopLabelCentre = 420; // the top value label's centre, at design
constexpr double MinimumWidth = 4000;
constexpr double MinimumHeight = 2850, MinimumHeightWithoutLegend = 1770;
constexpr double SymbolAreaHeight = 1400; // below the plot, for the symbol and the button
constexpr double PlotaBelowFrame = 1025;  // the plot frame's height beyond the drawing area
constexpr double CrossSide = 90;
constexpr double ModernMargin = 120, ModernTop = 240; // the modern drawing area in the frame
constexpr Color ProfileColor = 0x000080;              // classic palette color 4
constexpr std::int16_t ProfileSegments = 88;

QLabel *addPlotLabel(QWidget &parent, const QString &text)
{
    auto *label = new QLabel(text, &parent);
    label->setFont(qtFont(SurfaceFont{}));
    label->adjustSize();
    return label;
}

void centreVertically(QLabel &label, double centreTwips)
{
    const int half = label.height() / 2;
    label.move(label.x(), twipsToPixels(centreTwips, *label.parentWidget()) - half);
}

} // namespace

void LineScan::createChildren()
{
    auto *plot = new CaptionGroupBox(QString(), this);
    placeTwips(*plot, 15, -15, 7455, 4575);
    auto *plota = new PictureArea(plot);
    placeTwips(*plota, PlotaLeft, PlotaTop, 6210, 3750);
    m_plotTop = plota->y();
    plota->surface().setScaleMode(ScaleMode::Twips);
    plota->surface().setForeColor(Black);
    plota->surface().setBackColor(systemColor(5)); // window
    m_plus = addPlotLabel(*plot, QStringLiteral("+"));
    m_plus->move(pixels(945), pixels(240));
    for (std::size_t k = 0; k < m_lblY.size(); ++k) {
        m_lblY[k] = addPlotLabel(*plot, QString());
        m_lblY[k]->move(pixels(ValueLabelLeft), 0);
        m_lblX[k] = addPlotLabel(*plot, QString());
        m_lblX[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    centreVertically(*m_lblY[4], TopLabelCentre);

    m_angleSymbol = createSymbol(tr("Angle"), 1800, 4680, 2970, 1335, 120, 690);
    m_angleValue = new QLineEdit(QStringLiteral("0"), m_angleSymbol.frame);
    m_angleValue->setObjectName(QStringLiteral("AngleValue"));
    placeTwips(*m_angleValue, 1680, 480, 750, 600);
    m_angleValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_angleValue->setMaxLength(3);
    QFont entryFont = qtFont(SurfaceFont{});
    entryFont.setPointSizeF(18);
    m_angleValue->setFont(entryFont);
    m_upDown = new UpDown(0, 359, 10, m_angleSymbol.frame);
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    placeTwips(*m_upDown, 2430, 480, 240, 600);
    m_degree = addPlotLabel(*m_angleSymbol.frame, QStringLiteral("°"));
    m_degree->setFont(entryFont);
    m_degree->adjustSize();
    m_degree->move(pixels(2700), pixels(480));
    m_lineSymbol = createSymbol(tr("Line"), 2400, 4680, 1710, 1335, 285, 690);
    m_lineSymbol.frame->hide();

    auto *button = new QPushButton(tr("Plot-Options"), this);
    placeTwips(*button, 5880, 5640, 1575, 375);
    button->setDefault(true);

    setFrameAreas(*plot, *plota, *button);
    for (QLabel *label : m_lblY)
        mouseRelay().raiseEventsOver(*label);
    for (QLabel *label : m_lblX)
        mouseRelay().raiseEventsOver(*label);
    m_angleValue->installEventFilter(this);
    connect(m_angleValue, &QLineEdit::textChanged, this, &LineScan::angleTyped);
    connect(m_upDown, &UpDown::valueStepped, this,
            [this](int value) { m_angleValue->setText(QString::number(value)); });

    applyBackColor(BackColor());
    resize(pixels(ControlWidth), pixels(ControlHeight));
}

LineScan::Symbol LineScan::createSymbol(const QString &caption, double left, double top,
                                        double width, double height, double holderLeft,
                                        double symbolSide)
{
    // The symbol sits in a picture with room around it for the start cross, which lies just
    // outside the wafer outline.
    const double margin = 210;
    Symbol s;
    s.frame = new CaptionGroupBox(caption, this);
    placeTwips(*s.frame, left, top, width, height);
    s.holder = new QWidget(s.frame);
    placeTwips(*s.holder, holderLeft, 225, symbolSide + 2 * margin, symbolSide + 2 * margin);
    s.picture = new PictureArea(s.holder);
    placeTwips(*s.picture, margin, margin, symbolSide, symbolSide);
    s.picture->surface().setFillColor(White);
    s.picture->surface().setFillStyle(FillSolid);
    s.line = new LineOverlay(s.picture);
    s.line->coverParent();
    s.line->setColor(0x00C000);
    s.cross = addStartCross(*s.holder, CrossSide);
    // The symbol takes no mouse input.
    s.holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    return s;
}

void LineScan::applyBackColor(Color color)
{
    PlotControl::applyBackColor(color);
    const QColor resolved = resolveColor(color, palette());
    for (const Symbol *s : {&m_angleSymbol, &m_lineSymbol}) {
        for (QWidget *area :
             {static_cast<QWidget *>(s->frame), s->holder, static_cast<QWidget *>(s->cross)})
            setBackground(*area, resolved);
        s->picture->surface().setBackColor(color);
    }
    drawSymbol();
    // A vertical line scanned downwards on the line-mode symbol until a section is drawn.
    try {
        placeIndicator(m_lineSymbol, {vbline, 0, 0, 0, 0, 0, 0, 0});
    } catch (const QuorvelError &) {
        // Without a test circle there is no section to show.
    }
}

QSizeF LineScan::designSize() const
{
    return {ControlWidth, ControlHeight};
}

QSizeF LineScan::minimumLayoutSize() const
{
    // The five value labels stand a quarter of the drawing area apart, so do the position
    // labels below it: large enough that neither run into each other, with a pixel to spare
    // for rounding their places. A position label holds two lines like "Y=-000.00".
    const double labelHeight = twips(m_plus->sizeHint().height() + 1); // one line, same font
    const double labelsApart = 4 * labelHeight + PlotaBelowFrame;
    const double positionLabel =
        twips(m_lblX[0]->fontMetrics().horizontalAdvance(QStringLiteral("Y=-000.00")) + 1);
    const double valueLabelsRight = ValueLabelLeft + twips(m_lblY[4]->width());
    const double positionsApart = valueLabelsRight + 250 + 6 * positionLabel;
    const double width = std::max(MinimumWidth, positionsApart);
    if (!isLegendShown())
        return {width, std::max(MinimumHeightWithoutLegend, labelsApart)};
    // The symbol frame stands at the centre less 1500, the button at the right edge: wide
    // enough that the two stay apart.
    const QWidget &frame = symbolFrame(m_plotType == vbAngle ? 0 : 1);
    const double symbolApart = 2 * (twips(optionsButton().width()) + twips(frame.width()) - 1500);
    return {std::max(width, symbolApart), std::max(MinimumHeight, labelsApart + SymbolAreaHeight)};
}

void LineScan::layoutControl()
{
    // An error in a step leaves that step undone; the next step runs.
    StepRunner step([] {});
    const double minimumHeight = isLegendShown() ? MinimumHeight : MinimumHeightWithoutLegend;
    if (growTo(MinimumWidth, minimumHeight))
        return; // the resize laid the control out already
    if (innerWidth() < MinimumWidth - 0.5 || innerHeight() < minimumHeight - 0.5)
        return; // kept smaller by its host
    QWidget &plot = plotFrame();
    PictureArea &plota = drawingArea();
    step([&] {
        const double height = isLegendShown() ? innerHeight() - SymbolAreaHeight : innerHeight();
        plot.setGeometry(0, 0, width(), pixels(height));
    });
    const bool modern = figureStyle() == FigureStyle::Modern;
    if (modern) {
        // The modern line scan draws its axes itself: the drawing area fills the frame.
        step([&] {
            const double plotWidth = twips(plot.width());
            const double plotHeight = twips(plot.height());
            plota.setGeometry(pixels(ModernMargin), pixels(ModernTop),
                              pixels(plotWidth - 2 * ModernMargin),
                              pixels(plotHeight - ModernTop - ModernMargin));
        });
    }
    step([&] {
        if (modern)
            return;
        QLabel &top = *m_lblY[4];
        const int topWidthBefore = top.width();
        top.setText(QString::fromStdString(FormatLbl(data().maximal)));
        top.adjustSize();
        if (top.width() != topWidthBefore)
            updateGeometry(); // the minimum width follows the top label
        const double labelsRight = twips(top.x() + top.width());
        const double plotWidth = twips(plot.width());
        plota.setGeometry(pixels(labelsRight + 50), m_plotTop,
                          pixels(plotWidth - (labelsRight + 250)),
                          pixels(twips(plot.height()) - PlotaBelowFrame));
    });
    if (isLegendShown()) {
        step([&] {
            const double frameHeight = twips(m_angleSymbol.frame->height());
            const QPoint place(pixels(innerWidth() / 2 - 1500),
                               pixels(innerHeight() - frameHeight));
            m_angleSymbol.frame->move(place);
            m_lineSymbol.frame->move(place);
            QPushButton &button = optionsButton();
            button.move(width() - button.width(),
                        m_angleSymbol.frame->geometry().bottom() + 1 - button.height());
        });
    }
    step([&] { m_plus->move(plota.x(), m_plus->y()); });
    step([&] { placeLabels(); });
    step([&] { drawGrid(); });
    if (isPlotRequested())
        step([&] { drawProfile(); });
}

void LineScan::placeLabels()
{
    const PictureArea &plota = drawingArea();
    const double left = twips(plota.x());
    const double w = twips(plota.width());
    const double h = twips(plota.height());
    for (std::size_t k = 0; k < m_lblX.size(); ++k) {
        QLabel &label = *m_lblX[k];
        label.adjustSize();
        const int top = pixels(h + 550);
        if (k < 4)
            label.move(pixels(left + static_cast<double>(k) * w / 4) - label.width() / 2, top);
        else
            label.move(plota.geometry().right() + 1 - label.width(), top);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        m_lblY[k]->adjustSize();
        centreVertically(*m_lblY[k], h + 420 - static_cast<double>(k) * h / 4);
    }
}

void LineScan::applyFigureStyleLayout()
{
    const bool classic = figureStyle() == FigureStyle::Classic;
    m_plus->setVisible(classic);
    for (QLabel *label : m_lblY)
        label->setVisible(classic);
    for (QLabel *label : m_lblX)
        label->setVisible(classic);
    layoutControl();
}

void LineScan::drawGrid()
{
    PictureArea &plota = drawingArea();
    plota.setPicture({});
    PlotSurface &surface = plota.surface();
    surface.Cls();
    if (figureStyle() == FigureStyle::Modern)
        return; // the modern line scan draws its own grid at its ticks
    data().D1Plot_AdjustLines(surface, 0, 0, surface.ScaleWidth(), surface.ScaleHeight());
    plota.setPicture(plota.Image()); // the grid stays when the profile is cleared
}

ProfileOptions LineScan::profileOptions() const
{
    const Section s = section(m_plotType);
    const bool angleMode = m_plotType == vbAngle;
    ProfileOptions options;
    options.segments = ProfileSegments;
    options.section = {.angleMode = angleMode,
                       .angle = s.phi,
                       .x1 = angleMode ? s.x3 : s.x1,
                       .y1 = angleMode ? s.y3 : s.y1,
                       .x2 = s.x2,
                       .y2 = s.y2};
    options.color = ProfileColor;
    return options;
}

void LineScan::drawProfile()
{
    PlotSurface &surface = drawingArea().surface();
    if (figureStyle() != FigureStyle::Modern) {
        quorvel::drawProfile(mutableData(), surface, profileOptions(), RenderTarget::ownArea());
        return;
    }
    ProfileOptions options = profileOptions();
    options.style = FigureStyle::Modern;
    options.modern = modernProfileOptions(modernStyle());
    // The modern figure lays itself out in pixels; the area's drawings are in 1/1440 inch.
    surface.setScaleMode(ScaleMode::Pixels);
    const auto twipsAgain = qScopeGuard([&] { surface.setScaleMode(ScaleMode::Twips); });
    quorvel::drawProfile(mutableData(), surface, options, RenderTarget::ownArea());
}

} // namespace quorvel
