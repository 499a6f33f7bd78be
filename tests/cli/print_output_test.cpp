// quorvel render to PDF and SVG, and quorvel report: real documents, checked as files and as
// the pages a viewer shows.

#include "support/image_checks.h"
#include "support/pdf_pages.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <utility>

using namespace quorvel::test;

namespace {

// A file that cannot be opened reads as empty, just like an empty one. Checks that something is
// absent would pass on such a result, so each caller here also looks for something that must be
// present, such as the %PDF- header or the <svg tag.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! \brief Page \a page of \a pdf rendered at \a dpi dots per inch. */
QImage pdfPage(const QString &pdf, int page, const QString &dir, int dpi = 50)
{
    // The prefix is the same for each call with one folder, so each rendering overwrites page.png.
    // That works because the picture is loaded into memory before the function returns; an image
    // already returned does not change with the next call.
    const QString prefix = dir + QStringLiteral("/page");
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"),
              {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
               QString::number(page), "-singlefile", pdf, prefix});
    // With -1 the wait has no time limit, so a slow rendering is not taken for a failure. A
    // renderer that cannot start or ends with another status gives a null image, whose size is 0 ×
    // 0; callers must rule that out before they read pixels.
    if (!ppm.waitForFinished(-1) || ppm.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

// A picture shows the figure the PDF shows, at the size asked; --area control the control as on
// the screen, which is another picture.
TEST(CliPrintOutput, APictureShowsTheFigureOfThePdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each command writes the same three file names, so a later command replaces the files of the
    // one before. The assertion on the exit code ends the test at the first failed run, which
    // keeps the comparisons below from judging files left by an earlier command.
    for (const QStringList &command :
         {QStringList{"render", "Plot2D", "sample"}, QStringList{"render", "LineScan", "sample"},
          QStringList{"render", "Plot3D", "sample"}, QStringList{"render", "Histo", "sample"},
          QStringList{"diff", "sample", "sample"}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const QString pdf = dir.filePath("figure.pdf");
        const QString png = dir.filePath("figure.png");
        const QString control = dir.filePath("control.png");
        for (const auto &[file, area] :
             {std::pair{pdf, "figure"}, std::pair{png, "figure"}, std::pair{control, "control"}}) {
            const ToolRun run =
                runTool(command + QStringList{"--size", "600x450", "--area", area, "-o", file});
            ASSERT_EQ(run.exitCode, 0) << run;
        }
        // Pages are laid out at 96 pixels per inch: 600 × 450 pixels make a page of 6.25 × 4.6875
        // inches. Rendered at 96 dpi it has the picture's pixel size again, so the two can be
        // compared pixel by pixel.
        const QImage page = pdfPage(pdf, 1, dir.path(), 96);
        const QImage figure(png);
        EXPECT_EQ(figure.size(), QSize(600, 450));
        // The two bounds lie a factor of six apart. Taken as shares of 600 × 450 = 270,000 pixels,
        // the figure may differ from the page in fewer than 1,350, while the control's picture
        // must differ in more than 8,100, so one picture cannot meet both.
        EXPECT_LT(shareOfDifferentPixels(figure, page, 4), 0.005);
        EXPECT_EQ(QImage(control).size(), QSize(600, 450));
        EXPECT_GT(shareOfDifferentPixels(QImage(control), page, 4), 0.03);
    }
}

TEST(CliPrintOutput, RenderWritesVectorPdfAndSvg)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *type : {"Plot2D", "Plot3D", "Plot2DC", "LineScan", "Histo"}) {
        SCOPED_TRACE(type);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(type));
        const QString svg = dir.filePath(QStringLiteral("%1.svg").arg(type));
        for (const QString &file : {pdf, svg}) {
            const ToolRun run = runTool({"render", type, "sample", "-o", file});
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        }
        const QByteArray pdfBytes = contents(pdf);
        EXPECT_TRUE(pdfBytes.startsWith("%PDF-"));
        // A raster picture is embedded in a PDF as an object marked /Subtype /Image, so a plot
        // pasted in as pixels would show up in the raw bytes. The header check before it rules out
        // an empty file, which would pass here.
        EXPECT_FALSE(pdfBytes.contains("/Subtype /Image")) << "the plot is drawn, not pasted";
        EXPECT_EQ(pdfPages(pdf), 1);
        EXPECT_GT(paintedPixels(pdfPage(pdf, 1, dir.path())), 500);

        const QByteArray svgBytes = contents(svg);
        EXPECT_TRUE(svgBytes.contains("<svg"));
        // Lines may be written as either element, so one of the two is enough. The next check is
        // the counterpart of the one for the PDF: no embedded raster image.
        EXPECT_TRUE(svgBytes.contains("<path") || svgBytes.contains("<polyline"));
        EXPECT_FALSE(svgBytes.contains("<image"));
    }
}

