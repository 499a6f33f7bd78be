/*
 * Draws and prints the wafer's values as bars that share the view angles of the relief controls.
 * This class holds the bar width, height and scale, while the rotations and the inclination come
 * from ReliefViewControl. barOptions joins both groups for the screen and the modern print; the
 * classic print receives the values one by one. The scale has two defaults, one for a newly
 * initialized control and one for a store that lacks the key, and they must stay apart.
 */
#include <QuorvelPlots/plot3db.h>

#include "frame/event_loop_safety.h"

#include "print/print_wafer.h"
#include "render3d/relief.h"

#include "options/frm_plot_opt_3db.h"
#include "surface/picture_area.h"

namespace quorvel {

namespace {

constexpr float DefaultBeamSize = 5.0f;
constexpr float NewBeamScale = 1.0f;     // a newly placed control
constexpr float StoredBeamScale = 10.0f; // a store without the key

PlotFrameTraits plot3dbTraits()
{
    PlotFrameTraits t;
    // The prefix becomes part of the stored keys, for example Stdbx2DB, so a different one would
    // make settings already saved read as missing.
    t.prefix = QStringLiteral("2DB");
    t.waferDiameterInvalidatesPlot = true;
    t.drawingAreaMouse = DrawingAreaMouse::Raised;
    return t;
}

} // namespace

Plot3DB::Plot3DB(QWidget *parent)
    : ReliefViewControl(plot3dbTraits(), parent, ReliefChecks::AsGiven)
{
    setObjectName(QStringLiteral("Plot3DB"));
    placeNewly();
}

void Plot3DB::setBeamWidth(float width)
{
    m_beamWidth = width;
    optionChanged("BeamWidth");
}

void Plot3DB::setBeamHeight(float height)
{
    m_beamHeight = height;
    optionChanged("BeamHeight");
}

void Plot3DB::setBeamScale(float scale)
{
    m_beamScale = scale;
    optionChanged("BeamScale");
}

void Plot3DB::applyPlotDefaults()
{
    // A size of 0 means "not set" and is replaced, each size on its own: 0 by 8 becomes 5 by 8.
    // The scale is not touched here.
    if (m_beamWidth == 0.0f)
        setBeamWidth(DefaultBeamSize);
    if (m_beamHeight == 0.0f)
        setBeamHeight(DefaultBeamSize);
}

BarOptions Plot3DB::barOptions() const
{
    BarOptions options;
    // The sizes are passed on undivided as half sizes, so the default of 5 reaches 5 to either
    // side of the bar's middle, 10 across.
    options.halfWidth = m_beamWidth;
    options.halfDepth = m_beamHeight;
    options.heightScale = m_beamScale;
    options.barRotation = GridRotation();
    options.waferRotation = WaferRotation();
    options.inclination = GridInclination();
    applyFigureStyle(options);
    return options;
}

void Plot3DB::drawPlot(PlotSurface &plota)
{
    keepReliefResult(mutableData(), drawBars(data(), plota, barOptions(), RenderTarget::ownArea()));
}

void Plot3DB::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotOpt3DB>(
        [this](frmPlotOpt3DB &dialog) {
            // No background color is handed to this dialog, so none is taken back from it below.
            dialog.SetValues(data(), m_beamWidth, m_beamHeight, GridRotation(), WaferRotation(),
                             GridInclination(), m_beamScale);
        },
        [this](frmPlotOpt3DB &dialog) {
            // The dialog returns the bar width and height through GetResx and GetResy, matching
            // the order in SetValues. Writing the fields directly skips the notices the setters
            // would send.
            m_beamWidth = dialog.GetResx();
            m_beamHeight = dialog.GetResy();
            angles().assign(dialog.GetAlp(), dialog.GetPhi(), dialog.GetThet());
            m_beamScale = dialog.GetPlotSccale();
        });
}

std::vector<PersistedProperty> Plot3DB::persistedOptions() const
{
    const QString &p = traits().prefix;
    std::vector<PersistedProperty> list = {
        {QStringLiteral("Stdbx") + p, "BeamWidth", QVariant::fromValue(DefaultBeamSize)},
        {QStringLiteral("Stdby") + p, "BeamHeight", QVariant::fromValue(DefaultBeamSize)},
    };
    for (PersistedProperty &entry : ReliefAngles::entries(p))
        list.push_back(std::move(entry));
    // A missing key reads as 10, but initOptions sets 1. A new control's 1 thus differs from the
    // default and is written even by a store that leaves defaults out. Using 1 here would change
    // how settings without the key load.
    list.push_back(
        {QStringLiteral("StdD3Scale") + p, "BeamScale", QVariant::fromValue(StoredBeamScale)});
    return list;
}

void Plot3DB::initOptions()
{
    setBeamWidth(DefaultBeamSize);
    setBeamHeight(DefaultBeamSize);
    initAngles();
    setBeamScale(NewBeamScale);
}

qint16 Plot3DB::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(2500, 1750, [&](PrintWafer &printer) {
        if (figureStyle() == FigureStyle::Modern) {
            printer.PrintModernBars(mutableData(), left, top, width, height, barOptions(),
                                    PlotCaption().toStdString());
            return;
        }
        printer.Print_2DBPlot(mutableData(), left, top, width, height, m_beamWidth, m_beamHeight,
                              m_beamScale, GridRotation(), WaferRotation(), GridInclination(),
                              PlotCaption().toStdString());
    });
}

qint16 Plot3DB::PrintLegend(float left, float top)
{
    return printIntervalLegend(left, top);
}

} // namespace quorvel
