#include <QuorvelPlots/control_factory.h>

#include <QuorvelPlots/histo.h>
#include <QuorvelPlots/line_scan.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot2dc.h>
#include <QuorvelPlots/plot2dn.h>
#include <QuorvelPlots/plot2ds.h>
#include <QuorvelPlots/plot3d.h>
#include <QuorvelPlots/plot3db.h>
#include <QuorvelPlots/plot3ds.h>

#include <functional>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

using Maker = std::function<std::unique_ptr<PlotControl>(QWidget *)>;

template <typename Control> std::pair<QString, Maker> entry(const char *name)
{
    return {QString::fromLatin1(name),
            [](QWidget *parent) { return std::make_unique<Control>(parent); }};
}

const std::vector<std::pair<QString, Maker>> &registry()
{
    static const std::vector<std::pair<QString, Maker>> controls = {
        entry<Plot2D>("Plot2D"),   entry<Plot2DS>("Plot2DS"),   entry<Plot2DC>("Plot2DC"),
        entry<Plot2DN>("Plot2DN"), entry<Plot3D>("Plot3D"),     entry<Plot3DS>("Plot3DS"),
        entry<Plot3DB>("Plot3DB"), entry<LineScan>("LineScan"), entry<Histo>("Histo"),
    };
    return controls;
}

} // namespace

QStringList controlClassNames()
{
    QStringList names;
    for (const auto &[name, maker] : registry())
        names << name;
    return names;
}

std::unique_ptr<PlotControl> createControl(const QString &className, QWidget *parent)
{
    for (const auto &[name, maker] : registry()) {
        if (name.compare(className, Qt::CaseInsensitive) == 0)
            return maker(parent);
    }
    return nullptr;
}

} // namespace quorvel
