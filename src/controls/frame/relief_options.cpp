/*
 * Replaces relief view values outside their range by defaults, and lists the storage keys with the
 * property and default that belong to each.
 */
#include "frame/relief_options.h"

namespace quorvel {

qint16 reliefAngle(qint16 value, qint16 fallback)
{
    // Values are replaced, not clamped: with a fallback of 40, 91 stays 91 but 92 becomes 40.
    return value < 0 || value >= 92 ? fallback : value;
}

qint16 reliefWaferRotation(qint16 value)
{
    // Angles are not wrapped: 360 gives 40 rather than 0, and -10 gives 40 rather than 350.
    return value < 0 || value >= 360 ? DefaultWaferRotation : value;
}

qint16 reliefPlotScale(qint16 value)
{
    return value <= 0 ? DefaultPlotScale : value;
}

std::vector<PersistedProperty> reliefViewEntries(const QString &prefix)
{
    // fromValue keeps the constant's type, so the resolutions are stored as float and the angles
    // as qint16.
    return {
        {QStringLiteral("StdResx") + prefix, "XResolution",
         QVariant::fromValue(DefaultReliefResolution)},
        {QStringLiteral("StdResy") + prefix, "YResolution",
         QVariant::fromValue(DefaultReliefResolution)},
        {QStringLiteral("StdAlp") + prefix, "GridRotation",
         QVariant::fromValue(DefaultGridRotation)},
        {QStringLiteral("StdPhi") + prefix, "WaferRotation",
         QVariant::fromValue(DefaultWaferRotation)},
        {QStringLiteral("StdThet") + prefix, "GridInclination",
         QVariant::fromValue(DefaultGridInclination)},
    };
}

PersistedProperty reliefScaleEntry(const QString &prefix)
{
    return {QStringLiteral("StdD3Scale") + prefix, "PlotScale",
            QVariant::fromValue(DefaultPlotScale)};
}

} // namespace quorvel
