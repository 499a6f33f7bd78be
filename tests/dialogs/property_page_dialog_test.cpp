/*
 * Checks PropertyPageDialog from two sides: with FakePage, which records the calls it gets, and
 * with the real pages that forControl puts together for a plot. The dialog owns its pages, shows
 * each as a tab and passes them the selected controls. A page's changed mark drives the rest: it
 * enables Apply and decides which pages OK and Apply write. A page reports failure by throwing;
 * the dialog then stays open and sends the text to the host, which TestHost records so that no
 * real message box is needed.
 */
#include <QuorvelPlots/property_page_dialog.h>

#include "dialog/control_pages.h"
#include "support/qt_printers.h"
#include "support/test_host.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2ds.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>
#include <memory>
#include <ostream>
#include <utility>

using namespace quorvel;
using quorvel::test::TestHost;

namespace {

/*! \brief A page with one text box: every edit marks it changed; it records what the dialog
 *         asks of it and can be told to fail when applied. */
class FakePage : public QWidget, public PropertyPage {
    QString m_caption;

public:
    explicit FakePage(QString caption)
        : m_caption(std::move(caption))
    {
        // The name comes from the caption, so the page "First" has the box "FirstEdit", which the
        // modal test looks up.
        edit->setObjectName(m_caption + QStringLiteral("Edit"));
        // textChanged also fires for setText, so tests can edit from code; setting the same text
        // again would not mark the page.
        connect(edit, &QLineEdit::textChanged, this, [this] { setChanged(true); });
    }

    QString caption() const override { return m_caption; }
    // Adds one entry per call, so a test can see how often the dialog handed over controls as well
    // as which ones.
    void selectionChanged(const QList<PlotControl *> &controls) override { selections << controls; }
    void applyChanges() override
    {
        // Throws before recording, so the list of applied texts holds successful calls only.
        if (failWith != nullptr)
            throw TypeMismatchError(failWith);
        applied << edit->text();
    }

    // The page is the parent and deletes the box. This initializer runs before the constructor
    // body, which already uses the pointer.
    QLineEdit *edit = new QLineEdit(this);
    QList<QList<PlotControl *>> selections;
    QStringList applied;
    // Null means that applying succeeds; otherwise this is the text of the error thrown.
    const char *failWith = nullptr;
};

// The order of the members matters: the dialog is built from the host, and the page references
// come from the dialog. Destruction runs in reverse, so the host outlives the dialog.
struct TwoPages {
    TestHost host;
    PropertyPageDialog dialog{host};
    FakePage &first = dialog.addPage(std::make_unique<FakePage>(QStringLiteral("First")));
    FakePage &second = dialog.addPage(std::make_unique<FakePage>(QStringLiteral("Second")));
};

TEST(PropertyPageDialog, ShowsPagesAsTabsWithTheirCaptions)
{
    TwoPages t;
    ASSERT_EQ(t.dialog.pageCount(), 2);
    // FakePage has two bases, and page() gives the PropertyPage part, whose address can differ
    // from that of the widget part that the tab holds.
    EXPECT_EQ(&t.dialog.page(0), static_cast<PropertyPage *>(&t.first));
    EXPECT_EQ(t.dialog.tabs().count(), 2);
    EXPECT_EQ(t.dialog.tabs().tabText(0), QStringLiteral("First"));
    EXPECT_EQ(t.dialog.tabs().tabText(1), QStringLiteral("Second"));
    EXPECT_EQ(t.dialog.tabs().widget(1), &t.second);
    for (const char *name : {"OK", "Cancel", "Apply"}) {
        const auto *button = t.dialog.findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromLatin1(name));
    }
}

TEST(PropertyPageDialog, OwnsItsPages)
{
    // A QPointer turns null when its object is destroyed. It is declared outside the block so that
    // it can be read after the dialog is gone.
    QPointer<FakePage> page;
    {
        TestHost host;
        PropertyPageDialog dialog(host);
        page = &dialog.addPage(std::make_unique<FakePage>(QStringLiteral("Only")));
        EXPECT_TRUE(dialog.isAncestorOf(page));
    }
    EXPECT_TRUE(page.isNull());
}

