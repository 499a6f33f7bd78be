#include <QuorvelPlots/plot3ds.h>

#include "print/print_wafer.h"

#include "frame/map_resolution.h"
#include "frame/relief_options.h"
#include "options/frm_plot_opt_3ds.h"
#include "surface/picture_area.h"

namespace quorvel {

namespace {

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
    : SigmaMapControl(plot3dsTraits(), parent)
{
    setObjectName(QStringLiteral("Plot3DS"));
}

void Plot3DS::setXResolution(float resolution)
{
    m_xResolution = limitedResolution(resolution, data().test_diam);
    optionChanged("XResolution");
}

void Plot3DS::setYResolution(float resolution)
{
    m_yResolution = limitedResolution(resolution, data().test_diam);
    optionChanged("YResolution");
}

void Plot3DS::setGridRotation(qint16 degrees)
{
    m_gridRotation = reliefAngle(degrees, DefaultGridRotation);
    optionChanged("GridRotation");
}

void Plot3DS::setWaferRotation(qint16 degrees)
{
    m_waferRotation = reliefWaferRotation(degrees);
    optionChanged("WaferRotation");
}

void Plot3DS::setGridInclination(qint16 degrees)
{
    m_gridInclination = reliefAngle(degrees, DefaultGridInclination);
    optionChanged("GridInclination");
}

void Plot3DS::setPlotScale(qint16 scale)
{
    m_plotScale = reliefPlotScale(scale);
    optionChanged("PlotScale");
}

void Plot3DS::applyPlotDefaults()
{
    if (m_xResolution == 0.0f)
        setXResolution(DefaultReliefResolution);
    if (m_yResolution == 0.0f)
        setYResolution(DefaultReliefResolution);
    applySigmaRangeDefault();
}

void Plot3DS::drawPlot(PlotSurface &plota)
{
    fillSigmaLegend();
    mutableData().D3Plot(plota, m_xResolution, m_yResolution, m_plotScale, m_gridRotation,
                         m_waferRotation, m_gridInclination, SigmaStyle, SigmaRange(), FlagFalse, 0,
                         0, 0, 0, 0);
}

MapPlotControl::SymbolView Plot3DS::symbolView() const
{
    return {static_cast<float>(m_waferRotation), static_cast<float>(m_gridInclination)};
}

void Plot3DS::runOptionsDialog()
{
    runOptions<frmPlotOpt3ds>(
        [this](frmPlotOpt3ds &dialog) {
            const Color back = drawingArea().surface().BackColor();
            dialog.SetValues(data(), m_xResolution, m_yResolution, SigmaRange(), m_gridRotation,
                             m_waferRotation, m_gridInclination, m_plotScale, back);
        },
        [this](frmPlotOpt3ds &dialog) {
            m_xResolution = dialog.GetResx();
            m_yResolution = dialog.GetResy();
            m_gridRotation = dialog.GetAlp();
            m_waferRotation = dialog.GetPhi();
            m_gridInclination = dialog.GetThet();
            m_plotScale = dialog.GetPlotSccale();
            takeSigmaRange(dialog.GetSigRange());
            applyDialogBackColor(dialog.GetBackColor());
        });
}

std::vector<PersistedProperty> Plot3DS::persistedOptions() const
{
    std::vector<PersistedProperty> list = reliefViewEntries(traits().prefix);
    list.push_back(sigmaRangeEntry());
    list.push_back(reliefScaleEntry(traits().prefix));
    return list;
}

void Plot3DS::initOptions()
{
    setSigmaRange(DefaultSigmaRange);
    setXResolution(DefaultReliefResolution);
    setYResolution(DefaultReliefResolution);
    setGridRotation(DefaultGridRotation);
    setWaferRotation(DefaultWaferRotation);
    setGridInclination(DefaultGridInclination);
    setPlotScale(DefaultPlotScale);
}

qint16 Plot3DS::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(2500, 1750, [&](PrintWafer &printer) {
        printer.Print_3DSigmaPlot(mutableData(), left, top, width, height, m_xResolution,
                                  m_yResolution, m_plotScale, m_gridRotation, m_waferRotation,
                                  m_gridInclination, SigmaRange(), PlotCaption().toStdString());
    });
}

} // namespace quorvel
