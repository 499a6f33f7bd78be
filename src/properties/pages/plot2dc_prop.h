#pragma once

#include "options/frm_plot_opt_2dc.h"
#include <QuorvelPlots/property_page.h>

#include <QList>
#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace quorvel {

class Plot2DC;
class PlotControl;

/*!
 * \brief The "Plot2DCProp" property page of Plot2DC: the line distance, colored or
 *        black/white lines, the resolution of the conversion grid and which sites are marked.
 *
 * Child widgets carry the object names txtInterval and, as in frmPlotOpt2DC, optColored,
 * optBlackWhite, optAuto, optLow, optHigh, optExact, optConverted and optNone.
 */
class Plot2DCProp : public QWidget, public PropertyPage {
    Q_OBJECT

public:
    explicit Plot2DCProp(QWidget *parent = nullptr);

    /*! \brief "Plot2DCProp". */
    QString caption() const override;

    /*! \brief Shows PlotColored, markSites, Resolution and Interval of the first Plot2DC among
     *         \a controls (others are ignored); a markSites or Resolution no option stands for
     *         selects none in its group. The page is unchanged afterwards. */
    void selectionChanged(const QList<PlotControl *> &controls) override;

    /*! \brief Sets PlotColored, markSites, Interval, then Resolution of every selected
     *         Plot2DC; a group with none selected leaves its property as it is. Raises
     *         TypeMismatchError, before anything is set, when the interval box holds no
     *         number (empty, or a lone "-"). */
    void applyChanges() override;

private:
    void filterInterval();

    QList<QPointer<Plot2DC>> m_controls;
    QLineEdit *m_interval = nullptr;
    ValueOptionGroup m_drawPlot;
    ValueOptionGroup m_resolution;
    ValueOptionGroup m_markSites;
};

} // namespace quorvel