TEST(PropertyPageDialog, ApplyIsEnabledWhileAPageIsChangedAndAppliesOnlyChangedPages)
{
    TwoPages t;
    QPushButton &apply = t.dialog.applyButton();
    EXPECT_FALSE(apply.isEnabled());

    t.second.edit->setText(QStringLiteral("edited"));
    EXPECT_TRUE(apply.isEnabled());
    apply.click();
    EXPECT_TRUE(t.first.applied.isEmpty()) << "an unchanged page is not applied";
    EXPECT_EQ(t.second.applied, QStringList{QStringLiteral("edited")});
    // FakePage does not clear its own mark when applied, so it is the dialog that does so after a
    // success.
    EXPECT_FALSE(t.second.isChanged());
    EXPECT_FALSE(apply.isEnabled());

    // Enabled while any page is changed, not only the last one edited.
    t.first.edit->setText(QStringLiteral("a"));
    t.second.edit->setText(QStringLiteral("b"));
    // The page edited last is cleared while the first is still marked, so Apply must depend on all
    // pages; it follows each setChanged without any click.
    t.second.setChanged(false);
    EXPECT_TRUE(apply.isEnabled());
    t.first.setChanged(false);
    EXPECT_FALSE(apply.isEnabled());
}

TEST(PropertyPageDialog, OkAppliesThenClosesCancelClosesWithoutApplying)
{
    {
        TwoPages t;
        // Shown first, because a dialog that was never visible would pass the later check for
        // being closed.
        t.dialog.show();
        t.first.edit->setText(QStringLiteral("kept"));
        t.dialog.okButton().click();
        EXPECT_EQ(t.first.applied, QStringList{QStringLiteral("kept")});
        EXPECT_EQ(t.dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(t.dialog.isVisible());
    }
    {
        TwoPages t;
        t.dialog.show();
        t.first.edit->setText(QStringLiteral("dropped"));
        t.dialog.cancelButton().click();
        EXPECT_TRUE(t.first.applied.isEmpty());
        EXPECT_TRUE(t.first.isChanged());
        EXPECT_EQ(t.dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(t.dialog.isVisible());
    }
}

TEST(PropertyPageDialog, APageThatFailsKeepsTheDialogOpenAndIsReported)
{
    TwoPages t;
    t.dialog.show();
    // Both pages are edited, so OK has to apply both: the first succeeds before the second throws.
    t.first.edit->setText(QStringLiteral("fine"));
    t.second.edit->setText(QStringLiteral("-"));
    t.second.failWith = "\"-\" is not a number";
    // Starts on the first tab, so that the switch to the failing page can be seen.
    t.dialog.tabs().setCurrentIndex(0);

    const QSignalSpy errors(&t.dialog, &PropertyPageDialog::errorOccurred);
    t.dialog.okButton().click();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("\"-\" is not a number"));
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("\"-\" is not a number"));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Second"));
    EXPECT_EQ(t.host.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(t.dialog.isVisible());
    EXPECT_NE(t.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(t.dialog.tabs().currentWidget(), &t.second) << "the failing page is shown";
    // Nothing is rolled back: the first page's edit stands even though OK did not close the
    // dialog.
    EXPECT_FALSE(t.first.isChanged()) << "pages before the failing one were applied";
    EXPECT_TRUE(t.second.isChanged());
    EXPECT_TRUE(t.dialog.applyButton().isEnabled());

    t.second.failWith = nullptr;
    t.dialog.okButton().click();
    // FakePage records its text without parsing it, so the same "-" goes through once failWith is
    // cleared.
    EXPECT_EQ(t.second.applied, QStringList{QStringLiteral("-")});
    EXPECT_EQ(t.dialog.result(), QDialog::Accepted);
}

TEST(PropertyPageDialog, HandsTheControlsToEveryPageAlsoToPagesAddedLater)
{
    Plot2D a;
    Plot2D b;
    TestHost host;
    PropertyPageDialog dialog(host);
    FakePage &early = dialog.addPage(std::make_unique<FakePage>(QStringLiteral("Early")));
    // Called between the two additions: the early page gets the controls from this call, the late
    // one when it is added. Each receives them exactly once.
    dialog.setControls({&a, &b});
    FakePage &late = dialog.addPage(std::make_unique<FakePage>(QStringLiteral("Late")));

    const QList<PlotControl *> both = {&a, &b};
    EXPECT_EQ(early.selections, QList<QList<PlotControl *>>{both});
    EXPECT_EQ(late.selections, QList<QList<PlotControl *>>{both});
    EXPECT_EQ(dialog.controls(), both);
}

TEST(PropertyPageDialog, RunsAsAModalDialogThroughTheHost)
{
    TwoPages t;
    // The script has to be set before showModal, which runs it on the dialog in place of a user.
    // It has only a QDialog, so it finds the widgets by object name.
    t.host.onDialog = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("FirstEdit"))
            ->setText(QStringLiteral("scripted"));
        dialog.findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };
    t.host.showModal(t.dialog);
    EXPECT_EQ(t.host.dialogsShown, QStringList{QStringLiteral("quorvel::PropertyPageDialog")});
    EXPECT_EQ(t.first.applied, QStringList{QStringLiteral("scripted")});
    EXPECT_EQ(t.dialog.result(), QDialog::Accepted);
}

