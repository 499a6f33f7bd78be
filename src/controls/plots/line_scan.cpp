/*
 * Draws the values along a straight section through the wafer, given either by an angle and a
 * rotation point or by two end points. m_plotType selects the mode, and section() bundles the
 * angle and points from which the labels and the indicator on the wafer symbol are worked out. The
 * angle exists twice, as text in the entry field and as m_angle; writeAngle and angleTyped both
 * lead to applyAngleText, which takes the value over and refreshes indicator, labels and profile.
 * The profile on screen waits until isPlotRequested() holds, while indicator and labels follow a
 * new angle at once.
 */
#include <QuorvelPlots/line_scan.h>

#include "frame/event_loop_safety.h"

#include "frame/modern_style.h"
#include "modern/modern_profile.h"
#include "print/print_wafer.h"
#include "render1d/profile.h"

#include "forms/caption_group_box.h"
#include "forms/input_checks.h"
#include "forms/line_overlay.h"
#include "forms/twips.h"
#include "options/frm_plot_opt_1d.h"
#include "plots/up_down.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

PlotFrameTraits lineScanTraits()
{
    PlotFrameTraits t;
    t.prefix = QStringLiteral("1D");
    t.prefixesGeometryKeys = false;
    t.captionDefault = QString();
    return t;
}

/*! \brief The picture of a wafer symbol as the indicator places things on it: its place in
 *         the holder (1/1440 inch, like the cross) and its own pixels. */
ScanPicture scanPicture(const PictureArea &picture)
{
    // The picture must have a parent, which createSymbol provides. At 96 dpi a pixel is 15/1440
    // inch, so the 690 wide symbol at margin 210 gives the place 210, 210, 690, 690 and the pixel
    // area 0, 0, 46, 46.
    const QWidget &holder = *picture.parentWidget();
    const auto t = [&](int pixels) { return static_cast<float>(pixelsToTwips(pixels, holder)); };
    return {t(picture.x()),
            t(picture.y()),
            t(picture.width()),
            t(picture.height()),
            0.0f,
            0.0f,
            static_cast<float>(picture.width()),
            static_cast<float>(picture.height())};
}

// A text has to pass both the range and the integer test; angleTyped replaces one that fails
// either with 0.
bool isAcceptedAngleText(const QString &text)
{
    return IsInRange(text, -1, 360) && IsIntegerText(text);
}

} // namespace

LineScan::LineScan(QWidget *parent)
    : PlotControl(lineScanTraits(), parent)
{
    setObjectName(QStringLiteral("LineScan"));
    // createChildren hands the plot frame, drawing area and options button to the base class, so
    // they exist by the time placeNewly runs. In this body virtual calls already reach LineScan's
    // own overrides, which they would not do in the base constructor.
    createChildren();
    placeNewly();
}

LineScan::~LineScan() = default;

// ---- Properties -----------------------------------------------------------------------------

void LineScan::setAngle(qint16 degrees)
{
    // A value outside 0 to 360 is reported and leaves the old angle in place. A full turn is
    // accepted but stored as 0, so 360 passed here reads back as 0.
    if (degrees < 0 || degrees > 360) {
        eventLoop().showMessage(tr("Angle value must be between 0 and 359"), tr("Input Error"),
                                MessageIcon::Error);
        return;
    }
    writeAngle(degrees == 360 ? 0 : degrees);
    update();
    markChanged("angle", "Angle");
}

void LineScan::setPlotType(qint16 mode)
{
    // The mode is stored unchecked; whatever differs from vbAngle is shown and drawn as line mode.
    m_plotType = mode;
    clearDrawing();
    showModeSymbol();
    update();
    markChanged("PlotType", "1DPlotType");
}

// The points are held as float because the options dialog delivers floats, while the properties
// work in whole numbers. Reading a property and setting it again can therefore drop a fraction
// entered in the dialog.
qint16 LineScan::RotationPointX() const
{
    return toInt16(m_rotationX);
}

qint16 LineScan::RotationPointY() const
{
    return toInt16(m_rotationY);
}

qint16 LineScan::LineStartPointX() const
{
    return toInt16(m_startX);
}

