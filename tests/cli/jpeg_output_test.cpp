// JPEG pictures from render, diff and lot: the size of the PNG and close to it (JPEG is lossy),
// and --quality trades size for fidelity.

#include "tool_run.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

/*! \brief The mean difference of the colour channels of \a a and \a b, 0 .. 255. */
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures are brought to one pixel layout before their channels are compared. The loops
    // run over the size of \a a alone, so \a b has to be at least as large; the test asserts equal
    // sizes before it calls this.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Three channels per pixel, hence the 3: when red is off by 30 everywhere and green and blue
    // agree, the result is 30 / 3 = 10. The 3.0 makes the whole product floating point.
    return sum / (3.0 * x.width() * x.height());
}

TEST(CliJpeg, PicturesMatchThePngWithinTheLossOfTheirQuality)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList commands[] = {
        {"render", "Plot2D", "sample"},
        {"render", "Histo", "sample", "--area", "plot", "--size", "640x480"},
        {"render", "LineScan", "sample", "--set", "angle=45"},
        {"diff", "sample", "sample", "--type", "Plot2DS"},
        {"lot", "sample", "sample", "sample", "--size", "600x400"},
    };
    // Numbers the commands so that their files don't meet: the first writes 0.png, 0.jpg, 0.JPEG
    // and 0.jpeg, the second 1.png and so on.
    int n = 0;
    for (const QStringList &command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const QString base = dir.filePath(QString::number(n++));
        ASSERT_EQ(runTool(command + QStringList{"-o", base + ".png"}).exitCode, 0);
        const QImage png(base + ".png");
        ASSERT_FALSE(png.isNull());

        const struct {
            QStringList options;
            QString suffix;
            double tolerance; // of the mean channel difference
        } writes[] = {
            {{}, ".jpg", 5.0},
            {{"--quality", "100"}, ".JPEG", 3.0},
            {{"--quality", "5"}, ".jpeg", 25.0},
        };
        // Filled by the writes with quality 100 and quality 5 and compared after the loop. The
        // write without --quality is held to its tolerance alone.
        qint64 bestBytes = 0;
        qint64 worstBytes = 0;
        double bestDifference = 0;
        double worstDifference = 0;
        for (const auto &w : writes) {
            const QString file = base + w.suffix;
            const ToolRun run = runTool(command + w.options + QStringList{"-o", file});
            ASSERT_EQ(run.exitCode, 0) << run;
            QImage jpeg;
            ASSERT_TRUE(jpeg.load(file, "jpeg")) << file.toStdString();
            ASSERT_EQ(jpeg.size(), png.size());
            const double difference = meanDifference(png, jpeg);
            EXPECT_LT(difference, w.tolerance) << w.options.join(' ').toStdString();
            // QStringList::contains compares whole entries, so "5" does not match within another
            // number, and the empty options of the first write match neither branch.
            if (w.options.contains("100")) {
                bestBytes = QFileInfo(file).size();
                bestDifference = difference;
            } else if (w.options.contains("5")) {
                worstBytes = QFileInfo(file).size();
                worstDifference = difference;
            }
        }
        EXPECT_LT(worstBytes, bestBytes);
        EXPECT_LT(bestDifference, worstDifference);
    }
}

} // namespace
