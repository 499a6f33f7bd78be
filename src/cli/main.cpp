#include "cli/command.h"

#include <QApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

// The tool reports its own errors, one line each, and nothing else: Qt's notes about its
// environment (a missing runtime directory, fonts) and its plugins' complaints would only
// clutter standard error. A failure they stand for reaches the tool as a failed call.
void quietQtMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietQtMessages);
    // A write beyond the file size limit or into a closed pipe fails and is reported,
    // instead of ending the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // The tool never opens a window: controls are drawn offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return quorvel::cli::runTool(QCoreApplication::arguments(), out, err);
}
