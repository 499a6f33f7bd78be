#pragma once

#include <QuorvelPlots/plot_surface.h>

#include "support/recording_canvas.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::test {

/*! \brief One drawing call as a RecordingSurface saw it. */
struct RecordedCall {
    std::string op;           //!< Cls, Refresh, Line, Box, FilledBox, Circle, Polygon, PrintText
    std::vector<double> args; //!< Line/Box: x1 y1 x2 y2; Circle: x y radiusX radiusY [start end]
    Color color = 0;          //!< the color drawn with (lines, circles)
    std::vector<DevicePoint> points; //!< Polygon
    std::string text;                //!< PrintText
    SurfaceState state;              //!< the state in force during the call
};

/*! \brief True when \a a and \a b are the same call with the same arguments and state. */
bool sameCall(const RecordedCall &a, const RecordedCall &b);

/*! \brief The index of the first call in which two recordings differ (the end of the shorter
 *         one when it is the start of the longer), or nothing for the same drawing. */
std::optional<std::size_t> firstDifference(const std::vector<RecordedCall> &a,
                                           const std::vector<RecordedCall> &b);

/*! \brief The distinct x of every point of \a calls: the corners of their polygons. */
std::set<std::int32_t> distinctX(const std::vector<RecordedCall> &calls);

/*! \brief The smallest and largest x and y of a set of device points. */
struct PointExtent {
    std::int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
};

/*! \brief The extent of every point of \a calls. */
PointExtent extentOf(const std::vector<RecordedCall> &calls);

/*!
 * \brief A surface that draws nothing and records every call with its arguments and the state
 *        in force, for exact renderer tests.
 *
 * Its size, pixel size and kind are set at construction. Text is measured as 6 × 13 device
 * pixels per character at 8.25 points, scaled by the font size. Its figure canvas is a
 * RecordingCanvas of the same size at a pixel ratio of 1.
 */
class RecordingSurface : public PlotSurface {
public:
    explicit RecordingSurface(double width = 400, double height = 300,
                              SurfaceKind kind = SurfaceKind::PictureArea, float pixelSize = 15.0f);

    float PixelSizeX() const override { return m_pixelSize; }
    float PixelSizeY() const override { return m_pixelSize; }
    SurfaceKind kind() const override { return m_kind; }
    void Refresh() override;
    float TextWidth(const std::string &text) const override;
    float TextHeight(const std::string &text) const override;
    FigureCanvas *figureCanvas() override { return &m_canvas; }

    /*! \brief The canvas figureCanvas() gives, with what was drawn on it. */
    RecordingCanvas &canvas() { return m_canvas; }

    const std::vector<RecordedCall> &calls() const { return m_calls; }
    /*! \brief The calls with operation \a op, in order. */
    std::vector<RecordedCall> callsNamed(std::string_view op) const;
    /*! \brief How many calls have operation \a op. */
    std::size_t count(std::string_view op) const;
    void clearCalls() { m_calls.clear(); }

protected:
    double deviceWidth() const override { return m_width; }
    double deviceHeight() const override { return m_height; }
    void doCls() override;
    void doLine(float x1, float y1, float x2, float y2, Color color, LineShape shape) override;
    void doCircle(float x, float y, float radiusX, float radiusY, Color color,
                  std::optional<float> start, std::optional<float> end) override;
    void doPolygon(std::span<const DevicePoint> points) override;
    void doPrintText(const std::string &text) override;

private:
    RecordedCall &record(std::string op);

    double m_width;
    double m_height;
    SurfaceKind m_kind;
    float m_pixelSize;
    std::vector<RecordedCall> m_calls;
    RecordingCanvas m_canvas;
};

} // namespace quorvel::test
