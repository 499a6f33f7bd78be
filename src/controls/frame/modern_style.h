#pragma once

#include <QuorvelPlots/figure_style.h>

#include <QString>

namespace quorvel {

class ColorMap;
class wafer;
struct ModernMapOptions;
struct ModernReliefOptions;
struct ModernHistogramOptions;
struct ModernProfileOptions;
struct ModernContourOptions;
struct ModernValueOptions;

/*! \brief The modern style's properties as a control or the gallery keeps them. */
struct ModernStyleProperties {
    FigureStyle style = FigureStyle::Classic;     //!< FigureStyle
    QString unit;                                 //!< Unit; empty for none
    QString colorMap = QStringLiteral("viridis"); //!< ColorMap, a name of colorMapNames()
    int colorBands = 0;                           //!< ColorBands; 0 for a continuous scale
    QString colorLimits;                          //!< ColorLimits; empty for the plot limits
    double divergingCentre = 0.0;                 //!< DivergingCentre
    bool showStatisticsTitle = false;             //!< ShowStatisticsTitle
};

/*!
 * \brief The modern style of a control resolved for its data: what the modern drawing needs.
 *
 * colorMap is the named map; for "classic" the drawing takes the data set's own interval
 * colors (ColorMap::classic). lo and hi are the color scale's limits: ColorLimits resolved for
 * the data, or the data set's plot limits when ColorLimits is empty or there are no sites.
 */
struct ModernStyleSettings {
    FigureStyle style = FigureStyle::Classic; //!< the figure's style
    QString unit;                             //!< the unit of the color bar and value axes
    const ColorMap *colorMap = nullptr;       //!< the named color map; never null
    int bands = 0;                            //!< bands of the color scale; 0 for continuous
    double lo = 0.0;                          //!< the value at the low end of the color scale
    double hi = 1.0;                          //!< the value at the high end of the color scale
    double centre = 0.0;                      //!< the centre of a diverging map
    bool showTitle = false;                   //!< whether the statistics title line is drawn
};

/*! \brief \a properties resolved for \a data; raises InvalidArgumentError when the color
 *         limits do not resolve for it (a percentile of no values, lower not below upper). */
ModernStyleSettings resolveModernStyle(const ModernStyleProperties &properties, const wafer &data);

/*! \brief The modern map's options that \a settings give: color map, bands, limits, the
 *         centre of a diverging map, unit and title line (sites, sigma classes and raster are
 *         the control's own). */
ModernMapOptions modernMapOptions(const ModernStyleSettings &settings);

/*! \brief The modern relief's and bars' options that \a settings give. */
ModernReliefOptions modernReliefOptions(const ModernStyleSettings &settings);

/*! \brief The modern histogram's options that \a settings give (its bars keep one calm
 *         color: a color map is for maps). */
ModernHistogramOptions modernHistogramOptions(const ModernStyleSettings &settings);

/*! \brief The modern line scan's options that \a settings give. */
ModernProfileOptions modernProfileOptions(const ModernStyleSettings &settings);

/*! \brief The modern contour plot's options that \a settings give (its distance, colors
 *         and sites are the control's own). */
ModernContourOptions modernContourOptions(const ModernStyleSettings &settings);

/*! \brief The modern value plot's options that \a settings give. */
ModernValueOptions modernValueOptions(const ModernStyleSettings &settings);

// The checks of the setters: each raises InvalidArgumentError, naming the property and what
// it takes, for a value it refuses.

/*! \brief Checks that \a name names a color map. */
void checkColorMap(const QString &name);
/*! \brief Checks that \a bands is 0 (continuous) or 2 .. 64. */
void checkColorBands(int bands);
/*! \brief Checks that \a text is empty or color limits parseColorLimits takes. */
void checkColorLimits(const QString &text);
/*! \brief Checks that \a centre is a finite number. */
void checkDivergingCentre(double centre);

} // namespace quorvel
