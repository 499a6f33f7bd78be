#include "cli/cli_host.h"

#include <QCoreApplication>
#include <QDialog>

namespace quorvel::cli {

void CliHost::messageBox(QWidget *, const QString &text, const QString &title, MessageIcon)
{
    m_err << "quorvel: " << title.trimmed() << ": " << text << "\n";
    m_err.flush();
}

void CliHost::showModal(QDialog &dialog)
{
    dialog.reject();
}

void CliHost::processPendingEvents()
{
    QCoreApplication::processEvents();
}

} // namespace quorvel::cli
