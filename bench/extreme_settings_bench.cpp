// Benchmarks of the renderers at the extreme values their controls' setters accept: grids far
// finer than the drawing's device pixels, the densest contour lines and the widest and
// narrowest bar footprints. Each drawing should take time in proportion to the drawing area,
// not to the setting. The program's main() is in d2plot_bench.cpp.

#include "bench_data.h"
#include <QuorvelPlots/contour.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <benchmark/benchmark.h>

#include <QImage>

#include <limits>

namespace {

using namespace quorvel;
using namespace quorvel::bench;

// An 800-pixel drawing, as a control of about that size draws it.
constexpr int ImageWidth = 800;
constexpr int ImageHeight = 600;

// The view of a newly placed 3D control: grid rotation, wafer rotation, inclination; its
// relief height.
constexpr float GridRotation = 40;
constexpr float WaferRotation = 40;
constexpr float GridInclination = 35;
constexpr float ReliefHeight = 40;

// The smallest resolution the map and relief setters keep: any value above 0 is stored.
constexpr float SmallestResolution = std::numeric_limits<float>::denorm_min();

/*! \brief Runs \a draw on a fresh \a width × \a height image surface, with the data \a load
 *         gives. */
template <typename Load, typename Draw>
void runOnImage(benchmark::State &state, Load load, Draw draw, int width = ImageWidth,
                int height = ImageHeight)
{
    wafer w;
    if (load(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(width, height, QImage::Format_RGB32);
    PainterSurface surface(&image);
    surface.setFillStyle(FillSolid);
    for (auto _ : state) {
        draw(w, surface);
        surface.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

/*! \brief The relief of the sample at \a res mm in both directions, in style 1 or 4. */
void relief(benchmark::State &state, float res, std::int16_t style, float alp, float thet)
{
    runOnImage(state, loadSample, [=](wafer &w, PlotSurface &surface) {
        w.D3Plot(surface, res, res, ReliefHeight, alp, WaferRotation, thet, style, 1.0f, FlagFalse,
                 0, 0, 0, 0, 0);
    });
}

void BM_Extreme_D3Plot_0_01mm(benchmark::State &state)
{
    // 0.01 mm over 194 mm: 9,702 nodes to each side of the centre without a bound.
    relief(state, 0.01f, 1, GridRotation, GridInclination);
}

void BM_Extreme_D3Plot_Sigma_0_01mm(benchmark::State &state)
{
    relief(state, 0.01f, 4, GridRotation, GridInclination);
}

void BM_Extreme_D3Plot_TopView_SmallestResolution(benchmark::State &state)
{
    relief(state, SmallestResolution, 1, 0, 90);
}

void BM_Extreme_D2Plot_SmallestResolution(benchmark::State &state)
{
    runOnImage(
        state, loadSample,
        [](wafer &w, PlotSurface &surface) {
            w.D2Plot(surface, SmallestResolution, 5, 0.0f, FlagFalse, 0, 0, 0, 0, 0);
        },
        ImageWidth, ImageWidth);
}

void BM_Extreme_D2Plot_Finest_120px(benchmark::State &state)
{
    // The finest raster (200 × 200 cells) on a map of 114 pixels.
    runOnImage(
        state, loadSample,
        [](wafer &w, PlotSurface &surface) {
            w.D2Plot(surface, 0.01, 5, 0.0f, FlagFalse, 0, 0, 0, 0, 0);
        },
        120, 120);
}

/*!
 * \brief The smallest line distance (percent) at which the contour plot still draws its lines
 *        for \a w: below it the distance counts as too small for the data.
 */
float densestContourDistance(wafer &w)
{
    PainterSurface nowhere(nullptr);
    float tooSmall = 0.0f;
    float drawn = 1.0f;
    for (int k = 0; k < 60; ++k) {
        const float middle = (tooSmall + drawn) / 2.0f;
        if (middle == tooSmall || middle == drawn)
            break;
        const ContourResult r =
            w.D2Contour(nowhere, 100, middle, None, HighQuality, ColorPlot, 0, 0, 0, 0, 0);
        (r == ContourResult::Drawn ? drawn : tooSmall) = middle;
    }
    return drawn;
}

template <typename Load> void densestContour(benchmark::State &state, Load load)
{
    wafer probe;
    if (load(probe) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    const float distance = densestContourDistance(probe);
    state.counters["distance_percent"] = distance;
    runOnImage(
        state, load,
        [distance](wafer &w, PlotSurface &surface) {
            w.D2Contour(surface, ImageWidth / 2 - 5, distance, None, HighQuality, ColorPlot, 0, 0,
                        0, 0, 0);
        },
        ImageWidth, ImageWidth);
}

void BM_Extreme_D2Contour_Densest_Sample121(benchmark::State &state)
{
    densestContour(state, loadSample);
}

void BM_Extreme_D2Contour_Densest_Sites32767(benchmark::State &state)
{
    densestContour(state, loadLarge);
}

/*! \brief Bars of 2·\a beam × 2·\a beam mm for the 32,767 sites, 4 mm per value unit. */
void bars(benchmark::State &state, float beam)
{
    runOnImage(state, loadLarge, [beam](wafer &w, PlotSurface &surface) {
        w.D2BeamPlot(surface, beam, beam, 4, GridRotation, WaferRotation, GridInclination,
                     FlagFalse, 0, 0, 0, 0, 0);
    });
}

void BM_Extreme_D2BeamPlot_WideFootprints_Sites32767(benchmark::State &state)
{
    // Footprints ten times the wafer: every bar covers most of the drawing.
    bars(state, 3000.0f);
}

void BM_Extreme_D2BeamPlot_TinyFootprints_Sites32767(benchmark::State &state)
{
    bars(state, 0.001f);
}

void BM_D2BeamPlot_Footprints_Sites32767(benchmark::State &state)
{
    // Half footprints of the argument in mm: the cost between the two extremes.
    bars(state, static_cast<float>(state.range(0)));
}

/*! \brief The histogram of \a load's sites with \a classes classes, on a plot area of
 *         760 × 520 pixels inside an 800 × 600 picture, as the histogram control places it. */
template <typename Load> void histogram(benchmark::State &state, Load load, float classes)
{
    wafer w;
    if (load(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage plotImage(760, 520, QImage::Format_RGB32);
    QImage pictureImage(ImageWidth, ImageHeight, QImage::Format_RGB32);
    PainterSurface plot(&plotImage);
    PainterSurface picture(&pictureImage);
    for (auto _ : state) {
        plot.Cls();
        picture.Cls();
        w.Statistic(1, plot, picture, 20, 40, 759, 519, classes, 5, 0, 0, 0);
        plot.flush();
        picture.flush();
        benchmark::DoNotOptimize(plotImage.constBits());
    }
}

void BM_Extreme_Histogram_MostClasses_Sites32767(benchmark::State &state)
{
    // The most classes a 16-bit class count holds.
    histogram(state, loadLarge, 32767.0f);
}

BENCHMARK(BM_Extreme_D3Plot_0_01mm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D3Plot_Sigma_0_01mm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D3Plot_TopView_SmallestResolution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D2Plot_SmallestResolution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D2Plot_Finest_120px)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D2Contour_Densest_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D2Contour_Densest_Sites32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D2BeamPlot_WideFootprints_Sites32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_D2BeamPlot_TinyFootprints_Sites32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Extreme_Histogram_MostClasses_Sites32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2BeamPlot_Footprints_Sites32767)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace
