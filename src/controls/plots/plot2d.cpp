/*
 * Shows the wafer values as a colored map, with the measuring sites marked on request. The
 * properties, the options dialog and the stored settings all feed m_resolution and m_showSites,
 * from which drawPlot builds the map options for the screen and PrintPlot those for paper. Color
 * intervals and their legend come from the base class.
 */
#include <QuorvelPlots/plot2d.h>

#include "frame/event_loop_safety.h"

#include "print/print_wafer.h"

#include "frame/map_resolution.h"
#include "options/frm_plot_opt_2d.h"
#include "render2d/map_drawing.h"
#include "surface/picture_area.h"

namespace quorvel {

namespace {

PlotFrameTraits plot2dTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("2D");
    t.negativeTestDiameterTakesWafer = true;
    t.waferDiameterDefaultsTo200 = true;
    t.skipsUnchangedLimits = true;
    return t;
}

} // namespace

Plot2D::Plot2D(QWidget *parent)
    : IntervalColorControl(plot2dTraits(), parent)
{
    setObjectName(QStringLiteral("Plot2D"));
    placeNewly();
}

void Plot2D::setResolution(float resolution)
{
    // The limit depends on the test diameter at the moment of setting, so set the diameter first.
    m_resolution = limitedResolution(resolution, data().test_diam);
    optionChanged("Resolution");
}

void Plot2D::setShowSites(qint16 show)
{
    m_showSites = show != 0 ? ShowSite : HideSite;
    optionChanged("ShowSites");
}

void Plot2D::applyPlotDefaults()
{
    // Zero stands for no resolution chosen. The same 5.0 appears in persistedOptions and
    // initOptions, and the three must agree.
    if (m_resolution == 0.0f)
        m_resolution = 5.0f;
}

void Plot2D::checkBeforeDrawing()
{
    checkMapResolution(m_resolution);
}

void Plot2D::drawPlot(PlotSurface &plota)
{
    MapOptions options{
        .resolution = m_resolution, .plotStyle = MapColoredStyle, .markSites = m_showSites};
    applyFigureStyle(options);
    drawMap(mutableData(), plota, options, RenderTarget::ownArea());
}

void Plot2D::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotOpt2d>(
        [this](frmPlotOpt2d &dialog) {
            const Color back = drawingArea().surface().BackColor();
            dialog.SetValues(data(), m_resolution, m_showSites, back);
        },
        [this](frmPlotOpt2d &dialog) {
            // The fields are written directly, so neither limitedResolution nor optionChanged runs
            // for them; checkBeforeDrawing examines the resolution later.
            m_resolution = dialog.GetXRes();
            m_showSites = dialog.GetMarkeSites();
            applyDialogBackColor(dialog.GetBackColor());
        });
}

std::vector<PersistedProperty> Plot2D::persistedOptions() const
{
    return {
        {QStringLiteral("StdResx2D"), "Resolution", QVariant::fromValue(5.0f)},
        {QStringLiteral("StdMark2D"), "ShowSites", QVariant::fromValue(qint32{HideSite})},
    };
}

void Plot2D::initOptions()
{
    setResolution(5.0f);
    setShowSites(HideSite);
}

qint16 Plot2D::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(750, 750, [&](PrintWafer &printer) {
        // The modern figure is printed from map options, the classic one from separate arguments.
        if (figureStyle() == FigureStyle::Modern) {
            MapOptions options{.resolution = m_resolution, .markSites = m_showSites};
            applyFigureStyle(options);
            printer.PrintModernMap(mutableData(), left, top, width, height, options,
                                   PlotCaption().toStdString());
            return;
        }
        printer.Print_2DPlot(mutableData(), left, top, width, height, m_resolution,
                             PlotCaption().toStdString(), m_showSites);
    });
}

float Plot2D::PrintLegend(float left, float top)
{
    return printIntervalLegend(left, top);
}

std::optional<MapPlotControl::MapPlacement> Plot2D::mapPlacement(QSizeF picture) const
{
    // The span depends on the resolution, so this must use the same m_resolution as drawPlot, or
    // the placement would not match the drawn map.
    return centredPlacement(picture, rasterSpan(picture, m_resolution));
}

} // namespace quorvel
