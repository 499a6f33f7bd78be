#pragma once

#include "cli/command.h"

namespace quorvel::cli {

/*! \brief `quorvel lot DATA... -o OUT`: many data sets as one gallery of small maps with one
 *         legend, in one picture or on one PDF page. */
class LotCommand : public Command {
public:
    LotCommand();
    void configure(QCommandLineParser &parser) const override;
    QStringList valueOptions() const override;
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
    ExitStatus runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                            QStringList &notes) const override;
};

} // namespace quorvel::cli
