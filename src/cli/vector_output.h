#pragma once

#include <QSize>
#include <QString>

namespace quorvel {
class PlotControl;
}

namespace quorvel::cli {

/*! \brief Whether \a file names a vector document the tool writes: ".pdf" or ".svg". */
bool isVectorFile(const QString &file);

/*!
 * \brief Writes what \a control's PrintPlot prints (frame, caption, plot, wafer style box) as
 *        vector graphics into the PDF page or SVG picture \a file of \a size pixels at 96 dots
 *        per inch. Raises CliError when the control cannot print or the file cannot be
 *        written.
 */
void writePrintedPlot(PlotControl &control, const QString &file, QSize size);

} // namespace quorvel::cli
