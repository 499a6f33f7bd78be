#include "cli/command.h"

#include <QApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <string_view>

namespace {

// The tool reports its own errors, one line each, and nothing else: Qt's notes about its
// environment (a missing runtime directory, fonts) and its plugins' complaints would only
// clutter standard error. A failure they stand for reaches the tool as a failed call.
void quietQtMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// QApplication takes -style and --style for its widget style and removes them from the
// arguments, so "--style modern" would pass unseen and draw the classic figure.
bool givesWidgetStyle(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return false;
        if (arg == "-style" || arg == "--style" || arg.starts_with("-style=") ||
            arg.starts_with("--style="))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietQtMessages);
    if (givesWidgetStyle(argc, argv)) {
        std::fputs("quorvel: --style is not an option of the tool; the figure's style is "
                   "--figure-style classic|modern\n",
                   stderr);
        return 2;
    }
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
