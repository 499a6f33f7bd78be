// quorvel render, run as a user runs it: the real executable writing real pictures.

#include "tool_run.h"
#include <QuorvelPlots/sample_data.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Puts the subcommand first, so that the tables below hold only what follows "render" on the
// command line.
ToolRun render(const QStringList &args)
{
    return runTool(QStringList{"render"} + args);
}

TEST(CliRender, ControlsPlotTheSampleToPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each row pairs the arguments with the picture size expected. Rows without --size expect the
    // control's own design size, 499 × 386 for most and 503 × 408 for LineScan; the row with
    // --size shows that it replaces the design size. Control, property and style names appear in
    // mixed case on purpose.
    const struct {
        QStringList args;
        QSize size;
    } cases[] = {
        {{"Plot2D", "sample"}, {499, 386}}, // the design size, 7485 × 5790 twips at 96 dpi
        {{"plot2ds", "sample", "--set", "SigmaRange=1"}, {499, 386}},
        {{"Plot2D", "sample", "--size", "700x450", "--set", "ShowSites=true"}, {700, 450}},
        {{"Plot3D", "sample"}, {499, 386}},
        // Finer than a pixel: drawn at one cell per pixel, in the time that takes.
        {{"Plot3D", "sample", "--set", "XResolution=0.01", "--set", "YResolution=0.01"},
         {499, 386}},
        {{"Plot3DS", "sample", "--set", "GridInclination=90"}, {499, 386}},
        {{"Plot3DB", "sample", "--set", "BeamScale=4", "--set", "GridRotation=-30"}, {499, 386}},
        {{"LineScan", "sample", "--set", "angle=45"}, {503, 408}},
        {{"LineScan", "sample", "--set", "PlotType=2", "--set", "LineStartPointX=-60", "--set",
          "LineEndPointY=50"},
         {503, 408}},
        {{"Histo", "sample", "--set", "PlotType=3"}, {499, 386}},
        {{"Plot2DC", "sample", "--set", "markSites=2", "--set", "Resolution=1"}, {499, 386}},
        {{"Plot2DN", "sample"}, {499, 386}},
        // The style by name in any case, the modern options as text.
        {{"Plot2D", "sample", "--set", "FigureStyle=modern", "--set", "Unit=nm", "--set",
          "ColorLimits=p1,p99"},
         {499, 386}},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Each case gets its own number and thus its own file. With one shared name, a run that
        // wrote nothing could pass on the picture of the case before.
        const QString file = dir.filePath(QStringLiteral("plot%1.png").arg(n++));
        const ToolRun run = render(c.args + QStringList{"-o", file});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The picture goes to the file named by -o, so standard output stays empty on success.
        EXPECT_TRUE(run.out.isEmpty());
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), c.size);
    }
}

