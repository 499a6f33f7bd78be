/*
 * Turns the drawing hooks of a plot surface into entries in a call list, and supplies helpers that
 * compare and measure such lists. A hook passes its operation name to record(), which appends an
 * entry stamped with the current state, then fills in the arguments through the returned
 * reference. Drawing on the embedded figure canvas lands in that canvas's own list, not in this
 * one.
 */
#include "support/recording_surface.h"

#include <algorithm>

namespace quorvel::test {

// Numbers are compared exactly, without tolerance, so a NaN argument makes a call differ even from
// itself.
bool sameCall(const RecordedCall &a, const RecordedCall &b)
{
    return a.op == b.op && a.args == b.args && a.color == b.color && a.points == b.points &&
           a.text == b.text && a.state == b.state;
}

std::optional<std::size_t> firstDifference(const std::vector<RecordedCall> &a,
                                           const std::vector<RecordedCall> &b)
{
    // The four-iterator form stops at the end of the shorter list: three calls against the same
    // three plus two more give index 3, and two empty lists give nothing.
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), sameCall);
    if (inA == a.end() && inB == b.end())
        return std::nullopt;
    return static_cast<std::size_t>(inA - a.begin());
}

std::set<std::int32_t> distinctX(const std::vector<RecordedCall> &calls)
{
    std::set<std::int32_t> xs;
    for (const RecordedCall &c : calls)
        for (const DevicePoint &p : c.points)
            xs.insert(p.x);
    return xs;
}

PointExtent extentOf(const std::vector<RecordedCall> &calls)
{
    // Without any points the extent keeps its inverted start values, minX above maxX, so check for
    // that before subtracting.
    PointExtent e;
    for (const RecordedCall &c : calls) {
        for (const DevicePoint &p : c.points) {
            e.minX = std::min(e.minX, p.x);
            e.maxX = std::max(e.maxX, p.x);
            e.minY = std::min(e.minY, p.y);
            e.maxY = std::max(e.maxY, p.y);
        }
    }
    return e;
}

RecordingSurface::RecordingSurface(double width, double height, SurfaceKind kind, float pixelSize)
    : m_width(width)
    , m_height(height)
    , m_kind(kind)
    , m_pixelSize(pixelSize)
    , m_canvas(width, height)
{
}

// The reference points into m_calls and holds only until the next record() or clearCalls(), as
// growth may move the entries.
RecordedCall &RecordingSurface::record(std::string op)
{
    RecordedCall call;
    call.op = std::move(op);
    call.state = state();
    m_calls.push_back(std::move(call));
    return m_calls.back();
}

void RecordingSurface::Refresh()
{
    record("Refresh");
}

float RecordingSurface::TextWidth(const std::string &text) const
{
    // size() counts bytes, so a multi-byte character widens the text more than once. Ten bytes at
    // 16.5 points give 6 × 2 × 10 = 120, then scaled by unitX().
    return static_cast<float>(6.0 * Font().size / 8.25 * static_cast<double>(text.size()) *
                              unitX());
}

float RecordingSurface::TextHeight(const std::string &) const
{
    return static_cast<float>(13.0 * Font().size / 8.25 * unitY());
}

std::vector<RecordedCall> RecordingSurface::callsNamed(std::string_view op) const
{
    std::vector<RecordedCall> named;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(named),
                 [op](const RecordedCall &c) { return c.op == op; });
    return named;
}

std::size_t RecordingSurface::count(std::string_view op) const
{
    return static_cast<std::size_t>(std::count_if(
        m_calls.begin(), m_calls.end(), [op](const RecordedCall &c) { return c.op == op; }));
}

void RecordingSurface::doCls()
{
    record("Cls");
}

void RecordingSurface::doLine(float x1, float y1, float x2, float y2, Color color, LineShape shape)
{
    // Indexed by the value of LineShape, so the names must keep the enumerators' order.
    const char *names[] = {"Line", "Box", "FilledBox"};
    RecordedCall &call = record(names[static_cast<int>(shape)]);
    call.args = {x1, y1, x2, y2};
    call.color = color;
}

void RecordingSurface::doCircle(float x, float y, float radiusX, float radiusY, Color color,
                                std::optional<float> start, std::optional<float> end)
{
    RecordedCall &call = record("Circle");
    call.args = {x, y, radiusX, radiusY};
    // One given angle records both, with 0 for the missing one, so args holds either four or six
    // numbers.
    if (start || end) {
        call.args.push_back(start.value_or(0.0f));
        call.args.push_back(end.value_or(0.0f));
    }
    call.color = color;
}

void RecordingSurface::doPolygon(std::span<const DevicePoint> points)
{
    RecordedCall &call = record("Polygon");
    // The span doesn't own its points, so they are copied to outlive the call.
    call.points.assign(points.begin(), points.end());
    call.color = state().fillColor;
}

void RecordingSurface::doPrintText(const std::string &text)
{
    RecordedCall &call = record("PrintText");
    call.args = {CurrentX(), CurrentY()};
    call.text = text;
    call.color = ForeColor();
}

} // namespace quorvel::test
