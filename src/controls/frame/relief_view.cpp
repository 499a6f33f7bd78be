/*
 * Keeps the angles, resolutions and height of a relief view and describes them for persistence.
 * The setters of ReliefAngles check their input only in the Limited mode, while those of
 * ReliefGrid check in every case. Both assign methods store what they get without a check, and the
 * entry functions pair storage keys with property names and defaults.
 */
#include <QuorvelPlots/relief_view.h>

#include "frame/map_resolution.h"

namespace quorvel {

namespace {

// A grid rotation or inclination the limited view accepts: 0 .. 91, otherwise the fallback.
qint16 limitedAngle(qint16 value, qint16 fallback)
{
    // The upper bound is exclusive, and a value outside goes to the fallback, not to the nearest
    // bound.
    return value < 0 || value >= 92 ? fallback : value;
}

} // namespace

void ReliefAngles::setGridRotation(qint16 degrees)
{
    // Outside the Limited mode the value is stored as given, even when it is negative.
    m_gridRotation =
        m_checks == ReliefChecks::Limited ? limitedAngle(degrees, DefaultGridRotation) : degrees;
}

void ReliefAngles::setWaferRotation(qint16 degrees)
{
    const bool outside = degrees < 0 || degrees >= 360;
    // The conjunction binds tighter than the conditional, so the default is taken only when the
    // mode is Limited and the angle is outside; 359 is kept, 360 is not.
    m_waferRotation = m_checks == ReliefChecks::Limited && outside ? DefaultWaferRotation : degrees;
}

void ReliefAngles::setGridInclination(qint16 degrees)
{
    m_gridInclination =
        m_checks == ReliefChecks::Limited ? limitedAngle(degrees, DefaultGridInclination) : degrees;
}

void ReliefAngles::assign(qint16 gridRotation, qint16 waferRotation, qint16 gridInclination)
{
    // The mode is not consulted here, so even a Limited view can hold angles its setters would
    // replace.
    m_gridRotation = gridRotation;
    m_waferRotation = waferRotation;
    m_gridInclination = gridInclination;
}

std::vector<PersistedProperty> ReliefAngles::entries(const QString &prefix)
{
    return {
        {QStringLiteral("StdAlp") + prefix, "GridRotation",
         QVariant::fromValue(DefaultGridRotation)},
        {QStringLiteral("StdPhi") + prefix, "WaferRotation",
         QVariant::fromValue(DefaultWaferRotation)},
        {QStringLiteral("StdThet") + prefix, "GridInclination",
         QVariant::fromValue(DefaultGridInclination)},
    };
}

void ReliefGrid::setXResolution(float resolution, float testDiameter)
{
    // The limit depends on the diameter passed in; only the result is stored, so another diameter
    // needs another call.
    m_xResolution = limitedResolution(resolution, testDiameter);
}

void ReliefGrid::setYResolution(float resolution, float testDiameter)
{
    m_yResolution = limitedResolution(resolution, testDiameter);
}

void ReliefGrid::setPlotScale(qint16 scale)
{
    // Zero counts as invalid along with negative heights; there is no upper limit.
    m_plotScale = scale <= 0 ? DefaultPlotScale : scale;
}

void ReliefGrid::assign(float xResolution, float yResolution, qint16 plotScale)
{
    m_xResolution = xResolution;
    m_yResolution = yResolution;
    m_plotScale = plotScale;
}

std::vector<PersistedProperty> ReliefGrid::resolutionEntries(const QString &prefix)
{
    return {
        {QStringLiteral("StdResx") + prefix, "XResolution", QVariant::fromValue(DefaultResolution)},
        {QStringLiteral("StdResy") + prefix, "YResolution", QVariant::fromValue(DefaultResolution)},
    };
}

PersistedProperty ReliefGrid::scaleEntry(const QString &prefix)
{
    return {QStringLiteral("StdD3Scale") + prefix, "PlotScale",
            QVariant::fromValue(DefaultPlotScale)};
}

} // namespace quorvel
