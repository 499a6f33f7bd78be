#pragma once

#include "cli/command.h"

namespace quorvel::cli {

/*! \brief `quorvel diff A B -o OUT.png`: the difference map "B minus A" at A's sites, rendered
 *         by a control of class --type (Plot2D by default) as render renders DATA. */
class DiffCommand : public Command {
public:
    DiffCommand();
    void configure(QCommandLineParser &parser) const override;
    QStringList valueOptions() const override;
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
    ExitStatus runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                            QStringList &notes) const override;
};

} // namespace quorvel::cli
