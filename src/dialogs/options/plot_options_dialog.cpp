/*
 * Implements the window, number fields and closing logic shared by the plot option dialogs. A text
 * change in a field runs filterEntry, which hands over to the field's own rule or applies the
 * default one; either stores the value in current or writes another text back. OK then checks the
 * texts against their bounds and sets the redraw flag, while Cancel clears it and drops the data
 * set. Derived dialogs add their fields and buttons in the constructor and pass the data set in
 * before the dialog is shown.
 */
#include "options/plot_options_dialog.h"

#include "forms/form_widgets.h"
#include "forms/input_checks.h"
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace quorvel {

PlotOptionsDialog::PlotOptionsDialog(HostServices &host, const QString &frameCaption, double width,
                                     double height, double frameWidth, double frameHeight,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setWindowTitle(tr("Define Plot Options"));
    // The form font the layout was measured for; the platform's default may be wider.
    setFont(qtFont(SurfaceFont{}));
    setFixedSize(twipsToPixels(width, *this), twipsToPixels(height, *this));
    // The size must be fixed before this, because rect() supplies the half width and half height
    // subtracted from the screen center.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    m_frame = new QGroupBox(frameCaption, this);
    m_frame->setObjectName(QStringLiteral("frame"));
    placeTwips(*m_frame, 120, 120, frameWidth, frameHeight);

    // Not shown: remembers whether the control's background was white.
    m_whiteBack = new QCheckBox(this);
    m_whiteBack->setObjectName(QStringLiteral("whiteback"));
    m_whiteBack->setVisible(false);
}

PlotOptionsDialog::~PlotOptionsDialog() = default;

qint16 PlotOptionsDialog::GetMarkeSites() const
{
    // m_show stays null in dialogs that never call addSiteOptions; those report FlagFalse.
    return m_show != nullptr && m_show->isChecked() ? FlagTrue : FlagFalse;
}

Color PlotOptionsDialog::GetBackColor() const
{
    return m_whiteBack->isChecked() ? White : systemColor(15);
}

void PlotOptionsDialog::accept()
{
    // Slots must not throw: a bound that does not fit its type, or a value the dialog cannot
    // take, is reported like bad input.
    QString message;
    // redrawAfterCheck runs only when no field failed, so an override can rely on checked texts.
    // If it throws, m_redraw keeps its previous value and the dialog stays open.
    try {
        message = checkFields();
        if (message.isEmpty())
            m_redraw = redrawAfterCheck();
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    }
    if (!message.isEmpty()) {
        m_host.messageBox(this, message, tr("Input Error"), m_messageIcon);
        return;
    }
    QDialog::accept();
}

void PlotOptionsDialog::reject()
{
    // The state is cleared before QDialog::reject() emits its signals, so a connected slot already
    // sees Redraw() as false. The data set is not owned, and dropping the pointer keeps a closed
    // dialog from using one that has since been destroyed; SetValues must supply it again before
    // the next use.
    m_redraw = false;
    m_data = nullptr;
    QDialog::reject();
}

PlotOptionsDialog::NumberField &
PlotOptionsDialog::addNumberField(const QString &objectName, const QString &name, double left,
                                  double top, double width, int typingLimit,
                                  std::function<Bounds()> bounds, EntryRule rule)
{
    return addNumberField(*m_frame, objectName, name, left, top, width, typingLimit,
                          std::move(bounds), std::move(rule));
}

PlotOptionsDialog::NumberField &
PlotOptionsDialog::addNumberField(QWidget &parent, const QString &objectName, const QString &name,
                                  double left, double top, double width, int typingLimit,
                                  std::function<Bounds()> bounds, EntryRule rule)
{
    // Fields live on the heap because derived dialogs and the slot below keep references to them.
    // Growing m_fields moves the unique_ptrs but not the fields.
    auto field = std::make_unique<NumberField>();
    field->edit = form::addTextBox(parent, objectName, left, top, width, typingLimit);
    field->edit->setAlignment(Qt::AlignRight);
    field->name = name;
    field->bounds = std::move(bounds);
    field->rule = std::move(rule);
    field->typingLimit = typingLimit;
    NumberField &added = *field;
    m_fields.push_back(std::move(field));
    // textChanged also fires for setText(), so a text written by a rule passes through the rule
    // again. Connecting last means that setting up the box runs no rule.
    connect(added.edit, &QLineEdit::textChanged, this, [this, &added] {
        // A slot: what the entry's rule cannot do (a preview it cannot draw) is reported.
        try {
            filterEntry(added);
        } catch (const std::exception &error) {
            m_host.messageBox(this, QString::fromUtf8(error.what()), tr("Input Error"),
                              m_messageIcon);
        }
    });
    return added;
}

void PlotOptionsDialog::addSiteOptions(double labelTop, double hideTop, double showTop)
{
    form::addLabel(*m_frame, tr("Marked Sites:"), 120, labelTop, 1035);
    m_hide = new QRadioButton(tr("Hide"), m_frame);
    m_hide->setObjectName(QStringLiteral("optHide"));
    placeTwips(*m_hide, 1200, hideTop, 975, 255);
    m_show = new QRadioButton(tr("Show"), m_frame);
    m_show->setObjectName(QStringLiteral("optShow"));
    placeTwips(*m_show, 1200, showTop, 975, 255);
    // Both buttons share the frame as parent, so Qt makes them exclusive and checking one clears
    // the other.
    m_hide->setChecked(true);
}

void PlotOptionsDialog::addButtons(double top)
{
    addButtons(120, 1440, top);
}

void PlotOptionsDialog::addButtons(double okLeft, double cancelLeft, double top)
{
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    placeTwips(*ok, okLeft, top, 1215, 375);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    placeTwips(*cancel, cancelLeft, top, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &PlotOptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PlotOptionsDialog::reject);
}

// Requires addSiteOptions to have been called, since one of the two buttons is dereferenced here.
void PlotOptionsDialog::setCommonValues(const wafer &data, qint16 showSites, Color backColor)
{
    setDataSet(data);
    (isSet(showSites) ? m_show : m_hide)->setChecked(true);
    setBackColorGiven(backColor);
}

void PlotOptionsDialog::setBackColorGiven(Color backColor)
{
    // Only whether the color was white is kept; GetBackColor returns system color 15 for the rest.
    m_whiteBack->setChecked(backColor == White);
}

void PlotOptionsDialog::setFieldValue(NumberField &field, float value)
{
    // given and current are set before the text, because writing the text runs the rule, which may
    // need given to put back. The rule has the last word on current: an angle of 120 in a box
    // limited to 90 ends as 90.
    field.given = value;
    field.current = value;
    form::showFieldText(*field.edit, plainNumberText(value), field.typingLimit);
    filterEntry(field); // also when the text did not change
}

PlotOptionsDialog::Bounds PlotOptionsDialog::resolutionBounds() const
{
    const double testDiameter = m_data != nullptr ? m_data->test_diam : 0.0;
    // A test diameter of 200 gives an upper bound of 200 / 4 + 1 = 51; without a data set it is 1.
    return {0.001, static_cast<double>(toInt16(testDiameter / 4.0 + 1.0))};
}

void PlotOptionsDialog::filterEntry(NumberField &field)
{
    // A field's own rule replaces the default filter entirely, including the storing of current.
    if (field.rule) {
        field.rule(field);
        return;
    }
    const QString text = field.edit->text();
    if (IsNumberText(text, false)) {
        // Empty and a lone "-" read as 0. A long value given widens the box, so a number
        // typed into it may exceed a single: that is put back like any other bad text.
        if (const std::optional<float> value = fitSingle(numericValue(text).value_or(0.0))) {
            field.current = *value;
            return;
        }
    }
    // The value from SetValues comes back, not the last good entry: with 5 given and 12 typed, a
    // following letter returns the box to 5. The restored text runs this filter again, so current
    // becomes 5 too.
    putBack(field, plainNumberText(field.given));
}

void PlotOptionsDialog::putBack(NumberField &field, const QString &text)
{
    if (m_restoring) // the text put back is rejected itself: leave it
        return;
    // The flag covers the nested rule run that setText() triggers and is reset on leaving the
    // scope. It is shared by the fields of the dialog.
    const QScopedValueRollback restoring(m_restoring, true);
    field.edit->setText(text);
}

QString PlotOptionsDialog::checkFields() const
{
    QString message;
    for (const std::unique_ptr<NumberField> &field : m_fields) {
        if (!field->bounds)
            continue;
        // Bounds are computed at the time of OK, since the resolution limit depends on a data set
        // that arrives after the field is created.
        const Bounds bounds = field->bounds();
        // The check reads the text rather than current, because the two can differ, for instance
        // while a decimal box holds a lone "-".
        ValidateField(field->edit->text(), bounds.lo, bounds.hi, message, field->name);
    }
    return message;
}

} // namespace quorvel
