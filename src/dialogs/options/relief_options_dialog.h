#pragma once

#include "options/plot_options_dialog.h"
#include <QuorvelPlots/colors.h>

#include <QDialog>

class QGroupBox;
class QWidget;

namespace quorvel {

class HostServices;
class PictureArea;
class wafer;

/*!
 * \brief What the options dialogs of the 3D controls share: the angle boxes with their
 *        keystroke checks, the decimal and whole-number boxes, the wafer symbol box "FNPlot"
 *        in a frame "Wafer" and the orientation preview "Plot" in a frame "Grid".
 *
 * Each box stores its value on every acceptable keystroke and puts the value given back
 * otherwise, without a message; the control reads the stored values after OK. The input
 * error message of OK carries the error icon.
 */
class ReliefOptionsDialog : public PlotOptionsDialog {
    Q_OBJECT

public:
    ~ReliefOptionsDialog() override;

protected:
    ReliefOptionsDialog(HostServices &host, const QString &frameCaption, double width,
                        double height, double frameWidth, double frameHeight, QWidget *parent);

    /*! \brief The values an angle box keeps: 0 .. 90 (grid rotation and inclination; above 90
     *         writes "90") or 0 .. 359 (wafer rotation; 360 writes "0"). */
    enum class AngleRange { UpTo90, Below360 };

    /*!
     * \brief An angle box named \a objectName with the caption \a caption to its left and a
     *        degree sign to its right, the box at (left, top) of \a parent, taking 3 typed
     *        characters. A text failing the angle check puts the value given back; an
     *        accepted value is stored and \a stored is called.
     */
    NumberField &addAngleField(QWidget &parent, const QString &objectName, const QString &caption,
                               double left, double top, AngleRange range,
                               std::function<void()> stored);

    /*! \brief How a decimal box treats a lone "-" and what it puts back. */
    enum class DecimalEntry {
        Typing,        //!< a lone "-" stands, the stored value stays; puts back the value given
        StrictRounded, //!< a lone "-" is rejected; puts back the value given, rounded
    };

    /*! \brief A decimal box (numbers without exponent; 0 for an empty box), checked at OK
     *         against \a bounds under the message name \a name. */
    NumberField &addDecimalField(const QString &objectName, const QString &name, double left,
                                 double top, double width, int typingLimit,
                                 std::function<Bounds()> bounds,
                                 DecimalEntry entry = DecimalEntry::Typing);

    /*! \brief A whole-number box (no exponent, no separators; 0 for an empty box) holding a
     *         16-bit integer, checked at OK against \a bounds under the name \a name. */
    NumberField &addWholeNumberField(const QString &objectName, const QString &name, double left,
                                     double top, double width, int typingLimit,
                                     std::function<Bounds()> bounds);

    /*! \brief The frame "Wafer" (3135 × 1695) at (left, top) of the dialog's frame, holding the
     *         wafer symbol box FNPlot. */
    QGroupBox &addWaferFrame(double left, double top);
    /*! \brief The frame "Grid" (3135 × 1695) at (left, top), holding the preview box Plot. */
    QGroupBox &addGridFrame(double left, double top);

    /*! \brief Draws the data set's wafer symbol into FNPlot turned by \a rotation and tilted by
     *         \a inclination (90: untilted); nothing without a data set. */
    void drawSymbol(float rotation, float inclination);
    /*! \brief Draws the orientation preview into Plot. */
    void drawPreview(float alpha, float theta);

    /*! \brief The stored value of a whole-number or angle box. */
    static qint16 wholeValue(const NumberField &field);

private:
    void angleRule(NumberField &field, AngleRange range, const std::function<void()> &stored);
    void decimalRule(NumberField &field, DecimalEntry entry);
    void wholeNumberRule(NumberField &field);

    // Children, owned by the dialog.
    PictureArea *m_symbol = nullptr;
    PictureArea *m_preview = nullptr;
};

} // namespace quorvel
