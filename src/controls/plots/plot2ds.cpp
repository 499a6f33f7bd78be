/*
 * Draws and prints a map in the sigma style, shaped by a raster resolution, a sigma range and a
 * choice to mark the sites. Values come in through the setters, which announce the change, or
 * through the options dialog, whose resolution and site choice are stored without a notice. Both
 * routes end in the same state, which drawPlot and PrintPlot read at the time of the call. The
 * background color passes through the dialog as well, but is read from the drawing surface.
 */
#include <QuorvelPlots/plot2ds.h>

#include "frame/event_loop_safety.h"

#include "print/print_wafer.h"

#include "frame/legend_panel.h"
#include "frame/map_resolution.h"
#include "options/frm_plot_opt_2ds.h"
#include "render2d/map_drawing.h"
#include "surface/picture_area.h"

namespace quorvel {

namespace {

PlotFrameTraits plot2dsTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("2DS");
    t.waferDiameterDefaultsTo200 = true;
    t.clearKeepsPlotValid = true;
    t.drawingAreaMouse = DrawingAreaMouse::Taken;
    t.plotDrawsAtOnce = true;
    t.fixedLegendWidth = true;
    return t;
}

} // namespace

Plot2DS::Plot2DS(QWidget *parent)
    : SigmaMapControl(plot2dsTraits(), parent)
{
    setObjectName(QStringLiteral("Plot2DS"));
    placeNewly();
}

void Plot2DS::setResolution(float resolution)
{
    // The limit uses the test diameter at the time of the call, so the same request can be stored
    // as a different value once other data is loaded.
    m_resolution = limitedResolution(resolution, data().test_diam);
    optionChanged("Resolution");
}

void Plot2DS::setShowSites(qint16 show)
{
    // Any nonzero value, -1 as well as 1, is stored as ShowSite, so the field holds one of two
    // values after this call.
    m_showSites = show != 0 ? ShowSite : HideSite;
    optionChanged("ShowSites");
}

void Plot2DS::takeDialogOptions(float resolution, float sigmaRange, qint16 showSites)
{
    m_resolution = resolution;
    takeSigmaRange(sigmaRange);
    m_showSites = showSites;
}

void Plot2DS::applyPlotDefaults()
{
    // Zero stands for "not set". The default goes through the setter, so the 5 is still subject to
    // the limit for the test diameter.
    if (m_resolution == 0.0f)
        setResolution(5.0f);
    applySigmaRangeDefault();
}

void Plot2DS::checkBeforeDrawing()
{
    // Looks at the stored value itself, because takeDialogOptions sets it without passing through
    // limitedResolution.
    checkMapResolution(m_resolution);
}

void Plot2DS::drawPlot(PlotSurface &plota)
{
    // Refilled with each drawing, so that the legend matches the sigma range the map is about to
    // use.
    fillSigmaLegend();
    MapOptions options{.resolution = m_resolution,
                       .plotStyle = MapSigmaStyle,
                       .sigmaRange = SigmaRange(),
                       .markSites = m_showSites};
    applyFigureStyle(options);
    drawMap(mutableData(), plota, options, RenderTarget::ownArea());
}

void Plot2DS::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotOpt2ds>(
        [this](frmPlotOpt2ds &dialog) {
            const Color back = drawingArea().surface().BackColor();
            dialog.SetValues(data(), m_resolution, SigmaRange(), m_showSites, back);
        },
        [this](frmPlotOpt2ds &dialog) {
            takeDialogOptions(dialog.GetXRes(), dialog.GetSigRange(), dialog.GetMarkeSites());
            applyDialogBackColor(dialog.GetBackColor());
        });
}

std::vector<PersistedProperty> Plot2DS::persistedOptions() const
{
    // The 5 and HideSite repeat what initOptions sets, so a missing key reads the same as a
    // freshly initialized control. Change both places together.
    return {
        {QStringLiteral("StdResx2DS"), "Resolution", QVariant::fromValue(5.0f)},
        {QStringLiteral("StdMark2DS"), "ShowSites", QVariant::fromValue(qint32{HideSite})},
        sigmaRangeEntry(),
    };
}

void Plot2DS::initOptions()
{
    setResolution(5.0f);
    setSigmaRange(DefaultSigmaRange);
    setShowSites(HideSite);
}

float Plot2DS::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(750, 750, [&](PrintWafer &printer) {
        if (figureStyle() == FigureStyle::Modern) {
            // The same four fields as in drawPlot; an option added to one has to be added to the
            // other, or paper and screen will differ.
            MapOptions options{.resolution = m_resolution,
                               .plotStyle = MapSigmaStyle,
                               .sigmaRange = SigmaRange(),
                               .markSites = m_showSites};
            applyFigureStyle(options);
            printer.PrintModernMap(mutableData(), left, top, width, height, options,
                                   PlotCaption().toStdString());
            return;
        }
        printer.Print_2DSigmaPlot(mutableData(), left, top, width, height, m_resolution,
                                  SigmaRange(), PlotCaption().toStdString(), m_showSites);
    });
}

std::optional<MapPlotControl::MapPlacement> Plot2DS::mapPlacement(QSizeF picture) const
{
    return centredPlacement(picture, rasterSpan(picture, m_resolution));
}

} // namespace quorvel
