/*
 * Keeps one constant table of plot types and answers from it: the list itself, the class names,
 * the lookup by name, the translated description and the creation of a control. Creation goes
 * through the lookup and then the entry's create pointer, so a class can be made by name only if
 * it has an entry. The table never changes at run time, and the entries handed out point into it.
 */
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_type.h>

#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/plot2ds.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/plot3db.h>
#include <QuorvelPlots/plot3ds.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// Must match the context literal in the table's QT_TRANSLATE_NOOP calls letter for letter: lupdate
// collects the texts under that context, and a lookup under another one finds no translation and
// gives back the source text.
constexpr const char *TextContext = "quorvel::PlotType";

// Gives each control class a plain function of one signature, whose address fits the table's
// create field; the unique_ptr to the derived class converts to one to PlotControl on return.
template <typename Control> std::unique_ptr<PlotControl> make(QWidget *parent)
{
    return std::make_unique<Control>(parent);
}

// The icon index is the launcher's tab showing the type: line scan, histogram, 2D colored,
// contour, 3D colored, 2D sigma, 3D sigma, 2D value, 3D bar.
constexpr std::array<PlotType, 9> types{{
    {.className = "Plot2D",
     .headerName = "plot2d.h",
     .description = QT_TRANSLATE_NOOP("quorvel::PlotType", "Wafer map colored by value intervals"),
     .iconIndex = 2,
     .isMap = true,
     .hasOptionsDialog = true,
     .create = &make<Plot2D>},
    {.className = "Plot2DS",
     .headerName = "plot2ds.h",
     .description = QT_TRANSLATE_NOOP("quorvel::PlotType",
                                      "Wafer map colored by the sigma range around the mean"),
     .iconIndex = 5,
     .isMap = true,
     .hasOptionsDialog = true,
     .create = &make<Plot2DS>},
    {.className = "Plot2DC",
     .headerName = "plot2dc.h",
     .description = QT_TRANSLATE_NOOP("quorvel::PlotType", "Contour lines of the wafer's values"),
     .iconIndex = 3,
     .isMap = true,
     .hasOptionsDialog = true,
     .create = &make<Plot2DC>},
    {.className = "Plot2DN",
     .headerName = "plot2dn.h",
     .description =
         QT_TRANSLATE_NOOP("quorvel::PlotType", "The value of every site written at its place"),
     .iconIndex = 7,
     .isMap = true,
     .hasOptionsDialog = false,
     .create = &make<Plot2DN>},
    {.className = "Plot3D",
     .headerName = "plot3d.h",
     .description = QT_TRANSLATE_NOOP("quorvel::PlotType",
                                      "Relief of the wafer's values, colored by value intervals"),
     .iconIndex = 4,
     .isMap = false,
     .hasOptionsDialog = true,
     .create = &make<Plot3D>},
    {.className = "Plot3DS",
     .headerName = "plot3ds.h",
     .description = QT_TRANSLATE_NOOP("quorvel::PlotType",
                                      "Relief of the wafer's values, colored by the sigma range"),
     .iconIndex = 6,
     .isMap = false,
     .hasOptionsDialog = true,
     .create = &make<Plot3DS>},
    {.className = "Plot3DB",
     .headerName = "plot3db.h",
     .description =
         QT_TRANSLATE_NOOP("quorvel::PlotType", "A bar for every site, as high as its value"),
     .iconIndex = 8,
     .isMap = false,
     .hasOptionsDialog = true,
     .create = &make<Plot3DB>},
    {.className = "LineScan",
     .headerName = "line_scan.h",
     .description =
         QT_TRANSLATE_NOOP("quorvel::PlotType", "The values along a section through the wafer"),
     .iconIndex = 0,
     .isMap = false,
     .hasOptionsDialog = true,
     .create = &make<LineScan>},
    {.className = "Histo",
     .headerName = "histo.h",
     .description = QT_TRANSLATE_NOOP("quorvel::PlotType",
                                      "Histogram of the values with the fitted Gauss curve"),
     .iconIndex = 1,
     .isMap = false,
     .hasOptionsDialog = true,
     .create = &make<Histo>},
}};

} // namespace

std::span<const PlotType> plotTypes()
{
    return types;
}

// Compares the whole name, whatever its case: "plot2ds" finds Plot2DS and not Plot2D, while an
// empty or unknown name gives nullptr. The result points into the table, so callers must not
// delete it.
const PlotType *findPlotType(const QString &className)
{
    const auto it = std::find_if(types.begin(), types.end(), [&](const PlotType &type) {
        return className.compare(QLatin1String(type.className), Qt::CaseInsensitive) == 0;
    });
    return it == types.end() ? nullptr : &*it;
}

// Translates at each call, as the table holds only the source text; a translator installed later
// therefore shows in the next call.
QString plotTypeDescription(const PlotType &type)
{
    return QCoreApplication::translate(TextContext, type.description);
}

QStringList controlClassNames()
{
    QStringList names;
    for (const PlotType &type : types)
        names << QString::fromLatin1(type.className);
    return names;
}

// An unknown name gives a null pointer rather than an exception, so callers must check the result
// before use.
std::unique_ptr<PlotControl> createControl(const QString &className, QWidget *parent)
{
    const PlotType *type = findPlotType(className);
    return type == nullptr ? nullptr : type->create(parent);
}

} // namespace quorvel
