#pragma once

#include <QuorvelPlots/property_page.h>

#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace quorvel {

class Plot2D;
class PlotControl;

/*!
 * \brief The "2D Plot Options" property page of Plot2D: whether sites are marked and the
 *        resolution.
 *
 * Child widgets carry the object names chkShowSites and txtResolution.
 */
class Plot2DProp : public QWidget, public PropertyPage {
    Q_OBJECT

public:
    explicit Plot2DProp(QWidget *parent = nullptr);

    /*! \brief "2D Plot Options". */
    QString caption() const override;

    /*! \brief Shows ShowSites and Resolution of the first Plot2D among \a controls (others
     *         are ignored); the page is unchanged afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets ShowSites, then Resolution, of every selected Plot2D. Raises
     *         TypeMismatchError, before anything is set, when the resolution box holds no
     *         number (empty, or a lone "-"). */
    void applyChanges() override;

private:
    void filterResolution();

    QList<QPointer<Plot2D>> m_controls;
    QCheckBox *m_showSites = nullptr;
    QLineEdit *m_resolution = nullptr;
};

} // namespace quorvel
