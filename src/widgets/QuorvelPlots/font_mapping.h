#pragma once

#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QFont>
#include <QString>

/*!
 * \file font_mapping.h
 * \brief The installed fonts a surface font is shown in, and the Symbol font's letters.
 */

namespace quorvel {

/*!
 * \brief The Qt font that shows \a font: every family maps to an installed metric-compatible
 *        one (sans serif unless the name asks for a serif or fixed-pitch face), with the size
 *        in points, weight and underline of \a font.
 */
QUORVEL_EXPORT QFont qtFont(const SurfaceFont &font);

/*! \brief True when \a font is the Symbol font, whose Latin letters stand for Greek ones. */
QUORVEL_EXPORT bool isSymbolFont(const SurfaceFont &font);

/*! \brief \a text with its Latin letters replaced by the Greek letters the Symbol font shows. */
QUORVEL_EXPORT QString symbolFontText(const QString &text);

} // namespace quorvel
