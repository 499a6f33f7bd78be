/*
 * Draws a small wafer symbol, a tilted disc with its notch or flat marked in red, and captions the
 * frame around it. The disc is drawn whole first, then a polygon in the background color removes
 * the piece at the rim, and red lines trace the new edge. The center goes back to the caller
 * through the reference parameters.
 */
#include "draw/caption_frame.h"
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

namespace {

struct PointF {
    double x;
    double y;
};

DevicePoint devicePoint(PointF p)
{
    return {toInt32(p.x), toInt32(p.y)};
}

} // namespace

void wafer::FlatNotchShow(CaptionFrame *FNLabel, PlotSurface &FNPic, float &CenterX, float &CenterY,
                          float /*halb_a*/, float Rotation, float thet) const
{
    const auto radians = [this](float degrees) { return degrees * pi / 180.0f; };
    // Set before the size check, so the caller gets the center even when the box is too small for
    // a symbol.
    CenterX = FNPic.ScaleWidth() / 2.0f;
    CenterY = FNPic.ScaleHeight() / 2.0f;
    // The sine flattens the vertical axis only: 90 degrees gives a full circle, 30 degrees an
    // ellipse half as high as wide.
    const float tilt = std::sin(radians(thet));
    const float r = std::min(CenterX, CenterY) - 7.0f;
    const float ry = r * tilt;
    const float d = r / 3.0f;
    const float rdy = (d + r) * tilt;
    // The outline point at angle a: 0 at the bottom of the box, 90 at the right side.
    const float cx = CenterX;
    const float cy = CenterY;
    const auto outline = [&](float degrees, float rx, float rY) {
        const double a = radians(degrees);
        return PointF{cx + rx * std::sin(a), cy + rY * std::cos(a)};
    };

    const bool notch = flat_ratio == 1.0f;
    if (FNLabel)
        FNLabel->setCaption(notch ? "Notch" : "Flat");

    FNPic.setForeColor(Black);
    FNPic.setFillColor(White);
    FNPic.setFillStyle(FillSolid);
    FNPic.Cls();
    if (r > 0.0f) { // a box under 14 pixels has no room for the symbol
        FNPic.Circle(cx, cy, r, {}, {}, {}, tilt);
        // Outline and fill both take the background color, so the polygon erases instead of
        // drawing; this has to follow the disc.
        FNPic.setForeColor(FNPic.BackColor());
        FNPic.setFillColor(FNPic.BackColor());
        if (notch) {
            const PointF a = outline(Rotation + 10.0f, r, ry);
            const PointF c = outline(Rotation - 10.0f, r, ry);
            const PointF tip = outline(Rotation, 0.8f * r, 0.8f * ry);
            // The point beyond the rim makes the polygon cover the arc between a and c, which
            // would otherwise stay visible.
            const PointF outer = outline(Rotation, 1.05f * r, 1.05f * ry);
            const std::array cut = {devicePoint(a), devicePoint(tip), devicePoint(c),
                                    devicePoint(outer), devicePoint(a)};
            FNPic.Polygon(cut);
            FNPic.Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(tip.x),
                       static_cast<float>(tip.y), Red);
            // Continues from the tip, where the Line call before it left the current position.
            FNPic.LineTo(static_cast<float>(c.x), static_cast<float>(c.y), Red);
        } else {
            const PointF a = outline(Rotation + 35.0f, r, ry);
            const PointF c = outline(Rotation - 35.0f, r, ry);
            // The outer edge is a straight chord, so it needs the extra third of r: its middle
            // lies at 4/3 × cos 35°, about 1.09 r, just clear of the rim.
            const PointF aOut = outline(Rotation + 35.0f, d + r, rdy);
            const PointF cOut = outline(Rotation - 35.0f, d + r, rdy);
            const std::array cut = {devicePoint(a), devicePoint(c), devicePoint(cOut),
                                    devicePoint(aOut)};
            FNPic.Polygon(cut);
            FNPic.Line(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(c.x),
                       static_cast<float>(c.y), Red);
        }
    } else {
        FNPic.setForeColor(FNPic.BackColor());
        FNPic.setFillColor(FNPic.BackColor());
    }
    FNPic.Refresh();
}

} // namespace quorvel
