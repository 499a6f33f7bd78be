/*
 * Converts a figure style to its name and back through one shared array, which also supplies the
 * list of choices; names must match exactly, and others raise an error.
 */
#include <QuorvelPlots/figure_style.h>

#include <QuorvelPlots/numeric.h>

#include "model/number_text.h"

#include <array>
#include <string>

namespace quorvel {

namespace {
constexpr std::array<std::string_view, 2> styleNames = {"classic", "modern"};
} // namespace

std::string_view figureStyleName(FigureStyle style)
{
    // Any value other than Modern is named classic.
    return style == FigureStyle::Modern ? styleNames[1] : styleNames[0];
}

FigureStyle figureStyleFromName(std::string_view name)
{
    if (name == styleNames[0])
        return FigureStyle::Classic;
    if (name == styleNames[1])
        return FigureStyle::Modern;
    throw InvalidArgumentError(quotedText(name) + " is not a figure style; use classic or modern");
}

std::span<const std::string_view> figureStyleNames()
{
    return styleNames;
}

} // namespace quorvel
