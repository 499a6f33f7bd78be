#pragma once

// How gtest shows Qt values in failure messages; found through the classes' (global) namespace.

#include <QRect>
#include <QString>

#include <ostream>

/*! \brief A text in quotes. */
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

/*! \brief A rectangle as x,y wxh. */
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
