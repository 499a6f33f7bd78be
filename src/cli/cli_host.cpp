#include "cli/cli_host.h"

#include "cli/command.h"

#include <QCoreApplication>
#include <QDialog>

namespace quorvel::cli {

void CliHost::messageBox(QWidget *, const QString &text, const QString &title, MessageIcon)
{
    if (!m_message.isEmpty())
        return;
    // The tool reports on one line: the lines of a message box follow each other.
    QString oneLine = text;
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_message =
        title.trimmed().isEmpty() ? oneLine : title.trimmed() + QStringLiteral(": ") + oneLine;
}

void CliHost::showModal(QDialog &dialog)
{
    dialog.reject();
}

void CliHost::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void CliHost::raiseShownMessage()
{
    QCoreApplication::sendPostedEvents();
    if (!m_message.isEmpty())
        throw CliError(m_message);
}

} // namespace quorvel::cli
