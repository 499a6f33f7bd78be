#pragma once

// Running one of the project's programs as a user does, and checking how it ended.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <ostream>

struct ToolRun {
    int exitCode = -1; // -1 when the program did not exit normally (signal, sanitizer abort)
    QString out;
    QString err;
};

inline std::ostream &operator<<(std::ostream &os, const ToolRun &r)
{
    return os << "exit " << r.exitCode << "\nstdout:\n"
              << r.out.toStdString() << "stderr:\n"
              << r.err.toStdString();
}

/*! \brief Runs \a program with \a args; standard output goes to \a stdoutFile when one is
 *         given, and \a environment replaces the test's own when given. */
inline ToolRun runProgram(const QString &program, const QStringList &args,
                          const QString &stdoutFile = {},
                          const QProcessEnvironment &environment = {})
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start();
    ToolRun run;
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
