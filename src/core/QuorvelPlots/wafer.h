#pragma once

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/quorvel_export.h>
#include <QuorvelPlots/site_buckets.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

/*!
 * \file wafer.h
 * \brief wafer, the data set every plot control owns and every renderer draws from.
 */

namespace quorvel {

class CaptionFrame;
class PlotSurface;
struct ConversionGrid;
enum class ContourResult;
struct LegendRow;
using LegendModel = std::array<LegendRow, 10>;

/*!
 * \brief One measurement set: sites on a wafer (x, y in mm from the centre, one value each),
 *        the wafer geometry, extremes, statistics, plot limits, plot colors and print texts.
 *
 * Every plot control owns one. The public fields are read and written directly by the
 * renderers and the controls; the sites are private and reached through SetGridValue,
 * GetGridValue and GetNop. Sites are numbered from 1. A data set holds at most 32,767 sites.
 *
 * Loading sequence: reset(), SetNop(n), SetGridValue() n times, MaxMin().
 */
class QUORVEL_EXPORT wafer {
public:
    /*! \brief At most this many sites: site numbers and counters are 16-bit. */
    static constexpr std::int32_t MaxSites = 32767;

    // ---- Public fields --------------------------------------------------------------------

    // Interval colors (0x00BBGGRR held as single), col1 for the highest interval.
    float col1 = 0x000080;  //!< color of interval 1, the highest
    float col2 = 0x0000FF;  //!< color of interval 2
    float col3 = 0x00FFFF;  //!< color of interval 3
    float col4 = 0x00FF00;  //!< color of interval 4
    float col5 = 0x008080;  //!< color of interval 5
    float col6 = 0x008000;  //!< color of interval 6
    float col7 = 0x808000;  //!< color of interval 7
    float col8 = 0xFF0000;  //!< color of interval 8
    float col9 = 0x800000;  //!< color of interval 9
    float col10 = 0x800080; //!< color of interval 10, the lowest
    // Sigma-range colors: above, within, below. The contour plot draws its lines above, at and
    // below the mean in them, the histogram its Gauss curve (ColS1) and bars (ColS2).
    float ColS1 = 0x000080; //!< sigma color above the range
    float ColS2 = 0x008000; //!< sigma color within the range
    float ColS3 = 0x800000; //!< sigma color below the range

    Flag Save = FlagFalse;       //!< a flag for the host; the library does not use it
    Flag NewFile = FlagFalse;    //!< a flag for the host; the library does not use it
    Flag FW_NUll = FlagFalse;    //!< a stored value was zero
    Flag FW_Negativ = FlagFalse; //!< a stored value was negative
    Flag changeResx = FlagTrue;  //!< set when Plot3D gets new data or a new grid spacing

    std::string FileDT;      //!< date of the data file, for the host; not used by the library
    std::string filename;    //!< name of the data file, for the host; not used by the library
    std::string DirFileName; //!< path of the data file, for the host; not used by the library

    double mean = 0.0;        //!< arithmetic mean of the site values
    double StdDev = 0.0;      //!< sample standard deviation (n - 1 in the denominator)
    float maxi = 0.0f;        //!< largest site value
    float mini = 0.0f;        //!< smallest site value
    float maximal = 0.0f;     //!< upper plot limit
    float minimal = 0.0f;     //!< lower plot limit
    float HiLo = 0.0f;        //!< |(max - min) / (max + min)| × 100
    float Low = 0.0f;         //!< floor of the value axes
    float range = 0.0f;       //!< span of the plot limits, maximal - minimal
    float Summe_Value = 0.0f; //!< sum of the site values, as MaxMin added them up in singles
    float NptLCL = 0.0f;      //!< sites below the lower control limit
    float NptUCL = 0.0f;      //!< sites above the upper control limit
    std::string Recognize;    //!< free text for the host; not used by the library

    float WafDiam = 0.0f;      //!< wafer diameter, mm
    float WaferOrigRad = 0.0f; //!< wafer radius, mm
    float test_diam = 0.0f;    //!< diameter of the measured area, mm
    float flat_ratio = 0.0f;   //!< 0.98 for a flat, 1.0 for a notch
    std::string Meas_unit;     //!< unit of the values, printed in the statistics block