qint16 LineScan::LineStartPointY() const
{
    return toInt16(m_startY);
}

qint16 LineScan::LineEndPointX() const
{
    return toInt16(m_endX);
}

qint16 LineScan::LineEndPointY() const
{
    return toInt16(m_endY);
}

void LineScan::setRotationPointX(qint16 mm)
{
    setPoint(m_rotationX, mm, "RotationPointX", "1DRotationX");
}

void LineScan::setRotationPointY(qint16 mm)
{
    setPoint(m_rotationY, mm, "RotationPointY", "1DRotationY");
}

void LineScan::setLineStartPointX(qint16 mm)
{
    setPoint(m_startX, mm, "LineStartPointX", "1DLineStartX");
}

void LineScan::setLineStartPointY(qint16 mm)
{
    setPoint(m_startY, mm, "LineStartPointY", "1DLineStartY");
}

void LineScan::setLineEndPointX(qint16 mm)
{
    setPoint(m_endX, mm, "LineEndPointX", "1DLineEndX");
}

void LineScan::setLineEndPointY(qint16 mm)
{
    setPoint(m_endY, mm, "LineEndPointY", "1DLineEndY");
}

void LineScan::setPoint(float &point, qint16 mm, const char *property, const char *notice)
{
    // The new section shows with the next layout or Plot.
    clearDrawing();
    point = mm;
    invalidatePlot();
    markChanged(property, notice);
}

// The argument is an index, not a plot type: 0 gives the angle symbol, any other number the line
// symbol. Callers translate m_plotType first, as minimumLayoutSize does.
QWidget &LineScan::symbolFrame(int mode) const
{
    return mode == 0 ? *m_angleSymbol.frame : *m_lineSymbol.frame;
}

const LineOverlay &LineScan::directionLine(int mode) const
{
    return mode == 0 ? *m_angleSymbol.line : *m_lineSymbol.line;
}

const QWidget &LineScan::startCross(int mode) const
{
    return mode == 0 ? *m_angleSymbol.cross : *m_lineSymbol.cross;
}

// ---- Frame hooks ----------------------------------------------------------------------------

void LineScan::showRequestedPlot()
{
    redrawPlot();
}

void LineScan::showLegendParts(bool shown)
{
    optionsButton().setVisible(shown);
    showModeSymbol();
}

// With the legend shown exactly one of the two symbol frames is made visible, without it neither.
// Call this after each change of m_plotType, or the frame of the previous mode stays up.
void LineScan::showModeSymbol()
{
    const bool angleMode = m_plotType == vbAngle;
    m_angleSymbol.frame->setVisible(isLegendShown() && angleMode);
    m_lineSymbol.frame->setVisible(isLegendShown() && !angleMode);
    updateGeometry(); // the minimum width follows the symbol shown
}

void LineScan::drawSymbol()
{
    for (const Symbol *s : {&m_angleSymbol, &m_lineSymbol}) {
        float cx = 0;
        // The centre coordinates only satisfy the call here; nothing reads them afterwards.
        float cy = 0;
        mutableData().FlatNotchShow(nullptr, s->picture->surface(), cx, cy, 30, 0, 90);
    }
}

void LineScan::limitsChanged()
{
    showLabels();
}

void LineScan::initOptions()
{
    optionsButton().show();
    setPlotType(vbAngle);
}

std::vector<PlotControl::PersistedProperty> LineScan::persistedOptions() const
{
    // Each entry pairs a storage key with the property name and the default. The keys are written
    // out in full because the angle's key carries no 1D prefix, and the property names are the
    // ones passed to markChanged.
    const QVariant zero = QVariant::fromValue(qint16{0});
    return {
        {QStringLiteral("RotAngle"), "angle", zero},
        {QStringLiteral("1DPlotType"), "PlotType", QVariant::fromValue(qint32{vbAngle})},
        {QStringLiteral("1DRotationX"), "RotationPointX", zero},
        {QStringLiteral("1DRotationY"), "RotationPointY", zero},
        {QStringLiteral("1DLineStartX"), "LineStartPointX", zero},
        {QStringLiteral("1DLineStartY"), "LineStartPointY", zero},
        {QStringLiteral("1DLineEndX"), "LineEndPointX", zero},
        {QStringLiteral("1DLineEndY"), "LineEndPointY", zero},
    };
}

