/*
 * Checks how site data gets into a wafer, from arrays through FillWaferData or from a binary file
 * through ReadWaferDataFile, and how plot limits and a test diameter then act on it. Many tests
 * first load two small sites and then try something that must fail, checking that the count and
 * statistics of those two remain. FillWaferData returns a code when array bounds differ and raises
 * on bad contents; the file reader returns LoadFailed with a reason instead. The first flag of the
 * loading calls says whether plot limits are kept.
 */
#include "support/wafer_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Grows with x and, ten times more slowly, with y, so swapped coordinates or a shifted order
// change the values.
float valueAt(float x, float y)
{
    return 10.0f + x / 10.0f + y / 100.0f;
}

// The last site also has the largest value, which the checks of maxi against back() rely on.
const std::vector<Site> grid49 = gridSites(7, 25.0f, valueAt);

wafer loaded(const std::vector<Site> &sites)
{
    // The check below is an EXPECT because the ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    wafer w = makeWafer();
    BoundedArray<float> x, y, z;
    toArrays(sites, 1, x, y, z);
    EXPECT_EQ(FillWaferData(FlagFalse, w, x, y, z), LoadOk);
    return w;
}

// A data file in a fresh temporary directory, removed with the fixture.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name in the path keeps the directories of different tests apart.
        m_dir =
            std::filesystem::temp_directory_path() /
            ("quorvel-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    // Runs after a fatal failure too, and removes whatever the test left in the directory.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The binary data file of \a sites, cut or padded to \a bytes (0: exactly 24 × N).
    std::string writeDataFile(const std::vector<Site> &sites, std::size_t bytes = 0)
    {
        // The file holds three blocks of doubles, x for the N sites, then y, then z, so a block
        // takes 8 × N bytes. The floats are widened on the way.
        std::vector<unsigned char> content;
        const auto append = [&](double v) {
            unsigned char b[8];
            std::memcpy(b, &v, 8); // the test machine is little-endian, as the file is
            content.insert(content.end(), b, b + 8);
        };
        for (const Site &s : sites)
            append(s.x);
        for (const Site &s : sites)
            append(s.y);
        for (const Site &s : sites)
            append(s.z);
        // Cuts the content when bytes is smaller. Padding is not zero, so a tail read by mistake
        // would not pass for missing data.
        if (bytes != 0)
            content.resize(bytes, 0xAB);
        // The name is fixed, so a second call in the same test overwrites the first file.
        const auto path = (m_dir / "sites.dat").string();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(content.data()),
                   static_cast<std::streamsize>(content.size()));
        return path;
    }

    std::filesystem::path m_dir;
};

TEST(FillWaferData, ArraysWithAnyLowerBoundLoadAsSitesFromOne)
{
    // With -5 the indices run from -5 to 43, yet the wafer still numbers its sites 1 to 49.
    for (const std::int32_t lower : {0, 1, -5}) {
        SCOPED_TRACE(lower);
        wafer w = makeWafer();
        BoundedArray<float> x, y, z;
        toArrays(grid49, lower, x, y, z);
        ASSERT_EQ(FillWaferData(FlagFalse, w, x, y, z), LoadOk);
        EXPECT_EQ(w.GetNop(), 49.0f);
        EXPECT_EQ(siteOf(w, 1).x, grid49.front().x);
        EXPECT_EQ(siteOf(w, 49).z, grid49.back().z);
        EXPECT_EQ(w.maxi, grid49.back().z);
    }
}

TEST(FillWaferData, DifferentBoundsAreReportedBeforeAnythingChanges)
{
    // The upper bound is lowerZ + countZ - 1, against 1 to 49 for x and y. Fifty values from 0 end
    // at 49, so only the lower bound differs; 49 values from 0 end at 48, and then the upper bound
    // is the one reported.
    const struct {
        const char *name;
        std::int32_t lowerZ, countZ;
        std::int16_t result;
    } cases[] = {
        {"z one shorter", 1, 48, LoadUpperBoundsDiffer},
        {"z starts at 0, same upper bound", 0, 50, LoadLowerBoundsDiffer},
        {"z shifted: both differ, upper checked first", 0, 49, LoadUpperBoundsDiffer},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = loaded({{1, 1, 5}, {2, 2, 6}});
        BoundedArray<float> x, y, z;
        toArrays(grid49, 1, x, y, z);
        z = BoundedArray<float>(c.lowerZ, std::vector<float>(static_cast<std::size_t>(c.countZ)));
        EXPECT_EQ(FillWaferData(FlagFalse, w, x, y, z), c.result);
        EXPECT_EQ(w.GetNop(), 2.0f);
        EXPECT_EQ(w.maxi, 6.0f);
    }
}

