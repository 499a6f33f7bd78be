#pragma once

#include "forms/twips.h"
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_surface.h>

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

/*!
 * \file tab_layout.h
 * \brief Placing widgets on the tab pages of the demonstration windows: positions are given
 *        relative to the tab control (1/1440 inch), as a classic form states them, and land
 *        on the page below the row of tabs.
 */

namespace quorvel::demo {

/*! \brief The height of the row of tabs above a page, in 1/1440 inch. */
inline constexpr double TabRowHeight = 375.0;

/*! \brief Places \a child on its tab page at (left, top) of the tab control. */
inline void placeOnTab(QWidget &child, double left, double top, double width, double height)
{
    placeTwips(child, left, top - TabRowHeight, width, height);
}

/*! \brief A label on \a parent at (left, top), width × height; wraps its text. */
inline QLabel *addWrappedLabel(QWidget &parent, const QString &text, double left, double top,
                               double width, double height)
{
    auto *label = new QLabel(text, &parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(*label, left, top, width, height);
    return label;
}

/*! \brief A label on \a page at (left, top) of the tab control; wraps its text. */
inline QLabel *addTabLabel(QWidget &page, const QString &text, double left, double top,
                           double width, double height)
{
    return addWrappedLabel(page, text, left, top - TabRowHeight, width, height);
}

/*! \brief \a label in the font \a name at \a size points. */
inline void setLabelFont(QLabel &label, const char *name, float size, bool bold,
                         bool underline = false)
{
    label.setFont(qtFont(SurfaceFont{name, size, bold, underline}));
}

/*! \brief \a label's text in \a color. */
inline void setLabelColor(QLabel &label, const QColor &color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

/*!
 * \brief A drop-down list named \a name on \a page at (left, top) of the tab control, with
 *        nothing picked: it shows \a shown (in the usual text color) until an item is picked.
 */
inline QComboBox *addPickList(QWidget &page, const QString &name, const QStringList &items,
                              const QString &shown, double left, double top)
{
    auto *list = new QComboBox(&page);
    list->setObjectName(name);
    list->addItems(items);
    list->setPlaceholderText(shown);
    list->setCurrentIndex(-1);
    QPalette palette = list->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
    list->setPalette(palette);
    placeOnTab(*list, left, top, 855, 315);
    return list;
}

/*! \brief The red note of the property tabs. */
inline QLabel *addPlotNote(QWidget &page, double left, double top)
{
    QLabel *note =
        addTabLabel(page,
                    QCoreApplication::translate(
                        "quorvel::demo::DemoWindow",
                        "After changing properties call Plot-method to make changes visible !!!"),
                    left, top, 1785, 780);
    note->setObjectName(QStringLiteral("note"));
    setLabelColor(*note, Qt::red);
    return note;
}

} // namespace quorvel::demo
