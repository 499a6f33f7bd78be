/*
 * Loads sites into a wafer from arrays or a binary file, and applies plot limits or a smaller test
 * diameter to one already loaded. The two loaders and ApplyTestDiameter each pass loadSites a
 * function that yields the i-th site, and loadSites does the checking and storing. FillWaferData
 * reports differing bounds by return code but lets exceptions through, whereas ReadWaferDataFile
 * turns library errors and lack of memory into LoadFailed with a reason.
 */
#include <QuorvelPlots/data_exchange.h>

#include "model/number_text.h"
#include "model/test_circle.h"
#include <QuorvelPlots/wafer.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace quorvel {

namespace {

// Refuses a site that no statistic or plot can use: NaN or an infinity would turn every
// statistic into NaN.
void requireFinite(std::int32_t site, float x, float y, float z)
{
    if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z))
        return;
    throw InvalidArgumentError("site " + std::to_string(site) + " at (" + numberText(x) + ", " +
                               numberText(y) + ") mm with the value " + numberText(z) +
                               " is not a finite number; every coordinate and value must be one");
}

/*
 * The loading sequence shared by every loader: reset, SetNop, SetGridValue per site, MaxMin,
 * and the saved plot limits re-applied when they are kept. It runs on a copy that replaces
 * the data set only when the whole sequence succeeded, so a failed load loses nothing.
 */
template <typename SiteAt>
void loadSites(Flag keep, wafer &data, float count, std::int32_t n, SiteAt siteAt)
{
    wafer staged = data;
    // Read before reset and put back after MaxMin, so that neither call decides the limits when
    // they are kept.
    const float savedMaximal = staged.maximal;
    const float savedMinimal = staged.minimal;
    staged.reset();
    staged.SetNop(count);
    for (std::int32_t i = 0; i < n; ++i) {
        const auto [x, y, z] = siteAt(i);
        // Messages number sites from 1, while siteAt counts from 0.
        requireFinite(i + 1, x, y, z);
        staged.SetGridValue(x, y, z);
    }
    staged.MaxMin();
    if (isSet(keep))
        staged.setMaximalMinial(savedMaximal, savedMinimal);
    data = std::move(staged);
}

double littleEndianDouble(const unsigned char *bytes)
{
    std::uint64_t bits = 0;
    // Starts at the most significant byte, so the result does not depend on the byte order of the
    // machine. Six zero bytes followed by F0 3F give 1.0.
    for (int b = 7; b >= 0; --b)
        bits = (bits << 8) | bytes[b];
    return std::bit_cast<double>(bits);
}

} // namespace

std::int16_t FillWaferData(Flag keep, wafer &data, const BoundedArray<float> &x,
                           const BoundedArray<float> &y, const BoundedArray<float> &z)
{
    if (x.upperBound() != y.upperBound() || x.upperBound() != z.upperBound())
        return LoadUpperBoundsDiffer;
    if (x.lowerBound() != y.lowerBound() || x.lowerBound() != z.lowerBound())
        return LoadLowerBoundsDiffer;

    const std::int32_t lower = x.lowerBound();
    // Widened to 64 bits because the distance between two 32-bit bounds can overflow 32 bits. Both
    // bounds count: 0 to 4 is 5 sites.
    const auto count = static_cast<float>(std::int64_t{x.upperBound()} - lower + 1);
    const std::int32_t n = wafer::siteCountFor(count);
    loadSites(keep, data, count, n, [&](std::int32_t i) {
        return std::array<float, 3>{x[lower + i], y[lower + i], z[lower + i]};
    });
    return LoadOk;
}

