// The demonstration program's command line, run as a user runs it on a machine without a
// display: what needs no window is answered without one.

#include <QuorvelPlots/version.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

struct DemoRun {
    int exitCode = -1; // -1 when the program did not exit normally (an abort)
    QString out;
    QString err;
};

std::ostream &operator<<(std::ostream &os, const DemoRun &r)
{
    return os << "exit " << r.exitCode << "\nstdout:\n"
              << r.out.toStdString() << "stderr:\n"
              << r.err.toStdString();
}

/*! \brief Runs the demonstration program with \a args and no display to show windows on:
 *         neither an X or Wayland display nor a Qt platform is named. */
DemoRun runWithoutDisplay(const QStringList &args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_DEMO_PATH), args);
    DemoRun run;
    if (!process.waitForFinished(-1)) {
        run.err = process.errorString();
        return run;
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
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
        const DemoRun run = runWithoutDisplay(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run;
        EXPECT_TRUE(run.out.contains(c.out)) << run;
        EXPECT_EQ(run.err, c.err) << run;
        if (c.out.isEmpty()) {
            EXPECT_TRUE(run.out.isEmpty()) << run;
        }
    }
}

} // namespace
