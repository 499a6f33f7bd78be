// The "Plot specific" pages of the 3D windows: relief, sigma relief, bar plot.

#include "demo/color_box.h"
#include "demo/control_page.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>

namespace quorvel::demo {

namespace {

// These names feed the color boxes of the relief and bar plot pages. SigmaColors below repeats the
// first three, so a renamed entry has to be changed in both lists.
const std::vector<const char *> IntervalColors{
    "IntervalColor0", "IntervalColor1", "IntervalColor2", "IntervalColor3", "IntervalColor4",
    "IntervalColor5", "IntervalColor6", "IntervalColor7", "IntervalColor8", "IntervalColor9"};
const std::vector<const char *> SigmaColors{"IntervalColor0", "IntervalColor1", "IntervalColor2"};

// Two columns of number rows: labels at the left edge, boxes further in.
constexpr double LeftLabel = 120, LeftBox = 1200, RightLabel = 2190, RightBox = 3330;
constexpr double Row0 = 600, RowPitch = 390;

// Rows count from 0, so row(0) is 600 and row(3) is 600 + 390 * 3 = 1770. Both columns take their
// tops from here, so editors with the same line number stand level.
constexpr double row(int i)
{
    return Row0 + RowPitch * i;
}

/*! \brief The rows of number boxes the 3D pages share, in two columns. The labels given to the
 *         add functions are source texts of this class's context (marked with
 *         QT_TRANSLATE_NOOP). */
class ViewPage : public ControlPage {
    // Gives the class its own tr() with the context quorvel::demo::ViewPage. The helpers name the
    // same context in their translate calls, because a label that arrives in a variable can only
    // be looked up at run time.
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::ViewPage)

protected:
    ViewPage(PlotControl &control, const DemoServices &services)
        : ControlPage(control, services, nullptr)
    {
    }

    /*! \brief A length in mm in the left column (resolutions, bar sizes). */
    NumericBox *addLength(const char *name, const char *label, int line)
    {
        return addNumber(QString::fromLatin1(name),
                         QCoreApplication::translate("quorvel::demo::ViewPage", label),
                         BoxRule::number(0, QStringLiteral("5"), 5), QStringLiteral("5"), tr("mm"),
                         LeftLabel, row(line), LeftBox);
    }

    /*! \brief The height scale in the left column. */
    NumericBox *addScale(const char *label, const char *start, int line)
    {
        // The rule gets "40" whatever the start text is: on the bar plot page the box starts at
        // "10" while its rule still holds "40".
        return addNumber(QStringLiteral("tscale"),
                         QCoreApplication::translate("quorvel::demo::ViewPage", label),
                         BoxRule::wholeNumber(QStringLiteral("40")), QString::fromLatin1(start),
                         QString(), LeftLabel, row(line), LeftBox);
    }

    /*! \brief The wafer rotation in the right column: whole degrees, 360 and above start
     *         again at "0". */
    NumericBox *addWaferRotation(int line)
    {
        // The limit 359 is paired with "0" because a full turn equals no turn, while addGridAngle
        // pairs its limit 90 with "90".
        return addNumber(QStringLiteral("tphi"), tr("WaferRotation:"),
                         BoxRule::angle(QStringLiteral("40"), 359, QStringLiteral("0")),
                         QStringLiteral("40"), QStringLiteral("°"), RightLabel, row(line),
                         RightBox);
    }

    /*! \brief The grid's rotation or inclination in the right column: whole degrees up to
     *         90. */
    NumericBox *addGridAngle(const char *name, const char *label, const char *start, int line)
    {
        // One text serves as both the rule's value and the box's start, so the two agree for any
        // start passed in.
        const QString startText = QString::fromLatin1(start);
        return addNumber(QString::fromLatin1(name),
                         QCoreApplication::translate("quorvel::demo::ViewPage", label),
                         BoxRule::angle(startText, 90, QStringLiteral("90")), startText,
                         QStringLiteral("°"), RightLabel, row(line), RightBox);
    }
};

/*! \brief The editors the relief pages share: resolutions, scale, and the three angles. */
class ReliefEditors : public ViewPage {
protected:
    ReliefEditors(PlotControl &control, const DemoServices &services)
        : ViewPage(control, services)
    {
        m_xResolution =
            addLength("tresx", QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "XResolution: "), 0);
        m_yResolution =
            addLength("tresy", QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "YResolution: "), 1);
        m_scale = addScale(QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "PlotScale: "), "40", 2);
        m_waferRotation = addWaferRotation(0);
        m_gridRotation = addGridAngle(
            "talph", QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "GridRotation:"), "40", 1);
        m_gridInclination = addGridAngle(
            "tthet", QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "GridInclination:"), "35", 2);
    }

    /*! \brief The resolutions, the wafer rotation, the grid's inclination and rotation. */
    void handOverGeometry(PlotControl &control) const
    {
        // Properties are addressed by name in a string, so the compiler does not notice a misspelt
        // one. The resolutions go over as the boxes give them, while the angles are narrowed to 16
        // bits.
        setControlProperty(control, "XResolution", m_xResolution->value());
        setControlProperty(control, "YResolution", m_yResolution->value());
        setControlProperty(control, "WaferRotation", toInt16(m_waferRotation->value()));
        setControlProperty(control, "GridInclination", toInt16(m_gridInclination->value()));
        setControlProperty(control, "GridRotation", toInt16(m_gridRotation->value()));
    }

    // Separate from handOverGeometry because ReliefPage sets PlotType between the two, while
    // SigmaReliefPage calls them one after the other.
    void handOverScale(PlotControl &control) const
    {
        setControlProperty(control, "PlotScale", toInt16(m_scale->value()));
    }

