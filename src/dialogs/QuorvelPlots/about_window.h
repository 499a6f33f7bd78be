#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

/*!
 * \file about_window.h
 * \brief AboutWindow, the about box a host may show for a plot type.
 */

namespace quorvel {

/*!
 * \brief The about box of the library: the plot type with its icon, the version and where to
 *        get help. The controls never open it; a host may.
 */
class QUORVEL_EXPORT AboutWindow : public QDialog {
    Q_OBJECT

public:
    /*! \brief An about box for plot type \a plotType (1 "2D Plot" .. 9 "3D Bar Plot"); any
     *         other number shows the title line without a type name or icon. */
    explicit AboutWindow(int plotType, QWidget *parent = nullptr);

    /*! \brief The name of plot type \a plotType, empty for an unknown number. */
    static QString plotTypeName(int plotType);

    /*! \brief A small picture of plot type \a plotType, \a size pixels square: a disc with
     *         colored bands; null for an unknown number. */
    static QPixmap plotTypeIcon(int plotType, int size);

    /*! \brief "Quorvel.OCX Type: " followed by the plot type's name. */
    QString titleText() const;
    /*! \brief "Version " followed by the library's major and minor version, e.g. "Version 0.1". */
    QString versionText() const;
    /*! \brief "For more information contact". */
    QString contactHeading() const;
    /*! \brief The three lines of contact details under the heading. */
    QStringList contactLines() const;
    /*! \brief The icon shown beside the title (null for an unknown plot type). */
    QPixmap icon() const { return m_icon; }

private:
    QPixmap m_icon;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_contactHeading = nullptr;
    QList<QLabel *> m_contactLines;
};

} // namespace quorvel
