/*
 * Shows and edits the angle of one LineScan at a time. Selecting controls keeps a guarded pointer
 * to the first LineScan and copies its angle into the text box; applying converts the text and
 * writes it back through that pointer. The box's textChanged signal runs the filter, which also
 * marks the page as changed, so selectionChanged has to clear that mark last.
 */
#include "pages/line_scan_angle_prop.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include "forms/line_overlay.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/painter_surface.h>

#include <QLineEdit>

namespace quorvel {

LineScanAngleProp::LineScanAngleProp(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(twipsToPixels(4095, *this), twipsToPixels(2850, *this));
    setFont(qtFont(SurfaceFont{}));

    auto *frame = new QWidget(this);
    placeTwips(*frame, 15, -15, 3540, 2865);
    m_fnpic = new PictureArea(frame);
    m_fnpic->setObjectName(QStringLiteral("FNPic"));
    placeTwips(*m_fnpic, 240, 720, 1350, 1350);
    m_fnpic->surface().setForeColor(Black);
    m_fnpic->surface().setFillColor(White);
    m_fnpic->surface().setFillStyle(FillSolid);

    // The direction line and the start cross only illustrate a section; the angle does not
    // move them.
    auto *marks = new LineOverlay(frame);
    marks->coverParent();
    const auto px = [&](double twips) { return twipsToPixels(twips, *frame); };
    marks->setColor(0x00C000);
    marks->setLines({QLine(px(600), px(240), px(600), px(1200))});
    addStartCross(*frame, 105)->show();

    form::addLabel(*frame, tr("Angle:"), 2160, 1125, 495);
    m_txtAngle = form::addTextBox(*frame, QStringLiteral("txtAngle"), 2760, 1140, 495, 3);
    m_txtAngle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtAngle->setText(QStringLiteral("0"));
    QLabel *degree = form::addLabel(*frame, QStringLiteral("°"), 3270, 1080, 255, 375);
    QFont degreeFont = qtFont(SurfaceFont{});
    degreeFont.setPointSizeF(13.5);
    degree->setFont(degreeFont);

    // The symbol is drawn once, here, and its flat ratio has to be set before the drawing call
    // that uses it.
    m_preview.flat_ratio = 1.0f;
    float cx = 45;
    float cy = 45;
    m_preview.FlatNotchShow(nullptr, m_fnpic->surface(), cx, cy, 30, 0, 90);

    // Connected only after the initial "0" is in place, so building the page does not mark it as
    // changed.
    connect(m_txtAngle, &QLineEdit::textChanged, this, &LineScanAngleProp::filterAngle);
}

QString LineScanAngleProp::caption() const
{
    return tr("Line Scan Options");
}

void LineScanAngleProp::selectionChanged(const QList<PlotControl *> &controls)
{
    // Dropping the old target first means that a selection without a LineScan leaves nothing for
    // applyChanges to set.
    m_control.clear();
    for (PlotControl *control : controls) {
        if (auto *scan = qobject_cast<LineScan *>(control)) {
            m_control = scan;
            break;
        }
    }
    if (!m_control)
        return;
    m_txtAngle->setText(QString::number(m_control->angle()));
    // Showing the control's value is no edit.
    setChanged(false);
}

void LineScanAngleProp::applyChanges()
{
    // Converted before the target is tested, so text without a number raises even when no LineScan
    // is selected.
    const qint16 angle = textToInt16(m_txtAngle->text());
    if (m_control)
        m_control->setAngle(angle);
}

void LineScanAngleProp::filterAngle()
{
    const QString text = m_txtAngle->text();
    // The limits lie just outside the accepted values: 359 stays, 360 becomes "0". Replacing the
    // text emits textChanged again, and the nested call then accepts "0".
    if (!(IsInRange(text, -1, 360) && IsIntegerText(text)))
        m_txtAngle->setText(QStringLiteral("0"));
    setChanged(true);
}

} // namespace quorvel
