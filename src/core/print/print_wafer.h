#pragma once

/*!
 * \file print_wafer.h
 * \brief The print object: puts a control's plot and its information blocks onto a target
 *        surface, the printer or any other PlotSurface (a preview area, a PDF or SVG file).
 */

#include <cstdint>
#include <functional>
#include <string>

namespace quorvel {

class PlotSurface;
class wafer;
enum class ContourResult;
struct MapOptions;
struct ReliefOptions;
struct BarOptions;
struct HistogramOptions;
struct ContourOptions;
struct ValuePlotOptions;
struct ProfileOptions;

/*! \brief The width of every information block (legend, statistics, size, remarks), 1/1440 inch. */
inline constexpr float PrintBlockWidth = 2775.0f;
/*! \brief The height of the legend block, 1/1440 inch. */
inline constexpr float PrintLegendHeight = 2895.0f;

/*!
 * \brief Prints a data set's plots and blocks onto PrinterObj.
 *
 * Positions and sizes are in 1/1440 inch: every operation first puts the target into its
 * standard state (Arial 8, transparent text, 1/1440 inch, width 1, solid lines and fill,
 * white fill, black lines) and leaves it so. On the printer lines are drawn wider. Pixel
 * conversions use the target's own pixel size.
 *
 * The blocks and plots catch no errors: an error of the target or of a renderer reaches the
 * caller. The histogram prints skip a failing step and go on. A control creates one object
 * per print call.
 */
class PrintWafer {
public:
    PrintWafer();

    /*! \brief The target; not owned. Set before any operation. */
    PlotSurface *PrinterObj = nullptr;

    // ---- Blocks -------------------------------------------------------------------------------

    /*! \brief The standard state of the target. */
    void ResetPrinterObj();

    /*! \brief "Wafer Remarks ": operator, fab, equipment, wafer, lot, measuring equipment and
     *         special remark, 15 characters each. */
    void DrawWaferRemarks(const wafer &wafobj, float left, float top);
    /*! \brief "Wafer Size ": the wafer and test diameters, the number of sites, the style. */
    void DrawWaferSize(const wafer &wafobj, float left, float top);
    /*! \brief "Wafer Statistics ": mean, extremes, standard deviation (also relative to a
     *         positive mean), range, Hi/Lo variation and the unit. */
    void DrawWaferStatistics(const wafer &wafobj, float left, float top);
    /*! \brief The interval legend in a frame "Legend ". */
    void DrawColoredLegend(const wafer &wafobj, float left, float top);
    /*! \brief The sigma legend (above, within, below \a sigma standard deviations) in a frame,
     *         and its rows alone. */
    void DrawSigmaLegend(const wafer &wafobj, float left, float top, float sigma);
    void DrawSigmaLegend_No_Frame(const wafer &wafobj, float left, float top, float sigma);

    /*! \brief \a value as the legends and labels show it. */
    std::string FormatLbl(float value) const;

    // ---- Plots --------------------------------------------------------------------------------
    // Each draws a frame titled \a caption around the rectangle, the wafer style box in its
    // lower right corner (not the _THN forms) and the plot fitted into the rest.

    void Print_2DPlot(wafer &wafobj, float left, float top, float width, float height, float resx,
                      const std::string &caption, std::int16_t markSites);
    void Print_2DPlot_THN(wafer &wafobj, float left, float top, float width, float height,
                          float resx, const std::string &caption, const std::string &winfo);
    void Print_2DSigmaPlot(wafer &wafobj, float left, float top, float width, float height,
                           float resx, float sigma, const std::string &caption,
                           std::int16_t markSites);
    void Print_2DSigmaPlot_THN(wafer &wafobj, float left, float top, float width, float height,
                               float resx, float sigma, const std::string &caption);
    void Print_2DNPlot(wafer &wafobj, float left, float top, float width, float height,
                       const std::string &caption);

    // The modern prints: the figure fills the rectangle, its axes, color bar and outline
    // taking the place of the frame and the wafer style box. A \a caption that is not blank
    // stands above the figure in the modern font, where the classic frame has its title.

