#pragma once

#include <QuorvelPlots/line_scan_geometry.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/quorvel_export.h>

#include <array>

class QLabel;
class QLineEdit;

/*!
 * \file line_scan.h
 * \brief LineScan, the control that shows the measured value along one section of the wafer.
 */

namespace quorvel {

struct ProfileOptions;

class LineOverlay;
class UpDown;

/*!
 * \brief The line scan: the measured value along one section of the wafer, with value labels
 *        on the left, position labels below and, under the plot, a small wafer symbol that
 *        shows the section as a line and its start as a cross.
 *
 * The section runs through a rotation point at an angle (PlotType vbAngle) or through a start
 * and an end point (vbline). The angle can be typed into the entry on the control or stepped
 * with its arrows (10 degrees, wrapping). The points are held as singles and exchanged as
 * 16-bit integers. There is no cached image: the drawing area keeps the grid as its
 * background and the profile over it. In the modern style the drawing area fills the plot
 * frame and the modern line scan draws its grid and axes itself, in place of the labels.
 *
 * A section that misses the test circle raises InvalidArgumentError from Plot, the point and
 * limit methods and the angle setter; the layout skips it, and typing on the control reports
 * it in a message box.
 */
class QUORVEL_EXPORT LineScan : public PlotControl {
    Q_OBJECT
    /*! \brief Angle of the section in angle mode, 0 .. 359 degrees. */
    Q_PROPERTY(qint16 angle READ angle WRITE setAngle NOTIFY angleChanged)
    /*! \brief How the section is given: vbAngle (1) or vbline (2). */
    Q_PROPERTY(qint16 PlotType READ PlotType WRITE setPlotType NOTIFY PlotTypeChanged)
    /*! \brief x of the rotation point of angle mode, whole mm. */
    Q_PROPERTY(qint16 RotationPointX READ RotationPointX WRITE setRotationPointX NOTIFY
                   RotationPointXChanged)
    /*! \brief y of the rotation point of angle mode, whole mm. */
    Q_PROPERTY(qint16 RotationPointY READ RotationPointY WRITE setRotationPointY NOTIFY
                   RotationPointYChanged)
    /*! \brief x of the start point of line mode, whole mm. */
    Q_PROPERTY(qint16 LineStartPointX READ LineStartPointX WRITE setLineStartPointX NOTIFY
                   LineStartPointXChanged)
    /*! \brief y of the start point of line mode, whole mm. */
    Q_PROPERTY(qint16 LineStartPointY READ LineStartPointY WRITE setLineStartPointY NOTIFY
                   LineStartPointYChanged)
    /*! \brief x of the end point of line mode, whole mm. */
    Q_PROPERTY(
        qint16 LineEndPointX READ LineEndPointX WRITE setLineEndPointX NOTIFY LineEndPointXChanged)
    /*! \brief y of the end point of line mode, whole mm. */
    Q_PROPERTY(
        qint16 LineEndPointY READ LineEndPointY WRITE setLineEndPointY NOTIFY LineEndPointYChanged)

public:
    /*! \brief A line scan in angle mode through (0, 0) at 0 degrees. */
    explicit LineScan(QWidget *parent = nullptr);
    ~LineScan() override;

    /*! \brief The angle of the section in angle mode, 0 .. 359 degrees. A value below 0 or
     *         above 360 is refused with an error box and the angle stays; 360 becomes 0. */
    qint16 angle() const { return m_angle; }
    /*! \brief Sets angle; see there. Raises InvalidArgumentError when the section misses the
     *         test circle. */
    void setAngle(qint16 degrees);

    /*! \brief vbAngle (1) or vbline (2); any other value counts as line mode. */
    qint16 PlotType() const { return m_plotType; }
    /*! \brief Sets PlotType, clears the drawing and shows the wafer symbol of the mode. */
    void setPlotType(qint16 mode);

    /*! \brief The points in mm, read rounded to whole numbers (halves to even). */
    qint16 RotationPointX() const;
    /*! \brief y of the rotation point in mm, rounded. */
    qint16 RotationPointY() const;
    /*! \brief x of the start point in mm, rounded. */
    qint16 LineStartPointX() const;
    /*! \brief y of the start point in mm, rounded. */
    qint16 LineStartPointY() const;
    /*! \brief x of the end point in mm, rounded. */
    qint16 LineEndPointX() const;
    /*! \brief y of the end point in mm, rounded. */
    qint16 LineEndPointY() const;
    /*! \brief Sets RotationPointX and clears the drawing; the new section shows with the
     *         next layout or Plot. */
    void setRotationPointX(qint16 mm);
    /*! \brief Sets RotationPointY; as setRotationPointX. */
    void setRotationPointY(qint16 mm);
    /*! \brief Sets LineStartPointX; as setRotationPointX. */
    void setLineStartPointX(qint16 mm);
    /*! \brief Sets LineStartPointY; as setRotationPointX. */
    void setLineStartPointY(qint16 mm);
    /*! \brief Sets LineEndPointX; as setRotationPointX. */
    void setLineEndPointX(qint16 mm);
    /*! \brief Sets LineEndPointY; as setRotationPointX. */
    void setLineEndPointY(qint16 mm);

    // ---- Parts of the control, for hosts and tests -----------------------------------------

