#include "options/frm_plot_opt_1d.h"

#include "forms/line_overlay.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "forms/twips.h"
#include "surface/picture_area.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/line_scan_geometry.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

constexpr int CoordinateLimit = 6; // characters a user may type into a coordinate field
constexpr int AngleLimit = 3;
constexpr double FieldWidth = 495;
constexpr double FieldLeft = 1740;
constexpr double CaptionLeft = 480;
constexpr double CaptionWidth = 1215;
constexpr double UnitLeft = 2340;
constexpr double UnitWidth = 375;

constexpr Color LineColor = 0x00C000;

/*! \brief The value of a coordinate text: 0 for an empty text, a lone "-" and any text that
 *         is no number; nothing for a number beyond a single. */
std::optional<float> coordinateValue(const QString &text)
{
    return fitSingle(numericValue(text).value_or(0.0));
}

/*! \brief A point marker: a ring with a centre cross in \a color, drawn for \a size pixels
 *         (the marker's picture is stretched to its box). */
QPixmap markerPicture(const QColor &color, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, std::max(1.0, size.width() / 7.0)));
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.drawEllipse(box);
    const QPointF centre = box.center();
    painter.setPen(QPen(color, 1.0));
    painter.drawLine(QPointF(centre.x(), box.top()), QPointF(centre.x(), box.bottom()));
    painter.drawLine(QPointF(box.left(), centre.y()), QPointF(box.right(), centre.y()));
    return picture;
}

} // namespace

// ---- Pictures of the section ----------------------------------------------------------------

// ---- frmPlotOpt1D ---------------------------------------------------------------------------

