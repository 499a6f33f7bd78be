// The "Plot specific" pages of the line scan and histogram windows.

#include "demo/control_page.h"
#include "demo/tab_layout.h"
#include "forms/input_checks.h"
#include "forms/twips.h"
#include "pages/histogramm_prop.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <array>

namespace quorvel::demo {

namespace {

constexpr int PointTypingLimit = 6;
// The limit itself is outside, as checkPoint() compares with a strict less-than.
constexpr double TestRadius = 97.0; // points must lie inside the sample's test circle

/*! \brief A point coordinate as the control takes it: the box's number to the whole. */
qint16 pointValue(const QLineEdit &box)
{
    return textToInt16(box.text());
}

// Describes the scan line in one of two ways: by a rotation point and an angle, or by a start and
// an end point. The boxes of both stay editable, and the picked mode decides which of them are
// handed over.
class LineScanPage : public ControlPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::LineScanPage)

public:
    LineScanPage(PlotControl &control, const DemoServices &services)
        : ControlPage(control, services, nullptr)
    {
        // A pitch of 0 puts both options on the same spot; the second is then moved to the right,
        // at the height of the first, to form a row.
        m_mode = addOptions(*this,
                            {QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "Plot Type: Angle"),
                             QT_TRANSLATE_NOOP("quorvel::demo::ControlPage", "Plot Type: Line")},
                            120, 480, 1800, 0);
        m_mode->button(1)->move(twipsToPixels(2340, *this), m_mode->button(0)->y());
        connect(m_mode, &QButtonGroup::idClicked, this, [this](int id) {
            // Ids 0 and 1 become plot types 1 and 2. The this-> is needed because the
            // constructor's parameter hides the method of the same name. idClicked comes from user
            // clicks only, so building the page sends no plot type.
            runReported([&] { setControlProperty(this->control(), "PlotType", id + 1); });
        });

        addPoint(0, tr("Rotation Point X: "), tr("Rotation Point Y: "), 120, 840,
                 QStringLiteral("0"), QStringLiteral("0"));
        m_angle = addNumber(QStringLiteral("tphi"), tr("Start Angle: "),
                            BoxRule::angle(QStringLiteral("40"), 359, QStringLiteral("0")),
                            QStringLiteral("0"), QStringLiteral("°"), 120, 1560, 1380);
        addPoint(1, tr("Start Point X: "), tr("Start Point Y: "), 2280, 840, QStringLiteral("50"),
                 QStringLiteral("0"));
        addPoint(2, tr("End Point X: "), tr("End Point Y: "), 2280, 1560, QStringLiteral("-50"),
                 QStringLiteral("0"));
        addNote(2640, 2400);
    }

    void handOver(PlotControl &control) const override
    {
        // The plot type is not set here, because a click on an option has already sent it. In
        // angle mode the start and end points are left out, in line mode the angle and rotation
        // point.
        if (pickedOption(*m_mode) == 0) {
            setControlProperty(control, "angle", toInt16(m_angle->value()));
            setControlProperty(control, "RotationPointX", pointValue(*m_x[0]));
            setControlProperty(control, "RotationPointY", pointValue(*m_y[0]));
            return;
        }
        setControlProperty(control, "LineStartPointX", pointValue(*m_x[1]));
        setControlProperty(control, "LineStartPointY", pointValue(*m_y[1]));
        setControlProperty(control, "LineEndPointX", pointValue(*m_x[2]));
        setControlProperty(control, "LineEndPointY", pointValue(*m_y[2]));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While refuse() runs, focus changes are let through unchecked. It moves the focus back
        // itself, and the box losing it could otherwise be checked as well and raise a second
        // message.
        if (event->type() == QEvent::FocusOut && !m_refusing) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // Leaving for another window or a popup is not leaving the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                // pointOf() returns a point only for one of the six coordinate boxes, which is
                // what makes the cast to QLineEdit valid.
                if (const int point = pointOf(watched); point >= 0)
                    checkPoint(point, static_cast<QLineEdit &>(*watched));
            }
        }
        // The event is passed on even after a refusal, so the line edit still does its own
        // focus-out handling.
        return ControlPage::eventFilter(watched, event);
    }