    // Remark texts of the printed remarks block. The wafer identifier cannot carry the
    // class's own name in C++, hence waferId.
    std::string Special;  //!< remark "Special:"
    std::string equip;    //!< remark "Equip Info:"
    std::string waferId;  //!< remark "Wafer ID:"
    std::string Operator; //!< remark "Operator ID:"
    std::string FAB;      //!< remark "FAB Name:"
    std::string lot;      //!< remark "Lot:"
    std::string meq;      //!< remark "Meas. Equip:"

    std::int16_t maxHauf = 0; //!< highest class count of the last histogram
    float GaussMax = 0.0f;    //!< peak of the last Gauss curve

    // ---- Sites ----------------------------------------------------------------------------

    /*! \brief Empties the site list; geometry, colors, texts, statistics, extremes, plot
     *         limits and the neighbour index keep their values. */
    void reset();

    /*!
     * \brief Sets the site count to \a n and allocates sites 1 .. n (n rounded halves to
     *        even), all at (0, 0) with value 0. Earlier sites are discarded.
     *
     * Raises InvalidArgumentError for fewer than one site and OverflowError for more than
     * 32,767 (or a count that is not a number); the data set is unchanged then.
     */
    void SetNop(float n);

    /*! \brief The number of sites SetNop(n) allocates; raises as SetNop does. */
    static std::int32_t siteCountFor(float n);

    /*! \brief The site count as set by SetNop (0 after reset). */
    float GetNop() const noexcept { return Nop; }

    /*! \brief Stores the next site; ignored once every allocated site is stored. Values within
     *         ±1e-15 are stored as 0 and set FW_NUll; negative values set FW_Negativ. */
    void SetGridValue(float x, float y, float z);

    /*! \brief Site \a i: writes its coordinates to \a x and \a y and returns its value.
     *         Raises SubscriptError outside 1 .. GetNop(). */
    float GetGridValue(std::int16_t i, float &x, float &y) const;

    /*! \brief Stores site \a i directly, without moving the store position.
     *         Raises SubscriptError outside the allocated sites. */
    void OverwriteGridValue(std::int16_t i, float x, float y, float z);

    /*! \brief As OverwriteGridValue, but does nothing when \a i exceeds GetNop(). */
    void SetGridValueD(std::int16_t i, float x, float y, float z);

    /*!
     * \brief Recomputes extremes, statistics and plot limits from the sites, and the
     *        neighbour index when there are 10 or more sites.
     *
     * Raises InvalidArgumentError on an empty data set, SubscriptError when a site lies
     * outside the neighbour index, DivisionByZeroError for a wafer diameter of 0.
     */
    void MaxMin();

    /*! \brief Sets the plot limits and with them range, HiLo and Low. */
    void setMaximalMinial(float maxim, float minim);

    // ---- Interpolation --------------------------------------------------------------------

    /*! \brief Inverse-distance estimate at (x, y) mm from the four nearest sites: 0 below 4
     *         sites, a search of all sites below 10, the neighbour index from 10 on. */
    float Interpolation(float x, float y) const;

    /*! \brief The estimate from a search over all sites (used below 10 sites). */
    float Interpolation_Einfach(float x, float y) const;

    // ---- Transforms -----------------------------------------------------------------------
    // None of them recomputes extremes, statistics or the neighbour index.

    /*! \brief Moves the sites so that the centre of their bounding box lies at the origin;
     *         false, without change, when that would take a site outside the test circle
     *         or when there are no sites. */
    Flag CenterGrid();

    /*! \brief Moves every site by (xmove, ymove) mm if all stay within the test radius. */
    Flag MoveGrid(float xmove, float ymove);

    /*! \brief Turns every site clockwise about the origin by \a angle degrees. */
    void rotate(float angle);

    /*! \brief Mirrors at the x axis: y becomes -y. */
    void mirror_X();

    /*! \brief Mirrors at the y axis: x becomes -x. */
    void mirror_Y();

    /*! \brief Replaces every site value by the mean of its radial zone (more than 3 sites). */
    void radial_zone_average();

    /*! \brief Sum of the squared deviations of the site values from \a glmean. */
    float Globlal_Value_Sub_Mean(float glmean) const;

    /*! \brief Counts the sites below \a lower into NptLCL and above \a upper into NptUCL. */
    void Points_OutCL(float lower, float upper);

    // ---- Drawing ---------------------------------------------------------------------------

