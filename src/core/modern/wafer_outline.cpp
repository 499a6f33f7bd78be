#include "modern/wafer_outline.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

constexpr int CirclePoints = 360;
/*! \brief The notch's depth and half width, as a share of the wafer diameter: small, but
 *         visible on a map. */
constexpr double NotchShare = 0.02;
/*! \brief The points of the hole a wafer's fill leaves for the field, and how far (device
 *         pixels) it stays inside the test circle. */
constexpr int HolePoints = 180;
constexpr double HoleMarginPixels = 1.5;

} // namespace

WaferMark waferMark(float flatRatio)
{
    if (flatRatio == 1.0f)
        return WaferMark::Notch;
    if (flatRatio > 0.5f && flatRatio < 1.0f)
        return WaferMark::Flat;
    return WaferMark::None;
}

double flatLineY(const wafer &data)
{
    return -(double{data.flat_ratio} - 0.5) * data.WafDiam;
}

std::vector<CanvasPoint> waferOutline(const wafer &data, const MapGeometry &geometry)
{
    const double r = data.WafDiam / 2.0;
    const double pi = std::numbers::pi;
    // Angles from the bottom point (-pi/2) counterclockwise; the mark is cut around it.
    double gap = 0.0;
    const WaferMark mark = waferMark(data.flat_ratio);
    if (mark == WaferMark::Flat && r > 0.0)
        gap = std::acos(std::clamp(-flatLineY(data) / r, -1.0, 1.0));
    else if (mark == WaferMark::Notch)
        gap = NotchShare;
    std::vector<CanvasPoint> points;
    points.reserve(CirclePoints + 3);
    if (mark == WaferMark::Notch)
        points.push_back(geometry.at(0.0, -r * (1.0 - 2.0 * NotchShare)));
    const double start = -pi / 2.0 + gap;
    const double sweep = 2.0 * pi - 2.0 * gap;
    for (int k = 0; k <= CirclePoints; ++k) {
        const double a = start + sweep * k / CirclePoints;
        points.push_back(geometry.at(r * std::cos(a), r * std::sin(a)));
    }
    points.push_back(points.front());
    return points;
}

void drawWaferOutline(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                      const CanvasPen &pen)
{
    const std::vector<CanvasPoint> outline = waferOutline(data, geometry);
    canvas.strokePolyline(outline, pen);
}

void fillWafer(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
               std::span<const CanvasPoint> outline, const CanvasBrush &brush, bool underField)
{
    if (!canvas.isPixelImage() || !canvas.isAntialiased()) {
        canvas.fillPolygon(outline, brush);
        return;
    }
    const CanvasStateSaver saved(canvas);
    canvas.setAntialiased(false);
    const double ratio = canvas.devicePixelRatio() > 0.0 ? canvas.devicePixelRatio() : 1.0;
    const double hole = data.test_diam / 2.0 * geometry.scale - HoleMarginPixels / ratio;
    if (!underField || !(hole > 0.0) || outline.empty()) {
        canvas.fillPolygon(outline, brush);
        return;
    }
    // The hole follows the field's cut where the flat crosses the test circle.
    double lowest = geometry.centre.y + hole;
    if (waferMark(data.flat_ratio) == WaferMark::Flat)
        lowest = std::min(lowest, geometry.at(0.0, flatLineY(data)).y - HoleMarginPixels / ratio);
    std::vector<CanvasPoint> ring(outline.begin(), outline.end());
    ring.reserve(ring.size() + HolePoints + 1);
    const double pi = std::numbers::pi;
    for (int k = 0; k <= HolePoints; ++k) {
        const double a = 2.0 * pi * k / HolePoints;
        ring.push_back({geometry.centre.x + hole * std::cos(a),
                        std::min(lowest, geometry.centre.y + hole * std::sin(a))});
    }
    // One polygon filled by the odd-even rule: the step from the outline to the hole and the
    // closing step back cancel.
    canvas.fillPolygon(ring, brush);
}

void drawSiteDots(FigureCanvas &canvas, const wafer &data, const MapGeometry &geometry,
                  double radius, Color color)
{
    const CanvasBrush rim{White, 220};
    const CanvasBrush dot{color};
    const std::int32_t sites = wafer::siteCountFor(data.GetNop());
    for (std::int32_t s = 1; s <= sites; ++s) {
        float x = 0.0f;
        float y = 0.0f;
        data.GetGridValue(toInt16(s), x, y);
        const CanvasPoint p = geometry.at(x, y);
        canvas.fillCircle(p, radius * 1.45, rim);
        canvas.fillCircle(p, radius, dot);
    }
}

} // namespace quorvel
