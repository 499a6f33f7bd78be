// The wafer the tool loads sites onto: taken from the sites when no option gives it, the same
// options on every command, and a warning for sites beyond the wafer's edge.

#include "tool_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// A 300 mm wafer as ellipsometers measure it: the centre and rings at 49, 98 and 147 mm, the
// coordinates written with four decimals; \a extra lines follow.
QByteArray ring300Csv(const QByteArray &extra = {})
{
    QByteArray csv = "x,y,thickness\n0,0,5900\n";
    const std::pair<int, double> rings[] = {{8, 49.0}, {16, 98.0}, {24, 147.0}};
    for (const auto &[count, radius] : rings) {
        for (int k = 0; k < count; ++k) {
            const double a = 2 * Pi * k / count;
            const double x = radius * std::cos(a), y = radius * std::sin(a);
            csv +=
                QByteArray::number(x, 'f', 4) + ',' + QByteArray::number(y, 'f', 4) + ',' +
                QByteArray::number(5900.0 + 0.2 * x - 0.1 * y - 0.001 * radius * radius, 'f', 3) +
                '\n';
        }
    }
    return csv + extra;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString lineOf(const QString &out, const QString &name)
{
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(name + QLatin1String(": ")))
            return line.mid(name.size() + 2);
    }
    return {};
}

class CliGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_ring = writeFile(m_dir, "ring300.csv", ring300Csv());
    }

    QString out(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_ring;
};

// Every command works on a 300 mm file with no geometry given, and with the geometry given; a
// wafer too small for the sites fails with the options that mend it.
TEST_F(CliGeometry, EveryCommandTakesTheWaferFromTheSitesOrFromTheOptions)
{
    const struct {
        const char *name;
        QStringList args;
        const char *output; // the file the command writes, if any
    } commands[] = {
        {"stats", {"stats", m_ring}, nullptr},
        {"interpolate", {"interpolate", m_ring, "0", "140"}, nullptr},
        {"render", {"render", "Plot2D", m_ring, "-o", out("render.png")}, "render.png"},
        {"diff", {"diff", m_ring, m_ring, "-o", out("diff.png")}, "diff.png"},
        {"report", {"report", m_ring, "--type", "Histo", "-o", out("report.pdf")}, "report.pdf"},
        {"lot", {"lot", m_ring, "sample", "-o", out("lot.png"), "--size", "600x400"}, "lot.png"},
    };
    const struct {
        const char *name;
        QStringList options;
        bool loads;
    } geometries[] = {
        {"from the sites", {}, true},
        {"given",
         {"--wafer-diameter", "300", "--test-diameter", "295", "--wafer-style", "flat"},
         true},
        {"test diameter only", {"--test-diameter", "296"}, true},
        {"a wafer too small", {"--wafer-diameter", "200"}, false},
    };
    for (const auto &command : commands) {
        for (const auto &geometry : geometries) {
            SCOPED_TRACE(std::string(command.name) + ", geometry " + geometry.name);
            if (command.output)
                QFile::remove(out(command.output));
            const ToolRun run = runTool(command.args + geometry.options);
            if (!geometry.loads) {
                // lot draws what it can and tells which file failed.
                EXPECT_EQ(run.exitCode, 2) << run;
                EXPECT_TRUE(run.err.contains("--wafer-diameter 300")) << run;
                continue;
            }
            EXPECT_EQ(run.exitCode, 0) << run;
            EXPECT_TRUE(run.err.isEmpty()) << run;
            if (command.output) {
                EXPECT_GT(QFile(out(command.output)).size(), 1000);
            }
        }
    }
}

TEST_F(CliGeometry, StatsPrintTheGeometryTheSitesWereLoadedWith)
{
    const struct {
        QStringList options;
        const char *wafer, *test;
    } cases[] = {
        {{}, "300", "294.001"}, // the 147 mm ring lies a hair beyond 147 mm
        {{"--wafer-diameter", "450"}, "450", "444"},
        {{"--test-diameter", "280"}, "300", "280"},
        {{"--test-diameter", "320"}, "450", "320"},
        {{"--wafer-diameter=300", "--test-diameter=290.5"}, "300", "290.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const ToolRun run = runTool(QStringList{"stats", m_ring} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_EQ(lineOf(run.out, "sites"), "49");
        EXPECT_EQ(lineOf(run.out, "wafer_diameter"), c.wafer);
        EXPECT_EQ(lineOf(run.out, "test_diameter"), c.test);
    }
    EXPECT_EQ(lineOf(runTool({"stats", "sample"}).out, "wafer_diameter"), "200");

    // Several files: each its own wafer, in two columns before the error.
    const ToolRun table = runTool({"stats", m_ring, "sample"});
    ASSERT_EQ(table.exitCode, 0) << table;
    const QStringList rows = table.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].endsWith(",hilo,wafer_diameter,test_diameter,error"))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].endsWith(",300,294.001,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].endsWith(",200,194,")) << rows[2].toStdString();
}

