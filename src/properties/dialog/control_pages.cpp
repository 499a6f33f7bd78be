/*
 * Finds, for a control, the function that adds its own property page to a dialog. A constant table
 * pairs class names with instances of one template, each creating its page type and handing it
 * over; the lookup climbs the control's Qt meta-object chain until a name matches. Returned rows
 * point into that table, so callers do not own them.
 */
#include "dialog/control_pages.h"

#include "pages/histogramm_prop.h"
#include "pages/line_scan_angle_prop.h"
#include "pages/plot2d_prop.h"
#include "pages/plot2dc_prop.h"
#include "pages/plot2ds_prop.h"
#include "pages/plot3d_prop.h"
#include "pages/plot3db_prop.h"
#include "pages/plot3ds_prop.h"
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/property_page_dialog.h>

#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <array>
#include <memory>

namespace quorvel {

namespace {

template <typename Page> void add(PropertyPageDialog &dialog)
{
    dialog.addPage(std::make_unique<Page>());
}

// A null function means the type is known but has no page, so test it before calling.
constexpr std::array<ControlPages, 9> table{{
    {"Plot2D", &add<Plot2DProp>},
    {"Plot2DS", &add<Plot2DSProp>},
    {"Plot2DC", &add<Plot2DCProp>},
    {"Plot2DN", nullptr},
    {"Plot3D", &add<Plot3DProp>},
    {"Plot3DS", &add<Plot3DSProp>},
    {"Plot3DB", &add<Plot3DBProp>},
    {"LineScan", &add<LineScanAngleProp>},
    {"Histo", &add<HistogrammProp>},
}};

const ControlPages *findByClassName(const char *qualifiedName)
{
    const QString name = QString::fromLatin1(qualifiedName);
    if (!name.startsWith(QLatin1String("quorvel::")))
        return nullptr;
    // 9 is the length of "quorvel::", so "quorvel::Plot2D" leaves "Plot2D".
    const QString shortName = name.mid(9);
    const auto it = std::find_if(table.begin(), table.end(), [&](const ControlPages &row) {
        return shortName == QLatin1String(row.className);
    });
    return it == table.end() ? nullptr : &*it;
}

} // namespace

std::span<const ControlPages> controlPagesTable()
{
    return table;
}

const ControlPages *findControlPages(const PlotControl &control)
{
    // The search starts at the most derived class, so a row for the control's own class wins over
    // one for its base.
    for (const QMetaObject *meta = control.metaObject(); meta != nullptr;
         meta = meta->superClass()) {
        if (const ControlPages *row = findByClassName(meta->className()))
            return row;
    }
    return nullptr;
}

} // namespace quorvel
