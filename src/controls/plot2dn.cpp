#include "controls/plot2dn.h"

#include "draw/qt/picture_area.h"

#include <QPushButton>

namespace quorvel {

namespace {

constexpr float ValueFontSize = 8.0f;

PlotFrameTraits plot2dnTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("2DN");
    t.waferDiameterInvalidatesPlot = true;
    t.skipsUnchangedLimits = true;
    t.legendFrameTakesMouse = true;
    t.surfaceClickRaisesClick = false;
    return t;
}

} // namespace

Plot2DN::Plot2DN(QWidget *parent)
    : IntervalColorControl(plot2dnTraits(), parent)
{
    setObjectName(QStringLiteral("Plot2DN"));
    // No options: the button is never shown, so the focus stays on the control.
    optionsButton().hide();
}

void Plot2DN::drawPlot(PlotSurface &plota)
{
    mutableData().D2Number(plota, 0, 0, 0, 0, 0);
    // Later drawings write the values in the control's (form) font face at 8 points.
    SurfaceFont font = plota.Font();
    font.size = ValueFontSize;
    plota.setFont(font);
}

void Plot2DN::applyBackColor(Color color)
{
    IntervalColorControl::applyBackColor(color);
    invalidatePlot();
}

} // namespace quorvel
