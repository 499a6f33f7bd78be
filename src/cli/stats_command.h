#pragma once

#include "cli/command.h"

namespace quorvel::cli {

/*! \brief `quorvel stats DATA`: the statistics a control reports for the data. */
class StatsCommand : public Command {
public:
    QString name() const override { return QStringLiteral("stats"); }
    QString summary() const override;
    QString description() const override;
    void configure(QCommandLineParser &parser) const override;
    QStringList valueOptions() const override;
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
};

} // namespace quorvel::cli
