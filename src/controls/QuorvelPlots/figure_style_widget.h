#pragma once

#include <QuorvelPlots/figure_style_meta.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QString>
#include <QWidget>

#include <memory>

/*!
 * \file figure_style_widget.h
 * \brief FigureStyleWidget, the modern style's properties that the plot controls and the
 *        wafer gallery share.
 */

namespace quorvel {

class wafer;
struct ModernStyleProperties;
struct ModernStyleSettings;

/*!
 * \brief A widget with the modern style's properties: FigureStyle and the options the modern
 *        drawing takes (Unit, ColorMap, ColorBands, ColorLimits, DivergingCentre,
 *        ShowStatisticsTitle).
 *
 * The setters check their values (raising InvalidArgumentError for one they refuse) and
 * keep them; what a new value does (a redraw, the host's notices and the NOTIFY signals) is
 * the derived widget's, through figureStyleSet(). The classic drawing does not show the
 * options after FigureStyle. Getters whose property shares a type's name start in lower
 * case, so that the type keeps its name inside the widgets.
 */
class QUORVEL_EXPORT FigureStyleWidget : public QWidget {
    Q_OBJECT
    /*! \brief How the plot is drawn: Classic (the default) or Modern. */
    Q_PROPERTY(quorvel::FigureStyle FigureStyle READ figureStyle WRITE setFigureStyle NOTIFY
                   FigureStyleChanged)
    /*! \brief The unit of the modern color bar and value axes ("nm", "%"); empty for none. */
    Q_PROPERTY(QString Unit READ Unit WRITE setUnit NOTIFY UnitChanged)
    /*! \brief The modern color map: viridis (the default), cividis, coolwarm or classic. */
    Q_PROPERTY(QString ColorMap READ colorMap WRITE setColorMap NOTIFY ColorMapChanged)
    /*! \brief The modern color scale's bands: 0 for continuous (the default), else 2 .. 64. */
    Q_PROPERTY(int ColorBands READ ColorBands WRITE setColorBands NOTIFY ColorBandsChanged)
    /*! \brief The modern color limits as "LO,HI" ("p1,p99", "mean-3s,mean+3s"); empty for
     *         the plot limits. */
    Q_PROPERTY(QString ColorLimits READ colorLimits WRITE setColorLimits NOTIFY ColorLimitsChanged)
    /*! \brief The value a diverging color map centres on (0 by default). */
    Q_PROPERTY(double DivergingCentre READ DivergingCentre WRITE setDivergingCentre NOTIFY
                   DivergingCentreChanged)
    /*! \brief Whether the modern figure has the statistics title line (off by default). */
    Q_PROPERTY(bool ShowStatisticsTitle READ ShowStatisticsTitle WRITE setShowStatisticsTitle NOTIFY
                   ShowStatisticsTitleChanged)

public:
    ~FigureStyleWidget() override;

    FigureStyle figureStyle() const; //!< FigureStyle: Classic (the default) or Modern.
    /*! \brief Sets FigureStyle; raises InvalidArgumentError for a value of no style. */
    void setFigureStyle(FigureStyle style);
    QString Unit() const;              //!< The unit of the modern color bar and value axes.
    void setUnit(const QString &unit); //!< Sets Unit.
    QString colorMap() const;          //!< ColorMap: "viridis" by default.
    /*! \brief Sets ColorMap (any case: "Viridis" is kept as "viridis"); raises
     *         InvalidArgumentError for a name of no color map. */
    void setColorMap(const QString &name);
    int ColorBands() const; //!< The modern color scale's bands; 0 (the default) for continuous.
    /*! \brief Sets ColorBands; raises InvalidArgumentError unless 0 or 2 .. 64. */
    void setColorBands(int bands);
    QString colorLimits() const; //!< ColorLimits; empty (the default) for the plot limits.
    /*! \brief Sets ColorLimits; raises InvalidArgumentError for a text parseColorLimits
     *         refuses. */
    void setColorLimits(const QString &limits);
    double DivergingCentre() const; //!< The centre of a diverging color map; 0 by default.
    /*! \brief Sets DivergingCentre; raises InvalidArgumentError unless finite. */
    void setDivergingCentre(double centre);
    bool ShowStatisticsTitle() const;        //!< Whether the statistics title line is drawn.
    void setShowStatisticsTitle(bool shown); //!< Sets ShowStatisticsTitle.

signals:
    void FigureStyleChanged(quorvel::FigureStyle value); //!< FigureStyle was set to \a value.
    void UnitChanged(const QString &value);              //!< Unit was set to \a value.
    void ColorMapChanged(const QString &value);          //!< ColorMap was set to \a value.
    void ColorBandsChanged(int value);                   //!< ColorBands was set to \a value.
    void ColorLimitsChanged(const QString &value);       //!< ColorLimits was set to \a value.
    void DivergingCentreChanged(double value);           //!< DivergingCentre was set to \a value.
    void ShowStatisticsTitleChanged(bool value); //!< ShowStatisticsTitle was set to \a value.

protected:
    /*! \brief A widget with the default modern style properties. */
    explicit FigureStyleWidget(QWidget *parent);

    /*! \brief The modern style property \a property (its Qt name) was set; \a changed tells
     *         whether its value differs from the one before. The widget redraws what the
     *         new value changes and tells its host. */
    virtual void figureStyleSet(const char *property, bool changed) = 0;
    /*! \brief Emits the NOTIFY signal of the modern style property \a property with its
     *         value; nothing for a name of no such property. */
    void emitFigureStyleSignal(const char *property);
    /*! \brief The properties resolved for \a data (frame/modern_style.h); raises
     *         InvalidArgumentError when ColorLimits do not resolve for the data. */
    ModernStyleSettings modernStyle(const wafer &data) const;

private:
    std::unique_ptr<ModernStyleProperties> m_properties;
};

} // namespace quorvel
