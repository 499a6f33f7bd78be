#include "surface/system_colors.h"

#include <array>

namespace quorvel {

namespace {

constexpr PaletteEntry active(QPalette::ColorRole role) noexcept
{
    return {QPalette::Active, role};
}

constexpr PaletteEntry disabled(QPalette::ColorRole role) noexcept
{
    return {QPalette::Disabled, role};
}

// Indexed by the system color number.
constexpr std::array<PaletteEntry, 25> systemEntries = {
    active(QPalette::Mid),             // 0 scroll bar
    active(QPalette::Dark),            // 1 desktop
    active(QPalette::Highlight),       // 2 active caption
    active(QPalette::Mid),             // 3 inactive caption
    active(QPalette::Window),          // 4 menu
    active(QPalette::Base),            // 5 window background
    active(QPalette::Shadow),          // 6 window frame
    active(QPalette::WindowText),      // 7 menu text
    active(QPalette::Text),            // 8 window text
    active(QPalette::HighlightedText), // 9 caption text
    active(QPalette::Mid),             // 10 active border
    active(QPalette::Midlight),        // 11 inactive border
    active(QPalette::Dark),            // 12 application workspace
    active(QPalette::Highlight),       // 13 highlight
    active(QPalette::HighlightedText), // 14 highlight text
    active(QPalette::Button),          // 15 button face
    active(QPalette::Dark),            // 16 button shadow
    disabled(QPalette::Text),          // 17 gray text
    active(QPalette::ButtonText),      // 18 button text
    disabled(QPalette::WindowText),    // 19 inactive caption text
    active(QPalette::Light),           // 20 button highlight
    active(QPalette::Shadow),          // 21 3D dark shadow
    active(QPalette::Midlight),        // 22 3D light
    active(QPalette::ToolTipText),     // 23 tooltip text
    active(QPalette::ToolTipBase),     // 24 tooltip background
};

} // namespace

PaletteEntry systemColorEntry(std::uint8_t index) noexcept
{
    return index < systemEntries.size() ? systemEntries[index] : active(QPalette::Text);
}

QColor resolveColor(Color c, const QPalette &palette)
{
    if (isSystemColor(c)) {
        const PaletteEntry entry = systemColorEntry(static_cast<std::uint8_t>(c & 0xFFu));
        return palette.color(entry.group, entry.role);
    }
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace quorvel
