// Benchmarks of the multi-wafer gallery: a lot of 25 data sets of 32,767 sites each drawn at the
// finest raster into a picture of 2400 × 3200 pixels (5 × 5 maps of about 390 pixels), with and
// without encoding the picture as a PNG (at two compression levels), and in the modern style.

#include "bench_data.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/wafer_gallery.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <memory>

namespace {

using namespace quorvel;
using namespace quorvel::bench;

constexpr int LotSize = 25;
const QSize PictureSize(2400, 3200);

/*! \brief 25 wafers: the 32,767 sites with their values raised by 0.2 per wafer, so that the
 *         common limits span the lot and every wafer shows other colors. */
std::unique_ptr<WaferGallery> lotGallery()
{
    auto gallery = std::make_unique<WaferGallery>();
    gallery->setResolution(1.0f); // finer than the cells show: the finest raster
    const LargeSiteArrays sites = largeSiteArrays();
    for (int k = 0; k < LotSize; ++k) {
        BoundedArray<float> z = sites.z;
        for (std::int32_t i = z.lowerBound(); i <= z.upperBound(); ++i)
            z[i] += 0.2f * static_cast<float>(k);
        wafer w;
        setLargeGeometry(w);
        if (FillWaferData(FlagFalse, w, sites.x, sites.y, z) != LoadOk)
            return nullptr;
        gallery->addWafer(QStringLiteral("W%1").arg(k + 1), w);
    }
    return gallery;
}

void BM_Gallery25_Image(benchmark::State &state)
{
    const std::unique_ptr<WaferGallery> gallery = lotGallery();
    if (!gallery) {
        state.SkipWithError("the data sets did not load");
        return;
    }
    for (auto _ : state) {
        const QImage image = gallery->toImage(PictureSize);
        benchmark::DoNotOptimize(image.constBits());
    }
}

/*! \brief The same lot in the modern style: every map filling its wafer, one color bar. */
void BM_Gallery25_ModernImage(benchmark::State &state)
{
    const std::unique_ptr<WaferGallery> gallery = lotGallery();
    if (!gallery) {
        state.SkipWithError("the data sets did not load");
        return;
    }
    gallery->setFigureStyle(FigureStyle::Modern);
    gallery->setUnit(QStringLiteral("nm"));
    for (auto _ : state) {
        const QImage image = gallery->toImage(PictureSize);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Gallery25_Png(benchmark::State &state)
{
    const std::unique_ptr<WaferGallery> gallery = lotGallery();
    if (!gallery) {
        state.SkipWithError("the data sets did not load");
        return;
    }
    for (auto _ : state) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter writer(&png, "png");
        writer.setQuality(static_cast<int>(state.range(0)));
        if (!writer.write(gallery->toImage(PictureSize)))
            state.SkipWithError("the picture was not encoded");
        benchmark::DoNotOptimize(png.data().data());
        state.counters["png_bytes"] = static_cast<double>(png.size());
    }
}

BENCHMARK(BM_Gallery25_Image)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Gallery25_ModernImage)->Unit(benchmark::kMillisecond)->UseRealTime();
// The PNG writer's quality: -1 is zlib's default level (6); 80 is level 1.
BENCHMARK(BM_Gallery25_Png)->Arg(-1)->Arg(80)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The gallery is a widget; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
