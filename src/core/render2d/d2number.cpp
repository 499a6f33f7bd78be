#include "draw/color_scale.h"
#include "draw/target_area.h"
#include "model/steps.h"
#include <QuorvelPlots/number_format.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace quorvel {

namespace {

/*! \brief Where the value plot is drawn, in device pixels: left, top and width unrounded,
 *         the height a 16-bit integer. */
struct ValueArea {
    double left = 0, top = 0, width = 0;
    std::int16_t height = 0;
};

/*! \brief After a failed step the area is taken as on a 300-dot-per-inch printer and the
 *         drawing carries on. */
struct AreaFallback {
    ValueArea &area;
    float left, top, width, height;

    void operator()() const
    {
        area = {printerPixels(left), printerPixels(top), printerPixels(width),
                printerPixels16(height)};
    }
};

using Runner = StepRunner<AreaFallback>;

} // namespace

void wafer::D2Number(PlotSurface &Plot, float left, float top, float width, float height,
                     std::int16_t ShowDispl)
{
    ValueArea area;
    PlotRange range;
    float floorValue = 0.0f;
    double scale = 0, xc = 0, yc = 0;
    Runner step(AreaFallback{area, left, top, width, height});

    step([&] {
        if (ShowDispl != 1) {
            Plot.Cls();
            Plot.Refresh();
        }
    });
    step([&] { range = plotRange(*this); });
    step([&] {
        floorValue = mapFloor(range.lo, range.hi);
        Low = floorValue;
    });
    step([&] {
        const PixelRect r =
            targetArea(Plot, RenderTarget::fromDisplaySwitch(ShowDispl, left, top, width, height));
        area = {r.left, r.top, r.width, toInt16(r.height)};
    });
    step([&] {
        scale = std::min(checkedDivide(area.width - 6.0, test_diam),
                         checkedDivide(area.height - 6.0, test_diam));
    });
    step([&] {
        xc = area.left + area.width / 2.0;
        yc = area.top + area.height / 2.0;
    });
    // The disc takes the surface's own pen and fill: the plot area draws it white with a
    // black outline.
    step([&] { Plot.Circle(toSingle(xc), toSingle(yc), toSingle(scale * test_diam / 2.0)); });

    for (std::int32_t s = 1; s <= siteCount(); ++s) {
        step([&] {
            const auto k = static_cast<std::size_t>(s - 1);
            const float value = SiteValue[k];
            const double px = xc + scale * SiteX[k];
            const double py = yc - scale * SiteY[k];
            // A value at the floor is a position without data on the colored scales.
            const Color color =
                value == floorValue ? White : intervalColor(*this, intervalOf(value, range));
            Plot.setForeColor(color);
            const std::string text = FormatLbl(value);
            // Centred on the site: across by the text's width, down by one line's height.
            Plot.setCurrentX(toSingle(px - Plot.TextWidth(text) / 2.0));
            Plot.setCurrentY(toSingle(py - Plot.TextHeight("0") / 2.0));
            Plot.PrintText(text);
            if (Plot.isPictureArea())
                Plot.Refresh();
        });
    }

    step([&] { setMaximalMinial(maximal, minimal); });
}

} // namespace quorvel