DataFileBlocks readDataFileBlocks(const std::string &path, std::int32_t n)
{
    if (n < 0)
        throw InvalidArgumentError("a data file cannot hold " + std::to_string(n) + " sites");
    std::error_code ec;
    // Some platforms open a directory as a stream and fail only on reading, so it is tested first.
    // An error of the test itself is ignored and left to the open below.
    if (std::filesystem::is_directory(path, ec))
        throw FileError("cannot read the data file " + quotedText(path) + ": it is a directory");
    std::ifstream file(path, std::ios::binary); // closed on every path by its destructor
    if (!file)
        throw FileError("cannot open the data file " + quotedText(path));

    const std::size_t count = static_cast<std::size_t>(n);
    std::vector<unsigned char> bytes(24 * count, 0); // what the file lacks stays 0
    file.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that is too short sets the end and fail flags but not bad, so it passes here and its
    // missing numbers stay 0.
    if (file.bad())
        throw FileError("cannot read the data file " + quotedText(path));
    // A number the file holds only in part reads as 0, like the numbers it lacks entirely.
    const auto whole = static_cast<std::size_t>(file.gcount()) / 8 * 8;
    // If 20 bytes were read, whole is 16 and bytes 16 to 19 are cleared.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(whole), bytes.end(), 0);

    DataFileBlocks blocks{std::vector<double>(count), std::vector<double>(count),
                          std::vector<double>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        // The file holds all x, then all y, then all z. With count = 3, the site at i = 1 has its
        // x at byte 8, y at 32 and z at 56.
        blocks.x[i] = littleEndianDouble(&bytes[8 * i]);
        blocks.y[i] = littleEndianDouble(&bytes[8 * (count + i)]);
        blocks.z[i] = littleEndianDouble(&bytes[8 * (2 * count + i)]);
    }
    return blocks;
}

std::int16_t ReadWaferDataFile(Flag keep, wafer &data, const std::string &datafile, float nops,
                               std::string *reason)
{
    try {
        // The count is checked before the file is touched or anything is allocated.
        const std::int32_t n = wafer::siteCountFor(nops);
        const DataFileBlocks blocks = readDataFileBlocks(datafile, n);
        loadSites(keep, data, nops, n, [&](std::int32_t i) {
            const auto k = static_cast<std::size_t>(i);
            return std::array<float, 3>{toSingle(blocks.x[k]), toSingle(blocks.y[k]),
                                        toSingle(blocks.z[k])};
        });
        return LoadOk;
    } catch (const QuorvelError &e) {
        // The reason is optional, and is left untouched when the load succeeds.
        if (reason)
            *reason = e.what();
        return LoadFailed;
    } catch (const std::bad_alloc &) {
        if (reason)
            *reason = "out of memory";
        return LoadFailed;
    }
}

Flag ApplyPlotLimit(wafer &data, float LPL, float UPL)
{
    // Equal limits are refused too, as they span no range; the data set then keeps its old ones.
    if (LPL >= UPL)
        return FlagFalse;
    // The upper limit goes first, the reverse of this function's own parameters.
    data.setMaximalMinial(UPL, LPL);
    return FlagTrue;
}

void ApplyTestDiameter(Flag keep, wafer &data, float t)
{
    const std::int32_t n = toInt32(data.GetNop());
    std::vector<std::array<float, 3>> kept;
    kept.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 1; i <= n; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        const float z = data.GetGridValue(static_cast<std::int16_t>(i), x, y);
        if (insideTestCircle(x, y, t))
            kept.push_back({x, y, z});
    }
    // With every site inside, nothing is reloaded and test_diam keeps its value. An empty data set
    // also returns here, so the error below means that sites existed and all were excluded.
    if (std::cmp_equal(kept.size(), n))
        return;
    if (kept.empty())
        throw InvalidArgumentError("a test diameter of " + numberText(t) +
                                   " mm leaves no site of the data set");

    const auto count = static_cast<std::int32_t>(kept.size());
    const float savedTestDiam = data.test_diam;
    // Set before loadSites takes its copy, so that the copy starts with the new diameter. This
    // changes data itself, so the handler below has to restore it when loading fails.
    data.test_diam = t;
    try {
        loadSites(keep, data, static_cast<float>(count), count,
                  [&](std::int32_t i) { return kept[static_cast<std::size_t>(i)]; });
    } catch (...) {
        data.test_diam = savedTestDiam;
        throw;
    }
}

} // namespace quorvel
