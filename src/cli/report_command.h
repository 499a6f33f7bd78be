#pragma once

#include "cli/command.h"

namespace quorvel::cli {

/*! \brief `quorvel report DATA -o report.pdf`: a PDF wafer report, one A4 page per plot type
 *         with the plot, its legend, the statistics and the wafer size. */
class ReportCommand : public Command {
public:
    ReportCommand();
    void configure(QCommandLineParser &parser) const override;
    QStringList valueOptions() const override;
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
    ExitStatus runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                            QStringList &notes) const override;
};

} // namespace quorvel::cli
