#pragma once

#include <QuorvelPlots/colors.h>

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace quorvel {

/*! \brief The palette entry a system color index stands for. */
struct PaletteEntry {
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role = QPalette::Text;
};

/*!
 * \brief The palette entry for system color \a index (0 .. 24: scroll bar, desktop, captions,
 *        menu, window, frame, texts, borders, workspace, highlight, button parts, 3D edges,
 *        tooltip). An unknown index gives the text color.
 */
PaletteEntry systemColorEntry(std::uint8_t index) noexcept;

/*!
 * \brief The color \a c stands for: a plain value 0x00BBGGRR as is, a system color (bit 31
 *        set) as the entry of \a palette its low byte names.
 */
QColor resolveColor(Color c, const QPalette &palette);

} // namespace quorvel
