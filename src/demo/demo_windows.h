#pragma once

#include <QString>

#include <array>
#include <memory>

namespace quorvel {
class PlotControl;
}

namespace quorvel::demo {

class ControlPage;
struct DemoServices;

/*! \brief A place and size in 1/1440 inch. */
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/*! \brief What tells one demonstration window from another: its name, caption, control, the
 *         places of the control and of the frame drawn around it, and its "Plot specific" page.
 *         One window per plot type; controlClass is a name of the library's plotTypes(). */
struct DemoWindowInfo {
    const char *name;         //!< e.g. "form2D"
    const char *caption;      //!< the window title, e.g. "2D Colored Plot" (a source text)
    const char *controlClass; //!< the control created by name, e.g. "Plot2D"
    TwipsRect control;
    TwipsRect frame;
    bool printsLegend; //!< whether the print window offers PrintLegend for this control
    double height;     //!< of the window; every window is 9180 wide
    //! the "Plot specific" page for the window's control
    std::unique_ptr<ControlPage> (*createPage)(PlotControl &control, const DemoServices &services);
};

/*! \brief The nine demonstration windows in the launcher's tab order (line scan first). */
const std::array<DemoWindowInfo, 9> &demoWindowInfos();

/*! \brief The window named \a name ("form2D"), or null. */
const DemoWindowInfo *findDemoWindowInfo(const QString &name);

} // namespace quorvel::demo
