#pragma once

#include <QuorvelPlots/figure_style.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QObject>

/*!
 * \file figure_style_meta.h
 * \brief FigureStyle in Qt's meta-object system, so that Qt properties of the type take and
 *        give the styles by name (Designer, the tool's --set, Python).
 */

namespace quorvel {

// Declares and exports quorvel::staticMetaObject, the meta-object of the namespace's enums.
Q_NAMESPACE_EXPORT(QUORVEL_EXPORT)

#ifdef Q_MOC_RUN
// The enum is declared in figure_style.h, below Qt; moc reads this copy of it to list the
// names Classic and Modern.
enum class FigureStyle { Classic, Modern };
#endif
Q_ENUM_NS(FigureStyle)

} // namespace quorvel
