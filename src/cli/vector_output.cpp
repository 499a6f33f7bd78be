/*
 * Prints a control through the writer of the chosen format and turns each outcome other than 0
 * into a CliError.
 */
#include "cli/vector_output.h"

#include "cli/command.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>

namespace quorvel::cli {

void writePrintedPlot(PlotControl &control, QIODevice &device, const OutputFormatRow &row,
                      QSize size, const OutputOptions &options)
{
    std::optional<double> result;
    try {
        result = row.writeControl(control, device, size, options);
    } catch (const QuorvelError &error) {
        throw CliError(QStringLiteral("the print failed: %1").arg(error.what()));
    }
    // The empty result must be ruled out before it is dereferenced below, and 1, too small, before
    // the general test, which would report 2 and the rest as nothing to print.
    if (!result)
        throw CliError(QStringLiteral("%1 cannot print its plot").arg(control.objectName()));
    if (*result == 1.0)
        throw CliError(QStringLiteral("%1 is too small to print; give a larger --size")
                           .arg(control.objectName()));
    if (*result != 0.0)
        throw CliError(QStringLiteral("%1 has nothing to print").arg(control.objectName()));
}

} // namespace quorvel::cli
