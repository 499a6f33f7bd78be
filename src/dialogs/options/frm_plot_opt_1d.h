#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

class HostServices;
class LineOverlay;
class PictureArea;
class wafer;

/*!
 * \brief The options dialog of the line scan: the section as a rotation point with a start
 *        angle ("Point + Angle :") or as a start and an end point ("Two Points :"), shown on
 *        a wafer symbol with the direction line, the start cross and a marker per point.
 *
 * The caller fills the dialog in with SetValues, shows it through HostServices::showModal and
 * reads GetResult when Redraw() is true. The start angle takes whole numbers 0 .. 359 as they
 * are typed. A coordinate field is checked when it is about to lose the focus: its text must
 * be a number and the point must lie inside the test circle, otherwise the field keeps the
 * focus, a message "Input Error" says why and the field is reset to "0". An empty field or a
 * lone "-" counts as 0. OK takes the fields as they are; Cancel and Escape close without
 * redraw.
 *
 * Child widgets carry object names: "Frame2", "optline0", "optline1", "lblLine0" ..
 * "lblLine13", "resx0" .. "resx2", "resy0" .. "resy2", "AngleValue", "Picture2", "Picture1"
 * (the start cross), "PLOT", "line1", "picgrid0" .. "picgrid2", "OKbtn", "cancel".
 */
class frmPlotOpt1D : public QDialog {
    Q_OBJECT

public:
    explicit frmPlotOpt1D(HostServices &host, QWidget *parent = nullptr);
    ~frmPlotOpt1D() override;

    /*!
     * \brief Fills the dialog in from the line-scan control: its data set (kept, not owned, for
     *        the wafer and test diameters and the symbol), the section type (2 selects "Two
     *        Points :", any other value "Point + Angle :"), the start angle, the rotation
     *        point and the start and end points in mm.
     */
    void SetValues(const wafer &wafo, qint16 PlotType, qint16 angle, float AngleX, float AngleY,
                   float StartX, float StartY, float EndX, float EndY);

    /*! \brief True after OK; false at creation and after Cancel. */
    bool Redraw() const { return m_redraw; }

    /*!
     * \brief Writes the start angle and the six coordinates as entered (an empty field, a lone
     *        "-" or any other text that is no number as 0) and returns the section type: 2 for
     *        "Two Points :", otherwise 1.
     */
    qint16 GetResult(qint16 &RoAngle, float &AngleX, float &AngleY, float &StartX, float &StartY,
                     float &EndX, float &EndY) const;

    /*! \brief OK: redraw, the dialog hides. The fields are not checked again. */
    void accept() override;

    /*! \brief Cancel and Escape: no redraw, the data set is dropped, the dialog hides. */
    void reject() override;

protected:
    /*! \brief The close box drops the data set and hides the dialog; the redraw flag stays. */
    void closeEvent(QCloseEvent *event) override;

    /*! \brief Checks a coordinate field when it loses the focus. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int Points = 3; // rotation point, start point, end point

    void selectMode(int option);
    void checkAngleEntry();
    void redrawSection();
    void placeMarker(int point, float x, float y);
    int coordinatePoint(const QObject *watched) const;
    bool mayCheckOnFocusOut(const QLineEdit &field, Qt::FocusReason reason) const;
    void checkCoordinates(int point, QLineEdit &field);
    void refuseCoordinate(QLineEdit &field, const QString &message);

    HostServices &m_host;
    const wafer *m_data = nullptr; // the control's data set, kept until Cancel or close
    float m_angle = 0.0f;          // the start angle, degrees
    qint16 m_mode = 1;             // 1 angle mode, 2 line mode
    bool m_ready = false;          // false while SetValues fills the fields in
    bool m_redraw = false;
    bool m_refusing = false;   // a refused coordinate takes the focus back
    bool m_delivering = false; // a field handles its own focus loss before the check

    // Children, owned by the dialog.
    std::array<QRadioButton *, 2> m_optline{};
    std::array<QLabel *, 14> m_lblLine{};
    std::array<QLineEdit *, Points> m_resx{};
    std::array<QLineEdit *, Points> m_resy{};
    QLineEdit *m_angleValue = nullptr;
    PictureArea *m_plot = nullptr;
    LineOverlay *m_picture1 = nullptr;
    LineOverlay *m_line1 = nullptr;
    std::array<QLabel *, Points> m_picgrid{};
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace quorvel
