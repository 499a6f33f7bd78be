// quorvel lot, run as a user runs it: a lot of real files drawn as one gallery picture or page,
// a bad file among them, and the options that can go wrong.

#include "support/pdf_pages.h"
#include "tool_run.h"
#include <QuorvelPlots/color_map.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <set>

#include <sched.h>

using namespace quorvel::test;

namespace {

// Sites 10 mm apart within 95 mm of the centre, a bowl raised by \a offset.
QByteArray lotCsv(double offset)
{
    // The grid has 19 x 19 points and the circle cuts off its corners. The value grows with the
    // squared radius: 100 + offset at the centre, and 9 more at the outermost sites, such as (90,
    // 30), where (8100 + 900) / 1000 = 9.
    QByteArray csv = "x,y,value\n";
    for (int row = -9; row <= 9; ++row) {
        for (int column = -9; column <= 9; ++column) {
            const double x = 10.0 * column;
            const double y = 10.0 * row;
            if (std::hypot(x, y) <= 95.0)
                csv += QByteArray::number(x) + ',' + QByteArray::number(y) + ',' +
                       QByteArray::number(100.0 + offset + (x * x + y * y) / 1000.0) + '\n';
        }
    }
    return csv;
}

// Writes W01.csv, W02.csv and so on into \a dir and returns their paths in that order. Wafer k is
// raised by 0.5 * k, so no two files hold the same values, and the tests can tell which wafer an
// extreme comes from. Each QFile is closed at the end of its turn of the loop, which flushes it
// before the tool reads it.
QStringList writeLot(const QTemporaryDir &dir, int wafers)
{
    QStringList files;
    for (int k = 1; k <= wafers; ++k) {
        const QString path = dir.filePath(QStringLiteral("W%1.csv").arg(k, 2, 10, QChar('0')));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lotCsv(0.5 * k));
        files << path;
    }
    return files;
}

// Looks at every third pixel of every third row, about a ninth of the picture, so the result is a
// lower bound of the colors in it. That is enough for a "at least" check and keeps the set cheap
// to fill on a large picture.
int distinctColors(const QImage &image)
{
    std::set<QRgb> colors;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colors.insert(image.pixel(x, y));
    return static_cast<int>(colors.size());
}

TEST(CliLot, TwentyFiveFilesMakeOnePictureAndOnePage)
{
    QTemporaryDir dir;
    const QStringList files = writeLot(dir, 25);
    const QString png = dir.filePath("lot.png");
    const ToolRun run = runTool(QStringList{"lot"} + files + QStringList{"-o", png});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty()) << run;
    const QImage image(png);
    // No --size is given here, so this pins the size the tool takes by itself for 25 files.
    EXPECT_EQ(image.size(), QSize(2400, 3200));
    EXPECT_GE(distinctColors(image), 10) << "the ten interval colors and the text";

    const QString pdf = dir.filePath("lot.pdf");
    const ToolRun page = runTool(QStringList{"lot"} + files +
                                 QStringList{"-o", pdf, "--type", "plot2ds", "--columns", "4"});
    ASSERT_EQ(page.exitCode, 0) << page;
    EXPECT_EQ(pdfPages(pdf), 1);

    const QString svg = dir.filePath("lot.svg");
    // The first three files suffice for the vector output. This run also combines fixed limits and
    // a --set with an explicit size.
    const ToolRun vector = runTool(QStringList{"lot"} + files.mid(0, 3) +
                                   QStringList{"-o", svg, "--size", "900x600", "--limits",
                                               "100,120", "--set", "Resolution=2"});
    ASSERT_EQ(vector.exitCode, 0) << vector;
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    // The second text has no closing quote, so it matches a width that goes on after 237, with
    // decimals or a unit.
    EXPECT_TRUE(svgText.contains("width=\"900\"") || svgText.contains("width=\"237"))
        << svgText.left(400).toStdString();
    EXPECT_TRUE(svgText.contains("W02.csv"));
}

TEST(CliLot, LimitsTheDataDecideTakeEveryWafersSites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = writeLot(dir, 3);
    // The file name carries a hash of the limits, so each call writes a picture of its own and
    // none reads what another call left. The checks are EXPECT because gtest's ASSERT macros need
    // a function returning void; a failed run therefore returns a null image.
    const auto picture = [&](const QStringList &limits) {
        const QString out = dir.filePath(QStringLiteral("lot%1.png").arg(qHash(limits.join(' '))));
        const ToolRun run = runTool(QStringList{"lot"} + files + limits + QStringList{"-o", out});
        EXPECT_EQ(run.exitCode, 0) << run;
        return QImage(out);
    };
    // The 0th and 100th percentiles of the lot are the extremes of all its wafers: the centre
    // of the first (100.5) and the edge of the third (101.5 + 9).
    const QImage extremes = picture({"--limits", "100.5,110.5"});
    // Two null images compare equal, so without this check the comparison below could pass with no
    // picture drawn at all.
    ASSERT_FALSE(extremes.isNull());
    EXPECT_EQ(picture({"--limits", "p0,p100"}), extremes);
    // Narrower percentiles must change the colors. Together with the equality above, this shows
    // that the percentiles are really applied.
    EXPECT_NE(picture({"--limits", "p20,p80"}), extremes);
}

