/*
 * Limits a raster resolution by the test diameter and words the message about it.
 */
#include "frame/map_resolution.h"

#include <QCoreApplication>
#include <QLocale>

namespace quorvel {

float limitedResolution(float resolution, float testDiameter)
{
    if (resolution <= 0.0f)
        return 5.0f;
    // For a diameter of 200 the cap is 50: 80 becomes 50, 20 stays.
    const float quarter = testDiameter / 4.0f;
    return resolution > quarter ? quarter : resolution;
}

QString resolutionMessage(float resolution)
{
    return QCoreApplication::translate("quorvel::MapPlotControl",
                                       "Maximal possible resolution is %1 mm")
        .arg(QLocale::c().toString(resolution, 'g', 7));
}

} // namespace quorvel
