#pragma once

#include "demo/demo_services.h"
#include "demo/demo_windows.h"
#include "demo/numeric_box.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;

namespace quorvel {
class PlotControl;
}

namespace quorvel::demo {

class ColorBox;

/*!
 * \brief The "Plot specific" tab of a demonstration window: the editors of the properties
 *        only its control has.
 *
 * Values stay in the editors until handOver(), except the colors (and the line scan's plot
 * type), which reach the control as soon as they are chosen.
 */
class ControlPage : public QWidget {
    Q_OBJECT
public:
    ~ControlPage() override;

    /*! \brief Sets the control's own properties from the editors, in their hand-over order. */
    virtual void handOver(PlotControl &control) const = 0;

protected:
    ControlPage(PlotControl &control, DemoServices services, QWidget *parent);

    PlotControl &control() const { return m_control; }
    HostServices &host() const { return *m_services.host; }

    /*! \brief Runs \a action; an error of the library it raises is shown in a message box. */
    void runReported(const std::function<void()> &action) const;
    /*! \brief The red note at (left, top) of the tab. */
    void addNote(double left, double top);

    /*! \brief A number box named \a name with \a label on its left and \a unit on its right;
     *         the box's left edge at \a boxLeft, everything at \a top (tab coordinates). */
    NumericBox *addNumber(const QString &name, const QString &label, const BoxRule &rule,
                          const QString &startText, const QString &unit, double left, double top,
                          double boxLeft);
    /*! \brief Option buttons, one under the other from (left, top), the first one picked.
     *         \a captions are source texts of this class's context (marked with
     *         QT_TRANSLATE_NOOP): the buttons show them translated and are named by them. */
    QButtonGroup *addOptions(QWidget &parent, const QStringList &captions, double left, double top,
                             double width, double pitch = 255);
    /*! \brief A captioned frame at (left, top) of the tab, width × height. */
    QGroupBox *addFrame(const QString &caption, double left, double top, double width,
                        double height);
    /*! \brief The "ShowSites:" list "Hide", "Show", showing "Hide" with nothing picked. */
    QComboBox *addShowSites(double left, double top);
    /*! \brief Color boxes named colpic(first) .., each starting with the control's color
     *         \a properties[i] and setting it as soon as a color is chosen. \a pitch apart,
     *         in a row or stacked. */
    std::vector<ColorBox *> addColorBoxes(const std::vector<const char *> &properties, int first,
                                          double left, double top, double width, double height,
                                          double pitch, Qt::Orientation direction);
    /*! \brief A label at (left, top) of the tab. */
    void addCaption(const QString &text, double left, double top, double width = 1200);

private:
    PlotControl &m_control;
    DemoServices m_services;
};

/*! \brief Sets the property \a name of \a control; raises InvalidArgumentError when the control
 *         has no such property or cannot take \a value. */
void setControlProperty(PlotControl &control, const char *name, const QVariant &value);

/*! \brief The id of the picked button of \a group (-1 when none is picked). */
int pickedOption(const QButtonGroup &group);

// One page per window, each defined with its window's kin.
std::unique_ptr<ControlPage> createLineScanPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createHistogramPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createColoredMapPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createContourPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createSigmaMapPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createValuePlotPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createReliefPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createSigmaReliefPage(PlotControl &, const DemoServices &);
std::unique_ptr<ControlPage> createBarPlotPage(PlotControl &, const DemoServices &);

} // namespace quorvel::demo