TEST(CliLot, ABadFileShowsItsReasonAndTheRestIsDrawn)
{
    QTemporaryDir dir;
    QStringList files = writeLot(dir, 3);
    QFile bad(dir.filePath("bad.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("x,y,value\n0,0,1\n10,0,oops\n");
    bad.close();
    // The bad file goes between W01 and W02, so good files come both before and after it. It was
    // closed first, since its text could otherwise still sit in the QFile buffer when the tool
    // reads it.
    files.insert(1, bad.fileName());
    const QString png = dir.filePath("lot.png");
    const ToolRun run =
        runTool(QStringList{"lot"} + files + QStringList{"-o", png, "--size", "1200x900"});
    EXPECT_EQ(run.exitCode, 2) << "a failed file fails the run, after the picture";
    // One newline means one line of message for the one bad file, with nothing about the three
    // good ones.
    EXPECT_EQ(run.err.count('\n'), 1) << run;
    EXPECT_TRUE(run.err.contains("'oops' is not a number")) << run;
    const QImage image(png);
    ASSERT_FALSE(image.isNull()) << "the picture is written with the reason in its cell";
    EXPECT_EQ(image.size(), QSize(1200, 900));
}

TEST(CliLot, BadOptionsEndTheRunWithOneLineAndNoFile)
{
    QTemporaryDir dir;
    const QStringList files = writeLot(dir, 2);
    const QString out = dir.filePath("lot.png");
    // Each case breaks one thing in a command that is otherwise complete, and names a fragment of
    // the message it must give. The two cases with limits in the wrong order differ: 5,1 is wrong
    // as written, while mean+1s,mean-1s is given in terms of the data's statistics, and each has
    // its own wording.
    const struct {
        QStringList args;
        const char *words;
    } cases[] = {
        {{"lot", "-o", out}, "DATA is missing"},
        {QStringList{"lot"} + files, "-o OUT.png"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--type", "Plot3D"},
         "Plot2D or Plot2DS"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--columns", "0"}, "--columns"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--limits", "5,1"}, "must lie below"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--limits", "mean+1s,mean-1s"},
         "is not below the upper"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--set", "Resolution=0"}, "refused"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--set", "Colour=1"},
         "not a property"},
        {QStringList{"lot"} + files +
             QStringList{"-o", out, "--limits", "1,2", "--set", "ColorLimits=p1,p99"},
         "give one of them"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--figure-style", "fancy"},
         "'classic' or 'modern'"},
        {QStringList{"lot"} + files + QStringList{"-o", out, "--reference", dir.filePath("no.csv")},
         "--reference: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        expectBadInput(runTool(c.args), QString::fromLatin1(c.words));
        // All cases share this output name, so a file written by one of them would also fail the
        // cases after it.
        EXPECT_FALSE(QFile::exists(out));
    }
}

/*! \brief The pixels of \a image that are exactly \a c. */
int pixelsOf(const QImage &image, quorvel::Color c)
{
    // qRgb sets alpha to 255 and the comparison covers all four channels, so a pixel counts only
    // when it is opaque and exactly this color. Blended edge pixels of a nearby shade don't count.
    const QRgb wanted = qRgb(quorvel::redOf(c), quorvel::greenOf(c), quorvel::blueOf(c));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted ? 1 : 0;
    return count;
}

TEST(CliLot, ModernLotsAndLotsOfDifferences)
{
    QTemporaryDir dir;
    const QStringList files = writeLot(dir, 3);
    // Returns the bytes of the file, so that one helper serves both the SVG texts searched below
    // and the PNG pictures decoded with fromData. A failed run is recorded here and, with no file
    // to read, gives empty bytes.
    const auto draw = [&](const QString &name, const QStringList &options) {
        const QString out = dir.filePath(name);
        const ToolRun run = runTool(QStringList{"lot"} + files +
                                    QStringList{"-o", out, "--size", "900x300"} + options);
        EXPECT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(run.err.isEmpty()) << run;
        QFile file(out);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // The angle brackets tie the match to an element whose whole text is nm, so the letters inside
    // a longer word or an attribute don't satisfy it.
    const QByteArray modern = draw("modern.svg", {"--figure-style", "modern", "--set", "Unit=nm"});
    EXPECT_TRUE(modern.contains(">nm<")) << "the color bar's unit";
    EXPECT_FALSE(modern.contains("Mean:")) << "no classic statistics line";
    EXPECT_TRUE(draw("classic.svg", {}).contains("Mean:"));

    // Each file minus the first: the first's own difference is 0, coolwarm's neutral middle,
    // in modern; classic keeps the interval colors.
    const QStringList reference{"--reference", files.front()};
    // The middle of the map, taken from the library itself so that the test holds no color value
    // of its own.
    const quorvel::Color neutral = quorvel::ColorMap::byName("coolwarm").at(0.5);
    const QImage modernDifferences = QImage::fromData(
        draw("modern-diff.png", reference + QStringList{"--figure-style", "modern"}));
    // 900 * 300 / 20 is 13500 pixels, a twentieth of the picture. The first wafer minus itself is
    // 0 at every site, so its whole map has to be in the neutral color, far more than text edges
    // could give.
    EXPECT_GT(pixelsOf(modernDifferences, neutral), 900 * 300 / 20);
    const QImage classicDifferences = QImage::fromData(draw("classic-diff.png", reference));
    // A null image has no pixels and would count 0, which passes the upper bound below.
    ASSERT_FALSE(classicDifferences.isNull());
    // The neutral gray is among the text's antialiased edges: a few pixels.
    const int few = 900 * 300 / 1000;
    EXPECT_LT(pixelsOf(classicDifferences, neutral), few);
    // The captions use the minus sign U+2212, not the ASCII hyphen, and are searched as text in
    // the SVG.
    const QByteArray captions = draw("diff.svg", reference);
    EXPECT_TRUE(captions.contains("W02.csv \u2212 W01.csv")) << "DATA minus REF";
    EXPECT_TRUE(captions.contains("W01.csv \u2212 W01.csv"));
    const QImage viridis = QImage::fromData(
        draw("viridis-diff.png",
             reference + QStringList{"--figure-style", "modern", "--set", "ColorMap=viridis"}));
    EXPECT_LT(pixelsOf(viridis, neutral), few) << "a --set gives the differences another map";
}

TEST(CliLot, OneCpuOrACappedPoolGivesWhatAllCpusGive)
{
    const QString taskset = QStandardPaths::findExecutable("taskset");
    if (taskset.isEmpty())
        GTEST_SKIP() << "taskset (util-linux) is not installed";
    // Picks the first CPU this process may run on. CPU 0 can't be assumed, since a container or a
    // job scheduler may exclude it and taskset would then fail. The search ends because the mask
    // of a successful call has at least one CPU set.
    cpu_set_t mask;
    CPU_ZERO(&mask);
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    int cpu = 0;
    while (!CPU_ISSET(cpu, &mask))
        ++cpu;

    QTemporaryDir dir;
    const QStringList files = writeLot(dir, 6);
    // taskset and env start the tool themselves, so its path has to be among their arguments and
    // runProgram is used in place of runTool.
    const QString tool = QStringLiteral(QUORVEL_CLI_PATH);
    // The runs without a prefix give the reference for both commands: the text of stats and the
    // picture of lot.
    const ToolRun allStats = runTool(QStringList{"stats"} + files);
    ASSERT_EQ(allStats.exitCode, 0) << allStats;
    const QString allPng = dir.filePath("all.png");
    ASSERT_EQ(runTool(QStringList{"lot"} + files + QStringList{"-o", allPng}).exitCode, 0);

    // Each prefix runs the tool with a pool of one worker, or with a cap it ignores.
    const struct {
        const char *name;
        QString program;
        QStringList prefix;
    } cases[] = {
        {"pinned to one CPU", taskset, {"-c", QString::number(cpu), tool}},
        {"QUORVEL_THREADS=1", "env", {"QUORVEL_THREADS=1", tool}},
        {"QUORVEL_THREADS=0 is ignored", "env", {"QUORVEL_THREADS=0", tool}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun stats = runProgram(c.program, c.prefix + QStringList{"stats"} + files);
        EXPECT_EQ(stats.exitCode, 0) << stats;
        // The statistics must agree to the last printed digit, so a result that depends on how the
        // work is split among the workers fails here.
        EXPECT_EQ(stats.out, allStats.out);
        const QString png = dir.filePath("one.png");
        const ToolRun lot =
            runProgram(c.program, c.prefix + QStringList{"lot"} + files + QStringList{"-o", png});
        ASSERT_EQ(lot.exitCode, 0) << lot;
        EXPECT_TRUE(lot.out.isEmpty() && lot.err.isEmpty()) << lot;
        // Compares decoded pixels, not file bytes. The name one.png is used again by every case,
        // and the exit code asserted above stands between a failed run and a comparison with the
        // picture before it.
        EXPECT_EQ(QImage(png), QImage(allPng));
    }
}

} // namespace