TEST(FillWaferData, FailedLoadsRaiseAndKeepThePreviousData)
{
    BoundedArray<float> x, y, z;
    toArrays(grid49, 1, x, y, z);
    auto outside = grid49;
    outside.push_back({150, 0, 1}); // beyond the reach of a 50-site index
    BoundedArray<float> ox, oy, oz;
    toArrays(outside, 1, ox, oy, oz);
    // An array without bounds and an array with bounds but no elements fail differently: the first
    // raises SubscriptError, the second InvalidArgumentError.
    const BoundedArray<float> none;
    const BoundedArray<float> empty(1, {});

    wafer w = loaded({{1, 1, 5}, {2, 2, 6}});
    EXPECT_THROW(FillWaferData(FlagFalse, w, none, none, none), SubscriptError);
    EXPECT_THROW(FillWaferData(FlagFalse, w, empty, empty, empty), InvalidArgumentError);
    EXPECT_THROW(FillWaferData(FlagFalse, w, ox, oy, oz), SubscriptError);
    EXPECT_EQ(w.GetNop(), 2.0f);
    EXPECT_EQ(siteOf(w, 2).z, 6.0f);
    // The mean of 5 and 6, so the statistics are those of the earlier load as well.
    EXPECT_EQ(w.mean, 5.5);
}

