/*
 * Stands in for the user during tests: messages, dialogs and pointer changes are logged first,
 * then optional callbacks decide what happens, so a callback already sees its own event in the
 * log.
 */
#include "support/test_host.h"

#include <QDialog>

#include <algorithm>

namespace quorvel::test {

void TestHost::messageBox(QWidget *, const QString &text, const QString &title, MessageIcon icon)
{
    messages.push_back({text, title, icon});
    if (onMessage)
        onMessage();
}

void TestHost::showModal(QDialog &dialog)
{
    dialogsShown << QString::fromLatin1(dialog.metaObject()->className());
    // Without a script the dialog is rejected, never executed, so no test waits for input.
    if (onDialog)
        onDialog(dialog);
    else
        dialog.reject();
}

void TestHost::setPointer(QWidget &, std::int16_t shape, const QPixmap &)
{
    pointerShapes.push_back(shape);
}

std::unique_ptr<PlotSurface> TestHost::createDefaultPrinter()
{
    return makePrinter ? makePrinter() : nullptr;
}

int drawsOn(const TestHost &host)
{
    return static_cast<int>(
        std::count(host.pointerShapes.begin(), host.pointerShapes.end(), PointerHourglass));
}

} // namespace quorvel::test