    /*!
     * \brief Draws the small wafer symbol on \a FNPic: the outline as a white disc, turned by
     *        \a Rotation degrees and tilted by \a thet degrees, with the notch or flat in red.
     *
     * Sets the caption of \a FNLabel to "Notch" or "Flat" when a frame is given. CenterX and
     * CenterY are overwritten with the centre of the box; \a halb_a is not used (the radius
     * follows from the box).
     */
    void FlatNotchShow(CaptionFrame *FNLabel, PlotSurface &FNPic, float &CenterX, float &CenterY,
                       float halb_a, float Rotation, float thet) const;

    /*! \brief Fills the interval legend: ten rows, each with its value range and color. */
    void scale_colored(LegendModel &legend) const;

    /*! \brief Fills the sigma legend: rows 1, 3 and 5 (above, within, below the sigma range)
     *         shown, the others hidden. */
    void scale_sigma(LegendModel &legend, float SigmaRange) const;

    /*!
     * \brief Draws the colored map (PlotStyle 5: ten intervals) or the sigma-range map (any
     *        other style: three classes around mean ± SigmaRange standard deviations).
     *
     * With \a ShowDispl = 1 it draws into the rectangle (left, top, width, height, in 1/1440
     * inch) without clearing; otherwise it clears the surface and uses all of it. On the
     * printer the rectangle is always used. \a Resolution is the raster spacing in mm.
     * Errors are not raised: a failed step falls back and the drawing carries on.
     */
    void D2Plot(PlotSurface &Plot, double Resolution, std::int16_t PlotStyle, float SigmaRange,
                Flag markSites, float left, float top, float width, float height,
                std::int16_t ShowDispl);

    /*!
     * \brief Draws the value plot: a disc of the test diameter and every measured value,
     *        formatted by FormatLbl, centred on its site in the color of its interval (white
     *        at the floor, which is stored into Low).
     *
     * With \a ShowDispl = 1 it draws into the rectangle (1/1440 inch) without clearing;
     * otherwise it clears the surface and uses all of it. On the printer the rectangle is
     * always used. A failed step falls back and the drawing carries on.
     */
    void D2Number(PlotSurface &Plot, float left, float top, float width, float height,
                  std::int16_t ShowDispl);

    /*!
     * \brief Draws the contour plot: a white disc of \a Radius surface units with a line at
     *        the mean and further lines every \a distance percent of a characteristic value
     *        above and below it, traced over the conversion grid of \a reso, and the marks of
     *        \a marked_sites (ExconEnum).
     *
     * \a colored = ColorPlot draws the lines in ColS2 (mean), ColS1 (above) and ColS3
     * (below), otherwise in black. With \a ShowDispl = 1 it draws into the rectangle (surface
     * units) without clearing; the flat is cut off on picture areas only. Returns DistanceTooSmall,
     * having drawn only the disc, when the line distance is too small for the data.
     */
    ContourResult D2Contour(PlotSurface &Plot, std::int16_t Radius, float distance,
                            std::int16_t marked_sites, std::int16_t reso, Flag colored, float left,
                            float top, float width, float height, std::int16_t ShowDispl);

    /*! \brief The conversion grid of \a reso for the loaded data, with the interpolated
     *         value at every point, kept within the range of the site values; at most
     *         \a mostRings rings (at least one), as a drawing too small for more asks. */
    ConversionGrid BuildConversionGrid(std::int16_t reso, std::int32_t mostRings = 10) const;

    /*!
     * \brief Draws the data set as a relief: a grid over the wafer turned by \a alp2 degrees,
     *        the wafer turned by \a phi2 and seen from the elevation \a thet2, every cell a
     *        four-cornered polygon from the far side to the near side.
     *
     * \a resx and \a resy are the grid spacings in mm, \a fwscal the height of the data
     * maximum in mm of the wafer plane. \a PlotStyle: 1 and 5 interval colors, 2 outlines
     * only, 3 white cells, 4 sigma colors (with \a SigmaRange); other values as 2. With
     * \a fprint true (printing) there is no top view. With \a ShowDispl = 1 it draws into the
     * rectangle (1/1440 inch) without clearing; on the printer the rectangle is always used.
     * A failed step falls back and the drawing carries on.
     */
    void D3Plot(PlotSurface &Plot, float resx, float resy, float fwscal, float alp2, float phi2,
                float thet2, std::int16_t PlotStyle, float SigmaRange, Flag fprint, float left,
                float top, float width, float height, std::int16_t ShowDispl);

