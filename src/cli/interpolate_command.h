#pragma once

#include "cli/data_source.h"

namespace quorvel::cli {

/*! \brief `quorvel interpolate DATA X Y [X Y ...]`: the estimate at each point. */
class InterpolateCommand : public DataCommand {
public:
    InterpolateCommand();
    void configure(QCommandLineParser &parser) const override;
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
    ExitStatus runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                            QStringList &notes) const override;
};

} // namespace quorvel::cli
