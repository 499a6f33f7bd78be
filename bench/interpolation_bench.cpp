// Benchmarks of the data model: one interpolation call, a full raster of calls, MaxMin and
// the memory held by a data set of 32,767 sites with its neighbour index.

#include "bench_data.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/wafer.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <malloc.h>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using quorvel::wafer;
using namespace quorvel::bench;

constexpr std::size_t QueryPointCount = 4096; // power of two: cycled with a mask
constexpr int RasterSide = 201;

struct Point {
    float x, y;
};

// A fixed list of points spread uniformly over the disc of radius \a radius (deterministic
// xorshift generator with rejection from the enclosing square), so that successive calls do
// not hit the same cells of the neighbour index.
std::vector<Point> queryPoints(float radius)
{
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto unit = [&state] { // uniform in [0, 1)
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) * 0x1.0p-53;
    };
    std::vector<Point> points;
    points.reserve(QueryPointCount);
    while (points.size() < QueryPointCount) {
        const double u = 2.0 * unit() - 1.0;
        const double v = 2.0 * unit() - 1.0;
        if (u * u + v * v > 1.0)
            continue;
        points.push_back({static_cast<float>(u * radius), static_cast<float>(v * radius)});
    }
    return points;
}

// ---- One interpolation call -------------------------------------------------------------

void runSingleCalls(benchmark::State &state, const wafer &w)
{
    const std::vector<Point> points = queryPoints(w.test_diam / 2.0f);
    std::size_t next = 0;
    for (auto _ : state) {
        const Point p = points[next];
        next = (next + 1) & (QueryPointCount - 1);
        float value = w.Interpolation(p.x, p.y);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Interpolation_Sample121(benchmark::State &state)
{
    wafer w;
    if (loadSample(w) != quorvel::LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    runSingleCalls(state, w);
}
BENCHMARK(BM_Interpolation_Sample121);

void BM_Interpolation_Sites32767(benchmark::State &state)
{
    wafer w;
    if (loadLarge(w) != quorvel::LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    runSingleCalls(state, w);
}
BENCHMARK(BM_Interpolation_Sites32767);

// ---- A 201 x 201 raster over the test circle ----------------------------------------------
// The raster spans the square around the test circle in 201 steps per axis, both edges
// included (x = rt * i / 100, y = rt * j / 100 for i, j in -100 .. 100). Points outside the
// test circle (i * i + j * j > 100 * 100, decided in integers so that both data sets use the
// same points) are skipped, as a plot leaves them blank: 31,417 of the 40,401 raster points
// are interpolated on each pass. Items are those calls.

constexpr int RasterHalf = (RasterSide - 1) / 2;

void runRaster(benchmark::State &state, const wafer &w)
{
    const float rt = w.test_diam / 2.0f;
    const float step = rt / static_cast<float>(RasterHalf);
    std::int64_t callsPerRaster = 0;
    for (auto _ : state) {
        std::int64_t calls = 0;
        for (int j = -RasterHalf; j <= RasterHalf; ++j) {
            const float y = step * static_cast<float>(j);
            for (int i = -RasterHalf; i <= RasterHalf; ++i) {
                if (i * i + j * j > RasterHalf * RasterHalf)
                    continue;
                const float x = step * static_cast<float>(i);
                float value = w.Interpolation(x, y);
                benchmark::DoNotOptimize(value);
                ++calls;
            }
        }
        callsPerRaster = calls;
    }
    state.SetItemsProcessed(state.iterations() * callsPerRaster);
    state.counters["calls_per_raster"] = static_cast<double>(callsPerRaster);
}

void BM_Raster201_Sample121(benchmark::State &state)
{
    wafer w;
    if (loadSample(w) != quorvel::LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    runRaster(state, w);
}
BENCHMARK(BM_Raster201_Sample121)->Unit(benchmark::kMillisecond);

void BM_Raster201_Sites32767(benchmark::State &state)
{
    wafer w;
    if (loadLarge(w) != quorvel::LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    runRaster(state, w);
}
BENCHMARK(BM_Raster201_Sites32767)->Unit(benchmark::kMillisecond);

// ---- MaxMin: extremes, statistics and the neighbour index, recomputed ---------------------

void BM_MaxMin_Sites32767(benchmark::State &state)
{
    wafer w;
    if (loadLarge(w) != quorvel::LoadOk) {
        state.SkipWithError("the data set did not load");
        return;
    }
    for (auto _ : state) {
        w.MaxMin();
        benchmark::DoNotOptimize(w.StdDev);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * LargeSiteCount);
}
BENCHMARK(BM_MaxMin_Sites32767)->Unit(benchmark::kMicrosecond);

// ---- Memory held by a loaded data set of 32,767 sites with its index -------------------
// Heap in use (glibc mallinfo2().uordblks) after loading into a fresh wafer minus before; the
// input arrays exist before the first reading, so only what the data set keeps is counted.
// The timed part is the load itself.

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_Load_Sites32767(benchmark::State &state)
{
    const LargeSiteArrays sites = largeSiteArrays();
    double retainedBytes = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            wafer w;
            setLargeGeometry(w);
            const std::size_t before = heapInUse();
            state.ResumeTiming();
            const std::int16_t result =
                quorvel::FillWaferData(quorvel::FlagFalse, w, sites.x, sites.y, sites.z);
            state.PauseTiming();
            if (result != quorvel::LoadOk) {
                state.SkipWithError("the data set did not load");
                break;
            }
            const std::size_t after = heapInUse();
            retainedBytes = static_cast<double>(after) - static_cast<double>(before);
            benchmark::DoNotOptimize(w.mean);
        } // the wafer is freed while the timer is stopped
        state.ResumeTiming();
    }
    state.counters["retained_bytes"] = retainedBytes;
    state.counters["sizeof_wafer"] = static_cast<double>(sizeof(wafer));
}
BENCHMARK(BM_Load_Sites32767)->Unit(benchmark::kMicrosecond);

} // namespace
