// Benchmarks of the 3D renderers on a 1000 × 800 image: the relief at a 1 mm grid over the
// sample, and one bar per site for the 32,767-site data set.

#include "bench_data.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

using namespace quorvel;
using namespace quorvel::bench;

constexpr int ImageWidth = 1000;
constexpr int ImageHeight = 800;

// The view of a newly placed 3D control: grid rotation, wafer rotation, inclination.
constexpr float GridRotation = 40;
constexpr float WaferRotation = 40;
constexpr float GridInclination = 35;

/*! \brief Runs \a draw on a fresh image surface per benchmark, with the data \a load gives. */
template <typename Load, typename Draw>
void runOnImage(benchmark::State &state, Load load, Draw draw)
{
    wafer w;
    if (load(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    PainterSurface surface(&image);
    surface.setFillStyle(FillSolid);
    for (auto _ : state) {
        draw(w, surface);
        surface.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_D3Plot_1mm(benchmark::State &state)
{
    // 1 mm over a 194 mm test diameter: 99 nodes to each side, 198 × 198 cells.
    runOnImage(state, loadSample, [](wafer &w, PlotSurface &surface) {
        w.D3Plot(surface, 1, 1, 40, GridRotation, WaferRotation, GridInclination, 1, 0.0f,
                 FlagFalse, 0, 0, 0, 0, 0);
    });
}

void BM_D2BeamPlot_Sites32767(benchmark::State &state)
{
    // Bars of 2 × 2 mm, 4 mm per value unit: the tallest stand about 57 mm above the floor,
    // a fifth of the wafer as the relief above stands 40 mm over its 194 mm.
    runOnImage(state, loadLarge, [](wafer &w, PlotSurface &surface) {
        w.D2BeamPlot(surface, 1, 1, 4, GridRotation, WaferRotation, GridInclination, FlagFalse, 0,
                     0, 0, 0, 0);
    });
}

BENCHMARK(BM_D3Plot_1mm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2BeamPlot_Sites32767)->Unit(benchmark::kMillisecond);

} // namespace
