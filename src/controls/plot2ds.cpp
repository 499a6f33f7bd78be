/*
 * Draws the wafer data as a three-color map around the mean, with a legend that is computed
 * together with the map. The colors are ColS1 to ColS3 in the wafer data held by PlotControl;
 * resolution, site display and sigma range are members here. Property setters check their value,
 * invalidate the plot and report the change, while the options dialog hands its values over
 * unchecked and then redraws. drawPlot brings both sets of values together.
 */
#include "controls/plot2ds.h"

#include "controls/legend_panel.h"
#include "controls/map_resolution.h"
#include "dialogs/frm_plot_opt_2ds.h"
#include "draw/qt/picture_area.h"

namespace quorvel {

namespace {

constexpr std::int16_t SigmaStyle = 4;
// Used by the setter, the drawing defaults, the persisted default and initOptions. The initializer
// of m_sigmaRange repeats the number, so change both together.
constexpr float DefaultSigmaRange = 0.5f;

PlotFrameTraits plot2dsTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("2DS");
    t.waferDiameterDefaultsTo200 = true;
    t.clearKeepsPlotValid = true;
    t.drawingAreaTakesMouse = true;
    t.plotDrawsAtOnce = true;
    t.fixedLegendWidth = true;
    return t;
}

} // namespace

Plot2DS::Plot2DS(QWidget *parent)
    : PlotControl(plot2dsTraits(), parent)
{
    setObjectName(QStringLiteral("Plot2DS"));
    legendPanel().setSigmaSigns(true);
}

void Plot2DS::setResolution(float resolution)
{
    m_resolution = limitedResolution(resolution, data().test_diam);
    invalidatePlot();
    markChanged("Resolution");
}

void Plot2DS::setShowSites(qint16 show)
{
    m_showSites = show != 0 ? ShowSite : HideSite;
    invalidatePlot();
    markChanged("ShowSites");
}

void Plot2DS::setSigmaRange(float range)
{
    // The test is written so that NaN, which fails every comparison, also falls back to the
    // default. There is no upper limit.
    m_sigmaRange = range > 0.0f ? range : DefaultSigmaRange;
    invalidatePlot();
    markChanged("SigmaRange");
}

quint32 Plot2DS::IntervalColor0() const
{
    return colorFromSingle(data().ColS1);
}

quint32 Plot2DS::IntervalColor1() const
{
    return colorFromSingle(data().ColS2);
}

quint32 Plot2DS::IntervalColor2() const
{
    return colorFromSingle(data().ColS3);
}

void Plot2DS::setIntervalColor0(quint32 color)
{
    mutableData().ColS1 = static_cast<float>(color);
    invalidatePlot();
    markChanged("IntervalColor0");
}

void Plot2DS::setIntervalColor1(quint32 color)
{
    mutableData().ColS2 = static_cast<float>(color);
    invalidatePlot();
    markChanged("IntervalColor1");
}

void Plot2DS::setIntervalColor2(quint32 color)
{
    mutableData().ColS3 = static_cast<float>(color);
    invalidatePlot();
    markChanged("IntervalColor2");
}

// Neither invalidates the plot nor reports a change, so the caller has to redraw, as
// runOptionsDialog does.
void Plot2DS::takeDialogOptions(float resolution, float sigmaRange, qint16 showSites)
{
    m_resolution = resolution;
    m_sigmaRange = sigmaRange;
    m_showSites = showSites;
}

void Plot2DS::applyPlotDefaults()
{
    // Going through the setters means that a replaced zero also invalidates the plot and is
    // reported as a property change.
    if (m_resolution == 0.0f)
        setResolution(5.0f);
    if (m_sigmaRange == 0.0f)
        setSigmaRange(DefaultSigmaRange);
}

void Plot2DS::checkBeforeDrawing()
{
    checkMapResolution(m_resolution);
}

void Plot2DS::updateLegend()
{
    // The sigma legend is filled when the map is drawn, not by the layout.
}

void Plot2DS::drawPlot(PlotSurface &plota)
{
    // The legend and the map below get the same sigma range, so their bounds agree. With a mean of
    // 10, a standard deviation of 2 and a range of 0.5, the middle color covers 9 to 11.
    mutableData().scale_sigma(legendModel(), m_sigmaRange);
    showLegend();
    update();
    mutableData().D2Plot(plota, m_resolution, SigmaStyle, m_sigmaRange, m_showSites, 0, 0, 0, 0, 0);
}

void Plot2DS::runOptionsDialog()
{
    // Read from the drawing surface before the dialog opens, so that the dialog starts with the
    // background now in use.
    const Color back = drawingArea().surface().BackColor();
    frmPlotOpt2ds dialog(host(), this);
    dialog.SetValues(data(), m_resolution, m_sigmaRange, m_showSites, back);
    host().showModal(dialog);
    if (!dialog.Redraw())
        return;
    // Options and background are both taken before redrawPlot, so one redraw shows them all.
    // Without Redraw() the method has already returned and the control keeps its old values.
    takeDialogOptions(dialog.GetXRes(), dialog.GetSigRange(), dialog.GetMarkeSites());
    applyDialogBackColor(dialog.GetBackColor());
    redrawPlot();
}

std::vector<PersistedProperty> Plot2DS::persistedOptions() const
{
    return {
        {QStringLiteral("StdResx2DS"), "Resolution", QVariant::fromValue(5.0f)},
        {QStringLiteral("StdMark2DS"), "ShowSites", QVariant::fromValue(qint32{HideSite})},
        {QStringLiteral("StdSigRange2DS"), "SigmaRange", QVariant::fromValue(DefaultSigmaRange)},
    };
}

std::vector<PersistedProperty> Plot2DS::persistedColors() const
{
    // The defaults come from a new wafer rather than from data(), which may hold colors the user
    // has changed.
    const wafer defaults;
    return {
        {QStringLiteral("2DSInterCol0"), "IntervalColor0",
         QVariant::fromValue(colorFromSingle(defaults.ColS1))},
        {QStringLiteral("2DSInterCol1"), "IntervalColor1",
         QVariant::fromValue(colorFromSingle(defaults.ColS2))},
        {QStringLiteral("2DSInterCol2"), "IntervalColor2",
         QVariant::fromValue(colorFromSingle(defaults.ColS3))},
    };
}

void Plot2DS::initOptions()
{
    // The setters apply their checks here too, so a small test diameter can reduce the 5.
    setResolution(5.0f);
    setSigmaRange(DefaultSigmaRange);
    setShowSites(HideSite);
}

} // namespace quorvel
