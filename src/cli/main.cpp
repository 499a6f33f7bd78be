#include "cli/command.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return quorvel::cli::runTool(QCoreApplication::arguments(), out, err);
}
