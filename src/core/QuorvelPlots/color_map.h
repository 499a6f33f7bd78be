#pragma once

#include <QuorvelPlots/colors.h>
#include <QuorvelPlots/quorvel_export.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/*!
 * \file color_map.h
 * \brief Named color maps (viridis, cividis, coolwarm and the classic interval colors) and
 *        the mapping of values onto them, optionally centred on a value.
 */

namespace quorvel {

class wafer;

/*! \brief One color of a map's table: red, green and blue, each 0 .. 1. */
struct QUORVEL_EXPORT ColorMapEntry {
    float red = 0.0f;   //!< red, 0 .. 1
    float green = 0.0f; //!< green, 0 .. 1
    float blue = 0.0f;  //!< blue, 0 .. 1
};

/*!
 * \brief A color map: a table of colors from the lowest value (t = 0) to the highest (t = 1).
 *
 * A continuous map (viridis, cividis, coolwarm) interpolates linearly between the entries of
 * its 256-entry table; a discrete map (classic) has one color per band and no blending.
 */
class QUORVEL_EXPORT ColorMap {
public:
    /*! \brief The map named \a name ("viridis", "cividis", "coolwarm" or "classic"), or null
     *         for any other name. The maps live as long as the program. */
    static const ColorMap *named(std::string_view name);

    /*! \brief The map named \a name; raises InvalidArgumentError for an unknown name, with a
     *         message that lists the names. */
    static const ColorMap &byName(std::string_view name);

    /*! \brief The classic map of \a data's own interval colors: ten bands, col10 lowest and
     *         col1 highest, as the classic legend shows them. */
    static ColorMap classic(const wafer &data);

    /*! \brief The map's name, e.g. "viridis". */
    std::string_view name() const noexcept { return m_name; }

    /*! \brief Whether the map runs from one hue through a neutral middle to another, for
     *         values on both sides of a centre (coolwarm). */
    bool diverging() const noexcept { return m_diverging; }

    /*! \brief Whether the map has bands of one color each instead of a blend (classic). */
    bool discrete() const noexcept { return !m_bands.empty(); }

    /*! \brief The number of colors in the table: 256 for a continuous map, the number of bands
     *         for a discrete one. */
    int size() const noexcept
    {
        return static_cast<int>(discrete() ? m_bands.size() : m_table.size());
    }

    /*!
     * \brief The color at \a t, 0 (lowest) .. 1 (highest); values beyond are clamped.
     *
     * A continuous map blends the two nearest table entries linearly; a discrete map gives the
     * color of the band \a t falls into (t = 1 in the highest) as it is, a system color
     * included. Raises InvalidArgumentError for NaN.
     */
    Color at(double t) const;

    /*!
     * \brief The color of \a t when the scale is cut into \a bands bands of one color each.
     *
     * \a t (clamped to 0 .. 1) falls into band floor(t × bands), the highest band taking t = 1.
     * Band k has the table's color at k / (bands - 1), so the lowest and highest bands show the
     * map's end colors; a discrete map cut into its own number of bands gives at(t). Raises
     * InvalidArgumentError for NaN or fewer than one band.
     */
    Color band(double t, int bands) const;

private:
    ColorMap(std::string name, std::vector<ColorMapEntry> table, bool diverging);
    ColorMap(std::string name, std::vector<Color> bands);

    Color entryColor(int index) const;

    std::string m_name;
    std::vector<ColorMapEntry> m_table; // a continuous map's entries, lowest first
    std::vector<Color> m_bands;         // a discrete map's colors, lowest first
    bool m_diverging = false;
};

/*! \brief The names of the named color maps: viridis (the modern default), cividis, coolwarm
 *         and classic. */
QUORVEL_EXPORT std::span<const std::string_view> colorMapNames();

/*!
 * \brief The mapping of values onto a color map's 0 .. 1, optionally centred on a value.
 *
 * Without a centre lo maps to 0 and hi to 1 linearly. With a centre (a diverging map: 0 for
 * differences) the centre maps to 0.5 and each side is scaled to its own half: lo .. centre
 * onto 0 .. 0.5, centre .. hi onto 0.5 .. 1, so the neutral color stays on the centre even
 * when the range is not symmetric around it. A centre outside lo .. hi keeps 0.5; the range
 * then covers only part of its side. Values beyond lo and hi are clamped; below() and above()
 * tell which ones are, for the extended ends of a color bar.
 */
struct QUORVEL_EXPORT ColorScaleMapping {
    double lo = 0.0;              //!< the value at the low end of the scale
    double hi = 1.0;              //!< the value at the high end of the scale, above lo
    std::optional<double> centre; //!< the value that maps to 0.5, if any

    /*! \brief \a value's place on the map, 0 .. 1; 0.5 for every value when lo equals hi;
     *         NaN for NaN. */
    double position(double value) const;

    /*! \brief Whether \a value lies below lo (drawn in the low end color). */
    bool below(double value) const noexcept { return value < lo; }

    /*! \brief Whether \a value lies above hi (drawn in the high end color). */
    bool above(double value) const noexcept { return value > hi; }
};

} // namespace quorvel