private:
    // The constructor sets these six pointers and the hand-over methods only read through them;
    // nothing here deletes the boxes.
    NumericBox *m_xResolution;
    NumericBox *m_yResolution;
    NumericBox *m_scale;
    NumericBox *m_waferRotation;
    NumericBox *m_gridRotation;
    NumericBox *m_gridInclination;
};

// Adds a choice of plot type to the shared editors. The picked option is read only when handOver
// runs, so clicking one does not by itself change the control from here.
class ReliefPage : public ReliefEditors {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::ReliefPage)

public:
    ReliefPage(PlotControl &control, const DemoServices &services)
        : ReliefEditors(control, services)
    {
        QGroupBox *frame = addFrame(tr("PlotType"), RightLabel, row(3) - 30, 2160, 960);
        // The order of the options matters, because handOver computes the PlotType number from the
        // picked position; a new entry in front would shift the numbers of the others. The texts
        // are marked for the ControlPage context, not for this class's own.
        m_plotType =
            addOptions(*frame,
                       {QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "Polys + Edge"),
                        QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "Wireframe"),
                        QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "Hidden Wireframe")},
                       120, 240, 1920, 240);
        addNote(LeftLabel, row(3));
        addCaption(tr("Plot Colors:"), LeftLabel, 2790, 960);
        addColorBoxes(IntervalColors, 0, 1080, 2790, 225, 225, 240, Qt::Horizontal);
    }

    void handOver(PlotControl &control) const override
    {
        handOverGeometry(control);
        // Positions start at 0 and the property at 1: position 0, "Polys + Edge", gives PlotType
        // 1, and position 2, "Hidden Wireframe", gives 3.
        setControlProperty(control, "PlotType", pickedOption(*m_plotType) + 1);
        handOverScale(control);
    }

private:
    QButtonGroup *m_plotType;
};

// Puts a sigma range box below the shared left column and stacks three color boxes beside it. It
// has no plot type choice, so PlotType stays as the control has it.
class SigmaReliefPage : public ReliefEditors {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::SigmaReliefPage)

public:
    SigmaReliefPage(PlotControl &control, const DemoServices &services)
        : ReliefEditors(control, services)
    {
        m_sigma = addNumber(QStringLiteral("SSigma"), tr("SigmaRange: "),
                            BoxRule::number(0.5, QStringLiteral("0.5"), 4), QStringLiteral("0.5"),
                            QStringLiteral("σ"), LeftLabel, row(3), LeftBox);
        addCaption(tr("Plot Colors:"), RightLabel, row(3), 1200);
        addColorBoxes(SigmaColors, 20, RightBox, row(3), 700, 300, 360, Qt::Vertical);
        addNote(LeftLabel, row(4) + 120);
    }

    // The sigma range goes over before the shared geometry and scale. Plotting is left to the
    // caller, which does it once all values are set.
    void handOver(PlotControl &control) const override
    {
        setControlProperty(control, "SigmaRange", m_sigma->value());
        handOverGeometry(control);
        handOverScale(control);
    }

private:
    NumericBox *m_sigma;
};

class BarPlotPage : public ViewPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::BarPlotPage)

public:
    BarPlotPage(PlotControl &control, const DemoServices &services)
        : ViewPage(control, services)
    {
        // The size boxes reuse the names "tresx" and "tresy" of the relief pages' resolutions, but
        // handOver writes them to BeamWidth and BeamHeight.
        m_width =
            addLength("tresx", QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "Bar width: "), 0);
        m_depth =
            addLength("tresy", QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "Bar depth: "), 1);
        m_scale = addScale(QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "Beam Scale: "), "10", 2);
        m_waferRotation = addWaferRotation(0);
        m_gridInclination = addGridAngle(
            "tthet", QT_TRANSLATE_NOOP("quorvel::demo::ViewPage", "GridInclination:"), "35", 1);
        addCaption(tr("Plot Colors:"), LeftLabel, 2100, 960);
        addColorBoxes(IntervalColors, 0, 1080, 2100, 225, 225, 240, Qt::Horizontal);
        addNote(2640, 2400);
    }

    void handOver(PlotControl &control) const override
    {
        setControlProperty(control, "BeamWidth", m_width->value());
        // The box labelled "Bar depth: " sets BeamHeight; label and property use different words
        // for the same value.
        setControlProperty(control, "BeamHeight", m_depth->value());
        setControlProperty(control, "WaferRotation", toInt16(m_waferRotation->value()));
        setControlProperty(control, "GridInclination", toInt16(m_gridInclination->value()));
        // BeamScale is passed as a float, unlike PlotScale on the relief pages, which goes through
        // toInt16.
        setControlProperty(control, "BeamScale", static_cast<float>(m_scale->value()));
    }

private:
    NumericBox *m_width;
    NumericBox *m_depth;
    NumericBox *m_scale;
    NumericBox *m_waferRotation;
    NumericBox *m_gridInclination;
};

} // namespace

// The page classes sit in an unnamed namespace, so other files can build them only through these
// three functions. The caller owns the page until it hands it on, for example to a tab widget.
std::unique_ptr<ControlPage> createReliefPage(PlotControl &control, const DemoServices &services)
{
    return std::make_unique<ReliefPage>(control, services);
}

std::unique_ptr<ControlPage> createSigmaReliefPage(PlotControl &control,
                                                   const DemoServices &services)
{
    return std::make_unique<SigmaReliefPage>(control, services);
}

std::unique_ptr<ControlPage> createBarPlotPage(PlotControl &control, const DemoServices &services)
{
    return std::make_unique<BarPlotPage>(control, services);
}

} // namespace quorvel::demo
