#pragma once

// Finding and filling in the parts of the options dialogs and property pages.

#include "support/image_checks.h"
#include "surface/picture_area.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <stdexcept>

namespace quorvel::test {

/*! \brief The child of \a parent named \a name; throws when there is none. */
template <class T = QLineEdit> T &child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (found == nullptr)
        throw std::logic_error(name);
    return *found;
}

/*! \brief Enters \a text into \a box as a paste over its whole content would. */
inline void enterText(QLineEdit &box, const char *text)
{
    box.selectAll();
    box.insert(QString::fromLatin1(text));
}

/*! \brief A control on a 200 mm wafer with 194 mm tested, so resolutions up to 48.5 hold. */
template <class Plot> void setUpGeometry(Plot &plot)
{
    plot.setWaferDiameter(200);
    plot.setTestDiameter(194);
}

/*! \brief Whether anything but white is drawn on \a area. */
inline bool hasDrawing(const PictureArea &area)
{
    return paintedPixels(area.Image()) > 0;
}

} // namespace quorvel::test
