// quorvel diff, run as a user runs it: the difference of two real files rendered to real
// pictures, and the way it fails.

#include "support/pdf_pages.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace quorvel::test;

namespace {

struct Site {
    float x, y, v;
};
using Sites = std::vector<Site>;

// Sites 20 mm apart within 90 mm of the centre; values with few binary digits, so that sums
// and differences of them are exact in single precision.
Sites gridSites()
{
    Sites sites;
    for (int row = -4; row <= 4; ++row) {
        for (int column = -4; column <= 4; ++column) {
            if (std::hypot(20.0 * column, 20.0 * row) <= 90.0)
                sites.push_back(
                    {20.0f * column, 20.0f * row, 100.0f + 0.5f * column + 0.25f * row});
        }
    }
    return sites;
}

Sites offsetBy(Sites sites, float offset)
{
    for (Site &s : sites)
        s.v += offset;
    return sites;
}

Sites withValue(Sites sites, float value)
{
    for (Site &s : sites)
        s.v = value;
    return sites;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

QString writeCsv(const QTemporaryDir &dir, const QString &name, const Sites &sites)
{
    QByteArray text("x,y,value\n");
    for (const Site &s : sites)
        text += QByteArray::number(s.x, 'g', 9) + ',' + QByteArray::number(s.y, 'g', 9) + ',' +
                QByteArray::number(s.v, 'g', 9) + '\n';
    return writeFile(dir, name, text);
}

// The binary data file: all x, all y, all values, as little-endian doubles.
QString writeBinary(const QTemporaryDir &dir, const QString &name, const Sites &sites)
{
    QByteArray bytes;
    const auto append = [&bytes](double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int b = 0; b < 8; ++b)
            bytes.append(static_cast<char>((bits >> (8 * b)) & 0xFFu));
    };
    for (const Site &s : sites)
        append(s.x);
    for (const Site &s : sites)
        append(s.y);
    for (const Site &s : sites)
        append(s.v);
    return writeFile(dir, name, bytes);
}

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page size pdfinfo reads, in points; empty when it cannot read the file.
QSizeF pdfPageSize(const QString &pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
        return {};
    static const QRegularExpression line(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(pdfinfo.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// B = A + 2.5 at A's sites: the map is the one render draws of 2.5 at A's sites, whether the
// files are CSV or binary, and every format is written at the size asked for.
TEST(CliDiff, ConstantOffsetIsRenderedAsRenderDrawsTheDifference)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Sites a = gridSites();
    const QString sites = QString::number(a.size());
    const QString csvA = writeCsv(dir, "a.csv", a);
    const QString csvB = writeCsv(dir, "b.csv", offsetBy(a, 2.5f));
    const QString expected = writeCsv(dir, "expected.csv", withValue(a, 2.5f));
    const QString binA = writeBinary(dir, "a.dat", a);
    const QString binB = writeBinary(dir, "b.dat", offsetBy(a, 2.5f));

    const QStringList picture = {"--size", "600x450", "--set", "ShowSites=true"};
    const QString reference = dir.filePath("reference.png");
    const ToolRun rendered =
        runTool(QStringList{"render", "Plot2D", expected, "-o", reference} + picture);
    ASSERT_EQ(rendered.exitCode, 0) << rendered;

    const struct {
        QStringList data;
        QString output;
    } cases[] = {
        {{csvA, csvB}, dir.filePath("csv.png")},
        {{binA, binB, "--sites", sites}, dir.filePath("binary.png")},
        {{csvA, csvB}, dir.filePath("map.pdf")},
        {{csvA, csvB}, dir.filePath("map.svg")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        const ToolRun run =
            runTool(QStringList{"diff"} + c.data + QStringList{"-o", c.output} + picture);
        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(run.out.isEmpty()) << run;
        EXPECT_TRUE(run.err.isEmpty()) << run << "no site was left out";
        if (c.output.endsWith(".png")) {
            const QImage image(c.output);
            EXPECT_EQ(image.size(), QSize(600, 450));
            EXPECT_TRUE(image == QImage(reference)) << "the picture differs from render's";
        } else if (c.output.endsWith(".pdf")) {
            EXPECT_TRUE(contents(c.output).startsWith("%PDF-"));
            EXPECT_EQ(pdfPages(c.output), 1);
            // 600 × 450 pixels at 96 dpi: 450 × 337.5 points, which the page rounds to whole ones.
            const QSizeF page = pdfPageSize(c.output);
            EXPECT_NEAR(page.width(), 450, 0.5);
            EXPECT_NEAR(page.height(), 337.5, 0.5);
        } else {
            const QByteArray svg = contents(c.output);
            EXPECT_TRUE(svg.contains(R"(viewBox="0 0 600 450")")) << svg.left(400).data();
            EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline"));
        }
    }
}

// Sites every 10 degrees on a circle of \a radius mm, as the tool stores them (in single
// precision, which puts half of them a rounding outside it), and a few inside.
Sites ringSites(double radius)
{
    Sites sites = {{0, 0, 5}, {20, 10, 6}, {-30, 40, 7}, {50, -20, 8}};
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double angle = degrees * std::acos(-1.0) / 180.0;
        sites.push_back({static_cast<float>(radius * std::cos(angle)),
                         static_cast<float>(radius * std::sin(angle)), 1.0f + 0.5f * degrees});
    }
    return sites;
}

// A file subtracted from itself keeps the sites on its test circle: no note, and the map is
// the one render draws of 0 at every site of the file.
TEST(CliDiff, AFileMinusItselfKeepsTheSitesOnTheTestCircle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        double radius;
        QStringList geometry;
    } cases[] = {
        {97, {}},
        {147, {"--set", "WaferDiameter=300", "--set", "TestDiameter=294"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radius);
        const Sites ring = ringSites(c.radius);
        const QString a = writeCsv(dir, "ring.csv", ring);
        const QString zero = writeCsv(dir, "zero.csv", withValue(ring, 0.0f));
        const QStringList picture =
            c.geometry + QStringList{"--size", "600x450", "--set", "ShowSites=true"};
        const QString reference = dir.filePath("reference.png");
        const ToolRun rendered =
            runTool(QStringList{"render", "Plot2D", zero, "-o", reference} + picture);
        ASSERT_EQ(rendered.exitCode, 0) << rendered;

        const QString out = dir.filePath("map.png");
        const ToolRun run = runTool(QStringList{"diff", a, a, "-o", out} + picture);
        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(run.err.isEmpty()) << run << "no site was left out";
        EXPECT_TRUE(QImage(out) == QImage(reference)) << "the picture differs from render's";
    }
}

// Sites of A outside B's test circle are left out with one line on standard error; the run
// succeeds. --set goes before the load, so a test diameter set there is B's circle too.
TEST(CliDiff, SitesOutsideTheTestCircleAreLeftOutWithANote)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Sites grid = gridSites();
    Sites wide = grid;
    wide.push_back({98.0f, 0.0f, 100.0f}); // inside the wafer, outside the 194 mm circle
    const QString a = writeCsv(dir, "a.csv", wide);
    const QString b = writeCsv(dir, "b.csv", offsetBy(grid, 1.0f));
    int beyond75 = 0;
    for (const Site &s : wide)
        beyond75 += std::hypot(s.x, s.y) > 75.0 ? 1 : 0;

    const struct {
        QStringList options;
        QString words;
    } cases[] = {
        {{},
         QStringLiteral("1 of the %1 sites of '%2' lay outside the test circle of '%3' (194 mm "
                        "across) and was left out")
             .arg(wide.size())
             .arg(a, b)},
        {{"--type", "Plot2DN", "--set", "TestDiameter=150"},
         QStringLiteral("%1 of the %2 sites of '%3' lay outside the test circle of '%4' (150 mm "
                        "across) and were left out")
             .arg(beyond75)
             .arg(wide.size())
             .arg(a, b)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString out = dir.filePath("map.png");
        QFile::remove(out);
        // The wafer and test diameter of a newly placed control: the circle the note names.
        const ToolRun run = runTool(QStringList{"diff", a, b, "-o", out, "--wafer-diameter", "200",
                                                "--test-diameter", "194"} +
                                    c.options);
        EXPECT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(run.out.isEmpty()) << run;
        EXPECT_EQ(run.err, QStringLiteral("quorvel diff: ") + c.words + QLatin1Char('\n'));
        EXPECT_EQ(QImage(out).size(), QSize(499, 386));
    }
}

TEST(CliDiff, BadInputIsRefusedWithOneMessageAndNoPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Sites grid = gridSites();
    const QString good = writeCsv(dir, "good.csv", grid);
    const QString ring =
        writeCsv(dir, "ring.csv", {{98, 0, 1}, {0, 98, 2}, {-98, 0, 3}, {0, -98, 4}});
    const QString three = writeCsv(dir, "three.csv", {{0, 0, 1}, {20, 0, 2}, {0, 20, 3}});
    const QString binary = writeBinary(dir, "good.dat", grid);
    const QString missing = dir.filePath("missing.csv");
    const QString folder = dir.filePath("folder.csv");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    const QString out = dir.filePath("map.png");
    const struct {
        QStringList args;
        QString words;
    } cases[] = {
        {{ring, good, "-o", out, "--test-diameter", "194"},
         QStringLiteral("cannot subtract '%1' from '%2': no site of the first "
                        "data set (A) lies inside the test circle")
             .arg(ring, good)},
        {{good, three, "-o", out},
         QStringLiteral("cannot subtract '%1' from '%2': the second data set (B) holds 3 sites")
             .arg(good, three)},
        {{missing, good, "-o", out}, QStringLiteral("'%1' does not exist").arg(missing)},
        {{good, missing, "-o", out}, QStringLiteral("'%1' does not exist").arg(missing)},
        {{good, folder, "-o", out}, QStringLiteral("'%1' is not a readable file").arg(folder)},
        {{good, binary, "-o", out}, QStringLiteral("needs --sites N")},
        {{good, good, "--type", "Plot9", "-o", out},
         QStringLiteral("'Plot9' is not a control; use one of Plot2D")},
        {{good, good, "--limits", "3,1", "-o", out}, QStringLiteral("must lie below")},
        {{good, good, "-o", dir.filePath("map.bmp")}, QStringLiteral("-o OUT.png")},
        {{good, "-o", out}, QStringLiteral("diff takes the data sets A and B, not 1 arguments")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        expectBadInput(runTool(QStringList{"diff"} + c.args), c.words);
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
