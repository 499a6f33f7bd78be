/*
 * Checks what a control can be saved as and how much of it a picture shows. The OutputFormats
 * tests look up rows of the format table by name, suffix and enum value, then encode images and
 * open PDF documents through them. The OutputAreas tests write one plotted control through the
 * rows and compare the results with each other, with a screen grab and with writePlotDocument. The
 * helper written() returns a row's bytes and result, and rasterised() turns SVG into pixels so
 * that vector and raster output can be compared.
 */
#include "control_fixtures.h"
#include "support/image_checks.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/output_format.h>
#include <QuorvelPlots/plot2d.h>
#include <QuorvelPlots/plot_document.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <set>

using namespace quorvel;
using namespace quorvel::test;

namespace {

/*! \brief What \a format's row writes of \a control in \a area at \a size, and its result. */
std::pair<QByteArray, std::optional<double>> written(PlotControl &control, OutputFormat format,
                                                     OutputArea area, QSize size)
{
    // The row gets a device that is already open, and a fresh buffer for each call keeps the
    // outputs of two calls apart. Quality -1 lies outside the 0 to 100 scale but is accepted,
    // unlike -2.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::optional<double> result =
        outputFormatRow(format).writeControl(control, buffer, size, {-1, {}, area});
    return {buffer.data(), result};
}

/*! \brief An SVG drawn on a white image of \a size pixels. */
QImage rasterised(const QByteArray &svg, QSize size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and an SVG need not paint its background. Without the
    // white fill, comparisons with a raster picture would depend on leftover memory.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without target bounds the drawing is stretched over the painter's whole viewport, here the
    // full image, whatever size the SVG itself states.
    renderer.render(&painter);
    return image;
}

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
        // The dot in the directory name makes sure the suffix is taken from the file name:
        // "dir.x/map.png" must give "png", not "x/map.png".
        const OutputFormatRow *ofPath =
            outputFormatOfPath(QStringLiteral("dir.x/map.") + QString::fromLatin1(n.text));
        ASSERT_NE(ofPath, nullptr);
        EXPECT_EQ(ofPath->format, n.format);
    }
    // Near misses: a format without a row, a path without a suffix, a known suffix that is not the
    // last one, and a name that ends in the letters of a suffix but has no dot before them.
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
        // insert() reports false for a name already in the set, so this fails on the second of two
        // rows with the same name.
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_FALSE(row.suffixes.isEmpty());
        EXPECT_FALSE(row.kindName.isEmpty());
        EXPECT_NE(row.writeControl, nullptr);
        EXPECT_NE(row.writeGallery, nullptr);
        // Comparing addresses asks for the table's own row, not an equal copy. It also rules out
        // two rows for one format, since the lookup could return only one of them.
        EXPECT_EQ(&outputFormatRow(row.format), &row);
        EXPECT_EQ(row.hasQuality, row.format == OutputFormat::Jpeg);
    }
}

TEST(OutputFormats, ImagesEncodeInRasterFormatsWithTheirQuality)
{
    // The factors keep the channels within 0 to 255: x * 4 reaches 252 and y * 5 reaches 235. The
    // uneven third channel adds detail that JPEG has to spend bytes on, so quality shows in the
    // encoded size.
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
    // PNG is lossless, so the pixels must match exactly. The conversion is needed because QImage
    // treats images of different formats as unequal, and the decoder picks its own.
    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32), image);
    // PNG takes no quality: what is asked changes nothing.
    EXPECT_EQ(encoded(OutputFormat::Png, 5), png);

    const QByteArray best = encoded(OutputFormat::Jpeg, 100);
    const QByteArray worst = encoded(OutputFormat::Jpeg, 0);
    EXPECT_TRUE(best.startsWith("\xff\xd8\xff"));
    // JPEG loses detail, so only the dimensions are compared, and below it the byte counts at both
    // ends of the quality scale.
    EXPECT_EQ(QImage::fromData(best, "jpeg").size(), image.size());
    EXPECT_LT(worst.size(), best.size());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A PDF row is refused for a plain image. The qualities 101 and -2 lie just outside what is
    // accepted, 0 to 100 and -1.
    EXPECT_THROW(writeImage(image, buffer, outputFormatRow(OutputFormat::Pdf), {}),
                 InvalidArgumentError);
    EXPECT_THROW(writeImage(image, buffer, outputFormatRow(OutputFormat::Jpeg), {101, {}}),
                 InvalidArgumentError);
    EXPECT_THROW(writeImage(image, buffer, outputFormatRow(OutputFormat::Jpeg), {-2, {}}),
                 InvalidArgumentError);
    // A device that cannot be written to is a FileError, kept apart from the wrong arguments
    // above.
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
            // The inner scope matters: the painter is declared after the writer and so ends first,
            // then the writer closes the document. Only after that does the buffer hold the
            // finished file that is checked below.
            const std::unique_ptr<QPdfWriter> pdf = openPdfDocument(buffer, c.setup);
            EXPECT_EQ(pdf->resolution(), c.setup.resolution);
            // Page sizes are compared by their dimensions, not by their names. The custom page of
            // 240 by 180 points asks for an exact match so that it is not replaced by a standard
            // size close to it.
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

TEST(OutputAreas, NamesFindTheirAreaWhateverTheCase)
{
    EXPECT_EQ(outputAreaNames(), QStringList({QStringLiteral("figure"), QStringLiteral("control"),
                                              QStringLiteral("plot")}));
    // Each listed name is looked up in upper case and must come back in its listed spelling, which
    // ties both directions of the mapping together.
    for (const QString &name : outputAreaNames()) {
        const std::optional<OutputArea> area = outputAreaNamed(name.toUpper());
        ASSERT_TRUE(area) << name.toStdString();
        EXPECT_EQ(outputAreaName(*area), name);
    }
    EXPECT_FALSE(outputAreaNamed(QStringLiteral("legend")));
    EXPECT_EQ(OutputOptions{}.area, OutputArea::Figure);
}

