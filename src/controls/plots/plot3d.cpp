#include <QuorvelPlots/plot3d.h>

#include "print/print_wafer.h"

#include "frame/legend_panel.h"
#include "frame/map_resolution.h"
#include "frame/relief_options.h"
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
    : IntervalColorControl(plot3dTraits(), parent)
{
    setObjectName(QStringLiteral("Plot3D"));
}

void Plot3D::loadingData()
{
    // New data counts as a change of the relief grid, as a new resolution does.
    mutableData().changeResx = FlagTrue;
}

void Plot3D::setXResolution(float resolution)
{
    m_xResolution = limitedResolution(resolution, data().test_diam);
    mutableData().changeResx = FlagTrue;
    optionChanged("XResolution");
}

void Plot3D::setYResolution(float resolution)
{
    m_yResolution = limitedResolution(resolution, data().test_diam);
    mutableData().changeResx = FlagTrue;
    optionChanged("YResolution");
}

void Plot3D::setGridRotation(qint16 degrees)
{
    m_gridRotation = reliefAngle(degrees, DefaultGridRotation);
    optionChanged("GridRotation");
}

void Plot3D::setWaferRotation(qint16 degrees)
{
    m_waferRotation = reliefWaferRotation(degrees);
    optionChanged("WaferRotation");
}

void Plot3D::setGridInclination(qint16 degrees)
{
    m_gridInclination = reliefAngle(degrees, DefaultGridInclination);
    optionChanged("GridInclination");
}

void Plot3D::setPlotScale(qint16 scale)
{
    m_plotScale = reliefPlotScale(scale);
    optionChanged("PlotScale");
}

void Plot3D::setPlotType(qint16 type)
{
    m_plotType = type;
    optionChanged("PlotType");
}

void Plot3D::applyPlotDefaults()
{
    if (m_xResolution == 0.0f)
        setXResolution(DefaultReliefResolution);
    if (m_yResolution == 0.0f)
        setYResolution(DefaultReliefResolution);
    if (m_plotType == 0)
        setPlotType(PolyEdge);
}

void Plot3D::updateLegend()
{
    // Only the colored relief has a color scale; the other styles leave the frame empty.
    const bool colored = m_plotType == PolyEdge;
    legendPanel().setVisible(colored);
    if (colored)
        IntervalColorControl::updateLegend();
}

void Plot3D::drawPlot(PlotSurface &plota)
{
    mutableData().D3Plot(plota, m_xResolution, m_yResolution, m_plotScale, m_gridRotation,
                         m_waferRotation, m_gridInclination, m_plotType, 0, FlagFalse, 0, 0, 0, 0,
                         0);
}

MapPlotControl::SymbolView Plot3D::symbolView() const
{
    return {static_cast<float>(m_waferRotation), static_cast<float>(m_gridInclination)};
}

void Plot3D::runOptionsDialog()
{
    runOptions<frmPlotOpt3d>(
        [this](frmPlotOpt3d &dialog) {
            const Color back = drawingArea().surface().BackColor();
            dialog.SetValues(data(), m_xResolution, m_yResolution, m_gridRotation, m_waferRotation,
                             m_gridInclination, m_plotScale, m_plotType, back);
        },
        [this](frmPlotOpt3d &dialog) {
            // The dialog's values are taken as they are, without the setters' checks or notices.
            m_xResolution = dialog.GetResx();
            m_yResolution = dialog.GetResy();
            m_gridRotation = dialog.GetAlp();
            m_waferRotation = dialog.GetPhi();
            m_gridInclination = dialog.GetThet();
            m_plotType = dialog.GetPlotType();
            m_plotScale = dialog.GetPlotSccale();
            applyDialogBackColor(dialog.GetBackColor());
        });
}

std::vector<PersistedProperty> Plot3D::persistedOptions() const
{
    std::vector<PersistedProperty> list = reliefViewEntries(traits().prefix);
    list.push_back(
        {QStringLiteral("StdD3PlotType"), "PlotType", QVariant::fromValue(qint32{PolyEdge})});
    list.push_back(reliefScaleEntry(traits().prefix));
    return list;
}

void Plot3D::initOptions()
{
    setXResolution(DefaultReliefResolution);
    setYResolution(DefaultReliefResolution);
    setGridRotation(DefaultGridRotation);
    setWaferRotation(DefaultWaferRotation);
    setGridInclination(DefaultGridInclination);
    setPlotType(PolyEdge);
    setPlotScale(DefaultPlotScale);
}

qint16 Plot3D::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(2500, 1750, [&](PrintWafer &printer) {
        printer.Print_3DPlot(mutableData(), left, top, width, height, m_plotType, m_xResolution,
                             m_yResolution, m_plotScale, m_gridRotation, m_waferRotation,
                             m_gridInclination, PlotCaption().toStdString());
    });
}

qint16 Plot3D::PrintLegend(float left, float top)
{
    return printIntervalLegend(left, top);
}

} // namespace quorvel
