#pragma once

#include "cli/data_source.h"

namespace quorvel::cli {

/*! \brief `quorvel stats DATA...`: the statistics a control reports for the data; for several
 *         files one CSV table, a row per file. */
class StatsCommand : public DataCommand {
public:
    StatsCommand();
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
    ExitStatus runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                            QStringList &notes) const override;
};

} // namespace quorvel::cli
