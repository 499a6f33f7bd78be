#include "draw/color_scale.h"
#include "draw/target_area.h"
#include "model/steps.h"
#include "render2d/value_drawing.h"
#include <QuorvelPlots/figure_canvas.h>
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

/*! \brief The modern plot on \a canvas, in the target area; a failed step leaves the rest out. */
void drawModern(const wafer &data, PlotSurface &plot, FigureCanvas &canvas,
                const ValuePlotOptions &options, const RenderTarget &target)
{
    StepRunner step([] {});
    step([&] {
        if (!target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
        }
    });
    step([&] {
        const PixelRect area = targetArea(plot, target);
        const double ratio = canvas.devicePixelRatio();
        drawModernValuePlot(data, canvas, options.modern,
                            {checkedDivide(area.left, ratio), checkedDivide(area.top, ratio),
                             checkedDivide(area.width, ratio), checkedDivide(area.height, ratio)});
    });
    plot.Refresh();
}

} // namespace

void drawValuePlot(wafer &data, PlotSurface &plot, const ValuePlotOptions &options,
                   const RenderTarget &target)
{
    if (options.style == FigureStyle::Modern) {
        if (FigureCanvas *canvas = plot.figureCanvas()) {
            drawModern(data, plot, *canvas, options, target);
            return;
        }
    }
    ValueArea area;
    PlotRange range;
    float floorValue = 0.0f;
    double scale = 0, xc = 0, yc = 0;
    Runner step(AreaFallback{area, target.left, target.top, target.width, target.height});

    step([&] {
        if (!target.isRectangle()) {
            plot.Cls();
            plot.Refresh();
        }
    });
    step([&] { range = plotRange(data); });
    step([&] {
        floorValue = mapFloor(range.lo, range.hi);
        data.Low = floorValue;
    });
    step([&] {
        const PixelRect r = targetArea(plot, target);
        area = {r.left, r.top, r.width, toInt16(r.height)};
    });
    step([&] {
        scale = std::min(checkedDivide(area.width - 6.0, data.test_diam),
                         checkedDivide(area.height - 6.0, data.test_diam));
    });
    step([&] {
        xc = area.left + area.width / 2.0;
        yc = area.top + area.height / 2.0;
    });
    // The disc takes the surface's own pen and fill: the plot area draws it white with a
    // black outline.
    step([&] { plot.Circle(toSingle(xc), toSingle(yc), toSingle(scale * data.test_diam / 2.0)); });

    for (std::size_t k = 0; k < data.siteValue().size(); ++k) {
        step([&] {
            const float value = data.siteValue()[k];
            const double px = xc + scale * data.siteX()[k];
            const double py = yc - scale * data.siteY()[k];
            // A value at the floor is a position without data on the colored scales.
            const Color color =
                value == floorValue ? White : intervalColor(data, intervalOf(value, range));
            plot.setForeColor(color);
            const std::string text = FormatLbl(value);
            // Centred on the site: across by the text's width, down by one line's height.
            plot.setCurrentX(toSingle(px - plot.TextWidth(text) / 2.0));
            plot.setCurrentY(toSingle(py - plot.TextHeight("0") / 2.0));
            plot.PrintText(text);
            if (plot.isPictureArea())
                plot.Refresh();
        });
    }

    step([&] { data.setMaximalMinial(data.maximal, data.minimal); });
}

void wafer::D2Number(PlotSurface &Plot, float left, float top, float width, float height,
                     std::int16_t ShowDispl)
{
    drawValuePlot(*this, Plot, {},
                  RenderTarget::fromDisplaySwitch(ShowDispl, left, top, width, height));
}

} // namespace quorvel