TEST(OutputAreas, APictureShowsTheFigureTheControlOrItsDrawingArea)
{
    ControlFixture<Plot2D> plot;
    ASSERT_EQ(plot.control->Plot(), 0);
    const QSize size(600, 450);
    // The asked size has to differ from the control's own, or the size checks below could not tell
    // which of the two was used.
    ASSERT_NE(plot.control->size(), size);
    const auto [svg, printed] = written(*plot.control, OutputFormat::Svg, OutputArea::Figure, size);
    ASSERT_EQ(printed, 0.0);
    // This rendering of the figure's SVG is the reference for the raster pictures. They reach
    // their pixels by another path, so a small share of differing pixels is allowed instead of
    // asking for equality.
    const QImage vector = rasterised(svg, size);

    // The figure: what the SVG holds, in pixels at the size asked, whatever the control's.
    const auto [png, result] = written(*plot.control, OutputFormat::Png, OutputArea::Figure, size);
    EXPECT_EQ(result, 0.0);
    const QImage figure = QImage::fromData(png);
    EXPECT_EQ(figure.size(), size);
    EXPECT_LT(shareOfDifferentPixels(figure, vector, 4), 0.005);
    EXPECT_EQ(figure.pixel(2, 2), qRgb(255, 255, 255)) << "a white page";
    const auto [jpeg, jpegResult] =
        written(*plot.control, OutputFormat::Jpeg, OutputArea::Figure, size);
    EXPECT_EQ(jpegResult, 0.0);
    EXPECT_EQ(QImage::fromData(jpeg, "jpeg").size(), size);

    // The control as on the screen, its button too: far from the figure.
    const QImage control = QImage::fromData(
        written(*plot.control, OutputFormat::Png, OutputArea::Control, size).first);
    // The grab is converted to the decoded picture's format because QImage equality includes the
    // format. The asked size plays no part here: the picture has the control's size and must be
    // scaled before it is compared with the figure.
    EXPECT_EQ(control, plot.control->grab().toImage().convertToFormat(control.format()));
    EXPECT_GT(shareOfDifferentPixels(control.scaled(size), vector, 4), 0.03);
    // The figure prints the legend beside the plot; a vector format of the control prints the
    // plot alone, as PrintPlot does.
    const QByteArray controlSvg =
        written(*plot.control, OutputFormat::Svg, OutputArea::Control, size).first;
    EXPECT_TRUE(svg.contains(">Legend")) << "the figure has its legend";
    EXPECT_FALSE(controlSvg.contains(">Legend"));
    // Equality of the bytes, not just of the look, is asked for here and in the legend cases
    // below, so an SVG must hold nothing that varies from one writing to the next.
    QBuffer plotOnly;
    ASSERT_EQ(writePlotDocument(*plot.control, plotOnly, PlotDocumentFormat::Svg, size), 0.0);
    EXPECT_EQ(controlSvg, plotOnly.data());
    // Hidden, or with no room beside the plot, the legend stays out of the figure.
    plot.control->setHideLegend(FlagTrue);
    EXPECT_EQ(written(*plot.control, OutputFormat::Svg, OutputArea::Figure, size).first,
              controlSvg);
    // The legend has to be shown again before the narrow case. Otherwise the hidden flag, not the
    // lack of room, would keep it out. The narrow size halves the width from 600 to 300 and leaves
    // the height alone.
    plot.control->setHideLegend(FlagFalse);
    const QSize narrow(300, 450);
    QBuffer narrowPlot;
    ASSERT_EQ(writePlotDocument(*plot.control, narrowPlot, PlotDocumentFormat::Svg, narrow), 0.0);
    EXPECT_EQ(written(*plot.control, OutputFormat::Svg, OutputArea::Figure, narrow).first,
              narrowPlot.data());

    // The drawing area: its pixels, in a picture or as one picture on a page of their size.
    const QImage area = plot.control->drawingArea().Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(
        QImage::fromData(written(*plot.control, OutputFormat::Png, OutputArea::Plot, size).first)
            .convertToFormat(QImage::Format_RGB32),
        area);
    const QByteArray areaSvg =
        written(*plot.control, OutputFormat::Svg, OutputArea::Plot, size).first;
    // The asked 600 by 450 is ignored for the drawing area: the page takes the size of the area's
    // own pixels.
    EXPECT_EQ(QSvgRenderer(areaSvg).viewBox().size(), area.size());
    EXPECT_LT(shareOfDifferentPixels(rasterised(areaSvg, area.size()), area), 0.001);
}

TEST(OutputAreas, WhatIsPrintedHasTheSizeAsked)
{
    // A printed output is laid out anew at the asked size, while the others reuse pixels from the
    // screen at their own size. The control is the one area where the kind decides: raster is a
    // grab, vector is the printed plot.
    const struct {
        OutputArea area;
        OutputKind kind;
        bool printed;
    } cases[] = {
        {OutputArea::Figure, OutputKind::Raster, true},
        {OutputArea::Figure, OutputKind::Vector, true},
        {OutputArea::Control, OutputKind::Raster, false},
        {OutputArea::Control, OutputKind::Vector, true},
        {OutputArea::Plot, OutputKind::Raster, false},
        {OutputArea::Plot, OutputKind::Vector, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(outputIsPrinted(c.area, c.kind), c.printed)
            << outputAreaName(c.area).toStdString()
            << (c.kind == OutputKind::Vector ? " vector" : "");
    }
}

} // namespace
