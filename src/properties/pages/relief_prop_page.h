#pragma once

#include <QuorvelPlots/property_page.h>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLineEdit;

namespace quorvel {

class PictureArea;
class wafer;

/*!
 * \brief What the property pages of the 3D controls share: number boxes with their keystroke
 *        checks, the angle boxes txtGridRotation, txtGridInclination and txtWaferRotation, the
 *        orientation preview "Plot" and the wafer symbol "FNPlot".
 *
 * A rejected keystroke writes the box's default text, without a message. Accepted angles
 * are limited (grid 0 .. 90, wafer 0 .. 359) and redraw the preview or the symbol; the
 * symbol is drawn from a data set of the page's own, so it always shows a notch.
 */
class ReliefPropPage : public QWidget, public PropertyPage {
    Q_OBJECT

public:
    ~ReliefPropPage() override;

protected:
    /*! \brief A page of width × height in 1/1440 inch. */
    ReliefPropPage(double width, double height, QWidget *parent);

    /*!
     * \brief A number box named \a objectName at (left, top) of \a parent with \a caption to
     *        its left (at captionLeft) and \a unit after it (none when empty). With a
     *        \a resetText, a non-empty text that fails the decimal check becomes it; without,
     *        the box is not checked. Every change marks the page changed.
     */
    QLineEdit *addNumberBox(QWidget &parent, const QString &objectName, const QString &caption,
                            double captionLeft, double left, double top, const QString &unit,
                            const QString &resetText, int typingLimit = NoTypingLimit);

    /*! \brief The frame "Wafer" (3135 × 1695) at (left, top) with the symbol box FNPlot and
     *         "Rotation:" / txtWaferRotation at (2400, rotationTop). */
    QGroupBox &addWaferFrame(double left, double top, double rotationTop);

    /*! \brief A frame \a caption (3135 × 1695) at (left, top) with the preview box Plot,
     *         "Rotation:" / txtGridRotation and "Inclination:" / txtGridInclination at 2400,
     *         rotationTop and inclinationTop. */
    QGroupBox &addGridFrame(const QString &caption, double left, double top, double rotationTop,
                            double inclinationTop);

    /*! \brief Shows \a value in \a box as plain decimal text; the box's check runs. */
    static void showValue(QLineEdit &box, float value, int typingLimit = NoTypingLimit);

    /*! \brief Draws the preview with the grid rotation and inclination the boxes hold. */
    void showPreview();
    /*! \brief Draws the notch symbol turned by the wafer rotation the box holds, untilted. */
    void showSymbol();

    /*! \brief The view boxes of the relief pages: "Resolution X: " and "Resolution Y: " at
     *         \a xTop and \a yTop, and "Scale: " (caption at \a scaleCaptionLeft, box at
     *         \a scaleLeft) in the row of the x resolution. */
    void addViewBoxes(double xTop, double yTop, double scaleCaptionLeft, double scaleLeft);

    /*! \brief The view as the boxes hold it. */
    struct ReliefView {
        qint16 plotScale = 0, inclination = 0, rotation = 0, waferRotation = 0;
        float yResolution = 0, xResolution = 0;
    };

    /*! \brief Converts the view boxes; raises TypeMismatchError (no number) or OverflowError
     *         (a whole number beyond 16 bits). */
    ReliefView viewValues() const;

    /*! \brief Shows the view of \a control: scale, inclination, grid and wafer rotation,
     *         y and x resolution. */
    template <typename Control> void showView(const Control &control)
    {
        showValue(*m_plotScale, control.PlotScale());
        showValue(*m_gridInclination, control.GridInclination());
        showValue(*m_gridRotation, control.GridRotation());
        showValue(*m_waferRotation, control.WaferRotation());
        showValue(*m_yResolution, control.YResolution());
        showValue(*m_xResolution, control.XResolution());
    }

    /*! \brief Sets the view of \a control in the order showView() reads it. */
    template <typename Control> static void applyView(Control &control, const ReliefView &view)
    {
        control.setPlotScale(view.plotScale);
        control.setGridInclination(view.inclination);
        control.setGridRotation(view.rotation);
        control.setWaferRotation(view.waferRotation);
        control.setYResolution(view.yResolution);
        control.setXResolution(view.xResolution);
    }

    QLineEdit *gridRotation() const { return m_gridRotation; }
    QLineEdit *gridInclination() const { return m_gridInclination; }
    QLineEdit *waferRotation() const { return m_waferRotation; }

    static constexpr int NoTypingLimit = 32767;

private:
    void checkGridAngle(QLineEdit &box, const QString &resetText, int &stored);
    void checkWaferRotation();

    std::unique_ptr<wafer> m_symbolData; // flat ratio 1: the symbol shows a notch
    int m_alpha = 0;
    int m_theta = 0;
    int m_phi = 0;

    // Children, owned by the page.
    QLineEdit *m_gridRotation = nullptr;
    QLineEdit *m_gridInclination = nullptr;
    QLineEdit *m_waferRotation = nullptr;
    QLineEdit *m_xResolution = nullptr;
    QLineEdit *m_yResolution = nullptr;
    QLineEdit *m_plotScale = nullptr;
    PictureArea *m_preview = nullptr;
    PictureArea *m_symbol = nullptr;
};

} // namespace quorvel
