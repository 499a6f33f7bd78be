/*
 * Wraps the drawing hooks of a surface and keeps the current position that they share. Each call
 * passes resolved colors and radii to its hook, then moves the position, which LineTo uses as its
 * starting point. Polygon leaves the position alone.
 */
#include <QuorvelPlots/plot_surface.h>

#include <cmath>

namespace quorvel {

void PlotSurface::Cls()
{
    doCls();
    m_state.currentX = ScaleLeft();
    m_state.currentY = ScaleTop();
}

void PlotSurface::Line(float x1, float y1, float x2, float y2, std::optional<Color> color,
                       LineShape shape)
{
    // Without a color argument, the foreground color at the time of the call applies.
    doLine(x1, y1, x2, y2, color.value_or(m_state.foreColor), shape);
    m_state.currentX = x2;
    m_state.currentY = y2;
}

void PlotSurface::LineTo(float x2, float y2, std::optional<Color> color)
{
    Line(m_state.currentX, m_state.currentY, x2, y2, color);
}

void PlotSurface::Circle(float x, float y, float radius, std::optional<Color> color,
                         std::optional<float> start, std::optional<float> end, float aspect)
{
    // The radius is the longer half axis: horizontal up to an aspect of 1, vertical above it.
    const float radiusX = aspect <= 1.0f ? radius : radius / aspect;
    // Radius 10 gives half axes 10 and 5 at aspect 0.5, and 5 and 10 at aspect 2.
    const float radiusY = aspect <= 1.0f ? radius * aspect : radius;
    doCircle(x, y, radiusX, radiusY, color.value_or(m_state.foreColor), start, end);
    m_state.currentX = x;
    m_state.currentY = y;
}

void PlotSurface::Polygon(std::span<const DevicePoint> points)
{
    if (!points.empty())
        doPolygon(points);
}

void PlotSurface::PrintText(const std::string &text)
{
    doPrintText(text);
    m_state.currentX = ScaleLeft();
    // Moves down by the height of the printed text, so the next text starts below it at the left
    // edge.
    m_state.currentY += TextHeight(text);
}

} // namespace quorvel
