/*
 * Draws and prints the wafer's values as a relief that can be turned and tilted, in a style chosen
 * by the plot type. Resolutions, scale and angles are held by the base control, and this class
 * adds the plot type. reliefOptions gathers them all into one record, which serves both the
 * drawing and the modern print. New data and grid changes meet in gridChanged, which flags the
 * data record. The plot type also decides whether the color legend is visible.
 */
#include <QuorvelPlots/plot3d.h>

#include "frame/event_loop_safety.h"

#include "print/print_wafer.h"
#include "render3d/relief.h"

#include "frame/legend_panel.h"
#include "options/frm_plot_opt_3d.h"
#include "surface/picture_area.h"

namespace quorvel {

namespace {

PlotFrameTraits plot3dTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("3D");
    t.negativeTestDiameterTakesWafer = true;
    t.waferDiameterDefaultsTo200 = true;
    t.waferDiameterInvalidatesPlot = true;
    t.drawingAreaMouse = DrawingAreaMouse::Raised;
    t.cachedImagePressShowsDrawing = true;
    return t;
}

} // namespace

Plot3D::Plot3D(QWidget *parent)
    : GridReliefControl(plot3dTraits(), parent)
{
    setObjectName(QStringLiteral("Plot3D"));
    placeNewly();
}

void Plot3D::loadingData()
{
    // New data counts as a change of the relief grid, as a new resolution does.
    gridChanged();
}

void Plot3D::gridChanged()
{
    // Just raises a flag in the data record and computes nothing, so several changes before the
    // next drawing cost no more than one.
    mutableData().changeResx = FlagTrue;
}

void Plot3D::setPlotType(qint16 type)
{
    m_plotType = type;
    optionChanged("PlotType");
}

void Plot3D::applyPlotDefaults()
{
    applyResolutionDefaults();
    // Type 0 counts as not chosen. A 0 passed to setPlotType therefore lasts only until the
    // defaults are next applied, when it becomes PolyEdge.
    if (m_plotType == 0)
        setPlotType(PolyEdge);
}

void Plot3D::updateLegend()
{
    // Only the colored relief has a color scale; the other styles leave the frame empty.
    const bool colored = m_plotType == PolyEdge;
    // Set for both outcomes, so that going back to PolyEdge from another style shows the panel
    // again.
    legendPanel().setVisible(colored);
    if (colored)
        IntervalColorControl::updateLegend();
}

ReliefOptions Plot3D::reliefOptions() const
{
    ReliefOptions options;
    options.resolutionX = XResolution();
    options.resolutionY = YResolution();
    options.heightScale = PlotScale();
    options.gridRotation = GridRotation();
    options.waferRotation = WaferRotation();
    options.inclination = GridInclination();
    options.plotStyle = m_plotType;
    // This control has no sigma range to offer, so the field is set to 0 explicitly.
    options.sigmaRange = 0.0f;
    // Applied last, so the figure style works on options that already hold the control's own
    // values.
    applyFigureStyle(options);
    return options;
}

void Plot3D::drawPlot(PlotSurface &plota)
{
    // drawRelief is given data() and hands its outcome back as a return value; keepReliefResult
    // then stores it in the mutable record. Without that step the outcome would be lost.
    keepReliefResult(mutableData(),
                     drawRelief(data(), plota, reliefOptions(), RenderTarget::ownArea()));
}

void Plot3D::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotOpt3d>(
        [this](frmPlotOpt3d &dialog) {
            const Color back = drawingArea().surface().BackColor();
            dialog.SetValues(data(), XResolution(), YResolution(), GridRotation(), WaferRotation(),
                             GridInclination(), PlotScale(), m_plotType, back);
        },
        [this](frmPlotOpt3d &dialog) {
            // The dialog's values are taken as they are, without the setters' checks or notices.
            grid().assign(dialog.GetResx(), dialog.GetResy(), dialog.GetPlotSccale());
            angles().assign(dialog.GetAlp(), dialog.GetPhi(), dialog.GetThet());
            m_plotType = dialog.GetPlotType();
            applyDialogBackColor(dialog.GetBackColor());
        });
}

std::vector<PersistedProperty> Plot3D::persistedOptions() const
{
    std::vector<PersistedProperty> list = viewEntries();
    // PolyEdge is also the type set by initOptions, so a store without this key gives the same
    // style as a newly initialized control.
    list.push_back(
        {QStringLiteral("StdD3PlotType"), "PlotType", QVariant::fromValue(qint32{PolyEdge})});
    list.push_back(ReliefGrid::scaleEntry(traits().prefix));
    return list;
}

void Plot3D::initOptions()
{
    initResolutions();
    initAngles();
    setPlotType(PolyEdge);
    setPlotScale(ReliefGrid::DefaultPlotScale);
}

qint16 Plot3D::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(2500, 1750, [&](PrintWafer &printer) {
        if (figureStyle() == FigureStyle::Modern) {
            // Takes the options used on screen, so a change in reliefOptions reaches this print by
            // itself. The classic call below lists its values one by one and has to be extended by
            // hand.
            printer.PrintModernRelief(mutableData(), left, top, width, height, reliefOptions(),
                                      PlotCaption().toStdString());
            return;
        }
        printer.Print_3DPlot(mutableData(), left, top, width, height, m_plotType, XResolution(),
                             YResolution(), PlotScale(), GridRotation(), WaferRotation(),
                             GridInclination(), PlotCaption().toStdString());
    });
}

qint16 Plot3D::PrintLegend(float left, float top)
{
    return printIntervalLegend(left, top);
}

} // namespace quorvel
