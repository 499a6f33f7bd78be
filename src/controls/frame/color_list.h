#pragma once

#include <QuorvelPlots/numeric.h>

#include <QColor>
#include <QList>

#include <cstddef>
#include <string>

namespace quorvel {

/*! \brief Raises InvalidArgumentError when \a colors holds more than \a count colors. */
inline void checkColorCount(const QList<QColor> &colors, std::size_t count)
{
    if (static_cast<std::size_t>(colors.size()) > count)
        throw InvalidArgumentError(std::to_string(colors.size()) + " colors given where " +
                                   std::to_string(count) + " are the most");
}

} // namespace quorvel
