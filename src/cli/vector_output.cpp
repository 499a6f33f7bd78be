#include "cli/vector_output.h"

#include "cli/command.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_document.h>

namespace quorvel::cli {

void writePrintedPlot(PlotControl &control, QIODevice &device, bool svg, QSize size)
{
    std::optional<double> result;
    try {
        result = writePlotDocument(control, device,
                                   svg ? PlotDocumentFormat::Svg : PlotDocumentFormat::Pdf, size);
    } catch (const QuorvelError &error) {
        throw CliError(QStringLiteral("the print failed: %1").arg(error.what()));
    }
    if (!result)
        throw CliError(QStringLiteral("%1 cannot print its plot").arg(control.objectName()));
    if (*result == 1.0)
        throw CliError(QStringLiteral("%1 is too small to print; give a larger --size")
                           .arg(control.objectName()));
    if (*result != 0.0)
        throw CliError(QStringLiteral("%1 has nothing to print").arg(control.objectName()));
}

} // namespace quorvel::cli