// The wafer taken from the sites draws exactly what the same wafer given draws, by option or by
// property.
TEST_F(CliGeometry, ATakenWaferDrawsAsTheSameWaferGiven)
{
    const QStringList render = {"render", "Plot2D", m_ring, "--size", "500x400", "-o"};
    const QStringList given[] = {
        {"--wafer-diameter", "300", "--test-diameter", "294.001"},
        {"--set", "WaferDiameter=300", "--set", "TestDiameter=294.001"},
    };
    ASSERT_EQ(runTool(render + QStringList{out("taken.png")}).exitCode, 0);
    const QImage taken(out("taken.png"));
    ASSERT_FALSE(taken.isNull());
    for (const QStringList &options : given) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const ToolRun run = runTool(render + QStringList{out("given.png")} + options);
        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(QImage(out("given.png")) == taken);
    }
    // The edge marker is an option of its own and shows in the wafer symbol.
    ASSERT_EQ(runTool(render + QStringList{out("flat.png"), "--wafer-style", "flat"}).exitCode, 0);
    EXPECT_FALSE(QImage(out("flat.png")) == taken);
    expectBadInput(runTool(render + QStringList{out("x.png"), "--wafer-style", "round"}),
                   "--wafer-style is flat or notch, not 'round'");
    EXPECT_FALSE(QFile::exists(out("x.png")));
}

// Sites beyond the wafer's edge count in the statistics but no plot shows them: one line on
// standard error tells so, per file.
TEST_F(CliGeometry, SitesOutsideTheWaferGetOneWarningLine)
{
    const QString edge = writeFile(m_dir, "edge.csv", ring300Csv("0,150.6,5800\n"));
    const ToolRun stats = runTool({"stats", edge});
    ASSERT_EQ(stats.exitCode, 0) << stats;
    EXPECT_EQ(lineOf(stats.out, "sites"), "50");
    EXPECT_EQ(stats.err, QStringLiteral("quorvel stats: %1: 1 of the 50 sites lies outside the "
                                        "300 mm wafer; they count in the statistics but no plot "
                                        "draws them\n")
                             .arg(edge));

    const ToolRun values = runTool({"interpolate", edge, "0", "0"});
    EXPECT_EQ(values.exitCode, 0) << values;
    EXPECT_EQ(values.err.count('\n'), 1) << values;
    const ToolRun render = runTool({"render", "Plot2D", edge, "-o", out("edge.png")});
    EXPECT_EQ(render.exitCode, 0) << render;
    EXPECT_EQ(render.err.count('\n'), 1) << render;
    const ToolRun lot = runTool({"lot", edge, m_ring, edge, "-o", out("lot.png")});
    EXPECT_EQ(lot.exitCode, 0) << lot;
    EXPECT_EQ(lot.err.count(QStringLiteral("outside the 300 mm wafer")), 2) << lot;
    // A wafer that holds them: no warning.
    const ToolRun wide = runTool({"stats", edge, "--wafer-diameter", "302"});
    EXPECT_TRUE(wide.err.isEmpty()) << wide;
}

TEST_F(CliGeometry, SitesBeyondTheLargestWaferAreRefusedUnlessAWaferIsGiven)
{
    // Micrometres written as millimetres.
    const QString microns =
        writeFile(m_dir, "um.csv", "0,0,1\n147000,0,2\n0,147000,3\n-147000,0,4\n");
    expectBadInput(runTool({"stats", microns}),
                   "the sites reach 147000 mm from the centre, beyond the largest standard wafer "
                   "(450 mm); are the coordinates in mm?");
    const ToolRun given = runTool({"stats", microns, "--wafer-diameter", "300000"});
    EXPECT_EQ(given.exitCode, 0) << given;

    // In a lot, that file fails alone; the others share the wafer they need.
    const ToolRun lot = runTool({"lot", m_ring, microns, "-o", out("lot.png")});
    EXPECT_EQ(lot.exitCode, 2) << lot;
    EXPECT_TRUE(lot.err.contains("largest standard wafer")) << lot;
    EXPECT_TRUE(QFile::exists(out("lot.png")));
}

} // namespace
