#pragma once

#include <QuorvelPlots/output_format.h>

#include <QSize>

class QIODevice;

namespace quorvel {
class PlotControl;
}

namespace quorvel::cli {

/*!
 * \brief Writes what \a control's PrintPlot prints (frame, caption, plot, legend, wafer symbol)
 *        onto \a device in the format \a row (a PDF page, an SVG picture, a PNG or JPEG picture)
 *        of \a size pixels at 96 dots per inch, with \a options (the area is one that prints,
 *        see outputIsPrinted). A page too large for print coordinates is printed smaller and
 *        enlarged to fill it. Raises CliError when the control cannot print.
 */
void writePrintedPlot(PlotControl &control, QIODevice &device, const OutputFormatRow &row,
                      QSize size, const OutputOptions &options);

} // namespace quorvel::cli