frmPlotOpt1D::frmPlotOpt1D(HostServices &host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_host(host)
{
    setWindowTitle(tr("Define Plot Options"));
    // The form font the layout was measured for; the platform's default may be wider.
    setFont(qtFont(SurfaceFont{}));
    setFixedSize(twipsToPixels(8130, *this), twipsToPixels(5445, *this));

    auto *frame = new QGroupBox(tr("Line Scan"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    placeTwips(*frame, 60, 60, 7995, 4815);

    const auto addOption = [&](int index, const QString &caption, double left, double top,
                               double width, double height) {
        auto *option = new QRadioButton(caption, frame);
        option->setObjectName(QStringLiteral("optline%1").arg(index));
        placeTwips(*option, left, top, width, height);
        connect(option, &QRadioButton::clicked, this, [this, index] { selectMode(index); });
        m_optline.at(index) = option;
    };
    const auto addLabel = [&](int index, const QString &text, double left, double top, double width,
                              double height = form::LabelHeight) {
        QLabel *label = form::addLabel(*frame, text, left, top, width, height);
        label->setObjectName(QStringLiteral("lblLine%1").arg(index));
        m_lblLine.at(index) = label;
        return label;
    };
    const auto addField = [&](const QString &name, double top, int typingLimit,
                              const QString &text) {
        QLineEdit *field = form::addTextBox(*frame, name, FieldLeft, top, FieldWidth, typingLimit);
        field->setAlignment(Qt::AlignRight);
        field->setText(text);
        return field;
    };
    const auto addCoordinate = [&](int point, int captionX, int captionY, int unitX, int unitY,
                                   const QString &what, double topX, double topY,
                                   const QString &valueX) {
        addLabel(captionX, tr("%1 X: ").arg(what), CaptionLeft, topX, CaptionWidth);
        addLabel(captionY, tr("%1 Y: ").arg(what), CaptionLeft, topY, CaptionWidth);
        addLabel(unitX, tr("mm"), UnitLeft, topX, UnitWidth);
        addLabel(unitY, tr("mm"), UnitLeft, topY, UnitWidth);
        m_resx.at(point) =
            addField(QStringLiteral("resx%1").arg(point), topX, CoordinateLimit, valueX);
        m_resy.at(point) = addField(QStringLiteral("resy%1").arg(point), topY, CoordinateLimit,
                                    QStringLiteral("0"));
        m_resx.at(point)->installEventFilter(this);
        m_resy.at(point)->installEventFilter(this);
    };

    addOption(0, tr("Point + Angle :"), 180, 480, 2535, 435);
    addCoordinate(0, 0, 1, 4, 3, tr("Rotation Point"), 960, 1320, QStringLiteral("0"));
    addLabel(2, tr("Start Angle: "), CaptionLeft, 1800, CaptionWidth);
    m_angleValue = addField(QStringLiteral("AngleValue"), 1800, AngleLimit, QStringLiteral("0"));
    QLabel *degree = addLabel(5, QStringLiteral("°"), UnitLeft, 1740, 255, 375);
    QFont degreeFont = degree->font();
    degreeFont.setPointSizeF(13.5);
    degree->setFont(degreeFont);
    connect(m_angleValue, &QLineEdit::textChanged, this, &frmPlotOpt1D::checkAngleEntry);

    addOption(1, tr("Two Points :"), 240, 2520, 2475, 495);
    addCoordinate(1, 6, 7, 10, 11, tr("Start Point"), 3000, 3360, QStringLiteral("50"));
    addCoordinate(2, 8, 9, 12, 13, tr("End Point"), 3840, 4200, QStringLiteral("-50"));
    m_optline[0]->setChecked(true);

    // The symbol box: PLOT with the line and the markers on it, the start cross beside it.
    auto *picture2 = new QFrame(frame);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placeTwips(*picture2, 3420, 240, 4455, 4455);

    m_plot = new PictureArea(picture2);
    m_plot->setObjectName(QStringLiteral("PLOT"));
    placeTwips(*m_plot, 240, 240, 3900, 3900);

    m_line1 = new LineOverlay(m_plot);
    m_line1->setColor(LineColor);
    m_line1->setObjectName(QStringLiteral("line1"));
    m_line1->setGeometry(m_plot->rect());
    const auto px = [this](double twips) { return twipsToPixels(twips, *this); };
    setScanLine(*m_line1, {px(60), px(2100), px(4080), px(2100)});

    const std::array<double, Points> markerSides = {210, 240, 210};
    const std::array<QColor, Points> markerColors = {QColor(220, 0, 0), QColor(0, 0, 220),
                                                     QColor(160, 0, 160)};
    for (int k = 0; k < Points; ++k) {
        auto *marker = new QLabel(m_plot);
        marker->setObjectName(QStringLiteral("picgrid%1").arg(k));
        const double side = markerSides.at(static_cast<std::size_t>(k));
        placeTwips(*marker, 0, 0, side, side);
        marker->setScaledContents(true);
        marker->setPixmap(
            markerPicture(markerColors.at(static_cast<std::size_t>(k)), marker->size() * 2));
        marker->hide();
        m_picgrid.at(static_cast<std::size_t>(k)) = marker;
    }

    m_picture1 = addStartCross(*picture2, 135);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(*m_picture1, 0, 0, 135, 135);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OKbtn"));
    m_ok->setDefault(true);
    placeTwips(*m_ok, 5460, 4980, 1215, 375);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    placeTwips(*m_cancel, 6840, 4980, 1215, 375);
    connect(m_ok, &QPushButton::clicked, this, &frmPlotOpt1D::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmPlotOpt1D::reject);

    selectMode(0);
}

frmPlotOpt1D::~frmPlotOpt1D() = default;

void frmPlotOpt1D::SetValues(const wafer &wafo, qint16 PlotType, qint16 angle, float AngleX,
                             float AngleY, float StartX, float StartY, float EndX, float EndY)
{
    m_data = &wafo;
    // The wafer symbol, upright and circular; PLOT has no caption to set.
    float centerX = 33;
    float centerY = 33;
    m_data->FlatNotchShow(nullptr, m_plot->surface(), centerX, centerY, 20, 0, 90);
    m_plot->update();

    m_ready = false;
    const auto show = [](QLineEdit &field, float value) {
        form::showFieldText(field, plainNumberText(value), CoordinateLimit);
    };
    show(*m_resx[0], AngleX);
    show(*m_resy[0], AngleY);
    show(*m_resx[1], StartX);
    show(*m_resy[1], StartY);
    show(*m_resx[2], EndX);
    show(*m_resy[2], EndY);
    // Shown whole so that the angle check sees the value given, not its first digits; any
    // text it keeps has at most three characters.
    form::showFieldText(*m_angleValue, QString::number(angle), AngleLimit);
    m_angleValue->setMaxLength(AngleLimit);
    m_ready = true;

    placeMarker(0, AngleX, AngleY);
    placeMarker(1, StartX, StartY);
    placeMarker(2, EndX, EndY);
    const int option = PlotType == vbline ? 1 : 0;
    m_optline.at(static_cast<std::size_t>(option))->setChecked(true);
    selectMode(option);
}

qint16 frmPlotOpt1D::GetResult(qint16 &RoAngle, float &AngleX, float &AngleY, float &StartX,
                               float &StartY, float &EndX, float &EndY) const
{
    // The angle holds a whole number 0 .. 359.
    RoAngle = toInt16(m_angle);
    const auto value = [](const QLineEdit *field) {
        return coordinateValue(field->text()).value_or(0.0f);
    };
    AngleX = value(m_resx[0]);
    AngleY = value(m_resy[0]);
    StartX = value(m_resx[1]);
    StartY = value(m_resy[1]);
    EndX = value(m_resx[2]);
    EndY = value(m_resy[2]);
    return m_optline[1]->isChecked() ? vbline : vbAngle;
}

void frmPlotOpt1D::accept()
{
    m_redraw = true;
    QDialog::accept();
}

void frmPlotOpt1D::reject()
{
    m_data = nullptr;
    m_redraw = false;
    QDialog::reject();
}

void frmPlotOpt1D::closeEvent(QCloseEvent *event)
{
    m_data = nullptr;
    // QDialog would reject(), which clears the redraw flag: hide without it.
    if (isVisible())
        done(Rejected);
    event->accept();
}

bool frmPlotOpt1D::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusOut || m_delivering)
        return QDialog::eventFilter(watched, event);
    const int point = coordinatePoint(watched);
    if (point < 0)
        return QDialog::eventFilter(watched, event);
    auto &field = static_cast<QLineEdit &>(*watched);
    {
        // The field ends its editing first, so that taking the focus back starts it afresh.
        const QScopedValueRollback delivering(m_delivering, true);
        QCoreApplication::sendEvent(&field, event);
    }
    if (mayCheckOnFocusOut(field, static_cast<QFocusEvent *>(event)->reason()))
        checkCoordinates(point, field);
    return true;
}

void frmPlotOpt1D::selectMode(int option)
{
    const bool angleMode = option == 0;
    for (int i = 0; i < 14; ++i)
        m_lblLine.at(static_cast<std::size_t>(i))->setEnabled((i <= 5) == angleMode);
    m_resx[0]->setEnabled(angleMode);
    m_resy[0]->setEnabled(angleMode);
    m_angleValue->setEnabled(angleMode);
    m_picgrid[0]->setVisible(angleMode);
    for (const int k : {1, 2}) {
        m_resx.at(static_cast<std::size_t>(k))->setEnabled(!angleMode);
        m_resy.at(static_cast<std::size_t>(k))->setEnabled(!angleMode);
        m_picgrid.at(static_cast<std::size_t>(k))->setVisible(!angleMode);
    }
    m_mode = angleMode ? vbAngle : vbline;
    if (m_ready)
        redrawSection();
}

void frmPlotOpt1D::checkAngleEntry()
{
    const QString text = m_angleValue->text();
    if (!IsInRange(text, -1.0, 360.0) || !IsIntegerText(text)) {
        m_angleValue->setText(QStringLiteral("0")); // checked again through the change
        return;
    }
    // A whole number 0 .. 359, or nothing.
    m_angle = toSingle(numericValue(text).value_or(0.0));
    if (m_ready)
        redrawSection();
}

void frmPlotOpt1D::redrawSection()
{
    if (m_data == nullptr)
        return;
    const auto value = [](const QLineEdit *field) {
        return coordinateValue(field->text()).value_or(0.0f);
    };
    // draw_indicator may take a wafer diameter of 0 as 200 mm: it works on a copy of the
    // geometry so that the control's data set stays as it is.
    wafer geometry;
    geometry.WafDiam = m_data->WafDiam;
    geometry.test_diam = m_data->test_diam;
    const PlotSurface &surface = m_plot->surface();
    const QRect plot = m_plot->geometry();
    const ScanPicture picture{static_cast<float>(plot.left()),
                              static_cast<float>(plot.top()),
                              static_cast<float>(plot.width()),
                              static_cast<float>(plot.height()),
                              surface.ScaleLeft(),
                              surface.ScaleTop(),
                              surface.ScaleWidth(),
                              surface.ScaleHeight()};
    ScanLine line = scanLineOf(*m_line1);
    ScanCross cross{static_cast<float>(m_picture1->x()), static_cast<float>(m_picture1->y()),
                    static_cast<float>(m_picture1->width()),
                    static_cast<float>(m_picture1->height()), !m_picture1->isHidden()};
    try {
        geometry.draw_indicator(line, cross, m_mode, toInt16(m_angle), value(m_resx[0]),
                                value(m_resy[0]), value(m_resx[1]), value(m_resy[1]),
                                value(m_resx[2]), value(m_resy[2]), picture);
        m_picture1->move(toInt32(cross.Left), toInt32(cross.Top));
    } catch (const QuorvelError &) {
        // The section misses the test circle (or lies beyond any screen): the line and the
        // cross stay where they are.
        return;
    }
    setScanLine(*m_line1, line);
    m_picture1->setVisible(cross.Visible);
}

void frmPlotOpt1D::placeMarker(int point, float x, float y)
{
    if (m_data == nullptr)
        return;
    const float diameter = m_data->WafDiam;
    QLabel &marker = *m_picgrid.at(static_cast<std::size_t>(point));
    try {
        // The symbol lies on a grid of 2·n cells of b mm (as FlatNotchShow lays it out).
        qint16 b = toInt16(diameter / 50.0f);
        if (b == 0) // a wafer of 25 mm or less: no grid to place the marker on
            return;
        qint16 n = toInt16(diameter / 2.0f / static_cast<float>(b) + 2.0f);
        if (n > 100) {
            b = toInt16(diameter / 196.0f);
            n = 100;
            if (b == 0)
                return;
        }
        const PlotSurface &surface = m_plot->surface();
        const double cells = 2.0 * n * b;
        const double s = std::min(surface.ScaleWidth() / cells, surface.ScaleHeight() / cells);
        const double unit = 2.0 * b * n * (n - 2) * s / (n + 1) / diameter;
        const qint16 X = toInt16(surface.ScaleLeft() + surface.ScaleWidth() / 2.0 + unit * x);
        const qint16 Y = toInt16(surface.ScaleTop() + surface.ScaleHeight() / 2.0 - unit * y);
        // Every marker is centred by half the rotation marker's width.
        const double half = m_picgrid[0]->width() / 2.0;
        marker.move(toInt32(X - half), toInt32(Y - half));
    } catch (const QuorvelError &) {
        // A point or wafer too large for the picture's coordinates: the marker stays.
    }
}

int frmPlotOpt1D::coordinatePoint(const QObject *watched) const
{
    for (int k = 0; k < Points; ++k)
        if (watched == m_resx.at(static_cast<std::size_t>(k)) ||
            watched == m_resy.at(static_cast<std::size_t>(k)))
            return k;
    return -1;
}

bool frmPlotOpt1D::mayCheckOnFocusOut(const QLineEdit &field, Qt::FocusReason reason) const
{
    // No check while a refused field takes the focus back (nor for the field losing it then),
    // when the window loses the focus to another one or to a popup, when the dialog hides,
    // for a field being disabled by the mode switch, and when Cancel takes the focus.
    if (m_refusing || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    if (!isVisible() || !field.isVisible() || !field.isEnabled())
        return false;
    return QApplication::focusWidget() != m_cancel;
}

void frmPlotOpt1D::checkCoordinates(int point, QLineEdit &field)
{
    if (!IsNumberText(field.text(), false)) {
        refuseCoordinate(field, tr("Enter a numeric experssion"));
        return;
    }
    if (m_data == nullptr) // no test circle to check against
        return;
    const std::optional<float> x =
        coordinateValue(m_resx.at(static_cast<std::size_t>(point))->text());
    const std::optional<float> y =
        coordinateValue(m_resy.at(static_cast<std::size_t>(point))->text());
    const double radius = m_data->test_diam / 2.0;
    if (x && y && double{*x} * *x + double{*y} * *y < radius * radius) {
        placeMarker(point, *x, *y);
        if (m_ready)
            redrawSection();
        return;
    }
    refuseCoordinate(field, tr("Testdiameter exeded"));
}

void frmPlotOpt1D::refuseCoordinate(QLineEdit &field, const QString &message)
{
    const QPointer<frmPlotOpt1D> self(this);
    m_refusing = true;
    field.setFocus(Qt::OtherFocusReason);
    m_host.messageBox(this, message, tr("Input Error"), MessageIcon::None);
    if (!self)
        return; // closed with its window while the message was open
    field.setText(QStringLiteral("0"));
    m_refusing = false;
}

} // namespace quorvel