    /*! \brief The entry the angle is typed into. */
    QLineEdit &angleEntry() const { return *m_angleValue; }
    /*! \brief The arrows beside the entry that step the angle by 10 degrees. */
    UpDown &angleSpinner() const { return *m_upDown; }
    /*! \brief Value label \a index (0 at the bottom) and position label \a index (0 at the
     *         left), 0 .. 4. */
    QLabel &valueLabel(int index) const { return *m_lblY.at(static_cast<std::size_t>(index)); }
    /*! \brief Position label \a index, 0 .. 4, 0 at the left. */
    QLabel &positionLabel(int index) const { return *m_lblX.at(static_cast<std::size_t>(index)); }
    /*! \brief The symbol frame of angle mode (0) or line mode (1). */
    QWidget &symbolFrame(int mode) const;
    /*! \brief The direction line and the start cross of either symbol frame. */
    const LineOverlay &directionLine(int mode) const;
    /*! \brief The start cross of the symbol frame of \a mode (0 angle, 1 line). */
    const QWidget &startCross(int mode) const;

    /*! \brief Prints the section's profile into the rectangle: 2 without data or print
     *         target, 1 below 4000 × 2850 (1/1440 inch), otherwise 0. Raises
     *         InvalidArgumentError when the section misses the test circle. */
    Q_INVOKABLE qint16 PrintPlot(float left, float top, float width, float height);

signals:
    /*! \brief angle was set; \a value is its new value. */
    void angleChanged(qint16 value);
    /*! \brief PlotType was set; \a value is its new value. */
    void PlotTypeChanged(qint16 value);
    /*! \brief RotationPointX was set; \a value is its new value. */
    void RotationPointXChanged(qint16 value);
    /*! \brief RotationPointY was set; \a value is its new value. */
    void RotationPointYChanged(qint16 value);
    /*! \brief LineStartPointX was set; \a value is its new value. */
    void LineStartPointXChanged(qint16 value);
    /*! \brief LineStartPointY was set; \a value is its new value. */
    void LineStartPointYChanged(qint16 value);
    /*! \brief LineEndPointX was set; \a value is its new value. */
    void LineEndPointXChanged(qint16 value);
    /*! \brief LineEndPointY was set; \a value is its new value. */
    void LineEndPointYChanged(qint16 value);

protected:
    void layoutControl() override;
    void showRequestedPlot() override;
    void showLegendParts(bool shown) override;
    void applyBackColor(Color color) override;
    void drawSymbol() override;
    void limitsChanged() override;
    /*! \brief Clears the drawing area. */
    void discardPlot() override { clearDrawing(); }
    void runOptionsDialog() override;
    std::vector<PersistedProperty> persistedOptions() const override;
    std::vector<PersistedProperty> persistedColors() const override { return {}; }
    void initOptions() override;
    /*! \brief Draws the profile again when shown, if a plot was requested. */
    void showEvent(QShowEvent *event) override;
    void redrawPlot() override;
    QSizeF designSize() const override;
    QSizeF minimumLayoutSize() const override;
    /*! \brief Also steps the angle with the Up and Down keys in the angle entry. */
    bool eventFilter(QObject *watched, QEvent *event) override;
    /*! \brief In Modern the drawing area fills the plot frame and the modern line scan draws
     *         its own axes: the value and position labels are hidden. The angle entry and the
     *         symbols stay. */
    void applyFigureStyleLayout() override;

private:
    /*! \brief The symbol of one mode: its frame, the picture holding the wafer symbol and the
     *         cross, the symbol, its direction line and the start cross. */
    struct Symbol {
        CaptionGroupBox *frame = nullptr;
        QWidget *holder = nullptr;
        PictureArea *picture = nullptr;
        LineOverlay *line = nullptr;
        LineOverlay *cross = nullptr;
    };

    /*! \brief The section as the renderer takes it, for \a mode. */
    struct Section {
        std::int16_t mode;
        std::int16_t phi;
        float x3, y3, x1, y1, x2, y2;
    };

    void createChildren();
    Symbol createSymbol(const QString &caption, double left, double top, double width,
                        double height, double holderLeft, double symbolSide);
    void drawGrid();
    void drawProfile();
    void showLabels();
    void placeIndicator(Symbol &symbol, const Section &section);
    void placeLabels();
    Section section(std::int16_t mode) const;
    // The profile's options for the section of the current mode, on the screen and in print.
    ProfileOptions profileOptions() const;
    void setPoint(float &point, qint16 mm, const char *property, const char *notice);
    void showModeSymbol();
    /*! \brief An accepted angle text: angle and spinner follow it, and the section is shown
     *         again. Raises when the section misses the test circle. */
    void applyAngleText(const QString &text);
    void angleTyped(const QString &text);
    void stepAngle(bool up);
    void writeAngle(qint16 degrees);

    qint16 m_plotType = vbAngle;
    qint16 m_angle = 0;
    float m_rotationX = 0, m_rotationY = 0;
    float m_startX = 0, m_startY = 0;
    float m_endX = 0, m_endY = 0;
    bool m_applyingAngle = false;
    int m_plotTop = 0; // the drawing area's top in the plot frame in the classic style, pixels

    // Children, owned by their Qt parents.
    QLabel *m_plus = nullptr;
    std::array<QLabel *, 5> m_lblY{};
    std::array<QLabel *, 5> m_lblX{};
    Symbol m_angleSymbol;
    Symbol m_lineSymbol;
    QLineEdit *m_angleValue = nullptr;
    UpDown *m_upDown = nullptr;
    QLabel *m_degree = nullptr;
};

} // namespace quorvel