TEST(CliRender, PlotAreaAloneShowsTheMapWithTheChosenColors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("map.png");
    // The highest interval in yellow: the sample's peak sits at the centre.
    const ToolRun run =
        render({"Plot2D", "sample", "--area", "plot", "--set", "IntervalColor0=0x00FFFF", "--set",
                "IntervalColor1=0x00FFFF", "-o", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage map(file);
    ASSERT_FALSE(map.isNull());
    // Property colors hold blue in the high byte and red in the low one: 0x00FFFF is blue 0, green
    // 255, red 255, hence yellow, while qRgb takes red first. Both intervals are set to it, so the
    // pixel near the centre is yellow whichever of the two it falls in.
    EXPECT_EQ(map.pixel(map.width() / 2 + 3, map.height() / 2 + 3), qRgb(255, 255, 0));
    EXPECT_EQ(map.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(CliRender, LimitsTheDataDecideResolveToNumbers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const quorvel::SiteArrays sample = quorvel::sampleWaferData();
    // The extremes come from the library's own sample data and are passed as plain numbers. Nine
    // significant digits are enough for a single-precision value to read back unchanged, so
    // p0,p100 has to lead to the very same limits and the same picture.
    const auto [lowest, highest] =
        std::minmax_element(sample.z.values().begin(), sample.z.values().end());
    const auto picture = [&](const QString &limits) {
        // The hash of the limits makes the file name, which gives each expression its own picture.
        const QString file = dir.filePath(QStringLiteral("map%1.png").arg(qHash(limits)));
        const ToolRun run = render({"Plot2D", "sample", "--limits", limits, "-o", file});
        EXPECT_EQ(run.exitCode, 0) << limits.toStdString() << ": " << run.err.toStdString();
        return QImage(file);
    };
    // The 0th and 100th percentiles are the extremes; other sides move the limits.
    const QImage extremes = picture(
        QStringLiteral("%1,%2").arg(double{*lowest}, 0, 'g', 9).arg(double{*highest}, 0, 'g', 9));
    // Two null images compare equal, so without this check a failed first run could make the
    // comparison of p0,p100 pass for the wrong reason.
    ASSERT_FALSE(extremes.isNull());
    EXPECT_EQ(picture(QStringLiteral("p0,p100")), extremes);
    // The blank after the comma is part of the test: it must not make the limits invalid.
    EXPECT_NE(picture(QStringLiteral("p10, p90")), extremes);
    EXPECT_NE(picture(QStringLiteral("mean-1s,mean+1s")), extremes);
    // The two sides are independent: a plain number on one may stand beside a statistic on the
    // other.
    EXPECT_NE(picture(QStringLiteral("%1,mean").arg(double{*lowest}, 0, 'g', 9)), extremes);
}

TEST(CliRender, BadInputIsRefusedWithOneMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("x.png");
    // Each row breaks one rule and names words that only a fitting message contains. Plain numbers
    // in the wrong order (90,80) and percentiles in the wrong order (p90,p10) are reported in
    // different words. The rows run from names and values through option conflicts, a missing data
    // argument and an output folder that does not exist to a plot that fails while it is drawn.
    const struct {
        QStringList args;
        const char *words;
    } cases[] = {
        {{"Plot9", "sample", "-o", out}, "'Plot9' is not a control; use one of Plot2D"},
        {{"Plot2D", "sample", "--set", "Colour=1", "-o", out}, "'Colour' is not a property"},
        {{"Plot2D", "sample", "--set", "Resolution=fine", "-o", out}, "Resolution takes a"},
        {{"Plot2D", "sample", "--set", "ShowSites=70000", "-o", out}, "ShowSites takes a"},
        {{"Plot2D", "sample", "--set", "Resolution", "-o", out}, "Name=Value"},
        {{"Plot2D", "sample", "--limits", "90,80", "-o", out}, "must lie below"},
        {{"Plot2D", "sample", "--limits", "p90,p10", "-o", out}, "is not below the upper"},
        {{"Plot2D", "sample", "--limits", "q1,p99", "-o", out}, "pN (a percentile"},
        {{"Plot2D", "sample", "--limits", "p1,p101", "-o", out}, "--limits:"},
        {{"Plot2D", "sample", "--figure-style", "fancy", "-o", out},
         "--figure-style is 'classic' or 'modern', not 'fancy'"},
        {{"Plot2D", "sample", "--figure-style", "modern", "--limits", "80,90", "--set",
          "ColorLimits=p1,p99", "-o", out},
         "give one of them"},
        {{"Plot2D", "sample", "--style", "modern", "-o", out}, "--figure-style classic|modern"},
        {{"Plot2D", "sample", "-style=modern", "-o", out}, "--figure-style classic|modern"},
        {{"Plot2D", "sample", "--size", "0x10", "-o", out}, "--size"},
        {{"Plot2D", "sample", "--area", "legend", "-o", out},
         "--area is 'figure', 'control' or 'plot', not 'legend'"},
        {{"Plot2D", "sample"}, "-o OUT.png"},
        {{"Plot2D", "sample", "-o", dir.filePath("x.bmp")}, "-o OUT.png"},
        {{"Plot2D", "-o", out}, "DATA is missing"},
        {{"Plot2D", "sample", "-o", dir.filePath("missing/x.png")}, "cannot write"},
        {{"LineScan", "sample", "--set", "RotationPointX=150", "-o", out},
         "the plot failed: invalid argument: the section"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = render(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // Exactly one line break: a second line, such as one added by a library, fails the case
        // just as silence does. The words are then matched with their case, unlike in
        // expectBadInput.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.words))) << run.err.toStdString();
    }
}

} // namespace
