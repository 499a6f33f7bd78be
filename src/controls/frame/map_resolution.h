#pragma once

#include <QCoreApplication>
#include <QString>

namespace quorvel {

/*! \brief The raster resolution a map control accepts: above 0 (else 5) and at most a quarter
 *         of the test diameter. */
float limitedResolution(float resolution, float testDiameter);

/*! \brief The text of the message shown when the resolution exceeds a quarter of the test
 *         diameter, with the new resolution as a plain decimal number. */
QString resolutionMessage(float resolution);

/*! \brief The title of that message. */
inline QString resolutionMessageTitle()
{
    return QCoreApplication::translate("quorvel::MapPlotControl", "Standard resolution to high ");
}

} // namespace quorvel