void LineScan::runOptionsDialog()
{
    eventLoop().runOptions<frmPlotOpt1D>(
        [this](frmPlotOpt1D &dialog) {
            dialog.SetValues(data(), m_plotType, m_angle, m_rotationX, m_rotationY, m_startX,
                             m_startY, m_endX, m_endY);
        },
        [this](frmPlotOpt1D &dialog) {
            // Only the values of the chosen mode are taken over, so the other mode keeps its
            // earlier section. The rotation point is stored before writeAngle, because a changed
            // angle redraws the indicator from it straight away.
            qint16 degrees = 0;
            float rotationX = 0, rotationY = 0, startX = 0, startY = 0, endX = 0, endY = 0;
            m_plotType =
                dialog.GetResult(degrees, rotationX, rotationY, startX, startY, endX, endY);
            showModeSymbol();
            if (m_plotType == vbAngle) {
                m_rotationX = rotationX;
                m_rotationY = rotationY;
                writeAngle(degrees);
            } else {
                m_startX = startX;
                m_startY = startY;
                m_endX = endX;
                m_endY = endY;
            }
        });
}

// ---- Drawing --------------------------------------------------------------------------------

LineScan::Section LineScan::section(std::int16_t mode) const
{
    // The rotation point travels as x3, y3, the line's start as x1, y1 and its end as x2, y2. All
    // of them are filled in whatever the mode, and the receiver picks by mode.
    return {mode, m_angle, m_rotationX, m_rotationY, m_startX, m_startY, m_endX, m_endY};
}

void LineScan::redrawPlot()
{
    const HourglassPointer hourglass(*this);
    layoutControl();
    if (m_plotType == vbAngle) {
        float cx = 0;
        float cy = 0;
        mutableData().FlatNotchShow(m_angleSymbol.frame, m_angleSymbol.picture->surface(), cx, cy,
                                    30, 0, 90);
        m_angleSymbol.frame->setTitle(tr("Angle :"));
        const std::optional<double> typed = numericValue(m_angleValue->text());
        // An entry without a number counts as 0, the same value applyAngleText would give it. If
        // entry and m_angle disagree, the drawing is left to writeAngle below.
        if (typed.value_or(0.0) == m_angle) {
            placeIndicator(m_angleSymbol, section(vbAngle));
            showLabels();
            if (isPlotRequested())
                drawProfile();
        }
        // Does nothing when the entry already shows m_angle in its plain form. With "045" in the
        // entry and an angle of 45 the comparison above holds, yet the text differs, so it is
        // rewritten as "45" and applied once more.
        writeAngle(m_angle);
    } else if (isPlotRequested()) {
        clearDrawing();
        showLabels();
        float cx = 0;
        float cy = 0;
        mutableData().FlatNotchShow(m_lineSymbol.frame, m_lineSymbol.picture->surface(), cx, cy, 30,
                                    0, 90);
        placeIndicator(m_lineSymbol, section(vbline));
        drawProfile();
    }
}

void LineScan::showLabels()
{
    ScanLabels x;
    ScanLabels y;
    const Section s = section(m_plotType);
    data().D1Plot_Show_lblXY(x, y, s.mode, s.phi, s.x3, s.y3, s.x1, s.y1, s.x2, s.y2);
    for (std::size_t k = 0; k < x.size(); ++k) {
        m_lblX[k]->setText(QString::fromStdString(x[k]));
        m_lblY[k]->setText(QString::fromStdString(y[k]));
    }
    // New texts change the label widths, and the labels are centred by width, so they must be
    // placed again.
    placeLabels();
}

