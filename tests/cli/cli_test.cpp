// Tests of the quorvel command-line tool: each test runs the real executable and checks its
// standard output, standard error and exit status. Expected statistics and interpolated values
// come from a straightforward double-precision computation in this file, not from the library.

#include "support/qt_printers.h"
#include "tool_run.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- Data sets and their files --------------------------------------------------------------

struct Site {
    // Coordinates are in millimetres from the wafer centre. The members are singles so that the
    // CSV text and the binary file, which widens them to doubles, both carry exactly the same
    // numbers.
    float x, y, v;
};
using Sites = std::vector<Site>;

// Serves in both directions: it writes the coordinates and values given to the tool, and
// singleOf() formats a parsed number with it again to check the tool's own spelling. Changing the
// digit count here therefore changes what the tests accept as output.
QString numberArg(float v)
{
    return QString::number(double{v}, 'g', 9); // nine digits give back the same single
}

// The QFile closes when the function returns, so the bytes are on disk before a tool run can open
// the path. The file lasts only as long as dir, which must outlive each run that reads it. Writing
// the same name again replaces the earlier content.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

QByteArray csvBytes(const Sites &sites, const char *header = "x,y,value\n", char separator = ',')
{
    QByteArray text(header);
    for (const Site &s : sites) {
        text += numberArg(s.x).toLatin1() + separator + numberArg(s.y).toLatin1() + separator +
                numberArg(s.v).toLatin1() + '\n';
    }
    return text;
}

// Takes the bytes by shifting the bit pattern instead of copying memory, so the file is the same
// whatever the byte order of the host. For 1.0, with the bits 0x3FF0000000000000, it gives six
// zero bytes, then F0, then 3F.
QByteArray littleEndian(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    QByteArray bytes;
    for (int b = 0; b < 8; ++b)
        bytes.append(static_cast<char>((bits >> (8 * b)) & 0xFFu));
    return bytes;
}

// The binary data file: all x, then all y, then all values, as little-endian doubles.
QByteArray binaryBytes(const Sites &sites)
{
    // Three separate passes make the blocks. For the 49 sites of gridSites() each block is 49 × 8
    // = 392 bytes and the file 1176, and other tests patch or cut the bytes at these offsets.
    QByteArray bytes;
    for (const Site &s : sites)
        bytes += littleEndian(s.x);
    for (const Site &s : sites)
        bytes += littleEndian(s.y);
    for (const Site &s : sites)
        bytes += littleEndian(s.v);
    return bytes;
}

// 7 × 7 sites, 25 mm apart, centred on the wafer.
Sites gridSites(std::mt19937 &rng)
{
    // Rows run from bottom to top and columns from left to right, so a site has the index 7 × (row
    // + 3) + (column + 3). Tests that move single sites depend on it: index 20 is (75, -25), index
    // 27 is (75, 0) and index 0 is the corner (-75, -75).
    std::uniform_real_distribution<float> value(97.0f, 103.0f);
    Sites sites;
    for (int row = -3; row <= 3; ++row) {
        for (int column = -3; column <= 3; ++column)
            sites.push_back({25.0f * column, 25.0f * row, value(rng)});
    }
    return sites;
}

// n sites spread at random within a circle of radius 97 mm, at least 2 mm apart.
Sites scatteredSites(std::mt19937 &rng, int n, float lowValue, float highValue)
{
    // Draws points from the enclosing square and rejects those outside the circle or too near an
    // earlier site. The loop ends only when n sites fit. For n = 1000 there is room throughout:
    // 1000 discs of radius 2 mm cover at most 12,566 of the circle's 29,559 mm². A much larger n
    // or spacing could make it run forever.
    std::uniform_real_distribution<float> coordinate(-97.0f, 97.0f);
    std::uniform_real_distribution<float> value(lowValue, highValue);
    Sites sites;
    while (std::ssize(sites) < n) {
        const float x = coordinate(rng);
        const float y = coordinate(rng);
        const auto tooClose = [&](const Site &s) { return std::hypot(s.x - x, s.y - y) < 2.0; };
        if (std::hypot(x, y) <= 97.0 && std::none_of(sites.begin(), sites.end(), tooClose))
            sites.push_back({x, y, value(rng)});
    }
    return sites;
}

// ---- Reference computation: plain double precision, all sites searched -----------------------

constexpr double kUnit = std::numeric_limits<float>::epsilon() / 2; // single-precision rounding

// meanAbs is not printed by the tool. It gives the scale of the rounding error in the mean, which
// stays large when positive and negative values cancel. The extremes are singles because they are
// input values picked out unchanged, and are compared exactly.
struct Stats {
    double mean = 0, meanAbs = 0, stddev = 0, stddevPercent = 0;
    float maximum = 0, minimum = 0;
};

// Needs at least one site, since it reads the first one to start the extremes. The values 1, 2, 3,
// 4 give a mean of 2.5, a sum of squares of 5, a deviation of √(5 / 3) ≈ 1.291 and a percentage of
// about 51.64.
Stats referenceStats(const Sites &sites)
{
    const double n = static_cast<double>(sites.size());
    Stats s;
    s.maximum = s.minimum = sites.front().v;
    for (const Site &site : sites) {
        s.mean += site.v / n;
        s.meanAbs += std::fabs(site.v) / n;
        s.maximum = std::max(s.maximum, site.v);
        s.minimum = std::min(s.minimum, site.v);
    }
    // The squares need the finished mean, hence a second pass over the sites.
    double squares = 0;
    for (const Site &site : sites)
        squares += (site.v - s.mean) * (site.v - s.mean);
    // This is the sample deviation with n - 1 in the divisor, so a single site has to be caught
    // before it leads to 0 / 0.
    s.stddev = sites.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
    // A percentage of the mean is defined here only for a positive mean; a zero or negative one
    // gives 0, which the data set with a negative mean relies on.
    s.stddevPercent = s.mean > 0 ? s.stddev / s.mean * 100 : 0.0;
    return s;
}

