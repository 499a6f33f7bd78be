// The "Plot specific" pages of the 2D windows: colored map, contour, sigma map, value plot.

#include "demo/color_box.h"
#include "demo/control_page.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>

namespace quorvel::demo {

namespace {

// The position in each list fixes both the place of a box in its row or stack and the number in
// its object name. The entries are string literals because the color boxes keep the bare pointers.
const std::vector<const char *> IntervalColors{
    "IntervalColor0", "IntervalColor1", "IntervalColor2", "IntervalColor3", "IntervalColor4",
    "IntervalColor5", "IntervalColor6", "IntervalColor7", "IntervalColor8", "IntervalColor9"};
// The sigma map has no color properties of its own: its three boxes edit the first three interval
// colors.
const std::vector<const char *> SigmaColors{"IntervalColor0", "IntervalColor1", "IntervalColor2"};
const std::vector<const char *> CurveColors{"UpperCurveColor", "MeanCurveColor", "LowerCurveColor"};

/*! \brief The raster resolution and the site marks, which both colored maps have; the
 *         "ShowSites:" list stands at \a showSitesTop. */
class MapPage : public ControlPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::MapPage)

protected:
    // The resolution row is fixed at 720, while the list's height varies to leave room for a
    // derived page's own row: 1200 directly below it, or 1560 where the sigma range stands at 1140
    // in between.
    MapPage(PlotControl &control, const DemoServices &services, double showSitesTop)
        : ControlPage(control, services, nullptr)
    {
        m_resolution = addNumber(QStringLiteral("tresx"), tr("Resolution: "),
                                 BoxRule::number(0, QStringLiteral("5"), 5), QStringLiteral("5"),
                                 tr("mm"), 240, 720, 1440);
        m_showSites = addShowSites(240, showSitesTop);
    }

    /*! \brief Resolution, then ShowSites (shown only when "Show" is picked). */
    void handOverRaster(PlotControl &control) const
    {
        setControlProperty(control, "Resolution", m_resolution->value());
        // Comparing with index 1 makes an untouched list count as "Hide": with nothing picked the
        // index is not 1, and the flag is off.
        setControlProperty(control, "ShowSites", toFlag(m_showSites->currentIndex() == 1));
    }

private:
    NumericBox *m_resolution;
    QComboBox *m_showSites;
};

class ColoredMapPage : public MapPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::ColoredMapPage)

public:
    ColoredMapPage(PlotControl &control, const DemoServices &services)
        : MapPage(control, services, 1200)
    {
        addCaption(tr("Plot Colors:"), 240, 1740);
        // Ten boxes of 300 at a pitch of 360 start at 240 to 3480 and leave gaps of 60.
        addColorBoxes(IntervalColors, 0, 240, 2010, 300, 300, 360, Qt::Horizontal);
        addNote(2640, 2400);
    }

    // The colors are missing here because each box has already set its property when a color was
    // chosen.
    void handOver(PlotControl &control) const override { handOverRaster(control); }
};

// Sets three option groups side by side under their captions. Each group keeps its own ids from 0,
// which handOver() translates into the numbers and the flag the control takes.
class ContourPage : public ControlPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::ContourPage)

