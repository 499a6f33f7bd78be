// Benchmarks of the contour plot: D2Contour on a 1000 × 1000 image at the high-quality grid
// (10 rings, 441 points, 800 triangles) with lines every 1 %, as a control of that size draws
// it. The program's main() is in d2plot_bench.cpp.

#include "bench_data.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

using namespace quorvel;
using namespace quorvel::bench;

constexpr int ImageSide = 1000;
constexpr std::int16_t DiscRadius = ImageSide / 2 - 5; // as the control computes it
constexpr float DistancePercent = 1.0f;

template <typename Load> void runContour(benchmark::State &state, Load load, std::int16_t marks)
{
    wafer w;
    if (load(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageSide, ImageSide, QImage::Format_RGB32);
    PainterSurface surface(&image);
    surface.setFillStyle(FillSolid);
    for (auto _ : state) {
        const ContourResult result = w.D2Contour(surface, DiscRadius, DistancePercent, marks,
                                                 HighQuality, ColorPlot, 0, 0, 0, 0, 0);
        surface.flush();
        if (result != ContourResult::Drawn) {
            state.SkipWithError("no contour lines drawn");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_D2Contour_Image_Sample121(benchmark::State &state)
{
    runContour(state, loadSample, None);
}
void BM_D2Contour_Image_Sites32767(benchmark::State &state)
{
    runContour(state, loadLarge, None);
}
void BM_D2Contour_Image_Sites32767_SiteMarks(benchmark::State &state)
{
    runContour(state, loadLarge, Exact);
}

BENCHMARK(BM_D2Contour_Image_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2Contour_Image_Sites32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2Contour_Image_Sites32767_SiteMarks)->Unit(benchmark::kMillisecond);

} // namespace
