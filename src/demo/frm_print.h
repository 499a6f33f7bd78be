#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace quorvel {
class PictureArea;
class PlotControl;
} // namespace quorvel

namespace quorvel::demo {

/*!
 * \brief The print window "Print - Methods": shows the print methods of the control that last
 *        asked for it by drawing into its picture box instead of onto the printer.
 *
 * One window serves every demonstration window. showPrint() makes the picture box the
 * control's PrinterObj (the control keeps it afterwards); each "Print" button clears the box
 * and calls one print method of that control. The methods' results are not shown; an error
 * the control raises is shown in a message box through the control's host services.
 */
class frmPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmPrint(QWidget *parent = nullptr);
    ~frmPrint() override;

    /*! \brief Keeps \a control, makes Picture1 its PrinterObj and shows the legend section only
     *         when \a showleg is true. Does not show the window. */
    void showPrint(PlotControl &control, bool showleg);

    /*! \brief The control the buttons print from; null before showPrint or once it is gone. */
    PlotControl *control() const;
    /*! \brief The picture box the control prints into. */
    PictureArea &picture() const;
    /*! \brief Whether the PrintLegend section is shown. */
    bool showsLegendSection() const;

private:
    /*! \brief On \a parent: a method's heading at (left, top), its text at (textLeft, textTop)
     *         and the "Print" button Command1(index) at (buttonLeft, buttonTop), which prints
     *         with \a print. */
    void addSection(QWidget &parent, int index, const QString &method, double left, double top,
                    const QString &text, double textLeft, double textTop, double buttonLeft,
                    double buttonTop, const std::function<void(PlotControl &)> &print);
    /*! \brief Clears Picture1 and drops its picture, then runs \a print on the control. */
    void printOne(const std::function<void(PlotControl &)> &print);

    QPointer<PlotControl> m_control;
    // Widgets are owned by this window through Qt's parent chain.
    PictureArea *m_picture = nullptr;
    QWidget *m_legendSection = nullptr; // frlegend
};

} // namespace quorvel::demo