void LineScan::placeIndicator(Symbol &symbol, const Section &s)
{
    ScanLine line = scanLineOf(*symbol.line);
    const QWidget &holder = *symbol.holder;
    const auto t = [&](int pixels) { return static_cast<float>(pixelsToTwips(pixels, holder)); };
    // Line and cross are read into plain values, changed by draw_indicator and only then written
    // back. If that call throws, the widgets keep their previous places.
    ScanCross cross{t(symbol.cross->x()), t(symbol.cross->y()), t(symbol.cross->width()),
                    t(symbol.cross->height()), symbol.cross->isVisible()};
    mutableData().draw_indicator(line, cross, s.mode, s.phi, s.x3, s.y3, s.x1, s.y1, s.x2, s.y2,
                                 scanPicture(*symbol.picture));
    setScanLine(*symbol.line, line);
    symbol.cross->move(twipsToPixels(cross.Left, holder), twipsToPixels(cross.Top, holder));
    symbol.cross->setVisible(cross.Visible);
}

// ---- The angle entry ------------------------------------------------------------------------

void LineScan::writeAngle(qint16 degrees)
{
    // Equal text means the angle is already applied, so nothing is redrawn in that case. A caller
    // that changed something else, such as the rotation point, can't count on this method to show
    // it.
    const QString text = QString::number(degrees);
    if (m_angleValue->text() == text)
        return;
    {
        // Without the blocker the textChanged signal would run angleTyped, and the angle would be
        // applied twice. The block ends before applyAngleText is called directly.
        const QSignalBlocker quiet(m_angleValue);
        m_angleValue->setText(text);
    }
    applyAngleText(text);
}

void LineScan::applyAngleText(const QString &text)
{
    const std::optional<double> value = numericValue(text);
    // m_angle has to be set first, since section() reads it for the indicator, the labels and the
    // profile. Text without a number gives angle 0.
    m_angle = value ? toInt16(*value) : qint16{0};
    m_upDown->setValue(m_angle);
    clearDrawing();
    placeIndicator(m_angleSymbol, section(vbAngle));
    showLabels();
    if (isPlotRequested())
        drawProfile();
}

void LineScan::angleTyped(const QString &text)
{
    if (!isAcceptedAngleText(text)) {
        // Signals are not blocked here: setting "0" emits textChanged, which enters this method
        // again and applies the angle 0. An entry such as "12x" thus ends as 0 instead of keeping
        // the last good angle.
        m_angleValue->setText(QStringLiteral("0"));
        return;
    }
    eventLoop().runReported([&] { applyAngleText(text); });
}

void LineScan::stepAngle(bool up)
{
    // Steps from the number in the entry, or from 0 if there is none. The new text is set with
    // signals on, so angleTyped does the applying.
    const std::optional<double> value = numericValue(m_angleValue->text());
    const int current = value ? static_cast<int>(toInt16(*value)) : 0;
    m_angleValue->setText(QString::number(m_upDown->stepped(current, up)));
}

// ---- Events ---------------------------------------------------------------------------------

void LineScan::showEvent(QShowEvent *event)
{
    PlotControl::showEvent(event);
    if (isPlotRequested())
        eventLoop().runReported([this] { drawProfile(); });
}

bool LineScan::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_angleValue && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Returning true consumes both arrow keys, so the entry field never handles them
            // itself. Other keys pass on to the base class.
            eventLoop().runReported([&] { stepAngle(key == Qt::Key_Up); });
            return true;
        }
    }
    return PlotControl::eventFilter(watched, event);
}

qint16 LineScan::PrintPlot(float left, float top, float width, float height)
{
    return printPlotWith(4000, 2850, [&](PrintWafer &printer) {
        // The modern figure takes its section from profileOptions(), as on screen, whereas the
        // classic print receives the mode, the angle and all points separately.
        if (figureStyle() == FigureStyle::Modern) {
            ProfileOptions options = profileOptions();
            options.style = FigureStyle::Modern;
            options.modern = modernProfileOptions(modernStyle());
            printer.PrintModernProfile(mutableData(), left, top, width, height, options,
                                       PlotCaption().toStdString());
            return;
        }
        printer.Print_1DPlot(mutableData(), m_angle, m_plotType, m_rotationX, m_rotationY, m_startX,
                             m_startY, m_endX, m_endY, PlotCaption().toStdString(), left, top,
                             width, height);
    });
}

} // namespace quorvel
