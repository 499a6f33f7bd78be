// The modern map against the classic one: drawMap on a 1000 × 1000 image with the sample data,
// both at the finest raster (200 × 200 cells), the classic cells on whole pixels, the modern
// field as an image clipped to the test circle with its axes, color bar and site dots; the
// modern relief and bars against the classic ones at their default settings on the same image;
// the contour plot and the value plot likewise, each style at its default settings.

#include "bench_data.h"
#include "render2d/contour_drawing.h"
#include "render2d/map_drawing.h"
#include "render2d/value_drawing.h"
#include "render3d/relief.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdint>

namespace {

using namespace quorvel;
using namespace quorvel::bench;

constexpr int ImageSide = 1000;
constexpr double FinestResolution = 0.01; // clamps to 100 cells on each side of the centre

void runMap(benchmark::State &state, FigureStyle style)
{
    wafer w;
    if (loadSample(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageSide, ImageSide, QImage::Format_RGB32);
    PainterSurface surface(&image);
    MapOptions options;
    options.resolution = FinestResolution;
    options.style = style;
    options.modern.unit = "nm";
    for (auto _ : state) {
        drawMap(w, surface, options, RenderTarget::ownArea());
        surface.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Map_Classic_Sample121(benchmark::State &state)
{
    runMap(state, FigureStyle::Classic);
}
void BM_Map_Modern_Sample121(benchmark::State &state)
{
    runMap(state, FigureStyle::Modern);
}

void runContour(benchmark::State &state, FigureStyle style, bool field = true)
{
    wafer w;
    if (loadSample(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageSide, ImageSide, QImage::Format_RGB32);
    PainterSurface surface(&image);
    ContourOptions options;
    options.radius = static_cast<std::int16_t>(ImageSide / 2 - 10);
    options.resolution = HighQuality;
    options.style = style;
    options.modern.unit = "nm";
    options.modern.showField = field;
    for (auto _ : state) {
        drawContour(w, surface, options, RenderTarget::ownArea());
        surface.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void runValues(benchmark::State &state, FigureStyle style)
{
    wafer w;
    if (loadSample(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageSide, ImageSide, QImage::Format_RGB32);
    PainterSurface surface(&image);
    ValuePlotOptions options;
    options.style = style;
    options.modern.unit = "nm";
    for (auto _ : state) {
        drawValuePlot(w, surface, options, RenderTarget::ownArea());
        surface.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Contour_Classic_Sample121(benchmark::State &state)
{
    runContour(state, FigureStyle::Classic);
}
void BM_Contour_Modern_Sample121(benchmark::State &state)
{
    runContour(state, FigureStyle::Modern);
}
void BM_Contour_ModernLines_Sample121(benchmark::State &state)
{
    runContour(state, FigureStyle::Modern, false);
}
void BM_Values_Classic_Sample121(benchmark::State &state)
{
    runValues(state, FigureStyle::Classic);
}
void BM_Values_Modern_Sample121(benchmark::State &state)
{
    runValues(state, FigureStyle::Modern);
}

BENCHMARK(BM_Map_Classic_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Modern_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contour_Classic_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contour_Modern_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contour_ModernLines_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Values_Classic_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Values_Modern_Sample121)->Unit(benchmark::kMillisecond);

/*! \brief The relief (\a bars false) or the bars of the sample in \a style, drawn over and
 *         over onto a 1000 × 1000 image. */
void runThreeD(benchmark::State &state, FigureStyle style, bool bars)
{
    wafer w;
    if (loadSample(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageSide, ImageSide, QImage::Format_RGB32);
    PainterSurface surface(&image);
    ReliefOptions relief;
    relief.style = style;
    relief.modern.unit = "nm";
    BarOptions bar;
    bar.style = style;
    bar.modern.unit = "nm";
    for (auto _ : state) {
        if (bars)
            drawBars(w, surface, bar, RenderTarget::ownArea());
        else
            drawRelief(w, surface, relief, RenderTarget::ownArea());
        surface.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Relief_Classic_Sample121(benchmark::State &state)
{
    runThreeD(state, FigureStyle::Classic, false);
}
void BM_Relief_Modern_Sample121(benchmark::State &state)
{
    runThreeD(state, FigureStyle::Modern, false);
}
void BM_Bars_Classic_Sample121(benchmark::State &state)
{
    runThreeD(state, FigureStyle::Classic, true);
}
void BM_Bars_Modern_Sample121(benchmark::State &state)
{
    runThreeD(state, FigureStyle::Modern, true);
}

BENCHMARK(BM_Relief_Classic_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Relief_Modern_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars_Classic_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars_Modern_Sample121)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts and the raster engine want a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
