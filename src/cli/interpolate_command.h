#pragma once

#include "cli/command.h"

namespace quorvel::cli {

/*! \brief `quorvel interpolate DATA X Y [X Y ...]`: the estimate at each point. */
class InterpolateCommand : public Command {
public:
    QString name() const override { return QStringLiteral("interpolate"); }
    QString summary() const override;
    QString description() const override;
    void configure(QCommandLineParser &parser) const override;
    QStringList valueOptions() const override;
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
};

} // namespace quorvel::cli
