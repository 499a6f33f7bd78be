#include "cli/command.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The tool reports its own errors, one line each; Qt's notes about its environment (a missing
// runtime directory, fonts) would only clutter standard error.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietQtMessages);
    // The tool never opens a window: controls are drawn offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return quorvel::cli::runTool(QCoreApplication::arguments(), out, err);
}
