#pragma once

// Running the real quorvel executable as a user does, and checking how it ended.

#include "support/program_run.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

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