struct Neighbour {
    double distance;
    float v;
};

// Widens the coordinates before subtracting, so the difference is not rounded to a single. Sites
// at equal distance come out in no particular order, because std::sort is not stable;
// interiorPoints() drops the points where that could change which four sites are nearest.
std::vector<Neighbour> sitesByDistance(const Sites &sites, float x, float y)
{
    std::vector<Neighbour> all;
    for (const Site &s : sites)
        all.push_back({std::hypot(double{s.x} - x, double{s.y} - y), s.v});
    std::sort(all.begin(), all.end(),
              [](const Neighbour &a, const Neighbour &b) { return a.distance < b.distance; });
    return all;
}

struct Estimate {
    double value = 0;
    double scale = 0; // weighted mean of |value|: the size of the rounding errors to expect
};

// Inverse-distance weighting (1 / d²) of the four nearest sites; 0 below four sites.
Estimate referenceIdw(const std::vector<Neighbour> &nearest)
{
    // This check has to come first. It keeps an empty list from being indexed, and it makes the
    // result 0 even for a point that lies on a site when there are fewer than four.
    if (nearest.size() < 4)
        return {};
    // A point on a site takes the value of that site, as the weight 1 / d² would divide by zero.
    if (nearest[0].distance == 0)
        return {nearest[0].v, std::fabs(nearest[0].v)};
    // With distances 1, 2, 2, 2 and values 10, 20, 20, 20 the weights are 1 and three times 0.25.
    // The weighted sum is 25, the weights add up to 1.75 and the estimate is about 14.29.
    double weighted = 0, weightedAbs = 0, weights = 0;
    for (int k = 0; k < 4; ++k) {
        const double w = 1 / (nearest[k].distance * nearest[k].distance);
        weighted += w * nearest[k].v;
        weightedAbs += w * std::fabs(nearest[k].v);
        weights += w;
    }
    return {weighted / weights, weightedAbs / weights};
}

// Cell size of the neighbour index the tool builds for 10 or more sites: each cell covers four
// times the wafer area per site. Within one cell of a point its search sees every site.
double indexCellSize(double waferDiameter, std::size_t siteCount)
{
    // For a 200 mm wafer this gives about 50.64 mm with 49 sites and 11.21 mm with 1000. The reach
    // of 126.603842 mm expected in one of the error messages is two and a half cells of the
    // 49-site size, so that text changes with the number of sites in the file.
    const double r = waferDiameter / 2;
    return std::sqrt(r * r * std::numbers::pi * 4 / static_cast<double>(siteCount));
}

// ---- Reading the tool's output --------------------------------------------------------------

// A printed number: must be a single-precision value written with nine significant digits.
float singleOf(const QString &text)
{
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        ADD_FAILURE() << "'" << text.toStdString() << "' is not a single-precision number";
        // NaN differs from everything, itself included, so a caller that goes on to compare this
        // result fails as well instead of matching by chance.
        return std::numeric_limits<float>::quiet_NaN();
    }
    const auto f = static_cast<float>(d);
    // Formatting the parsed value again must give the same text. "1.0" is refused, for example,
    // because numberArg() writes 1 as "1".
    EXPECT_EQ(numberArg(f), text) << "not a single printed with nine significant digits";
    return f;
}