    /*!
     * \brief Draws every site as a bar standing on the tilted wafer: the wafer turned by
     *        \a phi2 degrees and seen from the elevation \a thet2 (90: from above), each bar's
     *        footprint 2·bx × 2·by mm turned by \a alp2 about its own axis and \a fwscal mm
     *        tall per value unit above the floor. Bars are painted from the back to the
     *        front, each with its top and the sides facing the viewer in its band color; the
     *        ten bands hang from the data maximum, a tenth of the plot-limit range wide each.
     *
     * With \a ShowDispl = 1 it draws into the rectangle (1/1440 inch) without clearing; on
     * the printer the rectangle is always used. \a fprint has no effect. Low holds the floor
     * while drawing and the plot limits are re-applied at the end. A failed step falls back
     * to the rectangle at 300 dots per inch and the drawing carries on.
     */
    void D2BeamPlot(PlotSurface &Plot, float bx, float by, float fwscal, float alp2, float phi2,
                    float thet2, Flag fprint, float left, float top, float width, float height,
                    std::int16_t ShowDispl);

    // ---- Line scan (declared by the line scan unit) ---------------------------------------
    // ScanChord, ScanLine, ScanCross and ScanPicture are defined in render1d/line_scan.h.
    // A section is angle mode (through (x, y) at phi degrees) or line mode (from a start
    // towards an end point); it runs over the whole chord of the test circle. A section
    // that misses the circle raises InvalidArgumentError before anything is drawn or set.

private:
    // The chord of the current test circle through (x, y) at phi degrees, and through the
    // line from (x1, y1) towards (x2, y2).
    struct ScanChord ChordFromAngle(float x, float y, std::int16_t phi) const;
    struct ScanChord ChordFromLine(float x1, float y1, float x2, float y2) const;

public:
    /*!
     * \brief Draws the value profile along the section as \a resol segments in \a DrawCol
     *        (0x00BBGGRR) and sets Low, the floor of the value axis.
     *
     * \a D1Angle non-zero: angle mode through (x1, y1) at \a phi degrees; zero: line mode
     * from (x1, y1) towards (x2, y2). With \a ShowDisp = 1 the profile fills the rectangle
     * (left, top, width, height, in the surface's units), otherwise the whole surface; the
     * surface is never cleared and the profile is not clipped. With 3 sites or fewer nothing
     * is drawn and Low keeps its value. Every value is interpolated before the first segment
     * is drawn, so an error leaves the surface untouched.
     */
    void D1Plot(PlotSurface &Plot, std::int16_t resol, std::int16_t phi, Flag D1Angle, float x1,
                float y1, float x2, float y2, std::uint32_t DrawCol, float left, float top,
                float width, float height, std::int16_t ShowDisp);

    /*!
     * \brief Draws the 4 × 4 background grid of the profile into the rectangle in dark blue,
     *        with the surface's line width. On a picture area the last lines keep one pixel
     *        inside the rectangle and the surface is refreshed; the caller then keeps the
     *        drawing as the area's background picture.
     */
    void D1Plot_AdjustLines(PlotSurface &Plot, float left, float top, float width,
                            float height) const;

    /*!
     * \brief Writes the value labels \a lblY (bottom to top: Low to maximal in quarters) and
     *        the position labels \a lblX ("X=..." line feed "Y=...", left to right: the
     *        chord's start, its quarters and its end) for the section.
     *
     * \a Plotopt 1 is angle mode through (x3, y3) at \a phi degrees; any other value line mode
     * from (x1, y1) towards (x2, y2).
     */
    void D1Plot_Show_lblXY(std::array<std::string, 5> &lblX, std::array<std::string, 5> &lblY,
                           std::int16_t Plotopt, std::int16_t phi, float x3, float y3, float x1,
                           float y1, float x2, float y2) const;

    /*!
     * \brief Places the section on the small wafer symbol \a pic: \a Iline along the chord
     *        (in the picture's own coordinates) and \a plus, made visible, centred just outside
     *        the wafer outline where the scan starts (in the container's coordinates).
     *
     * Arguments as for D1Plot_Show_lblXY. A wafer diameter of 0 becomes 200 mm and stays so.
     * Nothing changes when the section misses the test circle.
     */
    void draw_indicator(struct ScanLine &Iline, struct ScanCross &plus, std::int16_t Plotopt,
                        std::int16_t phi, float x3, float y3, float x1, float y1, float x2,
                        float y2, const struct ScanPicture &pic);

