/*
 * Draws the wafer data as a map in ten interval colors and keeps the map's options. The colors
 * live in the wafer data held by PlotControl, while resolution and site display are members here.
 * Each setter stores its value, invalidates the plot and then reports the property by name. The
 * options dialog bypasses the setters: its values go straight into the members and a redraw
 * follows.
 */
#include "controls/plot2d.h"

#include "controls/map_resolution.h"
#include "dialogs/frm_plot_opt_2d.h"
#include "draw/qt/picture_area.h"

#include <array>

namespace quorvel {

namespace {

constexpr std::int16_t ColoredStyle = 5;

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
    : PlotControl(plot2dTraits(), parent)
{
    setObjectName(QStringLiteral("Plot2D"));
}

void Plot2D::setResolution(float resolution)
{
    // The limit uses the test diameter held at this moment, so the diameter has to be set first:
    // at 200 mm a request for 60 is cut to 50.
    m_resolution = limitedResolution(resolution, data().test_diam);
    invalidatePlot();
    markChanged("Resolution");
}

void Plot2D::setShowSites(qint16 show)
{
    m_showSites = show != 0 ? ShowSite : HideSite;
    invalidatePlot();
    markChanged("ShowSites");
}

quint32 Plot2D::IntervalColor(int index) const
{
    // Gathers the ten separate fields so that an index can pick one. An index outside 0 to 9 makes
    // at() throw std::out_of_range; a negative one turns into a huge size_t and throws as well.
    const std::array<float, 10> colors = {data().col1, data().col2, data().col3, data().col4,
                                          data().col5, data().col6, data().col7, data().col8,
                                          data().col9, data().col10};
    return colorFromSingle(colors.at(static_cast<std::size_t>(index)));
}

void Plot2D::setIntervalColor(int index, quint32 color)
{
    wafer &w = mutableData();
    const std::array<float *, 10> fields = {&w.col1, &w.col2, &w.col3, &w.col4, &w.col5,
                                            &w.col6, &w.col7, &w.col8, &w.col9, &w.col10};
    *fields.at(static_cast<std::size_t>(index)) = static_cast<float>(color);
    // Not reached with a bad index, because at() throws first. The name built below,
    // "IntervalColor3" for index 3, has to match the declared property.
    invalidatePlot();
    markChanged(QStringLiteral("IntervalColor%1").arg(index).toLatin1().constData());
}

void Plot2D::applyPlotDefaults()
{
    // Written directly, so this default sends no change notice, unlike the one in Plot2DS.
    if (m_resolution == 0.0f)
        m_resolution = 5.0f;
}

void Plot2D::checkBeforeDrawing()
{
    checkMapResolution(m_resolution);
}

void Plot2D::drawPlot(PlotSurface &plota)
{
    // The 0 after the style is the place where Plot2DS passes its sigma range.
    mutableData().D2Plot(plota, m_resolution, ColoredStyle, 0.0f, m_showSites, 0, 0, 0, 0, 0);
}

void Plot2D::runOptionsDialog()
{
    const Color back = drawingArea().surface().BackColor();
    frmPlotOpt2d dialog(host(), this);
    dialog.SetValues(data(), m_resolution, m_showSites, back);
    host().showModal(dialog);
    if (!dialog.Redraw())
        return;
    // Stored without the limits and change notices of the setters.
    m_resolution = dialog.GetXRes();
    m_showSites = dialog.GetMarkeSites();
    applyDialogBackColor(dialog.GetBackColor());
    redrawPlot();
}

std::vector<PersistedProperty> Plot2D::persistedOptions() const
{
    return {
        {QStringLiteral("StdResx2D"), "Resolution", QVariant::fromValue(5.0f)},
        {QStringLiteral("StdMark2D"), "ShowSites", QVariant::fromValue(qint32{HideSite})},
    };
}

std::vector<PersistedProperty> Plot2D::persistedColors() const
{
    // A fresh wafer supplies the defaults, so colors changed in this control don't alter them.
    const wafer defaults;
    const std::array<float, 10> colors = {
        defaults.col1, defaults.col2, defaults.col3, defaults.col4, defaults.col5,
        defaults.col6, defaults.col7, defaults.col8, defaults.col9, defaults.col10};
    static const std::array<const char *, 10> names = {
        "IntervalColor0", "IntervalColor1", "IntervalColor2", "IntervalColor3", "IntervalColor4",
        "IntervalColor5", "IntervalColor6", "IntervalColor7", "IntervalColor8", "IntervalColor9"};
    std::vector<PersistedProperty> list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list.push_back({QStringLiteral("2DInterCol%1").arg(i), names[i],
                        QVariant::fromValue(colorFromSingle(colors[i]))});
    return list;
}

void Plot2D::initOptions()
{
    // With a test diameter of 16 mm the limit turns this 5 into 4.
    setResolution(5.0f);
    setShowSites(HideSite);
}

} // namespace quorvel
