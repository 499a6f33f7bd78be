// The demonstration program's command line, run as a user runs it on a machine without a
// display: what needs no window is answered without one.

#include "support/program_run.h"
#include <QuorvelPlots/version.h>

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

/*! \brief Runs the demonstration program with \a args and no display to show windows on:
 *         neither an X or Wayland display nor a Qt platform is named. */
ToolRun runWithoutDisplay(const QStringList &args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return runProgram(QStringLiteral(QUORVEL_DEMO_PATH), args, {}, environment);
}

TEST(DemoCommandLine, HelpVersionAndAStrayArgumentNeedNoDisplay)
{
    const struct {
        QStringList args;
        int exitCode;
        QString out; // held by standard output
        QString err; // held by standard error, which is empty when this is
    } cases[] = {
        {{"--help"}, 0, "--screenshots <dir>", {}},
        {{"-h"}, 0, "--screenshots <dir>", {}},
        {{"--version"},
         0,
         QStringLiteral("quorvel-demo %1\n").arg(QString::fromLatin1(quorvel::libraryVersion())),
         {}},
        {{"extra"}, 2, {}, "quorvel-demo: unexpected argument extra (see --help)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = runWithoutDisplay(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run;
        EXPECT_TRUE(run.out.contains(c.out)) << run;
        EXPECT_EQ(run.err, c.err) << run;
        if (c.out.isEmpty()) {
            EXPECT_TRUE(run.out.isEmpty()) << run;
        }
    }
}

} // namespace
