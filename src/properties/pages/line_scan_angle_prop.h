#pragma once

#include <QuorvelPlots/property_page.h>
#include <QuorvelPlots/wafer.h>

#include <QList>
#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace quorvel {

class LineScan;
class PictureArea;
class PlotControl;

/*!
 * \brief The "Line Scan Options" property page of LineScan: the start angle, beside a notched
 *        wafer seen from above with a fixed direction line and start cross.
 *
 * The angle box (object name txtAngle) takes whole numbers 0 .. 359 as typed; any other text
 * becomes "0".
 */
class LineScanAngleProp : public QWidget, public PropertyPage {
    Q_OBJECT

public:
    explicit LineScanAngleProp(QWidget *parent = nullptr);

    /*! \brief "Line Scan Options". */
    QString caption() const override;

    /*! \brief Shows the angle of the first LineScan among \a controls; the page is unchanged
     *         afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets the angle of the first selected LineScan to the box's text. Raises
     *         TypeMismatchError for an empty box before anything is set. */
    void applyChanges() override;

    QLineEdit &angleBox() const { return *m_txtAngle; }
    PictureArea &symbol() const { return *m_fnpic; }

private:
    void filterAngle();

    wafer m_preview; // the symbol's data set: a notched wafer
    QPointer<LineScan> m_control;
    QLineEdit *m_txtAngle = nullptr;
    PictureArea *m_fnpic = nullptr;
};

} // namespace quorvel