    /*! \brief The chord of the test circle along the section, arguments as for
     *         D1Plot_Show_lblXY; what the labels, the indicator and printing show. */
    struct ScanChord SectionChord(std::int16_t Plotopt, std::int16_t phi, float x3, float y3,
                                  float x1, float y1, float x2, float y2) const;

    // ---- Histogram (declared by the histogram unit) ----------------------------------------

    /*!
     * \brief Draws the histogram of the site values: \a stat_resol equal classes from the floor
     *        to maximal as bars in ColS2 on \a Plot, the Gauss curve of mean and StdDev and the
     *        sigma markers "-3s" .. "3s" in ColS1, ticks and labels on \a histPic.
     *
     * \a PlotType (PlotTyEnum): 1 bars standing on the bottom edge, 2 hanging from the top
     * edge, 3 and 4 turned along the left or right edge (handed to Statistic_Quer). \a x0,
     * \a y0 place the plot area inside \a histPic, \a left, \a top on \a Plot; \a breite and
     * \a hoehe are its width and height, \a laenge the tick length. With \a ShowDisp = 1
     * (printing) the geometry is in 1/1440 inch and converted with the pixel size of \a Plot;
     * otherwise it is in pixels. Writes maxHauf (top of the count axis) and GaussMax. Nothing
     * is counted with 3 sites or fewer. Errors are not raised: a failed step falls back to the
     * geometry at 300 dots per inch and the drawing carries on.
     */
    void Statistic(std::int16_t PlotType, PlotSurface &Plot, PlotSurface &histPic, float x0,
                   float y0, float breite, float hoehe, float stat_resol, std::int16_t laenge,
                   float left, float top, std::int16_t ShowDisp);

    /*!
     * \brief Draws the turned histogram: classes upwards from the bottom edge, counts along
     *        the left edge (\a RightD = 0) or the right edge (otherwise), and the process-wide
     *        control limits (histogramControlLimits()) when they are shown.
     *
     * \a breite and \a hoehe are the width and height of the area as the caller sees it; the
     * other arguments and the failure handling are as for Statistic. There are no value labels.
     */
    void Statistic_Quer(std::int16_t RightD, PlotSurface &Plot, PlotSurface &histPic, float x0,
                        float y0, float breite, float hoehe, float stat_resol, std::int16_t laenge,
                        float left, float top, std::int16_t ShowDisp);

    /*! \brief The standard normal density at (\a hist_x - mean) / StdDev, as a single. Raises
     *         DivisionByZeroError when StdDev is 0. */
    float Gauss(float hist_x) const;

    // ---- Read access to the sites (the renderers) --------------------------------------------

    /*! \brief x of every site in mm, site i at index i - 1. */
    const std::vector<float> &siteX() const noexcept { return SiteX; }
    /*! \brief y of every site in mm, site i at index i - 1. */
    const std::vector<float> &siteY() const noexcept { return SiteY; }
    /*! \brief The value of every site, site i at index i - 1. */
    const std::vector<float> &siteValue() const noexcept { return SiteValue; }

    // ---- Read access to the neighbour index (diagnostics and tests) -------------------------

    /*! \brief Edge of a cell of the neighbour index in mm; 0 before the first index. */
    float bucketSize() const noexcept { return BucketSize; }
    /*! \brief Cells from the centre cell to an edge of the index: its side is 2 × half + 1. */
    std::int16_t bucketHalf() const noexcept { return BucketHalf; }
    /*! \brief The neighbour index, built by MaxMin from 10 sites on. */
    const SiteBucketGrid &siteBuckets() const noexcept { return SiteBuckets; }

private:
    std::int32_t siteCount() const noexcept { return static_cast<std::int32_t>(SiteValue.size()); }
    std::size_t slotOf(std::int16_t i) const; // 0-based slot of site i; raises SubscriptError
    void storeSite(std::size_t slot, float x, float y, float z);
    void BuildSiteBuckets();
    float indexedInterpolation(float x, float y) const;

    float Nop = 0.0f;
    std::vector<float> SiteX, SiteY, SiteValue; // site i at slot i - 1
    float NextSite = 1.0f;
    float pi = static_cast<float>(4.0 * std::atan(1.0));
    SiteBucketGrid SiteBuckets;
    float BucketSize = 0.0f;
    std::int16_t BucketHalf = 0;
};

} // namespace quorvel
