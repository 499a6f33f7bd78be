#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <span>
#include <string_view>

/*!
 * \file figure_style.h
 * \brief The look of a figure: the classic one or the modern one, and their names.
 */

namespace quorvel {

/*! \brief How a figure is drawn. */
enum class FigureStyle {
    Classic, //!< the controls' own look, drawn on whole device pixels (the default)
    Modern,  //!< antialiased, with axes, a color bar with ticks and named color maps
};

/*! \brief The name of \a style as the tool and Python take it: "classic" or "modern". */
QUORVEL_EXPORT std::string_view figureStyleName(FigureStyle style);

/*! \brief The style named \a name ("classic" or "modern"); raises InvalidArgumentError for
 *         any other name, with a message that lists the names. */
QUORVEL_EXPORT FigureStyle figureStyleFromName(std::string_view name);

/*! \brief The names of every style, classic first. */
QUORVEL_EXPORT std::span<const std::string_view> figureStyleNames();

} // namespace quorvel
