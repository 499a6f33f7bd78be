#pragma once

#include <QuorvelPlots/numeric.h>

#include <cmath>
#include <cstdint>

/*!
 * \file colors.h
 * \brief Colors as the library stores them (0x00BBGGRR or a system color), the classic
 *        sixteen-color palette, and the colors held as singles in the data set.
 */

namespace quorvel {

/*!
 * \brief A color as the library stores it: 0x00BBGGRR. With bit 31 set the low byte names a
 *        system color of the platform (for example 8, window text), resolved when drawn.
 */
using Color = std::uint32_t;

/*! \brief Bit 31 of a Color: set, the low byte is the index of a system color. */
inline constexpr Color SystemColorFlag = 0x80000000u;

/*! \brief Whether \a c names a system color rather than red, green and blue. */
constexpr bool isSystemColor(Color c) noexcept
{
    return (c & SystemColorFlag) != 0;
}

/*! \brief The system color with index \a index (0 .. 24). */
constexpr Color systemColor(std::uint8_t index) noexcept
{
    return SystemColorFlag | index;
}

/*! \brief Entry \a n (0 .. 15) of the classic sixteen-color palette; black outside. */
constexpr Color paletteColor(int n) noexcept
{
    constexpr Color palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return n >= 0 && n < 16 ? palette[n] : palette[0];
}

inline constexpr Color Black = paletteColor(0);  //!< Palette entry 0, 0x000000.
inline constexpr Color White = paletteColor(15); //!< Palette entry 15, 0xFFFFFF.
inline constexpr Color Red = paletteColor(12);   //!< Palette entry 12, 0x0000FF.

/*! \brief The red component of \a c, 0 .. 255 (the low byte). */
constexpr int redOf(Color c) noexcept
{
    return static_cast<int>(c & 0xFF);
}
/*! \brief The green component of \a c, 0 .. 255. */
constexpr int greenOf(Color c) noexcept
{
    return static_cast<int>((c >> 8) & 0xFF);
}
/*! \brief The blue component of \a c, 0 .. 255. */
constexpr int blueOf(Color c) noexcept
{
    return static_cast<int>((c >> 16) & 0xFF);
}
/*! \brief The color of the components \a r, \a g and \a b, each taken modulo 256. */
constexpr Color rgb(int r, int g, int b) noexcept
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

/*!
 * \brief A color field of the data set (held as a single) as a Color. Raises OverflowError
 *        when the single holds no 32-bit value.
 */
inline Color colorFromSingle(float value)
{
    const double rounded = roundHalfEven(value);
    if (rounded >= 0.0 && rounded <= 4294967295.0)
        return static_cast<Color>(rounded);
    // A negative value is a system color held as a signed 32-bit number.
    return static_cast<Color>(toInt32(value));
}

/*!
 * \brief \a color as the single a color field of the data set holds. A single keeps 24
 *        bits: colors from 0xFFFFFF80 up would round to 2^32, which no 32-bit value reads
 *        back from, so they keep the single just below.
 */
inline float singleFromColor(Color color)
{
    float single = static_cast<float>(color);
    if (double{single} > 4294967295.0)
        single = std::nextafter(single, 0.0f);
    return single;
}

} // namespace quorvel
