/*
 * Draws and prints a relief in the sigma style, combining the grid and view angles of
 * GridReliefControl with a sigma range. Unlike Plot3D it has no choice of plot type: reliefOptions
 * puts in one fixed style. drawPlot fills the sigma legend, draws with those options and keeps the
 * outcome in the data record. The modern print uses the same options, so it follows the screen
 * settings.
 */
#include <QuorvelPlots/plot3ds.h>

#include "frame/event_loop_safety.h"

#include "print/print_wafer.h"
#include "render3d/relief.h"

#include "options/frm_plot_opt_3ds.h"
#include "surface/picture_area.h"

namespace quorvel {

namespace {

// The one style this control hands to the relief drawing; no setter, dialog value or stored
// property changes it.
constexpr std::int16_t SigmaStyle = 4;

PlotFrameTraits plot3dsTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("3DS");
    t.negativeTestDiameterTakesWafer = true;
    t.waferDiameterDefaultsTo200 = true;
    t.clearKeepsPlotValid = true;
    t.drawingAreaMouse = DrawingAreaMouse::Raised;
    t.plotDrawsAtOnce = true;
    t.fixedLegendWidth = true;
    return t;
}

} // namespace

Plot3DS::Plot3DS(QWidget *parent)
    : GridReliefControl(plot3dsTraits(), parent)
{
    setObjectName(QStringLiteral("Plot3DS"));
    placeNewly();
}

void Plot3DS::applyPlotDefaults()
{
    // The resolutions and the sigma range have separate defaults, and both are needed before
    // reliefOptions reads them.
    applyResolutionDefaults();
    applySigmaRangeDefault();
}

void Plot3DS::drawPlot(PlotSurface &plota)
{
    // Done on each drawing, so the legend follows the sigma range in force at that moment,
    // whichever way it was changed.
    fillSigmaLegend();
    keepReliefResult(mutableData(),
                     drawRelief(data(), plota, reliefOptions(), RenderTarget::ownArea()));
}

ReliefOptions Plot3DS::reliefOptions() const
{
    ReliefOptions options;
    options.resolutionX = XResolution();
    options.resolutionY = YResolution();
    options.heightScale = PlotScale();
    options.gridRotation = GridRotation();
    options.waferRotation = WaferRotation();
    options.inclination = GridInclination();
    options.plotStyle = SigmaStyle;
    // The same range that the classic print passes on its own; both read it at the time of the
    // call.
    options.sigmaRange = SigmaRange();
    applyFigureStyle(options);
    return options;
}

void Plot3DS::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotOpt3ds>(
        [this](frmPlotOpt3ds &dialog) {
            const Color back = drawingArea().surface().BackColor();
            dialog.SetValues(data(), XResolution(), YResolution(), SigmaRange(), GridRotation(),
                             WaferRotation(), GridInclination(), PlotScale(), back);
        },
        [this](frmPlotOpt3ds &dialog) {
            // The order is x resolution, y resolution, scale. All three are plain numbers, so a
            // swapped pair would compile unnoticed; the same goes for the three angles on the next
            // line.
            grid().assign(dialog.GetResx(), dialog.GetResy(), dialog.GetPlotSccale());
            angles().assign(dialog.GetAlp(), dialog.GetPhi(), dialog.GetThet());
            takeSigmaRange(dialog.GetSigRange());
            applyDialogBackColor(dialog.GetBackColor());
        });
}

std::vector<PersistedProperty> Plot3DS::persistedOptions() const
{
    std::vector<PersistedProperty> list = viewEntries();
    list.push_back(sigmaRangeEntry());
    // The scale key is built from this control's prefix, 3DS, which keeps it apart from the key
    // Plot3D builds from 3D.
    list.push_back(ReliefGrid::scaleEntry(traits().prefix));
    return list;
}

void Plot3DS::initOptions()
{
    // Sets the same groups of values that persistedOptions lists: sigma range, resolutions, angles
    // and scale. A new option belongs in both.
    setSigmaRange(DefaultSigmaRange);
    initResolutions();
    initAngles();
    setPlotScale(ReliefGrid::DefaultPlotScale);
}

qint16 Plot3DS::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(2500, 1750, [&](PrintWafer &printer) {
        if (figureStyle() == FigureStyle::Modern) {
            printer.PrintModernRelief(mutableData(), left, top, width, height, reliefOptions(),
                                      PlotCaption().toStdString());
            // Ends the lambda here, so one page does not receive both the modern and the classic
            // relief.
            return;
        }
        printer.Print_3DSigmaPlot(mutableData(), left, top, width, height, XResolution(),
                                  YResolution(), PlotScale(), GridRotation(), WaferRotation(),
                                  GridInclination(), SigmaRange(), PlotCaption().toStdString());
    });
}

} // namespace quorvel
