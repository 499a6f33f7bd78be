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

constexpr const char *TextContext = "quorvel::PlotType";

template <typename Control> std::unique_ptr<PlotControl> make(QWidget *parent)
{
    return std::make_unique<Control>(parent);
}

// The icon index is the launcher's tab showing the type: line scan, histogram, 2D colored,
// contour, 3D colored, 2D sigma, 3D sigma, 2D value, 3D bar.
constexpr std::array<PlotType, 9> types{{
    {"Plot2D", "plot2d.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType", "Wafer map colored by value intervals"), 2, true,
     &make<Plot2D>},
    {"Plot2DS", "plot2ds.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType", "Wafer map colored by the sigma range around the mean"),
     5, true, &make<Plot2DS>},
    {"Plot2DC", "plot2dc.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType", "Contour lines of the wafer's values"), 3, true,
     &make<Plot2DC>},
    {"Plot2DN", "plot2dn.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType", "The value of every site written at its place"), 7,
     true, &make<Plot2DN>},
    {"Plot3D", "plot3d.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType",
                       "Relief of the wafer's values, colored by value intervals"),
     4, false, &make<Plot3D>},
    {"Plot3DS", "plot3ds.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType",
                       "Relief of the wafer's values, colored by the sigma range"),
     6, false, &make<Plot3DS>},
    {"Plot3DB", "plot3db.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType", "A bar for every site, as high as its value"), 8, false,
     &make<Plot3DB>},
    {"LineScan", "line_scan.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType", "The values along a section through the wafer"), 0,
     false, &make<LineScan>},
    {"Histo", "histo.h",
     QT_TRANSLATE_NOOP("quorvel::PlotType", "Histogram of the values with the fitted Gauss curve"),
     1, false, &make<Histo>},
}};

} // namespace

std::span<const PlotType> plotTypes()
{
    return types;
}

const PlotType *findPlotType(const QString &className)
{
    const auto it = std::find_if(types.begin(), types.end(), [&](const PlotType &type) {
        return className.compare(QLatin1String(type.className), Qt::CaseInsensitive) == 0;
    });
    return it == types.end() ? nullptr : &*it;
}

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

std::unique_ptr<PlotControl> createControl(const QString &className, QWidget *parent)
{
    const PlotType *type = findPlotType(className);
    return type == nullptr ? nullptr : type->create(parent);
}

} // namespace quorvel
