// Benchmarks of the 2D map: D2Plot on a 1000 × 1000 image at the finest raster (200 × 200
// cells), and the same drawing on a surface that paints nothing, which leaves the cost of
// the interpolation and the cell logic; the difference is the cost of painting. The finest
// raster has its nodes interpolated on all cores before the walk, and the cells go straight
// into the RGB32 image; the OneThread variant draws inside the work of a parallelFor, where
// the nodes are interpolated one by one as the walk needs them (as each map of a gallery
// drawn in parallel is).

#include "bench_data.h"
#include "model/parallel.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <functional>

namespace {

using namespace quorvel;
using namespace quorvel::bench;

constexpr int ImageSide = 1000;
constexpr double FinestResolution = 0.01; // clamps to 100 cells on each side of the centre

/*! \brief A surface of the image's size that draws nothing. */
class NullSurface : public PlotSurface {
public:
    float PixelSizeX() const override { return 15.0f; }
    float PixelSizeY() const override { return 15.0f; }
    SurfaceKind kind() const override { return SurfaceKind::Other; }
    float TextWidth(const std::string &) const override { return 0.0f; }
    float TextHeight(const std::string &) const override { return 0.0f; }

protected:
    double deviceWidth() const override { return ImageSide; }
    double deviceHeight() const override { return ImageSide; }
    void doCls() override {}
    void doLine(float, float, float, float, Color, LineShape) override {}
    void doCircle(float, float, float, float, Color, std::optional<float>,
                  std::optional<float>) override
    {
    }
    void doPolygon(std::span<const DevicePoint> points) override
    {
        benchmark::DoNotOptimize(points.data());
    }
    void doPrintText(const std::string &) override {}
};

/*! \brief Runs the timing loop \a loop on this thread as it is. */
void runHere(const std::function<void()> &loop)
{
    loop();
}

/*! \brief Runs the timing loop \a loop inside the work of a parallelFor, where the map's own
 *         loops run in order. */
void runInParallelWork(const std::function<void()> &loop)
{
    parallelFor(1, [&](std::size_t) { loop(); });
}

template <typename Load>
void runOnImage(benchmark::State &state, Load load,
                const std::function<void(const std::function<void()> &)> &run = runHere)
{
    wafer w;
    if (load(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    QImage image(ImageSide, ImageSide, QImage::Format_RGB32);
    PainterSurface surface(&image);
    surface.setFillStyle(FillSolid);
    run([&] {
        for (auto _ : state) {
            w.D2Plot(surface, FinestResolution, 5, 0.0f, FlagFalse, 0, 0, 0, 0, 0);
            surface.flush();
            benchmark::DoNotOptimize(image.constBits());
        }
    });
}

template <typename Load> void runWithoutPainting(benchmark::State &state, Load load)
{
    wafer w;
    if (load(w) != LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    NullSurface surface;
    for (auto _ : state)
        w.D2Plot(surface, FinestResolution, 5, 0.0f, FlagFalse, 0, 0, 0, 0, 0);
}

void BM_D2Plot_Image_Sample121(benchmark::State &state)
{
    runOnImage(state, loadSample);
}
void BM_D2Plot_Image_Sites32767(benchmark::State &state)
{
    runOnImage(state, loadLarge);
}
void BM_D2Plot_Image_Sites32767_OneThread(benchmark::State &state)
{
    runOnImage(state, loadLarge, runInParallelWork);
}
void BM_D2Plot_NoPainting_Sample121(benchmark::State &state)
{
    runWithoutPainting(state, loadSample);
}
void BM_D2Plot_NoPainting_Sites32767(benchmark::State &state)
{
    runWithoutPainting(state, loadLarge);
}

BENCHMARK(BM_D2Plot_Image_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2Plot_Image_Sites32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2Plot_Image_Sites32767_OneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2Plot_NoPainting_Sample121)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_D2Plot_NoPainting_Sites32767)->Unit(benchmark::kMillisecond);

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
