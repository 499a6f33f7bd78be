/*
 * Runs a set of property pages as one tabbed dialog and carries their edits to the controls. Each
 * page reports edits through a listener, which recomputes the Apply button from the changed state
 * of the pages. Apply and OK share one routine that writes changed pages in tab order and stops at
 * the first failure. Controls are held by guarded pointers, since they may be deleted while the
 * dialog is open. The factory adds the pages first and hands over the control last.
 */
#include <QuorvelPlots/property_page_dialog.h>

#include "dialog/control_pages.h"
#include "pages/wafer_info_prop.h"
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_control.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace quorvel {

namespace {

/*! \brief The class name of \a control without its namespace, e.g. "Plot2D". */
QString shortClassName(const PlotControl &control)
{
    // Section -1 is the part after the last "::"; a name without a namespace comes back whole.
    return QString::fromLatin1(control.metaObject()->className()).section(QStringLiteral("::"), -1);
}

} // namespace

PropertyPageDialog::PropertyPageDialog(HostServices &host, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(tr("Property Pages"));
    // The form font the pages were laid out for; the platform's default may be wider.
    setFont(qtFont(SurfaceFont{}));
    m_tabs = new QTabWidget(this);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setObjectName(QStringLiteral("Apply"));
    m_apply->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    auto *layout = new QVBoxLayout(this);
    // The dialog keeps to its size hint: the user cannot resize it, and it adapts when pages are
    // added.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &PropertyPageDialog::accept);
    // Cancel only closes the dialog; values written by an earlier Apply stay in the controls.
    connect(m_cancel, &QPushButton::clicked, this, &PropertyPageDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, [this] { applyChanges(); });
}

PropertyPageDialog::~PropertyPageDialog()
{
    // The pages outlive this part of the dialog (the tab widget deletes them later); they
    // must not call back into it.
    for (PropertyPage *page : std::as_const(m_pages))
        page->setChangeListener({});
}

void PropertyPageDialog::insertPage(QWidget &widget, PropertyPage &page)
{
    m_tabs->addTab(&widget, page.caption());
    // Both lists grow together, so index i means the same page in each; applyChanges relies on
    // this to show the tab of a failing page.
    m_pages << &page;
    m_pageWidgets << &widget;
    // Set before the page receives its controls, so a change of state during that call already
    // reaches the button.
    page.setChangeListener([this](bool) { updateApplyButton(); });
    if (!m_controls.isEmpty())
        page.selectionChanged(controls());
    updateApplyButton();
}

void PropertyPageDialog::setControls(const QList<PlotControl *> &controls)
{
    m_controls.clear();
    for (PlotControl *control : controls)
        m_controls << control;
    for (PropertyPage *page : std::as_const(m_pages))
        page->selectionChanged(controls);
    updateApplyButton();
}

QList<PlotControl *> PropertyPageDialog::controls() const
{
    QList<PlotControl *> live;
    for (const QPointer<PlotControl> &control : m_controls)
        if (control)
            live << control.data();
    return live;
}

bool PropertyPageDialog::applyChanges()
{
    // Pages are not applied as a unit: if the second of three fails, the first stays written and
    // marked unchanged, and the third is not tried.
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        PropertyPage &page = *m_pages.at(i);
        if (!page.isChanged())
            continue;
        std::optional<QString> failure;
        try {
            page.applyChanges();
        } catch (const std::exception &error) { // OK and Apply run it: nothing may escape
            failure = QString::fromUtf8(error.what());
        }
        if (failure) {
            // A slot connected to the signal may delete this dialog, so no member may be used
            // after the emit until the guard has been checked.
            const QPointer<PropertyPageDialog> self(this);
            emit errorOccurred(*failure);
            if (!self)
                return false;
            m_tabs->setCurrentWidget(m_pageWidgets.at(i));
            m_host.messageBox(this, *failure, page.caption(), MessageIcon::Error);
            return false;
        }
        // This also calls the listener, which disables Apply once no changed page is left.
        page.setChanged(false);
    }
    return true;
}

void PropertyPageDialog::accept()
{
    if (applyChanges())
        QDialog::accept();
}

void PropertyPageDialog::updateApplyButton()
{
    m_apply->setEnabled(std::any_of(m_pages.cbegin(), m_pages.cend(),
                                    [](const PropertyPage *page) { return page->isChanged(); }));
}

std::unique_ptr<PropertyPageDialog>
PropertyPageDialog::forControl(PlotControl &control, HostServices &host, QWidget *parent)
{
    auto dialog = std::make_unique<PropertyPageDialog>(host, parent);
    dialog->setWindowTitle(tr("%1 Properties").arg(shortClassName(control)));
    const ControlPages *pages = findControlPages(control);
    // Two cases lead to no page of its own: a control without a row, and a row whose function is
    // null.
    if (pages != nullptr && pages->addPage != nullptr)
        pages->addPage(*dialog);
    dialog->addPage(std::make_unique<WaferInfoProp>(host));
    // Coming after the pages, this gives each of them its selection exactly once; insertPage hands
    // over nothing while the control list is empty.
    dialog->setControls({&control});
    return dialog;
}

} // namespace quorvel
