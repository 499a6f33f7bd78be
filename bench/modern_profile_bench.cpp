// The modern histogram and line scan against the classic ones: drawHistogram and drawProfile
// on a 1000 × 700 image with the sample data, the classic histogram's labels on a picture of
// their own as a control has it, the modern one everything on the image.

#include "bench_data.h"
#include "render1d/histogram.h"
#include "render1d/profile.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/wafer.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

namespace {

using namespace quorvel;
using namespace quorvel::bench;

constexpr int ImageWidth = 1000;
constexpr int ImageHeight = 700;

void runHistogram(benchmark::State &state, FigureStyle style)
{
    wafer w;
    if (loadSample(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    QImage labels(ImageWidth, ImageHeight, QImage::Format_RGB32);
    PainterSurface surface(&image);
    PainterSurface histPic(&labels);
    HistogramOptions options;
    options.classes = 20.0f;
    options.width = ImageWidth - 60.0f;
    options.height = ImageHeight - 60.0f;
    options.x0 = 40.0f;
    options.y0 = 10.0f;
    options.style = style;
    options.modern.unit = "nm";
    for (auto _ : state) {
        drawHistogram(w, surface, histPic, options, RenderTarget::ownArea());
        surface.flush();
        histPic.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void runProfile(benchmark::State &state, FigureStyle style)
{
    wafer w;
    if (loadSample(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    PainterSurface surface(&image);
    ProfileOptions options;
    options.section = {true, 45, 0.0f, 0.0f, 0.0f, 0.0f};
    options.style = style;
    options.modern.unit = "nm";
    for (auto _ : state) {
        // The classic line scan does not clear its surface; its control clears it first.
        if (style == FigureStyle::Classic)
            surface.Cls();
        drawProfile(w, surface, options, RenderTarget::ownArea());
        surface.flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Histogram_Classic_Sample121(benchmark::State &state)
{
    runHistogram(state, FigureStyle::Classic);
}
void BM_Histogram_Modern_Sample121(benchmark::State &state)
{
    runHistogram(state, FigureStyle::Modern);
}
void BM_LineScan_Classic_Sample121(benchmark::State &state)
{
    runProfile(state, FigureStyle::Classic);
}
void BM_LineScan_Modern_Sample121(benchmark::State &state)
{
    runProfile(state, FigureStyle::Modern);
}

BENCHMARK(BM_Histogram_Classic_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Histogram_Modern_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineScan_Classic_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineScan_Modern_Sample121)->Unit(benchmark::kMillisecond);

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
