#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/output_format.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <set>

using namespace quorvel;

namespace {

TEST(OutputFormats, NamesAndSuffixesFindTheirRowWhateverTheCase)
{
    const struct {
        const char *text;
        OutputFormat format;
    } names[] = {
        {"png", OutputFormat::Png},   {"PDF", OutputFormat::Pdf},  {"Svg", OutputFormat::Svg},
        {"jpeg", OutputFormat::Jpeg}, {"JPG", OutputFormat::Jpeg},
    };
    for (const auto &n : names) {
        SCOPED_TRACE(n.text);
        const OutputFormatRow *named = outputFormatNamed(QString::fromLatin1(n.text));
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->format, n.format);
        const OutputFormatRow *ofPath =
            outputFormatOfPath(QStringLiteral("dir.x/map.") + QString::fromLatin1(n.text));
        ASSERT_NE(ofPath, nullptr);
        EXPECT_EQ(ofPath->format, n.format);
    }
    EXPECT_EQ(outputFormatNamed(QStringLiteral("bmp")), nullptr);
    EXPECT_EQ(outputFormatOfPath(QStringLiteral("map")), nullptr);
    EXPECT_EQ(outputFormatOfPath(QStringLiteral("map.png.bak")), nullptr);
    EXPECT_EQ(outputFormatOfPath(QStringLiteral("mapjpg")), nullptr);
}

TEST(OutputFormats, EveryRowIsComplete)
{
    ASSERT_FALSE(outputFormats().empty());
    EXPECT_EQ(outputFormats().front().format, OutputFormat::Png);
    std::set<QString> names;
    for (const OutputFormatRow &row : outputFormats()) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_FALSE(row.suffixes.isEmpty());
        EXPECT_FALSE(row.kindName.isEmpty());
        EXPECT_NE(row.writeControl, nullptr);
        EXPECT_NE(row.writeGallery, nullptr);
        EXPECT_EQ(&outputFormatRow(row.format), &row);
        EXPECT_EQ(row.hasQuality, row.format == OutputFormat::Jpeg);
    }
}

TEST(OutputFormats, ImagesEncodeInRasterFormatsWithTheirQuality)
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    }
    const auto encoded = [&](OutputFormat format, int quality) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeImage(image, buffer, outputFormatRow(format), {quality, {}});
        return buffer.data();
    };
    const QByteArray png = encoded(OutputFormat::Png, -1);
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32), image);
    // PNG takes no quality: what is asked changes nothing.
    EXPECT_EQ(encoded(OutputFormat::Png, 5), png);

    const QByteArray best = encoded(OutputFormat::Jpeg, 100);
    const QByteArray worst = encoded(OutputFormat::Jpeg, 0);
    EXPECT_TRUE(best.startsWith("\xff\xd8\xff"));
    EXPECT_EQ(QImage::fromData(best, "jpeg").size(), image.size());
    EXPECT_LT(worst.size(), best.size());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(writeImage(image, buffer, outputFormatRow(OutputFormat::Pdf), {}),
                 InvalidArgumentError);
    EXPECT_THROW(writeImage(image, buffer, outputFormatRow(OutputFormat::Jpeg), {101, {}}),
                 InvalidArgumentError);
    EXPECT_THROW(writeImage(image, buffer, outputFormatRow(OutputFormat::Jpeg), {-2, {}}),
                 InvalidArgumentError);
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(writeImage(image, readOnly, outputFormatRow(OutputFormat::Png), {}), FileError);
}

TEST(OutputFormats, PdfDocumentsOpenWithTheirSetupAndNoMargins)
{
    const struct {
        const char *name;
        PdfDocumentSetup setup;
    } cases[] = {
        {"A4 with a title", {300, QPageSize(QPageSize::A4), QStringLiteral("Wafer report")}},
        {"points, exact, with a creator",
         {96,
          QPageSize(QSizeF(240, 180), QPageSize::Point, {}, QPageSize::ExactMatch),
          {},
          QStringLiteral("quorvel lot")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            const std::unique_ptr<QPdfWriter> pdf = openPdfDocument(buffer, c.setup);
            EXPECT_EQ(pdf->resolution(), c.setup.resolution);
            EXPECT_TRUE(pdf->pageLayout().pageSize().isEquivalentTo(c.setup.pageSize));
            EXPECT_EQ(pdf->pageLayout().margins(), QMarginsF(0, 0, 0, 0));
            EXPECT_EQ(pdf->title(), c.setup.title);
            if (!c.setup.creator.isEmpty()) {
                EXPECT_EQ(pdf->creator(), c.setup.creator);
            }
            QPainter painter(pdf.get());
            painter.fillRect(0, 0, 10, 10, Qt::black);
        }
        EXPECT_TRUE(buffer.data().startsWith("%PDF"));
    }
}

} // namespace
