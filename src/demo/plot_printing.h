#pragma once

#include <QString>

#include <optional>

class QPrinter;

namespace quorvel {
class PlotControl;
}

namespace quorvel::demo {

class DemoWindow;

/*!
 * \brief Prints the plot of \a control on one page of \a printer: the plot as a square across
 *        the printable area with room below, where its legend (for the controls that print
 *        one), the statistics and the wafer size follow in a row.
 *
 * The control prints onto the printer for the call only: its PrinterObj is restored
 * afterwards. Returns why printing failed (nothing to print, too small, or an error of the
 * control), or nothing once the page is printed.
 */
std::optional<QString> printControlOn(PlotControl &control, QPrinter &printer);

/*!
 * \brief The menu item "Print…": Qt's print preview of the plot of \a window's control, whose
 *        print button prints it. Failures are shown in a message box through the window's
 *        host services.
 */
void printWithPreview(DemoWindow &window);

} // namespace quorvel::demo
