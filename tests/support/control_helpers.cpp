/*
 * Prepares plot controls for tests: one is created by class name, given its host and initial
 * properties, then optionally filled with the sample data.
 */
#include "support/control_helpers.h"

#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/sample_data.h>

#include <utility>

namespace quorvel::test {

void setUpAsPlaced(PlotControl &control, std::shared_ptr<HostServices> host)
{
    control.setHostServices(std::move(host));
    control.InitProperties();
}

std::unique_ptr<PlotControl> createPlaced(const QString &className,
                                          std::shared_ptr<HostServices> host, QWidget *parent)
{
    // The result is dereferenced at once, so className must be a name createControl can make.
    std::unique_ptr<PlotControl> control = createControl(className, parent);
    setUpAsPlaced(*control, std::move(host));
    return control;
}

void loadSample(PlotControl &control)
{
    const SiteArrays s = sampleWaferData();
    control.SetWaferData(s.x, s.y, s.z);
}

QStringList modernStyleKeys(const QString &prefix)
{
    QStringList keys;
    // The prefix is joined without a separator, so "A." yields "A.Unit".
    for (const char *name : {"FigureStyle", "Unit", "ColorMap", "ColorBands", "ColorLimits",
                             "DivergingCentre", "ShowStatisticsTitle"})
        keys << prefix + QLatin1String(name);
    return keys;
}

} // namespace quorvel::test