    /*! \brief The map of \a options in the modern style, filling the rectangle. */
    void PrintModernMap(wafer &wafobj, float left, float top, float width, float height,
                        const MapOptions &options, const std::string &caption = {});
    /*! \brief The relief of \a options in the modern style, filling the rectangle. */
    void PrintModernRelief(wafer &wafobj, float left, float top, float width, float height,
                           const ReliefOptions &options, const std::string &caption = {});
    /*! \brief The bars of \a options in the modern style, filling the rectangle. */
    void PrintModernBars(wafer &wafobj, float left, float top, float width, float height,
                         const BarOptions &options, const std::string &caption = {});
    /*! \brief The histogram of \a options in the modern style, filling the rectangle (its
     *         placement and extent in \a options are replaced by the rectangle's). */
    void PrintModernHistogram(wafer &wafobj, float left, float top, float width, float height,
                              const HistogramOptions &options, const std::string &caption = {});
    /*! \brief The contour plot of \a options in the modern style, filling the rectangle;
     *         DistanceTooSmall as the classic print reports it. */
    ContourResult PrintModernContour(wafer &wafobj, float left, float top, float width,
                                     float height, const ContourOptions &options,
                                     const std::string &caption = {});
    /*! \brief The value plot of \a options in the modern style, filling the rectangle. */
    void PrintModernValues(wafer &wafobj, float left, float top, float width, float height,
                           const ValuePlotOptions &options, const std::string &caption = {});
    /*! \brief The line scan of \a options in the modern style, filling the rectangle. */
    void PrintModernProfile(wafer &wafobj, float left, float top, float width, float height,
                            const ProfileOptions &options, const std::string &caption = {});
    /*! \brief The contour plot; returns what D2Contour returned, so that the caller reports a
     *         line distance too small. */
    ContourResult Print_Contour(wafer &wafobj, float left, float top, float width, float height,
                                float distance, std::int16_t marked_sites, std::int16_t reso,
                                std::int16_t colored, const std::string &caption);
    ContourResult Print_Contour_THN(wafer &wafobj, float left, float top, float width, float height,
                                    float distance, std::int16_t marked_sites, std::int16_t reso,
                                    std::int16_t colored, const std::string &caption);
    void Print_3DPlot(wafer &wafobj, float left, float top, float width, float height,
                      std::int16_t PlotStyle, float resx, float resy, float fwscal, float alp2,
                      float phi2, float thet2, const std::string &caption);
    void Print_3DSigmaPlot(wafer &wafobj, float left, float top, float width, float height,
                           float resx, float resy, float fwscal, float alp2, float phi2,
                           float thet2, float SigmaRange, const std::string &caption);
    void Print_2DBPlot(wafer &wafobj, float left, float top, float width, float height, float bx,
                       float by, float fwscal, float alp2, float phi2, float thet2,
                       const std::string &caption);
    void Print_Histo(std::int16_t plott, wafer &wafobj, float left, float top, float width,
                     float height, float stat_resol, float orgWidth, const std::string &caption);
    void Print_Histo_THN(std::int16_t plott, wafer &wafobj, float left, float top, float width,
                         float height, float stat_resol, float orgWidth,
                         const std::string &caption);
    /*! \brief The line scan through (x1, y1) at \a angle (Plotopt 1) or from (x2, y2) towards
     *         (x3, y3); raises InvalidArgumentError, after the frame and the style box, when the
     *         section misses the test circle. */
    void Print_1DPlot(wafer &wafobj, std::int16_t angle, std::int16_t Plotopt, float x1, float y1,
                      float x2, float y2, float x3, float y3, const std::string &caption,
                      float left, float top, float width, float height);

private:
    friend struct PrintWaferTesting; // the tests of the helpers below

    PlotSurface &target() const;

    void DrawTitledFrame(const std::string &title, float left, float top, float width,
                         float height);
    /*! \brief The caption line of a modern print at the top of the rectangle; returns the
     *         height it takes (1/1440 inch): 0 for a blank caption, without a figure canvas or
     *         where the figure would keep less than half the height. */
    float PrintModernCaption(const std::string &caption, float left, float top, float width,
                             float height);
    void PrintTextLeft(std::string text, float x, float y, float maxWidth, std::int16_t color);
    void PrintTextCentered(std::string text, float x, float y, float maxWidth, std::int16_t color);
    void PrintSigmaSign(float x, float y, std::int16_t color);
    std::string FormatSignificant(float value, const std::string &pattern) const;
    void DrawWaferStyleBox(float x, float y, float flat_ratio, float rotation, float tilt);
    void DrawWaferSymbol(float x, float y, float flat_ratio, float radius, float rotation,
                         float tilt);
    void DrawIntervalRows(const wafer &wafobj, float x, float y);
    void DrawSigmaRows(float x, float y, float sigma, const wafer &wafobj);
    /*! \brief The steps the relief and bar prints share: frame, the style box turned by
     *         \a phi2 and tilted by \a thet2, the print square, device pixels; \a draw gets the
     *         square's left, top and side (1/1440 inch). */
    void printRelief(const wafer &wafobj, float left, float top, float width, float height,
                     float phi2, float thet2, const std::string &caption,
                     const std::function<void(float, float, float)> &draw);
    /*! \brief The rows of an information block below its frame titled \a title. */
    void DrawInfoRow(int row, const std::string &label, const std::string &value, float left,
                     float top);

    float pi = 0.0f; // 4 × atan(1) in single precision, for every angle conversion
};

} // namespace quorvel
