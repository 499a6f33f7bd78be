#pragma once

#include <QuorvelPlots/figure_canvas.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::test {

/*! \brief One call as a RecordingCanvas saw it. */
struct CanvasCall {
    std::string op; //!< the member function's name: fillRect, clipToCircle, drawText, save, ...
    std::vector<CanvasPoint> points; //!< polylines, polygons, clip paths; ellipses: the centre
    CanvasRect rect;                 //!< rectangles, clip rectangles, an image's target
    std::vector<double> args;        //!< radii; drawText: the angle; drawImage: width, height
    std::optional<CanvasPen> pen;
    std::optional<CanvasBrush> brush;
    std::string text; //!< drawText
    CanvasFont font;  //!< drawText
    Color color = 0;  //!< drawText
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Baseline;
    ImageSampling sampling = ImageSampling::Smooth;
    std::size_t clips = 0; //!< how many clips were in force
    bool antialiased = true;
};

/*!
 * \brief A canvas that draws nothing and records every call with the clip depth and
 *        antialiasing in force, for exact renderer tests.
 *
 * Text is measured as 0.6 em per code point and 1.2 em a line, an em being the font's size in
 * logical units (4/3 of its points).
 */
class RecordingCanvas : public FigureCanvas {
public:
    explicit RecordingCanvas(double width = 400, double height = 300, double pixelRatio = 1.0);

    CanvasSize size() const override { return {m_width, m_height}; }
    double devicePixelRatio() const override { return m_ratio; }
    void save() override;
    void restore() override;
    void clipToRect(const CanvasRect &rect) override;
    void clipToCircle(CanvasPoint centre, double radius) override;
    void clipToPath(std::span<const CanvasPoint> points) override;
    void setAntialiased(bool on) override;
    bool isAntialiased() const override { return m_state.antialiased; }
    void strokePolyline(std::span<const CanvasPoint> points, const CanvasPen &pen) override;
    void strokePolygon(std::span<const CanvasPoint> points, const CanvasPen &pen) override;
    void fillPolygon(std::span<const CanvasPoint> points, const CanvasBrush &brush) override;
    void fillRect(const CanvasRect &rect, const CanvasBrush &brush) override;
    void strokeRect(const CanvasRect &rect, const CanvasPen &pen) override;
    void fillEllipse(CanvasPoint centre, double radiusX, double radiusY,
                     const CanvasBrush &brush) override;
    void strokeEllipse(CanvasPoint centre, double radiusX, double radiusY,
                       const CanvasPen &pen) override;
    void drawImage(const CanvasImage &image, const CanvasRect &rect,
                   ImageSampling sampling = ImageSampling::Smooth) override;
    void drawText(std::string_view utf8, CanvasPoint at, HAlign h, VAlign v, const CanvasFont &font,
                  Color color, double angle = 0.0) override;
    double textWidth(std::string_view utf8, const CanvasFont &font) const override;
    double textHeight(const CanvasFont &font) const override;

    const std::vector<CanvasCall> &calls() const { return m_calls; }
    /*! \brief The calls named \a op, in order. */
    std::vector<CanvasCall> callsNamed(std::string_view op) const;
    void clearCalls() { m_calls.clear(); }

private:
    struct State {
        std::size_t clips = 0;
        bool antialiased = true;
    };

    CanvasCall &record(std::string op);

    double m_width;
    double m_height;
    double m_ratio;
    State m_state;
    std::vector<State> m_saved;
    std::vector<CanvasCall> m_calls;
};

} // namespace quorvel::test
