#pragma once

// Running the real quorvel executable as a user does, and checking how it ended.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not exit normally (signal, sanitizer abort)
    QString out;
    QString err;
};

inline std::ostream &operator<<(std::ostream &os, const ToolRun &r)
{
    return os << "exit " << r.exitCode << "\nstdout:\n"
              << r.out.toStdString() << "stderr:\n"
              << r.err.toStdString();
}

/*! \brief Runs \a program (the tool by default) with \a args; standard output goes to
 *         \a stdoutFile when one is given. */
inline ToolRun runProgram(const QString &program, const QStringList &args,
                          const QString &stdoutFile = {})
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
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

inline ToolRun runTool(const QStringList &args, const QString &stdoutFile = {})
{
    return runProgram(QStringLiteral(QUORVEL_CLI_PATH), args, stdoutFile);
}

/*! \brief Bad input: status 2, nothing on standard output, one message line on standard error
 *         holding \a expectedWords. */
inline void expectBadInput(const ToolRun &run, const QString &expectedWords)
{
    EXPECT_EQ(run.exitCode, 2) << run;
    EXPECT_TRUE(run.out.isEmpty()) << run;
    EXPECT_TRUE(run.err.startsWith(QLatin1String("quorvel"))) << run;
    EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')) && run.err.count(QLatin1Char('\n')) == 1)
        << "expected exactly one line on stderr\n"
        << run;
    EXPECT_TRUE(run.err.contains(expectedWords, Qt::CaseInsensitive))
        << "stderr lacks '" << expectedWords.toStdString() << "'\n"
        << run;
}
