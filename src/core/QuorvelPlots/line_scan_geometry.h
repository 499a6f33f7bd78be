#pragma once

#include <QuorvelPlots/quorvel_export.h>

/*!
 * \file line_scan_geometry.h
 * \brief The plain stand-ins the line scan operations of wafer fill in: the section's chord,
 *        the label texts, the direction line and the start cross of the wafer symbol. A
 *        control maps them onto its own label, line and cross elements.
 */

#include <array>
#include <cstdint>
#include <string>

namespace quorvel {

/*! \brief How a section is given: through a rotation point at an angle, or through a start
 *         and an end point. */
enum PlotTypeEnumLineScan : std::int16_t {
    vbAngle = 1, //!< through the rotation point at an angle
    vbline = 2,  //!< through a start and an end point
};

/*! \brief A chord of the test circle in mm, from the start of the scan (xs, ys) to its end
 *         (xe, ye): the left and right end of the profile. */
struct QUORVEL_EXPORT ScanChord {
    float xs = 0.0f; //!< x of the start, mm
    float ys = 0.0f; //!< y of the start, mm
    float xe = 0.0f; //!< x of the end, mm
    float ye = 0.0f; //!< y of the end, mm
};

/*! \brief The texts of five labels along one axis of the profile, index 0 at the left or at
 *         the bottom. */
using ScanLabels = std::array<std::string, 5>;

/*! \brief The direction line on the wafer symbol: its end points, whole numbers in the
 *         symbol picture's own coordinates. */
struct QUORVEL_EXPORT ScanLine {
    std::int32_t X1 = 0; //!< x where the scan starts
    std::int32_t Y1 = 0; //!< y where the scan starts
    std::int32_t X2 = 0; //!< x where the scan ends
    std::int32_t Y2 = 0; //!< y where the scan ends
};

/*! \brief The start cross beside the wafer symbol, in the coordinates of the container that
 *         holds the symbol picture: its size is read, its place and visibility are set. */
struct QUORVEL_EXPORT ScanCross {
    float Left = 0.0f;    //!< left edge; set by wafer::draw_indicator
    float Top = 0.0f;     //!< top edge; set by wafer::draw_indicator
    float Width = 0.0f;   //!< width; read by wafer::draw_indicator
    float Height = 0.0f;  //!< height; read by wafer::draw_indicator
    bool Visible = false; //!< whether the cross is shown; wafer::draw_indicator sets it
};

/*! \brief The wafer symbol picture: its place in the container (the cross's coordinates) and
 *         its own coordinate system (the direction line's), as a picture area's Scale values. */
struct QUORVEL_EXPORT ScanPicture {
    float Left = 0.0f;        //!< left edge in the container
    float Top = 0.0f;         //!< top edge in the container
    float Width = 0.0f;       //!< width in the container's units
    float Height = 0.0f;      //!< height in the container's units
    float ScaleLeft = 0.0f;   //!< own coordinates: x at the left edge
    float ScaleTop = 0.0f;    //!< own coordinates: y at the top edge
    float ScaleWidth = 0.0f;  //!< own coordinates: the width
    float ScaleHeight = 0.0f; //!< own coordinates: the height
};

/*!
 * \brief The scale of the small wafer symbol: the symbol spans \a span units of the grid the
 *        outline is laid on, and a wafer point (x, y) mm lies at (centre + x·u·k,
 *        centre - y·u·k) for a symbol of u drawing units per grid unit (u = side / span).
 *
 * For any wafer diameter other than 0, k is 27/28 and the wafer radius spans 25/56 of the
 * side. The sign of the diameter does not matter. Raises DivisionByZeroError for 0.
 */
struct QUORVEL_EXPORT SymbolScale {
    double span = 0.0; //!< the side of the symbol in grid units, 2·n·b
    double k = 0.0;    //!< mm to grid units
};

/*! \brief The scale of the wafer symbol for a wafer of \a WafDiam mm. */
QUORVEL_EXPORT SymbolScale symbolScale(float WafDiam);

} // namespace quorvel
