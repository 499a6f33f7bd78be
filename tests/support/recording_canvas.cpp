/*
 * Draws nothing and instead appends a CanvasCall to a list for each drawing, clipping or state
 * operation, so tests can check what was asked for. Each entry also carries the clip count and
 * antialiasing flag in force, which save and restore keep on a stack. Text measures are computed
 * from the font size and the number of code points alone, so layouts do not depend on installed
 * fonts.
 */
#include "support/recording_canvas.h"

#include <QuorvelPlots/numeric.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel::test {

namespace {

// The font's size in logical units: 96 units and 72 points to the inch.
double emOf(const CanvasFont &font)
{
    // A size of 12 gives 16 units.
    return font.size * 96.0 / 72.0;
}

std::size_t codePoints(std::string_view utf8)
{
    // Every byte but the continuation bytes (10xxxxxx) starts a code point.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, giving
        // one.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

RecordingCanvas::RecordingCanvas(double width, double height, double pixelRatio)
    : m_width(width)
    , m_height(height)
    , m_ratio(pixelRatio)
{
}

// Copies the current state into the new entry, so later state changes leave it alone. The caller
// must fill in the returned reference before recording again, as a further entry may move the
// list.
CanvasCall &RecordingCanvas::record(std::string op)
{
    CanvasCall call;
    call.op = std::move(op);
    call.clips = m_state.clips;
    call.antialiased = m_state.antialiased;
    m_calls.push_back(std::move(call));
    return m_calls.back();
}

std::vector<CanvasCall> RecordingCanvas::callsNamed(std::string_view op) const
{
    std::vector<CanvasCall> named;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(named),
                 [op](const CanvasCall &c) { return c.op == op; });
    return named;
}

void RecordingCanvas::save()
{
    record("save");
    m_saved.push_back(m_state);
}

void RecordingCanvas::restore()
{
    // A restore without a matching save keeps the state but is still recorded below.
    if (!m_saved.empty()) {
        m_state = m_saved.back();
        m_saved.pop_back();
    }
    // Recorded after the state is popped, so the entry shows the outer level: save, one clip and
    // restore from a fresh canvas leave clips at 0 here.
    record("restore");
}

void RecordingCanvas::clipToRect(const CanvasRect &rect)
{
    // Recorded before the count rises, so a first clip carries 0 and the drawings after it carry
    // 1. Only restore lowers the count.
    record("clipToRect").rect = rect;
    ++m_state.clips;
}

void RecordingCanvas::clipToCircle(CanvasPoint centre, double radius)
{
    CanvasCall &call = record("clipToCircle");
    call.points = {centre};
    call.args = {radius};
    ++m_state.clips;
}

void RecordingCanvas::clipToPath(std::span<const CanvasPoint> points)
{
    record("clipToPath").points.assign(points.begin(), points.end());
    ++m_state.clips;
}

void RecordingCanvas::setAntialiased(bool on)
{
    // Set before recording, unlike the clips, so this entry already carries the new value.
    m_state.antialiased = on;
    record("setAntialiased");
}

void RecordingCanvas::strokePolyline(std::span<const CanvasPoint> points, const CanvasPen &pen)
{
    CanvasCall &call = record("strokePolyline");
    call.points.assign(points.begin(), points.end());
    call.pen = pen;
}

void RecordingCanvas::strokePolygon(std::span<const CanvasPoint> points, const CanvasPen &pen)
{
    CanvasCall &call = record("strokePolygon");
    call.points.assign(points.begin(), points.end());
    call.pen = pen;
}

void RecordingCanvas::fillPolygon(std::span<const CanvasPoint> points, const CanvasBrush &brush)
{
    CanvasCall &call = record("fillPolygon");
    call.points.assign(points.begin(), points.end());
    call.brush = brush;
}

void RecordingCanvas::fillRect(const CanvasRect &rect, const CanvasBrush &brush)
{
    CanvasCall &call = record("fillRect");
    call.rect = rect;
    call.brush = brush;
}

void RecordingCanvas::strokeRect(const CanvasRect &rect, const CanvasPen &pen)
{
    CanvasCall &call = record("strokeRect");
    call.rect = rect;
    call.pen = pen;
}

void RecordingCanvas::fillEllipse(CanvasPoint centre, double radiusX, double radiusY,
                                  const CanvasBrush &brush)
{
    CanvasCall &call = record("fillEllipse");
    call.points = {centre};
    call.args = {radiusX, radiusY};
    call.brush = brush;
}

void RecordingCanvas::strokeEllipse(CanvasPoint centre, double radiusX, double radiusY,
                                    const CanvasPen &pen)
{
    CanvasCall &call = record("strokeEllipse");
    call.points = {centre};
    call.args = {radiusX, radiusY};
    call.pen = pen;
}

void RecordingCanvas::drawImage(const CanvasImage &image, const CanvasRect &rect,
                                ImageSampling sampling)
{
    // Negative sides count as 0 before the cast, which would otherwise turn -1 into a huge size. A
    // 3 × 2 image needs 6 pixels.
    const auto expected = static_cast<std::size_t>(std::max(0, image.width)) *
                          static_cast<std::size_t>(std::max(0, image.height));
    // Checked before recording, so a rejected image leaves no entry behind.
    if (image.pixels.size() != expected)
        throw InvalidArgumentError("drawImage: the image's pixels do not match its size");
    CanvasCall &call = record("drawImage");
    call.rect = rect;
    // The entry keeps the image's size in pixels, not the pixels themselves.
    call.args = {static_cast<double>(image.width), static_cast<double>(image.height)};
    call.sampling = sampling;
}

void RecordingCanvas::drawText(std::string_view utf8, CanvasPoint at, HAlign h, VAlign v,
                               const CanvasFont &font, Color color, double angle)
{
    CanvasCall &call = record("drawText");
    call.text = std::string(utf8);
    call.points = {at};
    call.h = h;
    call.v = v;
    call.font = font;
    call.color = color;
    call.args = {angle};
}

double RecordingCanvas::textWidth(std::string_view utf8, const CanvasFont &font) const
{
    // Three characters at size 12 measure 0.6 · 16 · 3 = 28.8 units, whichever letters they are.
    return 0.6 * emOf(font) * static_cast<double>(codePoints(utf8));
}

double RecordingCanvas::textHeight(const CanvasFont &font) const
{
    return 1.2 * emOf(font);
}

} // namespace quorvel::test
