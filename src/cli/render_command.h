#pragma once

#include "cli/command.h"

namespace quorvel::cli {

/*! \brief `quorvel render TYPE DATA -o OUT.png`: a control of class TYPE plots DATA
 *         offscreen and is saved as a picture. */
class RenderCommand : public Command {
public:
    RenderCommand();
    void configure(QCommandLineParser &parser) const override;
    QStringList valueOptions() const override;
    void run(const QCommandLineParser &parser, QTextStream &out) const override;
    ExitStatus runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                            QStringList &notes) const override;
};

} // namespace quorvel::cli
