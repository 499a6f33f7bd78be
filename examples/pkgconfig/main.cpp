// A program built without CMake, through pkg-config:
//   g++ -std=c++20 -fPIC main.cpp $(pkg-config --cflags --libs QuorvelPlots)
// It prints the library's version and the statistics of the built-in sample.

#include <QuorvelPlots/quorvel_plots.h>

#include <cstdio>

int main()
{
    quorvel::wafer data;
    data.WafDiam = 200.0f;
    data.WaferOrigRad = 100.0f;
    data.test_diam = 194.0f;
    const quorvel::SiteArrays sites = quorvel::sampleWaferData();
    quorvel::FillWaferData(quorvel::FlagFalse, data, sites.x, sites.y, sites.z);
    const quorvel::WaferStatistics stats = quorvel::statisticsOf(data);
    std::printf("Quorvel Plots %s (headers %s): mean %.4f, standard deviation %.4f\n",
                quorvel::libraryVersion(), QUORVEL_VERSION_STRING, double(stats.mean),
                double(stats.stdDev));
    return 0;
}
