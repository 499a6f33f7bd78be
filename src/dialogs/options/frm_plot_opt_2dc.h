#pragma once

#include "options/plot_options_dialog.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace quorvel {

/*!
 * \brief Option buttons under a caption, each standing for one value of a control's option.
 *
 * The group is a borderless area at (left, top) of its parent holding the caption at its top
 * left and the options at optionLeft, one below the other. Selecting a value checks its
 * option; a value no option stands for clears the group, so that none is selected.
 */
class ValueOptionGroup {
public:
    struct Option {
        const char *caption;
        const char *objectName;
        qint16 value;
        double top; //!< in 1/1440 inch from the group's top
    };

    /*! \brief The area \a objectName (width in 1/1440 inch) with \a caption and \a options,
     *         each optionWidth wide; none selected. */
    ValueOptionGroup(QWidget &parent, const QString &objectName, const QString &caption,
                     double left, double top, double width, double optionLeft, double optionWidth,
                     std::initializer_list<Option> options);

    /*! \brief Checks the option standing for \a value, or clears the group. */
    void select(qint16 value);

    /*! \brief The value of the selected option; nothing when none is selected. */
    std::optional<qint16> selected() const;

    /*! \brief The buttons as one exclusive group (its signals tell of clicks). */
    QButtonGroup &buttons() const { return *m_buttons; }

private:
    QButtonGroup *m_buttons = nullptr; // owned by the group's area
    std::vector<std::pair<qint16, QRadioButton *>> m_options;
};

/*!
 * \brief The options dialog of the contour plot, in the frame "2D Contour Plot": the line
 *        distance (field "tdist", in percent), colored or black/white lines, the resolution
 *        of the conversion grid and which sites are marked.
 *
 * Options: optColored, optBlackWhite (area fraDrawPlot), optAuto, optLow, optHigh (area
 * fraResolution), optExact, optConverted, optNone (area fraMarkSites). The dialog has no
 * "Hide"/"Show" choice: GetMarkeSites here hides the one of PlotOptionsDialog, which would
 * always answer 0, so callers use the dialog through this type.
 */
class frmPlotOpt2DC : public PlotOptionsDialog {
    Q_OBJECT

public:
    explicit frmPlotOpt2DC(HostServices &host, QWidget *parent = nullptr);

    /*!
     * \brief Fills the dialog in from a Plot2DC: its data set (not owned), marked sites
     *        (1 "exact", 2 "converted", 3 "none"), resolution (2 "Auto", 0 "Low", 1 "High"),
     *        color mode (non-zero "colored", 0 "black/white"), line distance and background.
     *        A value no option stands for selects none in its group.
     */
    void SetValues(const wafer &data, qint16 markSites, qint16 reso, qint16 plotColored, float dist,
                   Color backColor);

    /*! \brief The line distance as entered (0 for an empty field or a lone "-"). */
    float GetDist() const;

    /*! \brief -1 (ColorPlot) when "colored" is selected, otherwise 0 (BWhitePlot). */
    qint16 GetShowColor() const;

    /*! \brief 1 for "High", 0 for "Low", 2 for "Auto"; 0 when none is selected. */
    qint16 GetReso() const;

    /*! \brief 1 for "exact", 2 for "converted", 3 for "none"; 0 when none is selected.
     *         Hides PlotOptionsDialog::GetMarkeSites. */
    qint16 GetMarkeSites() const;

private:
    NumberField &m_tdist;
    ValueOptionGroup m_drawPlot;
    ValueOptionGroup m_resolution;
    ValueOptionGroup m_markSites;
};

} // namespace quorvel