// NaN or an infinity anywhere would make every statistic NaN: the load is refused, naming the
// site, and the data loaded before stays.
TEST(FillWaferData, NonFiniteNumbersAreRefusedNamingTheSite)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char *name;
        Site site;
        const char *reason;
    } cases[] = {
        {"NaN x", {nan, 0, 1}, "site 3 at (nan, 0) mm"},
        {"infinite y", {0, -inf, 1}, "site 3 at (0, -inf) mm"},
        {"NaN value", {0, 5, nan}, "with the value nan is not a finite number"},
        {"infinite value", {0, 5, inf}, "with the value inf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BoundedArray<float> x, y, z;
        // The arrays start at 0, so the bad site has index 2; the message still counts from one
        // and calls it site 3.
        toArrays({{1, 1, 5}, {2, 2, 6}, c.site, {3, 3, 7}}, 0, x, y, z);
        wafer w = loaded({{1, 1, 5}, {2, 2, 6}});
        try {
            FillWaferData(FlagFalse, w, x, y, z);
            ADD_FAILURE() << "loaded";
        } catch (const InvalidArgumentError &e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(w.GetNop(), 2.0f);
        EXPECT_EQ(w.mean, 5.5);
    }
}

TEST(FillWaferData, HoldsUpTo32767Sites)
{
    // Lays the sites out in rows of 181, 1 mm apart, so no two share a position and 32767 of them
    // stay within about 91 mm in x and y.
    const auto many = [](std::size_t n) {
        std::vector<Site> sites(n);
        for (std::size_t i = 0; i < n; ++i)
            sites[i] = {static_cast<float>(i % 181) - 90.0f, static_cast<float>(i / 181) - 90.0f,
                        static_cast<float>(i)};
        return sites;
    };
    wafer w = loaded(many(32767));
    EXPECT_EQ(w.GetNop(), 32767.0f);
    BoundedArray<float> x, y, z;
    toArrays(many(32768), 1, x, y, z);
    // One site more than a 16-bit signed count can hold.
    EXPECT_THROW(FillWaferData(FlagFalse, w, x, y, z), OverflowError);
    EXPECT_EQ(w.GetNop(), 32767.0f);
}

TEST(PlotLimits, SurviveLoadsOnlyWhileKept)
{
    wafer w = loaded(grid49);
    // The lower limit comes first. Reversed or equal limits are refused, and the wafer keeps the
    // limits of its data.
    EXPECT_EQ(ApplyPlotLimit(w, 90, 87), FlagFalse);
    EXPECT_EQ(ApplyPlotLimit(w, 5, 5), FlagFalse);
    EXPECT_EQ(w.maximal, w.maxi);
    ASSERT_EQ(ApplyPlotLimit(w, 87, 90), FlagTrue);

    BoundedArray<float> x, y, z;
    toArrays(grid49, 1, x, y, z);
    ASSERT_EQ(FillWaferData(FlagTrue, w, x, y, z), LoadOk);
    EXPECT_EQ(w.maximal, 90.0f);
    EXPECT_EQ(w.minimal, 87.0f);
    // The range follows the plot limits, 90 - 87, not the spread of the data.
    EXPECT_EQ(w.range, 3.0f);
    // Loading without the flag drops the limits and returns to the extremes of the data.
    ASSERT_EQ(FillWaferData(FlagFalse, w, x, y, z), LoadOk);
    EXPECT_EQ(w.maximal, w.maxi);
    EXPECT_EQ(w.minimal, w.mini);
}

TEST_F(DataFileTest, FileLengthsDecideWhatIsRead)
{
    // For 49 sites a block is 392 bytes. A short file still loads, with 0 for what it lacks: 500
    // bytes leave 108 for y, enough for 13 numbers, so the last site has neither y nor value.
    const struct {
        const char *name;
        std::size_t bytes;
        bool hasY, hasValues;
    } cases[] = {
        {"exactly 24 × 49 = 1176 bytes", 1176, true, true},
        {"1200 bytes: the tail is ignored", 1200, true, true},
        {"392 bytes: x block only", 392, false, false},
        {"500 bytes: x and part of the y block", 500, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeDataFile(grid49, c.bytes);
        wafer w = makeWafer();
        ASSERT_EQ(ReadWaferDataFile(FlagFalse, w, path, 49), LoadOk);
        EXPECT_EQ(w.GetNop(), 49.0f);
        const Site last = siteOf(w, 49);
        EXPECT_EQ(last.x, grid49.back().x);
        EXPECT_EQ(last.y, c.hasY ? grid49.back().y : 0.0f);
        EXPECT_EQ(last.z, c.hasValues ? grid49.back().z : 0.0f);
    }
    // 500 bytes hold 62 whole numbers and half of one: the y of sites 1 .. 13; the number
    // cut in half reads as 0 too.
    wafer w = makeWafer();
    ASSERT_EQ(ReadWaferDataFile(FlagFalse, w, writeDataFile(grid49, 500), 49), LoadOk);
    EXPECT_EQ(siteOf(w, 13).y, grid49[12].y);
    EXPECT_EQ(siteOf(w, 14).y, 0.0f);
}

TEST_F(DataFileTest, FailuresReturnFourAndKeepThePreviousData)
{
    auto withNan = grid49;
    // Index 4 is site 5 in the reason expected below.
    withNan[4] = {0, std::numeric_limits<float>::quiet_NaN(), 1};
    const std::string nanFile = writeDataFile(withNan);
    // Moved away before the next call writes its file under the same name.
    std::filesystem::rename(nanFile, m_dir / "nan.dat");
    const std::string good = writeDataFile(grid49);
    const struct {
        const char *name;
        std::string path;
        float nops;
        const char *reason;
    } cases[] = {
        {"missing file", (m_dir / "missing.dat").string(), 49, "cannot open"},
        {"a directory", m_dir.string(), 49, "cannot read"},
        {"no sites", good, 0, "at least one site"},
        {"too many sites", good, 40000, "32,767"},
        {"a NaN in the file", (m_dir / "nan.dat").string(), 49, "site 5 at (0, nan) mm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        wafer w = loaded({{1, 1, 5}, {2, 2, 6}});
        std::string reason;
        // The reason is optional; the calls in the test above leave it out.
        EXPECT_EQ(ReadWaferDataFile(FlagFalse, w, c.path, c.nops, &reason), LoadFailed);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(w.GetNop(), 2.0f);
        EXPECT_EQ(w.mean, 5.5);
    }
}

TEST(ApplyTestDiameter, DropsSitesOutsideAndRecomputes)
{
    // A diameter of 150 means a radius of 75: the two sites at 80 go, and 1, 3 and 2 remain with
    // mean 2.
    std::vector<Site> sites = {{0, 0, 1}, {80, 0, 100}, {0, -80, 100}, {75, 0, 3}, {0, 74.9f, 2}};
    wafer w = loaded(sites);
    ApplyTestDiameter(FlagFalse, w, 150);
    EXPECT_EQ(w.GetNop(), 3.0f);
    EXPECT_EQ(w.test_diam, 150.0f);
    EXPECT_EQ(w.mean, 2.0) << "the site exactly on the circle stays";
    EXPECT_EQ(siteOf(w, 2).x, 75.0f) << "kept sites keep their order";

    ApplyTestDiameter(FlagFalse, w, 200); // nothing to drop: nothing changes
    // The stored diameter stays at 150 although 200 was asked for, because no site was dropped.
    EXPECT_EQ(w.test_diam, 150.0f);
    EXPECT_EQ(w.GetNop(), 3.0f);
}

TEST(ApplyTestDiameter, KeptPlotLimitsSurviveAndAnEmptyResultIsRefused)
{
    wafer w = loaded({{30, 0, 1}, {80, 0, 100}, {50, 0, 3}});
    // Sites at 30 and 50 remain after the cut, so the largest value falls from 100 to 3 while the
    // kept upper limit stays 10.
    ApplyPlotLimit(w, 0, 10);
    ApplyTestDiameter(FlagTrue, w, 150);
    EXPECT_EQ(w.maximal, 10.0f);
    EXPECT_EQ(w.maxi, 3.0f);

    // A radius of 5 would drop both remaining sites. The call raises instead, and the sites and
    // the stored diameter stay as they were.
    EXPECT_THROW(ApplyTestDiameter(FlagFalse, w, 10), InvalidArgumentError);
    EXPECT_EQ(w.GetNop(), 2.0f);
    EXPECT_EQ(w.test_diam, 150.0f);
}

} // namespace