// Pages larger than print coordinates can address: the plot is printed on a page half the
// size and enlarged, so the large page shows the same picture as the small one.
TEST(CliPrintOutput, LargePagesShowTheSmallerPageEnlarged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *type : {"Plot2DC", "LineScan"}) {
        SCOPED_TRACE(type);
        const QString large = dir.filePath("large.pdf");
        const QString small = dir.filePath("small.pdf");
        const QString svg = dir.filePath("large.svg");
        // The large page is exactly twice the small one in both directions, which is what makes
        // their renderings comparable. The SVG has a size of its own because only its viewBox is
        // looked at, and that must give the size asked for, not the halved one.
        for (const auto &[file, size] :
             {std::pair{large, "3000x2400"}, std::pair{small, "1500x1200"},
              std::pair{svg, "4000x4000"}}) {
            const ToolRun run = runTool({"render", type, "sample", "--size", size, "-o", file});
            ASSERT_EQ(run.exitCode, 0) << run;
        }
        EXPECT_TRUE(contents(svg).contains(R"(viewBox="0 0 4000 4000")"));
        // Half the resolution on twice the page gives the same pixels: 3000 / 96 × 25 = 781.25 and
        // 1500 / 96 × 50 = 781.25.
        const QImage largePage = pdfPage(large, 1, dir.path(), 25);
        const QImage smallPage = pdfPage(small, 1, dir.path(), 50);
        // Both about 781 × 625 pixels; the renderer may round the two page sizes apart.
        const QSize common = largePage.size().boundedTo(smallPage.size());
        // A null image has width 0 and stops the test here. Without this the loops would run over
        // nothing and the count of differing pixels would be a meaningless 0.
        ASSERT_GT(common.width(), 770);
        int differing = 0;
        for (int y = 0; y < common.height(); ++y)
            for (int x = 0; x < common.width(); ++x)
                differing += largePage.pixel(x, y) != smallPage.pixel(x, y) ? 1 : 0;
        EXPECT_GT(paintedPixels(largePage), 2000);
        // One pixel in a hundred may differ: at 781 × 625 = 488,125 pixels the bound is 4,881.
        EXPECT_LT(differing, common.width() * common.height() / 100);
    }
}

TEST(CliPrintOutput, ReportHasOnePagePerType)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString all = dir.filePath("all.pdf");
    ToolRun run = runTool({"report", "sample", "-o", all, "--unit", "nm"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Without --type the report holds a page for each control type: Plot2D, Plot2DS, Plot2DC,
    // Plot2DN, Plot3D, Plot3DS, Plot3DB, LineScan and Histo make nine.
    EXPECT_EQ(pdfPages(all), 9);
    for (int page : {1, 9}) {
        const QImage image = pdfPage(all, page, dir.path());
        ASSERT_FALSE(image.isNull());
        EXPECT_LT(image.width(), image.height()); // A4 portrait
        EXPECT_GT(paintedPixels(image), 2000);
    }

    const QString two = dir.filePath("two.pdf");
    // --type may be repeated, and the name is matched in any case.
    run = runTool({"report", "sample", "-o", two, "--type", "Histo", "--type", "plot2dn", "--set",
                   "Resolution=20"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(pdfPages(two), 2);

    const struct {
        QStringList args;
        const char *words;
    } bad[] = {
        {{"report", "sample", "-o", dir.filePath("x.png")}, "-o OUT.pdf"},
        {{"report", "sample", "-o", two, "--type", "Plot9"}, "'Plot9' is not a control"},
        {{"report", "sample", "-o", two, "--set", "Colour=1"}, "no control of the report"},
        {{"report", "sample", "-o", two, "--figure-style", "fancy"}, "'classic' or 'modern'"},
    };
    for (const auto &c : bad) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        run = runTool(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.words))) << run.err.toStdString();
    }
}

/*! \brief The pixels of \a image in the classic map's pure colors (red, yellow, lime). */
int classicColorPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison is exact and includes the alpha value, which qRgb sets to 255. Pixels
            // blended at an edge are therefore not counted, only those in the pure, opaque colors.
            const QRgb c = image.pixel(x, y);
            count += c == qRgb(255, 0, 0) || c == qRgb(255, 255, 0) || c == qRgb(0, 255, 0) ? 1 : 0;
        }
    }
    return count;
}

// --figure-style modern: each page's plot in the modern style, no legend of classic colors.
TEST(CliPrintOutput, ReportInTheModernStyle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lambdas return an image, so they use EXPECT: gtest's ASSERT macros need a function that
    // returns nothing. After a failed run they go on and may return a null image, which the caller
    // has to check.
    const auto report = [&](const QString &name, const QStringList &style) {
        const QString pdf = dir.filePath(name);
        const ToolRun run = runTool(QStringList{"report", "sample", "-o", pdf, "--type", "Plot2D",
                                                "--type", "Histo", "--unit", "nm"} +
                                    style);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(pdfPages(pdf), 2);
        return pdfPage(pdf, 1, dir.path());
    };
    const QImage classic = report("classic.pdf", {});
    const QImage modern = report("modern.pdf", {"--figure-style", "modern"});
    // A null image has no pixels at all and would pass the check for 0 classic colors. The classic
    // page needs no such guard, as its count must exceed 1000; it also proves that the counter
    // finds these colors where they are used.
    ASSERT_FALSE(modern.isNull());
    EXPECT_GT(classicColorPixels(classic), 1000);
    EXPECT_EQ(classicColorPixels(modern), 0) << "viridis, and no classic legend";
    EXPECT_GT(paintedPixels(modern), 2000);

    // The unit set as the controls' property is the statistics' unit too, as --unit's is.
    const auto page = [&](const QString &name, const QStringList &unit) {
        const QString pdf = dir.filePath(name);
        const ToolRun run = runTool(QStringList{"report", "sample", "-o", pdf, "--type", "Plot2D",
                                                "--figure-style", "modern"} +
                                    unit);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return pdfPage(pdf, 1, dir.path());
    };
    // The two runs differ only in how the unit is given, so the whole pages, statistics included,
    // must match in every pixel.
    EXPECT_EQ(page("set.pdf", {"--set", "Unit=nm"}), page("unit.pdf", {"--unit", "nm"}));
}

} // namespace