public:
    ContourPage(PlotControl &control, const DemoServices &services)
        : ControlPage(control, services, nullptr)
    {
        m_interval = addNumber(QStringLiteral("tresx"), tr("Interval: "),
                               BoxRule::number(1, QStringLiteral("1"), 5), QStringLiteral("1"),
                               QStringLiteral("%"), 240, 600, 1200);
        addCaption(tr("Resolution:"), 240, 1020);
        // With the default pitch of 255 the three options stand at 1320, 1575 and 1830. The order
        // of the captions fixes their ids, so a reordering must be matched in handOver().
        m_resolution = addOptions(*this,
                                  {QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "Auto"),
                                   QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "Low"),
                                   QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "High")},
                                  240, 1320, 1080);
        addCaption(tr("MarkSites:"), 1140, 1020);
        m_markSites = addOptions(*this,
                                 {QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "exact"),
                                  QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "converted"),
                                  QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "none")},
                                 1380, 1320, 1200);
        addCaption(tr("PlotColored:"), 2430, 1020);
        m_colored = addOptions(*this,
                               {QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "colored"),
                                QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "black/white")},
                               2430, 1320, 1230);
        addCaption(tr("Plot Colors:"), 3660, 480, 900);
        // Names run from colpic(30) to colpic(32), apart from the numbers 0 to 9 of the interval
        // colors and 20 to 22 of the sigma colors.
        addColorBoxes(CurveColors, 30, 3720, 780, 700, 300, 360, Qt::Vertical);
        addNote(2640, 2400);
    }

    void handOver(PlotControl &control) const override
    {
        setControlProperty(control, "Interval", m_interval->value());
        // Id 0 is "colored", so the flag is on for the first option and off for "black/white".
        setControlProperty(control, "PlotColored", toFlag(pickedOption(*m_colored) == 0));
        const int mark = pickedOption(*m_markSites);
        // The ids 0, 1 and 2 become 1, 2 and 3 for "exact", "converted" and "none".
        setControlProperty(control, "markSites", mark == 0 ? 1 : mark == 1 ? 2 : 3);
        const int resolution = pickedOption(*m_resolution);
        // The buttons are not in the order of the property's values: "Auto" (id 0) is sent as 2,
        // "Low" (id 1) as 0 and "High" (id 2) as 1. Passing the id straight on would select a
        // different resolution.
        setControlProperty(control, "Resolution", resolution == 1 ? 0 : resolution == 0 ? 2 : 1);
    }

private:
    NumericBox *m_interval;
    QButtonGroup *m_resolution;
    QButtonGroup *m_markSites;
    QButtonGroup *m_colored;
};

// Adds the sigma range and three stacked color boxes to the raster editors of the base page. The
// range is a plain number box and waits for handOver(), whereas the colors take effect when
// chosen.
class SigmaMapPage : public MapPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::SigmaMapPage)

public:
    SigmaMapPage(PlotControl &control, const DemoServices &services)
        : MapPage(control, services, 1560)
    {
        m_sigma = addNumber(QStringLiteral("SSigma"), tr("SigmaRange: "),
                            BoxRule::number(0.5, QStringLiteral("0.5"), 4), QStringLiteral("0.5"),
                            QStringLiteral("σ"), 240, 1140, 1440);
        addCaption(tr("Plot Colors:"), 3240, 600, 1200);
        addColorBoxes(SigmaColors, 20, 3240, 900, 700, 300, 360, Qt::Vertical);
        addNote(2640, 2400);
    }

    void handOver(PlotControl &control) const override
    {
        // Goes first, so if the control refuses the range, the exception leaves resolution and
        // site marks unset.
        setControlProperty(control, "SigmaRange", m_sigma->value());
        handOverRaster(control);
    }

private:
    NumericBox *m_sigma;
};

class ValuePlotPage : public ControlPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::ValuePlotPage)

public:
    ValuePlotPage(PlotControl &control, const DemoServices &services)
        : ControlPage(control, services, nullptr)
    {
        addCaption(tr("Plot Colors:"), 240, 720);
        addColorBoxes(IntervalColors, 0, 240, 1020, 300, 300, 360, Qt::Horizontal);
        addNote(2640, 2400);
    }

    // Nothing is left to hand over: the page has only color boxes, and these write to the control
    // themselves. The override is still required, since the base method is pure virtual.
    void handOver(PlotControl & /*control*/) const override {}
};

} // namespace

std::unique_ptr<ControlPage> createColoredMapPage(PlotControl &control,
                                                  const DemoServices &services)
{
    return std::make_unique<ColoredMapPage>(control, services);
}

std::unique_ptr<ControlPage> createContourPage(PlotControl &control, const DemoServices &services)
{
    return std::make_unique<ContourPage>(control, services);
}

std::unique_ptr<ControlPage> createSigmaMapPage(PlotControl &control, const DemoServices &services)
{
    return std::make_unique<SigmaMapPage>(control, services);
}

std::unique_ptr<ControlPage> createValuePlotPage(PlotControl &control, const DemoServices &services)
{
    return std::make_unique<ValuePlotPage>(control, services);
}

} // namespace quorvel::demo