// ---- The pages of the controls ----------------------------------------------------------------

TEST(PropertyPageDialog, ForControlCreatesThePagesOfEachControlType)
{
    TestHost host;
    Plot2D plot2d;
    Plot2DS plot2ds;
    struct Case {
        PlotControl *control;
        QStringList tabs;
        QString title;
    };
    const std::array cases = {
        Case{&plot2d,
             {QStringLiteral("2D Plot Options"), QStringLiteral("Wafer Size")},
             QStringLiteral("Plot2D Properties")},
        Case{&plot2ds,
             {QStringLiteral("Plot2DSProp"), QStringLiteral("Wafer Size")},
             QStringLiteral("Plot2DS Properties")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const std::unique_ptr<PropertyPageDialog> dialog =
            PropertyPageDialog::forControl(*c.control, host, nullptr);
        QStringList tabs;
        for (int i = 0; i < dialog->tabs().count(); ++i)
            tabs << dialog->tabs().tabText(i);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(dialog->windowTitle(), c.title);
        EXPECT_EQ(dialog->controls(), QList<PlotControl *>{c.control});
        EXPECT_FALSE(dialog->applyButton().isEnabled()) << "showing the values is no edit";
    }
}

TEST(PropertyPageDialog, ThePagesTableHasOneRowForEveryPlotTypeFoundByItsControl)
{
    QStringList rows;
    for (const ControlPages &row : controlPagesTable())
        rows << QString::fromLatin1(row.className);
    // Comparing the lists also compares their order, so a new control type needs its row at the
    // matching place in the table.
    EXPECT_EQ(rows, controlClassNames());
    for (const QString &name : controlClassNames()) {
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<PlotControl> control = createControl(name);
        // The lookup starts from a real control and not from the name, so it checks that the
        // object leads back to the row of its own class.
        const ControlPages *row = findControlPages(*control);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(QString::fromLatin1(row->className), name);
        // Only Plot2DN has no page of its own.
        EXPECT_EQ(row->addPage == nullptr, name == QLatin1String("Plot2DN"));
    }
}

TEST(PropertyPageDialog, ForControlEditsTheControl)
{
    TestHost host;
    Plot2D plot;
    plot.setWaferDiameter(200);
    plot.setTestDiameter(194);
    plot.setResolution(5);
    const std::unique_ptr<PropertyPageDialog> dialog =
        PropertyPageDialog::forControl(plot, host, nullptr);
    // The search covers all pages of the dialog, so neither box needs its tab to be selected
    // first.
    auto *resolution = dialog->findChild<QLineEdit *>(QStringLiteral("txtResolution"));
    auto *testDiameter = dialog->findChild<QLineEdit *>(QStringLiteral("txtTestDiameter"));
    ASSERT_NE(resolution, nullptr);
    ASSERT_NE(testDiameter, nullptr);
    EXPECT_EQ(resolution->text(), QStringLiteral("5"));
    EXPECT_EQ(testDiameter->text(), QStringLiteral("194"));

    resolution->setText(QStringLiteral("2.5"));
    testDiameter->setText(QStringLiteral("190"));
    // A single OK carries both edits to the plot, the resolution from 5 to 2.5 and the test
    // diameter from 194 to 190.
    dialog->okButton().click();
    EXPECT_FLOAT_EQ(plot.Resolution(), 2.5f);
    EXPECT_FLOAT_EQ(plot.TestDiameter(), 190.0f);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