private:
    QLineEdit *addPointBox(const QString &name, const QString &label, double left, double top,
                           const QString &start)
    {
        // The right column's labels are shorter.
        const double boxOffset = left < 1000 ? 1260 : 1110;
        addCaption(label, left, top, boxOffset);
        auto *box = new QLineEdit(start, this);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(PointTypingLimit);
        placeOnTab(*box, left + boxOffset, top, 555, 285);
        addTabLabel(*this, tr("mm"), left + boxOffset + 600, top + 30, 300, 285);
        // Routes the box's focus-out through eventFilter(), where its input is checked.
        box->installEventFilter(this);
        return box;
    }

    void addPoint(int i, const QString &xLabel, const QString &yLabel, double left, double top,
                  const QString &x, const QString &y)
    {
        const auto k = static_cast<std::size_t>(i);
        m_x.at(k) = addPointBox(QStringLiteral("resx(%1)").arg(i), xLabel, left, top, x);
        // The y row stands 360 below the x row, so a point placed at 840 ends with its y box at
        // 1200 and leaves the row at 1560 free for the angle or the next point.
        m_y.at(k) = addPointBox(QStringLiteral("resy(%1)").arg(i), yLabel, left, top + 360, y);
    }

    int pointOf(const QObject *box) const
    {
        // Compares addresses, not object names, and treats both coordinates of a point alike,
        // since the check needs the pair.
        for (std::size_t k = 0; k < m_x.size(); ++k)
            if (box == m_x.at(k) || box == m_y.at(k))
                return static_cast<int>(k);
        return -1;
    }

    /*! \brief A box just left must hold a number, and its point must lie inside the test
     *         circle; otherwise the user is told, the box shows "0" and keeps the focus. */
    void checkPoint(int point, QLineEdit &box)
    {
        const QString text = box.text();
        if (!IsNumberText(text, false) || !numericValue(text)) {
            refuse(box, tr("Enter a numeric experssion"));
            return;
        }
        const auto k = static_cast<std::size_t>(point);
        // The other coordinate may still be empty or a lone "-": it counts as 0 then.
        const double x = numericValue(m_x.at(k)->text()).value_or(0.0);
        const double y = numericValue(m_y.at(k)->text()).value_or(0.0);
        // Squares are compared, which saves the root: (50, 0) gives 2500 < 9409 and passes, (60,
        // 80) gives 10000 and is refused, and so is (97, 0) with exactly 9409.
        if (x * x + y * y < TestRadius * TestRadius)
            return;
        refuse(box, tr("Testdiameter exeded"));
    }

    void refuse(QLineEdit &box, const QString &message)
    {
        // Set for the whole function and restored on every way out, including an exception from
        // the message box.
        const QScopedValueRollback refusing(m_refusing, true);
        box.setFocus(Qt::OtherFocusReason);
        host().messageBox(window(), message, tr("Input Error"), MessageIcon::None);
        // Replaced only once messageBox() has returned, so the rejected text is still in the box
        // when the message is raised. The point's other coordinate is left as it is.
        box.setText(QStringLiteral("0"));
    }

    QButtonGroup *m_mode;
    NumericBox *m_angle;
    // Index 0 is the rotation point, 1 the start point and 2 the end point; m_y runs parallel.
    std::array<QLineEdit *, 3> m_x{};
    std::array<QLineEdit *, 3> m_y{};
    bool m_refusing = false;
};

// Builds its option buttons itself instead of through addOptions(), because each stands beneath a
// picture, they run in a row, their ids start at 1 and their texts belong to this class's
// translation context.
class HistogramPage : public ControlPage {
    Q_DECLARE_TR_FUNCTIONS(quorvel::demo::HistogramPage)

public:
    HistogramPage(PlotControl &control, const DemoServices &services)
        : ControlPage(control, services, nullptr)
    {
        m_ranges = addNumber(QStringLiteral("tresx"), tr("Resolution: "),
                             BoxRule::number(0, QStringLiteral("5"), 5), QStringLiteral("10"),
                             tr("Ranges"), 240, 720, 1320);
        QGroupBox *frame = addFrame(tr("PlotType"), 240, 1080, 4095, 1200);
        // Source texts: the buttons show them translated and are named by them.
        const QStringList captions{QT_TRANSLATE_NOOP("quorvel::demo::HistogramPage", "Bottom"),
                                   QT_TRANSLATE_NOOP("quorvel::demo::HistogramPage", "Top"),
                                   QT_TRANSLATE_NOOP("quorvel::demo::HistogramPage", "Left"),
                                   QT_TRANSLATE_NOOP("quorvel::demo::HistogramPage", "Right")};
        m_orientation = new QButtonGroup(frame);
        for (int i = 0; i < captions.size(); ++i) {
            // The four columns start at 120, 1110, 2100 and 3090; the last option ends at 3990,
            // inside the frame's width of 4095.
            const double left = 120 + 990.0 * i;
            auto *picture = new QLabel(frame);
            // Placed before the picture is made, because the pixmap is drawn to the label's size.
            placeTwips(*picture, left, 240, 735, 555);
            picture->setPixmap(
                histogramOrientationPicture(static_cast<qint16>(i + 1), picture->size()));
            auto *option =
                new QRadioButton(QCoreApplication::translate("quorvel::demo::HistogramPage",
                                                             captions[i].toUtf8().constData()),
                                 frame);
            option->setObjectName(captions[i]);
            placeTwips(*option, left, 840, 900, 255);
            // The same number selects the picture above and serves as the id, and handOver()
            // passes it on unchanged as the plot type. Renumbering the ids would change what the
            // control receives.
            m_orientation->addButton(option, i + 1);
        }
        m_orientation->button(1)->setChecked(true);
        addNote(2640, 2400);
    }

    void handOver(PlotControl &control) const override
    {
        // The group is exclusive and starts with button 1 checked, so the -1 for no pick does not
        // come up.
        setControlProperty(control, "PlotType", pickedOption(*m_orientation));
        setControlProperty(control, "Resolution", m_ranges->value());
    }

private:
    NumericBox *m_ranges;
    QButtonGroup *m_orientation;
};

} // namespace

// The page is created without a parent and belongs to the caller through the returned pointer.
std::unique_ptr<ControlPage> createLineScanPage(PlotControl &control, const DemoServices &services)
{
    return std::make_unique<LineScanPage>(control, services);
}

std::unique_ptr<ControlPage> createHistogramPage(PlotControl &control, const DemoServices &services)
{
    return std::make_unique<HistogramPage>(control, services);
}

} // namespace quorvel::demo
