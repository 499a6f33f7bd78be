#pragma once

#include <QuorvelPlots/plot_control.h>

#include <QString>

#include <vector>

namespace quorvel {

/*! \brief Defaults of the relief controls' view. */
inline constexpr float DefaultReliefResolution = 5.0f;
inline constexpr qint16 DefaultGridRotation = 40;
inline constexpr qint16 DefaultWaferRotation = 40;
inline constexpr qint16 DefaultGridInclination = 35;
inline constexpr qint16 DefaultPlotScale = 40;

/*! \brief A grid rotation or inclination the relief controls accept: 0 .. 91, otherwise
 *         \a fallback. */
qint16 reliefAngle(qint16 value, qint16 fallback);

/*! \brief A wafer rotation the relief controls accept: 0 .. 359, otherwise 40. */
qint16 reliefWaferRotation(qint16 value);

/*! \brief A relief height above 0, otherwise 40. */
qint16 reliefPlotScale(qint16 value);

/*! \brief The persisted view of a relief control, in loading order: "StdResx", "StdResy",
 *         "StdAlp", "StdPhi", "StdThet", each followed by \a prefix. */
std::vector<PersistedProperty> reliefViewEntries(const QString &prefix);

/*! \brief The persisted relief height "StdD3Scale" + \a prefix. */
PersistedProperty reliefScaleEntry(const QString &prefix);

} // namespace quorvel
