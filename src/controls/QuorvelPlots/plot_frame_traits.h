#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QString>
#include <QVariant>
#include <QtGlobal>

/*!
 * \file plot_frame_traits.h
 * \brief How a plot control varies the frame it shares with the others, and the entries of
 *        its persisted properties.
 */

namespace quorvel {

/*! \brief What mouse actions over the drawing area do. */
enum class DrawingAreaMouse {
    PassedOn, //!< they count as actions over the plot frame
    Taken,    //!< the area takes them and raises nothing
    Raised,   //!< MouseDown, MouseMove and MouseUp in the area's pixels, no Click
};

/*! \brief How the control varies the shared frame. */
struct QUORVEL_EXPORT PlotFrameTraits {
    QString prefix; //!< of the persisted keys, e.g. "2D"
    //! caption of a map control's legend frame: a source text, translated when shown
    QString legendTitle = QT_TRANSLATE_NOOP("quorvel::MapPlotControl", "Legend");
    bool negativeTestDiameterTakesWafer = false; //!< t < 0 becomes WafDiam
    bool waferDiameterDefaultsTo200 = false;     //!< d <= 0 becomes 200
    bool waferDiameterInvalidatesPlot = false;   //!< a new wafer diameter makes the plot stale
    bool clearKeepsPlotValid = false;            //!< clear leaves the plot valid
    bool skipsUnchangedLimits = false;           //!< SetPlotLimit false at once for the same limits
    DrawingAreaMouse drawingAreaMouse = DrawingAreaMouse::PassedOn; //!< see DrawingAreaMouse
    bool cachedImagePressShowsDrawing = false; //!< a press shows the drawing area, MouseDown
    bool plotDrawsAtOnce = false;              //!< Plot draws instead of laying out
    bool fixedLegendWidth = false;             //!< the layout keeps the legend column's width
    bool legendFrameTakesMouse = false;  //!< the legend column's inner frame swallows the mouse
    double keptSmallWidth = 0;           //!< a map kept below its minimum asks for this width ..
    double keptSmallHeight = 0;          //!< .. and height (1/1440 inch) instead of nothing
    bool surfaceClickRaisesClick = true; //!< a click on the control's own surface raises Click
    bool prefixesGeometryKeys = true;    //!< the prefix also goes before "BackColor" .. "WAFERDM"
    bool persistsCaption = true;         //!< PlotCaption is persisted and set on a new control
    QString captionDefault = QStringLiteral("Wafer"); //!< persisted and set on a new control
    const char *waferStyleChangeName = "WaferStyle";  //!< the name propertyChanged gives WaferStyle
};

/*! \brief A persisted property: its key word, the property's name and default. */
struct QUORVEL_EXPORT PersistedProperty {
    QString key;           //!< the key in the property bag
    const char *property;  //!< the name of the Qt property
    QVariant defaultValue; //!< what a missing key reads as; its type is the stored type
};

} // namespace quorvel
