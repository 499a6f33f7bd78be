/*
 * Writes a wafer's values onto the plot surface and prints them through a PrintWafer. The
 * constructor passes the traits to IntervalColorControl, and drawPlot and PrintPlot then work from
 * the same data record. Where ValuePlotOptions are used, they are built afresh and completed by
 * applyFigureStyle, so no drawing option is carried over from one call to the next.
 */
#include <QuorvelPlots/plot2dn.h>

#include "print/print_wafer.h"
#include "render2d/value_drawing.h"

#include "surface/picture_area.h"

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
    placeNewly();
}

void Plot2DN::drawPlot(PlotSurface &plota)
{
    ValuePlotOptions options;
    applyFigureStyle(options);
    drawValuePlot(mutableData(), plota, options, RenderTarget::ownArea());
    // Later drawings write the values in the control's (form) font face at 8 points.
    SurfaceFont font = plota.Font();
    // The font is a copy, so the new size reaches the surface only through setFont; its other
    // attributes go back unchanged.
    font.size = ValueFontSize;
    plota.setFont(font);
}

void Plot2DN::applyBackColor(Color color)
{
    // The base takes the color first, so a redraw that follows the invalidation finds the new one.
    IntervalColorControl::applyBackColor(color);
    invalidatePlot();
}

qint16 Plot2DN::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(750, 750, [&](PrintWafer &printer) {
        if (figureStyle() == FigureStyle::Modern) {
            ValuePlotOptions options;
            applyFigureStyle(options);
            printer.PrintModernValues(mutableData(), left, top, width, height, options,
                                      PlotCaption().toStdString());
            // Without this return the classic plot would be printed over the modern one.
            return;
        }
        printer.Print_2DNPlot(mutableData(), left, top, width, height, PlotCaption().toStdString());
    });
}

float Plot2DN::PrintLegend(float left, float top)
{
    return printIntervalLegend(left, top);
}

std::optional<MapPlotControl::MapPlacement> Plot2DN::mapPlacement(QSizeF picture) const
{
    return centredPlacement(picture, TestDiameter()); // the value plot fits the test disc
}

} // namespace quorvel
