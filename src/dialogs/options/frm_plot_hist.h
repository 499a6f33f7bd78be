#pragma once

#include "options/plot_options_dialog.h"
#include <QuorvelPlots/colors.h>

namespace quorvel {

class HostServices;
class wafer;

/*!
 * \brief The options dialog of the histogram: the number of classes (field "tresx", whole
 *        numbers only) in the frame "Histogram Options".
 *
 * OK accepts 2 .. 999 classes and asks for a redraw only when the number differs from the one
 * given; a number outside shows "Resolution not valid" and the dialog stays open. Cancel and
 * Escape close without redraw.
 */
class frmPlotHist : public PlotOptionsDialog {
    Q_OBJECT

public:
    explicit frmPlotHist(HostServices &host, QWidget *parent = nullptr);

    /*! \brief Fills the dialog in from the histogram control: its data set (not owned), the
     *         number of classes and its background. */
    void SetValues(const wafer &wafo, float res, Color BackC);

    /*! \brief The number of classes: the one given, or the one entered when Redraw() is true. */
    float GetResolution() const { return m_resolution; }

    /*! \brief White when the control's background was white, otherwise the button face. */
    Color GetBackColor() const { return PlotOptionsDialog::GetBackColor(); }

protected:
    /*! \brief A redraw only for a number of classes other than the one given. */
    bool redrawAfterCheck() override;

private:
    void classesRule(NumberField &field);

    NumberField &m_tresx;
    float m_resolution = 5.0f; // the number of classes the control should draw
};

} // namespace quorvel