// A newline at the very end leaves an empty last piece when the text is split, and that piece is
// dropped: "1\n2\n" gives "1" and "2". Empty output is reported as a failure and gives an empty
// list.
QStringList outputLines(const QString &out)
{
    EXPECT_TRUE(out.endsWith(QLatin1Char('\n'))) << out.toStdString();
    QStringList lines = out.split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

// The members stand in the order of the printed lines, and parseStats() fills them by position, so
// the two must change together. The site count can be a float because every whole number up to the
// limit of 32,767 is exact in single precision.
struct StatsOutput {
    float sites, mean, stddev, stddevPercent, maximum, minimum, range, hilo;
    QString waferDiameter, testDiameter; // as printed: the fewest digits of the single
};

StatsOutput parseStats(const QString &out)
{
    static const char *const names[] = {"sites",   "mean",    "stddev", "stddev_percent",
                                        "maximum", "minimum", "range",  "hilo"};
    const QStringList lines = outputLines(out);
    float values[8] = {};
    // The line count is settled before any line is indexed. On a mismatch the caller gets zeros,
    // and the failure already recorded here shows the whole output.
    if (lines.size() != 10) {
        ADD_FAILURE() << "expected 10 lines:\n" << out.toStdString();
        return {};
    }
    // The two diameters stay text because singleOf() would refuse them. The shortest form of a
    // single can be "0.1", while numberArg() spells the same value "0.100000001".
    const auto geometry = [&](qsizetype k, const char *name) {
        const QString prefix = QLatin1String(name) + QLatin1String(": ");
        EXPECT_TRUE(lines[k].startsWith(prefix)) << lines[k].toStdString();
        return lines[k].mid(prefix.size());
    };
    // Checks the name as well as the position, so two lines that changed places are noticed even
    // when their values happen to agree.
    for (int k = 0; k < 8; ++k) {
        const QString prefix = QLatin1String(names[k]) + QLatin1String(": ");
        EXPECT_TRUE(lines[k].startsWith(prefix))
            << "line " << k + 1 << ": " << lines[k].toStdString();
        values[k] = singleOf(lines[k].mid(prefix.size()));
    }
    return {values[0],
            values[1],
            values[2],
            values[3],
            values[4],
            values[5],
            values[6],
            values[7],
            geometry(8, "wafer_diameter"),
            geometry(9, "test_diameter")};
}

std::vector<float> parseValues(const QString &out)
{
    std::vector<float> values;
    for (const QString &line : outputLines(out))
        values.push_back(singleOf(line));
    return values;
}

// The tool sums in single precision; rounding errors of such a running sum grow about as √n.
double sumTolerance(std::size_t n)
{
    // kUnit is 2^-24, about 6e-8. The relative tolerance is thus 9 units or 5.4e-7 for 49 sites,
    // and about 2e-6 for 1000. The added 2 keeps some room when n is small.
    return (std::sqrt(static_cast<double>(n)) + 2) * kUnit;
}

void expectStatsAgree(const StatsOutput &got, const Sites &sites)
{
    const Stats want = referenceStats(sites);
    const double tol = sumTolerance(sites.size());
    EXPECT_EQ(got.sites, static_cast<float>(sites.size()));
    // The tolerance scales with the mean of the absolute values, not with the mean itself, which
    // may be close to 0 for data of mixed sign while the rounding errors are not.
    EXPECT_NEAR(got.mean, want.mean, tol * want.meanAbs);
    EXPECT_NEAR(got.stddev, want.stddev, tol * want.stddev);
    if (want.mean > 0) {
        // The percentage is a quotient, so the relative errors of the deviation and the mean add
        // up. The mean's share is tol × meanAbs / mean, which grows when the signs nearly cancel;
        // the deviation's share is tol, with one more tol to spare.
        const double relative = 2 * tol + tol * want.meanAbs / want.mean;
        EXPECT_NEAR(got.stddevPercent, want.stddevPercent, relative * want.stddevPercent);
    } else {
        EXPECT_EQ(got.stddevPercent, 0.0f);
    }
    EXPECT_EQ(got.maximum, want.maximum);
    EXPECT_EQ(got.minimum, want.minimum);
    // Worked out in double from the two extremes. The sample's 95.87 and 84.62 give a range of
    // 11.25 and a hilo of 11.25 / 180.49 × 100 ≈ 6.233. Extremes that cancel out, such as -2.5 and
    // 2.5, must give a hilo of 0 instead of a division by zero.
    const double range = double{want.maximum} - want.minimum;
    const double extremes = double{want.maximum} + want.minimum;
    const double hilo = extremes == 0 ? 0.0 : std::fabs(range / extremes) * 100;
    // Both tolerances are relative, so for a range of 0, as with a single site, the tool must
    // print exactly 0.
    EXPECT_NEAR(got.range, range, 2 * kUnit * range);
    EXPECT_NEAR(got.hilo, hilo, 8 * kUnit * hilo);
}

// ---- 1. The built-in sample -----------------------------------------------------------------

TEST(CliStats, SampleDataSet)
{
    const ToolRun run = runTool({"stats", "sample"});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    const StatsOutput s = parseStats(run.out);
    EXPECT_EQ(s.sites, 121.0f);
    // The sample's known figures, to the digits given.
    EXPECT_NEAR(s.mean, 89.6314, 0.5e-4);
    // Each tolerance is half a unit in the last digit given, so 2.1022 accepts whatever rounds to
    // it. The extremes below are values of the data set itself and have to match exactly.
    EXPECT_NEAR(s.stddev, 2.1022, 0.5e-4);
    EXPECT_NEAR(s.stddevPercent, 2.3453, 0.5e-4);
    EXPECT_EQ(s.maximum, 95.87f);
    EXPECT_EQ(s.minimum, 84.62f);
    EXPECT_NEAR(s.range, 11.25, 0.5e-2);
    EXPECT_NEAR(s.hilo, 6.233, 0.5e-3);
}

// ---- 2. Statistics and interpolation against the reference ----------------------------------

struct DataSet {
    std::string name;
    Sites sites;
};

std::vector<DataSet> referenceDataSets()
{
    // A fixed seed repeats the same data on every run of a given standard library. All sets draw
    // from this one generator in turn, so adding or reordering a set changes the data of those
    // after it.
    std::mt19937 rng(20240611);
    std::vector<DataSet> sets;
    sets.push_back({"7x7 grid, values near 100", gridSites(rng)});
    sets.push_back({"1000 scattered, values near 100", scatteredSites(rng, 1000, 96.5f, 103.5f)});
    sets.push_back(
        {"1000 scattered, mixed signs, negative mean", scatteredSites(rng, 1000, -50.0f, 30.0f)});
    // Small sets: no interpolation below 4 sites, a search of all sites below 10, the index
    // from 10 on.
    for (const int n : {1, 3, 4, 9, 10})
        sets.push_back({std::to_string(n) + " scattered", scatteredSites(rng, n, -5.0f, 20.0f)});
    Sites balanced = scatteredSites(rng, 12, -2.0f, 2.0f); // maximum + minimum = 0
    // The other values lie between -2 and 2, so these two are certain to be the extremes. Their
    // sum is exactly 0, which takes the branch of hilo that must not divide.
    balanced[3].v = -2.5f;
    balanced[8].v = 2.5f;
    sets.push_back({"12 scattered, extremes of equal size", balanced});
    return sets;
}

// Points where the four nearest sites are unambiguous and, once the index is used, within one
// cell: the tool's search is then bound to use the same four sites as the reference.
std::vector<std::pair<float, float>> interiorPoints(std::mt19937 &rng, const Sites &sites)
{
    // Below ten sites the limit is infinite, so distance rejects no point. From ten on the 1 %
    // margin keeps rounding at the cell edge from deciding which sites are seen. Cells grow with
    // the wafer, so the bound for 200 mm also holds for a larger one.
    const double cell = sites.size() >= 10 ? 0.99 * indexCellSize(200, sites.size())
                                           : std::numeric_limits<double>::infinity();
    std::uniform_real_distribution<float> coordinate(-97.0f, 97.0f);
    std::vector<std::pair<float, float>> points;
    // About π / 4 of the square lies within the circle, so some 314 of the 400 attempts pass the
    // first check. The caller wants at least 200 points left for the large sets, which limits how
    // strict the later checks can be.
    for (int attempt = 0; attempt < 400; ++attempt) {
        const float x = coordinate(rng);
        const float y = coordinate(rng);
        if (std::hypot(x, y) > 97.0)
            continue;
        const auto nearest = sitesByDistance(sites, x, y);
        // With fewer than four sites every point in the circle is kept: the expected result is
        // then 0 wherever the point lies.
        if (nearest.size() >= 4 && nearest[3].distance >= cell)
            continue;
        // If the fourth and fifth sites are almost equally far away, rounding in single precision
        // could swap them and change the estimate. A gap of 1e-4 mm rules out such points. With
        // exactly four sites there is no fifth to confuse.
        if (nearest.size() > 4 && nearest[4].distance - nearest[3].distance < 1e-4)
            continue;
        points.emplace_back(x, y);
    }
    return points;
}

TEST(CliStats, SeveralFilesGiveOneTableWithARowForEachInOrder)
{
    QTemporaryDir dir;
    // The comma in the file name is deliberate: it forces the table to quote the first column.
    const QString good = writeFile(dir, "a,1.csv", "x,y,value\n0,0,1\n10,0,2\n0,10,3\n-10,0,4\n");
    const QString bad = writeFile(dir, "bad.csv", "x,y,value\n0,0,7\n10,0,x\n");
    const ToolRun run = runTool({"stats", good, bad, "sample", dir.filePath("missing.csv")});
    EXPECT_EQ(run.exitCode, 2) << "a failed file makes the run fail, after the table";
    // Each failed file also gets one line on standard error, naming it.
    const QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
    // An assertion rather than an expectation, because the lines after it index the list.
    ASSERT_EQ(errors.size(), 2) << run;
    EXPECT_TRUE(errors[0].startsWith("quorvel stats: ") && errors[0].contains(bad) &&
                errors[0].contains("'x' is not a number"))
        << run;
    EXPECT_TRUE(errors[1].contains(dir.filePath("missing.csv") + "' does not exist")) << run;
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // One header and four rows: the two failed files keep their place in the table.
    ASSERT_EQ(lines.size(), 5) << run;
    EXPECT_EQ(lines[0], "file,sites,mean,stddev,stddev_percent,maximum,minimum,range,hilo,"
                        "wafer_diameter,test_diameter,error");
    // A row holds what the single-file form prints, in its order; a comma quotes the name.
    QStringList single;
    // Cuts each "name: value" line down to its value. The ten values joined by commas must equal
    // the middle of the table row, whose final comma leaves the error column empty.
    for (const QString &line : runTool({"stats", good}).out.split('\n', Qt::SkipEmptyParts))
        single.append(line.section(": ", 1));
    EXPECT_EQ(lines[1], '"' + good + "\"," + single.join(',') + ',');
    // The table has twelve columns. Eleven commas straight after the name mean that all ten
    // figures are empty and the message comes last.
    EXPECT_TRUE(lines[2].startsWith(bad + ",,,,,,,,,,,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("'x' is not a number")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("sample,121,")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].contains("does not exist")) << lines[4].toStdString();

    // With no failed file the same table form must exit with 0 and keep standard error empty.
    const ToolRun allGood = runTool({"stats", "sample", good});
    EXPECT_EQ(allGood.exitCode, 0) << allGood;
    EXPECT_TRUE(allGood.err.isEmpty()) << allGood;
}

TEST(CliReference, StatsAndInterpolationAgreeWithDirectComputation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 rng(7);
    int setNumber = 0;
    for (const DataSet &set : referenceDataSets()) {
        SCOPED_TRACE(set.name);
        const Sites &sites = set.sites;
        const QString base = QStringLiteral("set%1").arg(++setNumber);
        const QString csv = writeFile(dir, base + ".csv", csvBytes(sites));
        const QString binary = writeFile(dir, base + ".dat", binaryBytes(sites));
        const QStringList forms[] = {
            {csv},
            {binary, "--sites", QString::number(sites.size())},
        };

        // Statistics: both forms print the same text, which matches the reference.
        const ToolRun csvStats = runTool(QStringList{"stats"} + forms[0]);
        // Both file forms hold the same singles, so their output is compared as text, without
        // tolerance. Only the CSV output then needs checking against the reference.
        const ToolRun binaryStats = runTool(QStringList{"stats"} + forms[1]);
        ASSERT_EQ(csvStats.exitCode, 0) << csvStats;
        ASSERT_EQ(binaryStats.exitCode, 0) << binaryStats;
        EXPECT_TRUE(csvStats.err.isEmpty() && binaryStats.err.isEmpty());
        EXPECT_EQ(csvStats.out, binaryStats.out);
        expectStatsAgree(parseStats(csvStats.out), sites);

        // Interpolation at every site, then at interior points.
        std::vector<std::pair<float, float>> points;
        // The sites go in first and in order, so that in the loop over the results an index below
        // the number of sites is also the index of the site queried.
        for (const Site &s : sites)
            points.emplace_back(s.x, s.y);
        const auto interior = interiorPoints(rng, sites);
        if (sites.size() >= 100) { // the filter must leave a real sample of points
            EXPECT_GE(interior.size(), 200u);
        }
        points.insert(points.end(), interior.begin(), interior.end());
        QStringList coordinates;
        for (const auto &[x, y] : points)
            coordinates << numberArg(x) << numberArg(y);

        const ToolRun csvRun = runTool(QStringList{"interpolate"} + forms[0] + coordinates);
        const ToolRun binaryRun = runTool(QStringList{"interpolate"} + forms[1] + coordinates);
        ASSERT_EQ(csvRun.exitCode, 0) << csvRun;
        ASSERT_EQ(binaryRun.exitCode, 0) << binaryRun;
        EXPECT_TRUE(csvRun.err.isEmpty() && binaryRun.err.isEmpty());
        EXPECT_EQ(csvRun.out, binaryRun.out);
        const std::vector<float> got = parseValues(csvRun.out);
        // Guards the indexing below: one value is due for each pair of coordinates, in the order
        // given.
        ASSERT_EQ(got.size(), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const auto [x, y] = points[k];
            if (k < sites.size()) {
                // On a site: that site's value, exactly.
                EXPECT_EQ(got[k], sites.size() < 4 ? 0.0f : sites[k].v)
                    << "at site " << k + 1 << " (" << x << ", " << y << ")";
                continue;
            }
            // Below four sites both the estimate and its scale are 0, so the tolerance is 0 too
            // and the tool has to print exactly 0. Otherwise the allowance follows the size of the
            // weighted values, which matters where positive and negative neighbours nearly cancel.
            const Estimate want = referenceIdw(sitesByDistance(sites, x, y));
            const double tol = 8 * kUnit * want.scale + 2 * kUnit * std::fabs(want.value);
            EXPECT_NEAR(got[k], want.value, tol) << "at (" << x << ", " << y << ")";
        }
    }
}

// ---- CSV forms ------------------------------------------------------------------------------

TEST(CliCsv, EverySpellingOfTheSameSitesGivesTheSameResult)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 rng(11);
    const Sites sites = gridSites(rng);
    // The binary form serves as the yardstick because it has no spelling to vary. Each CSV variant
    // must give output identical to it, byte for byte, for both commands.
    const QString binary = writeFile(dir, "grid.dat", binaryBytes(sites));
    const QStringList query = {"12.5", "-30", "-70", "65.25"};
    const ToolRun wantStats = runTool({"stats", binary, "--sites", "49"});
    const ToolRun wantValues = runTool(QStringList{"interpolate", binary, "--sites", "49"} + query);
    ASSERT_EQ(wantStats.exitCode, 0) << wantStats;
    ASSERT_EQ(wantValues.exitCode, 0) << wantValues;

    // Replaces every line end, the header's included, so a carriage return left on the last field
    // of any line would show up as a bad number.
    QByteArray crlf = csvBytes(sites);
    crlf.replace("\n", "\r\n");
    const struct {
        const char *name;
        QByteArray text;
    } cases[] = {
        {"plain.csv", csvBytes(sites, "")},
        {"header.csv", csvBytes(sites)},
        {"semicolon.csv", csvBytes(sites, "x;y;value\n", ';')},
        {"tab.csv", csvBytes(sites, "", '\t')},
        {"comments.csv", "# wafer 7\n\n" + csvBytes(sites, "X [mm], Y [mm], Value\n# sites\n")},
        {"spaces.csv", csvBytes(sites).replace(",", " , ")},
        {"crlf.csv", crlf},
        {"bom.csv", "\xEF\xBB\xBF" + csvBytes(sites)},
        {"upper.CSV", csvBytes(sites)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, c.name, c.text);
        const ToolRun stats = runTool({"stats", path});
        const ToolRun values = runTool(QStringList{"interpolate", path} + query);
        EXPECT_EQ(stats.exitCode, 0) << stats;
        EXPECT_EQ(stats.out, wantStats.out);
        EXPECT_EQ(values.exitCode, 0) << values;
        EXPECT_EQ(values.out, wantValues.out);
    }
}

// ---- 3. Binary data file lengths ------------------------------------------------------------

TEST(CliBinary, FileLengthOtherThanTwentyFourBytesPerSite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 rng(3);
    Sites sites = gridSites(rng);
    const QByteArray exact = binaryBytes(sites);
    // 49 sites × 24 bytes. The cuts at 1175 and 392 bytes below count on this length.
    ASSERT_EQ(exact.size(), 1176);
    const QStringList sitesOption = {"--sites", "49"};

    const ToolRun full =
        runTool(QStringList{"stats", writeFile(dir, "full.dat", exact)} + sitesOption);
    ASSERT_EQ(full.exitCode, 0) << full;
    expectStatsAgree(parseStats(full.out), sites);

    // Bytes past 24 × N are ignored, whatever they hold.
    const QByteArray padded = exact + QByteArray(24, '\xFF');
    // The 24 added bytes have the size of one more site, and eight bytes of 0xFF form a NaN, which
    // the tool refuses as a value. Reading past the 49 sites would therefore not go unnoticed.
    const ToolRun longer =
        runTool(QStringList{"stats", writeFile(dir, "padded.dat", padded)} + sitesOption);
    EXPECT_EQ(longer.exitCode, 0) << longer;
    EXPECT_EQ(longer.out, full.out);

    // One byte short: the last value is incomplete and reads as 0.
    const ToolRun shortByOne =
        runTool(QStringList{"stats", writeFile(dir, "short.dat", exact.left(1175))} + sitesOption);
    // Changes the shared data set, so this has to follow the comparison of the full file with it.
    // The CSV written from it next shows what the shortened file should amount to.
    sites.back().v = 0;
    const ToolRun lastZero = runTool({"stats", writeFile(dir, "last_zero.csv", csvBytes(sites))});
    EXPECT_EQ(shortByOne.exitCode, 0) << shortByOne;
    EXPECT_EQ(shortByOne.out, lastZero.out);

    // Only the x block: 49 sites, y and every value 0.
    const QString xOnly = writeFile(dir, "x_only.dat", exact.left(392));
    // 392 bytes are exactly the 49 x coordinates. The expected text stops before the two diameter
    // lines, which this test leaves open.
    const ToolRun stats = runTool(QStringList{"stats", xOnly} + sitesOption);
    EXPECT_EQ(stats.exitCode, 0) << stats;
    EXPECT_TRUE(stats.out.startsWith("sites: 49\nmean: 0\nstddev: 0\nstddev_percent: 0\n"
                                     "maximum: 0\nminimum: 0\nrange: 0\nhilo: 0\n"))
        << stats;
    const ToolRun values = runTool(QStringList{"interpolate", xOnly, "10", "-20"} + sitesOption);
    EXPECT_EQ(values.exitCode, 0) << values;
    EXPECT_EQ(values.out, "0\n");
}

TEST(CliCapacity, AtMost32767Sites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray text;
    // Lays the sites on a lattice of 200 columns with no position used twice: x runs from -90 to
    // 89.1 and y from -90.2 to 89.1. The values repeat 0 to 6, which fixes the extremes checked
    // below.
    for (int k = 0; k < 32767; ++k) {
        const int column = k % 200 - 100;
        const int row = k / 200 - 82;
        text += QByteArray::number(0.9 * column) + ',' + QByteArray::number(1.1 * row) + ',' +
                QByteArray::number(k % 7) + '\n';
    }
    const ToolRun most = runTool({"stats", writeFile(dir, "most.csv", text)});
    ASSERT_EQ(most.exitCode, 0) << most;
    const StatsOutput s = parseStats(most.out);
    EXPECT_EQ(s.sites, 32767.0f);
    EXPECT_EQ(s.maximum, 6.0f);
    EXPECT_EQ(s.minimum, 0.0f);

    // One line more than the limit. The message has to name the limit, so a refusal for some other
    // reason does not pass.
    const ToolRun tooMany = runTool({"stats", writeFile(dir, "too_many.csv", text + "0,0,1\n")});
    expectBadInput(tooMany, "32,767");
}

// ---- 4. Bad input ---------------------------------------------------------------------------

TEST(CliBadInput, ExitTwoWithOneMessageAndNoOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A directory whose name ends in .csv takes the route of a CSV file, while the plain one is
    // passed as a binary file; both must be refused.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    std::mt19937 rng(5);
    Sites outside = gridSites(rng);
    // The site moves from (75, -25) to (150, -25). That is about 152 mm from the centre and so
    // just beyond the edge of a 300 mm wafer, which is why the expected message proposes 450 mm.
    outside[20].x = 150.0f; // beyond the index of a 200 mm wafer
    Sites huge = gridSites(rng);
    huge[0].x = 3e38f;
    // Five sites are too few for the index, so the far one at 3e38 does not stop the load. Seen
    // from the point (-3e38, 0) it is 6e38 away, more than a single can hold, and that query has
    // to fail.
    const Sites five = {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {-10, 0, 4}, {3e38f, 0, 5}};
    // A binary file holds doubles: one value NaN, one y beyond the range of a single.
    QByteArray nanValue = binaryBytes(gridSites(rng));
    // Offset 2 × 392 is the start of the value block, hence site 1 in the expected message. The
    // other patch, at 392 + 8, hits the second y and so names site 2.
    nanValue.replace(2 * 392, 8, littleEndian(std::numeric_limits<double>::quiet_NaN()));
    QByteArray bigValue = binaryBytes(gridSites(rng));
    bigValue.replace(392 + 8, 8, littleEndian(1e39));

    const std::pair<QString, QByteArray> files[] = {
        {"grid.dat", binaryBytes(gridSites(rng))},
        {"short_line.csv", "x,y,value\n0,0,1\n\n# next\n5,5\n"},
        {"word.csv", "0,0,1\n1,abc,2\n"},
        {"four_fields.csv", "0,0,1\n1,2,3,4\n"},
        {"spaces.csv", "1 2 3\n"},
        {"nan.csv", "0,0,1\n1,1,nan\n"},
        {"inf.csv", "0,0,1\n1,1,2\n-inf,1,2\n"},
        {"beyond_single.csv", "0,0,1\n1,1,1e39\n"},
        {"header_only.csv", "x,y,value\n"},
        {"empty.csv", ""},
        {"comments_only.csv", "# x,y,value\n\n"},
        {"outside.csv", csvBytes(outside)},
        {"huge.csv", csvBytes(huge)},
        {"five.csv", csvBytes(five)},
        {"nan.dat", nanValue},
        {"big.dat", bigValue},
    };
    for (const auto &[name, bytes] : files)
        writeFile(dir, name, bytes);

    const struct {
        const char *name;
        QStringList args; // "@NAME" stands for the file NAME in the temporary directory
        const char *expected;
    } cases[] = {
        {"missing csv", {"stats", "@missing.csv"}, "does not exist"},
        {"missing binary", {"stats", "@missing.dat", "--sites", "5"}, "does not exist"},
        {"directory", {"stats", "@folder", "--sites", "5"}, "not a readable file"},
        {"directory named .csv", {"stats", "@folder.csv"}, "not a readable file"},
        {"short csv line", {"stats", "@short_line.csv"}, "line 5"},
        {"word in csv", {"interpolate", "@word.csv", "0", "0"}, "line 2: 'abc' is not a number"},
        {"four csv fields", {"stats", "@four_fields.csv"}, "line 2"},
        {"no separator", {"stats", "@spaces.csv"}, "line 1"},
        {"csv nan", {"stats", "@nan.csv"}, "line 2: 'nan' is not a number"},
        {"csv inf", {"stats", "@inf.csv"}, "line 3: '-inf' is not a number"},
        {"csv beyond single", {"stats", "@beyond_single.csv"}, "line 2: '1e39' is not a finite"},
        {"csv header only", {"stats", "@header_only.csv"}, "no sites"},
        {"empty csv", {"stats", "@empty.csv"}, "no sites"},
        {"csv comments only", {"stats", "@comments_only.csv"}, "no sites"},
        {"binary without --sites", {"stats", "@grid.dat"}, "needs --sites"},
        {"--sites 0", {"stats", "@grid.dat", "--sites", "0"}, "--sites must be"},
        {"--sites negative", {"stats", "@grid.dat", "--sites", "-3"}, "--sites must be"},
        {"--sites 32768", {"stats", "@grid.dat", "--sites", "32768"}, "--sites must be"},
        {"--sites fraction", {"stats", "@grid.dat", "--sites", "2.5"}, "--sites must be"},
        {"--sites without value", {"stats", "@grid.dat", "--sites"}, "sites"},
        {"--sites with a csv file",
         {"stats", "@outside.csv", "--sites", "49"},
         "binary data files"},
        {"binary nan", {"stats", "@nan.dat", "--sites", "49"}, "site 1 holds nan"},
        {"binary beyond single", {"stats", "@big.dat", "--sites", "49"}, "site 2 holds 1e+39"},
        {"site outside the index of the wafer given",
         {"stats", "@outside.csv", "--wafer-diameter", "200"},
         "neighbour index, which reaches 126.603842 mm from the centre in x and y; a wafer "
         "diameter of 450 mm (test diameter 444 mm) holds every site; give --wafer-diameter 450 "
         "--test-diameter 444, or leave both out"},
        {"site far outside the index of the wafer given",
         {"interpolate", "@huge.csv", "0", "0", "--wafer-diameter", "200"},
         "overflow"},
        {"site beyond the largest wafer",
         {"interpolate", "@huge.csv", "0", "0"},
         "beyond the largest standard wafer (450 mm); are the coordinates in mm?"},
        {"odd coordinate count", {"interpolate", "sample", "1", "2", "3"}, "pairs"},
        {"coordinate not a number", {"interpolate", "sample", "1", "abc"}, "'abc' is not a number"},
        {"coordinate nan", {"interpolate", "sample", "nan", "0"}, "'nan' is not a number"},
        {"coordinate beyond single", {"interpolate", "sample", "0", "-1e39"}, "single precision"},
        {"no points", {"interpolate", "sample"}, "at least one point"},
        // The first point alone is fine; the second fails and nothing at all is printed.
        {"second point fails",
         {"interpolate", "@five.csv", "0", "0", "-3e38", "0", "--wafer-diameter", "200"},
         "overflow"},
        {"no data", {"stats"}, "DATA is missing"},
        {"two data arguments", {"report", "sample", "sample", "-o", "unwritten.pdf"}, "DATA only"},
        {"unknown command", {"plot", "sample"}, "'plot' is not a command"},
        {"unknown option", {"stats", "sample", "--colour", "red"}, "unknown option"},
        {"wafer diameter 0", {"stats", "sample", "--wafer-diameter", "0"}, "--wafer-diameter"},
        {"wafer diameter negative", {"stats", "sample", "--wafer-diameter", "-200"}, "above 0"},
        {"wafer diameter word", {"stats", "sample", "--wafer-diameter=big"}, "not a number"},
        {"test diameter negative", {"stats", "sample", "--test-diameter", "-5"}, "above 0"},
        {"test diameter nan",
         {"interpolate", "sample", "0", "0", "--test-diameter", "nan"},
         "not a number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy, as the table is constant. The directory's path is known only at run
        // time, so the "@" names are replaced here.
        QStringList args = c.args;
        for (QString &arg : args) {
            if (arg.startsWith(QLatin1Char('@')))
                arg = dir.filePath(arg.mid(1));
        }
        expectBadInput(runTool(args), QString::fromUtf8(c.expected));
    }
}

// Points far off the wafer, up to the largest single, end in a value or in an error message;
// never in a crash or a hang.
TEST(CliBadInput, ExtremePointsEndCleanly)
{
    // 3.4e38 lies just below the largest single, and 1e-45 rounds to the smallest one above 0.
    const QStringList points[] = {
        {"3e38", "0"}, {"-3.4e38", "3.4e38"}, {"1e9", "-1e9"}, {"0", "1e-45"}, {"-5000", "0"}};
    for (const QStringList &point : points) {
        SCOPED_TRACE(point.join(' ').toStdString());
        const ToolRun run = runTool(QStringList{"interpolate", "sample"} + point);
        // Which of the two endings a point gets is left open, but each must be complete: an error
        // has one line and no output, a success has one number and no message. Any other exit
        // status fails.
        if (run.exitCode == 2) {
            EXPECT_TRUE(run.out.isEmpty()) << run;
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run;
        } else {
            ASSERT_EQ(run.exitCode, 0) << run;
            EXPECT_TRUE(run.err.isEmpty()) << run;
            EXPECT_EQ(parseValues(run.out).size(), 1u);
        }
    }
}

// ---- 5. Help --------------------------------------------------------------------------------

void expectHelpMentionsOptionsAndFormats(const QStringList &args)
{
    // Shared by the tests below; the trace tells which command line a missing word belongs to.
    SCOPED_TRACE(args.join(' ').toStdString());
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    for (const char *word :
         {"--sites", "--wafer-diameter", "--test-diameter", "sample", "csv", "binary"})
        EXPECT_TRUE(run.out.contains(QLatin1String(word), Qt::CaseInsensitive))
            << "help lacks '" << word << "'\n"
            << run;
}

TEST(CliHelp, CommandHelpNamesEveryOptionAndFormat)
{
    expectHelpMentionsOptionsAndFormats({"stats", "--help"});
    expectHelpMentionsOptionsAndFormats({"interpolate", "--help"});
    expectHelpMentionsOptionsAndFormats({"interpolate", "-h"});
}

TEST(CliHelp, ToolHelpNamesEveryOptionAndFormat)
{
    expectHelpMentionsOptionsAndFormats({"--help"});
}

// ---- 6. Options and coordinates -------------------------------------------------------------

TEST(CliOptions, WaferDiameterIsSetBeforeTheLoad)
{
    // The sample reaches 95 mm from the centre: a 50 mm wafer's index cannot hold it, and the
    // message names the options that do.
    expectBadInput(runTool({"stats", "sample", "--wafer-diameter", "50"}),
                   "neighbour index, which reaches 28.1981287 mm from the centre in x and y; a "
                   "wafer diameter of 200 mm (test diameter 194 mm) holds every site; give "
                   "--wafer-diameter 200 --test-diameter 194");

    // A site at x = 150 mm lies outside a 200 mm wafer's index but inside a 300 mm one's,
    // which is the wafer the sites ask for when none is given.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 rng(13);
    Sites sites = gridSites(rng);
    // Moves the site (75, 0) to (150, 0), exactly on the edge of a 300 mm wafer. With any y other
    // than 0 it would lie beyond that edge, and the run without an option would no longer come out
    // at 300.
    sites[27].x = 150.0f;
    const QString csv = writeFile(dir, "wide.csv", csvBytes(sites));
    expectBadInput(runTool({"stats", csv, "--wafer-diameter", "200"}), "neighbour index");
    for (const QStringList &option : {QStringList{}, QStringList{"--wafer-diameter", "300"},
                                      QStringList{"--wafer-diameter=300"}}) {
        SCOPED_TRACE(option.join(' ').toStdString());
        const ToolRun run = runTool(QStringList{"stats", csv} + option);
        ASSERT_EQ(run.exitCode, 0) << run;
        const StatsOutput stats = parseStats(run.out);
        expectStatsAgree(stats, sites);
        // Compares the printed text, so "300.0" would fail as well.
        EXPECT_EQ(stats.waferDiameter, "300");
        EXPECT_EQ(stats.testDiameter, "300") << "the site at 150 mm stays inside";
        EXPECT_TRUE(run.err.isEmpty()) << run;
    }

    // Within its index, a larger wafer changes nothing about the sample's results.
    const QStringList query = {"interpolate", "sample", "10", "-20", "-47.5", "33"};
    const ToolRun standard = runTool(query);
    const ToolRun larger = runTool(query + QStringList{"--wafer-diameter", "300"});
    const ToolRun testDiameter = runTool(query + QStringList{"--test-diameter", "150"});
    ASSERT_EQ(standard.exitCode, 0) << standard;
    // The outputs must be identical as text: other diameters may change the index, but not the
    // four neighbours found or the last digit of the result.
    EXPECT_EQ(larger.out, standard.out);
    EXPECT_EQ(testDiameter.out, standard.out);
}

TEST(CliOptions, NegativeCoordinatesNameSitesOfTheSample)
{
    // Ring 1 of the sample: 19 mm from the centre, from -90° counterclockwise in 45° steps.
    const ToolRun run =
        runTool({"interpolate", "sample", "-19", "0", "0", "19", "-13.435", "13.435", "-13.435",
                 "-13.435", "0", "-19", "--wafer-diameter", "200"});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    // The values follow the order of the coordinate pairs above, where 13.435 is 19 × cos 45°.
    // Comparing the vectors compares every single exactly, without tolerance.
    const std::vector<float> want = {92.07f, 95.87f, 94.62999f, 90.98f, 90.88999f};
    EXPECT_EQ(parseValues(run.out), want);

    // Negative numbers after "--" and between options are coordinates as well.
    const ToolRun dashes =
        runTool({"interpolate", "--test-diameter", "194", "sample", "--", "-19", "0", "0", "19",
                 "-13.435", "13.435", "-13.435", "-13.435", "0", "-19"});
    EXPECT_EQ(dashes.exitCode, 0) << dashes;
    EXPECT_EQ(dashes.out, run.out);
}

} // namespace
