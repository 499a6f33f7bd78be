/*
 * Writes the picture of a control or a gallery as PNG, PDF, SVG or JPEG. A format is one row of
 * formatTable(), which ties its names and suffixes to two functions, one for a control and one for
 * a gallery; the lookups find a row by format, name or path. The raster writers end in
 * writeImage(), which checks the quality and encodes. The control's vector writers hand over to
 * the plot document functions, while the gallery is rendered straight into a PDF or SVG painter.
 */
#include <QuorvelPlots/output_format.h>

#include "surface/picture_area.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_document.h>
#include <QuorvelPlots/wafer_gallery.h>

#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <array>
#include <string>

namespace quorvel {

namespace {

constexpr int GalleryPdfDpi = 300;
// Pixel sizes of gallery documents count 96 pixels to the inch.
constexpr int ScreenDpi = 96;

/*! \brief The name QImageWriter knows a raster format by. */
QByteArray encoderName(OutputFormat format)
{
    return format == OutputFormat::Jpeg ? QByteArrayLiteral("jpg") : QByteArrayLiteral("png");
}

template <OutputFormat Format>
std::optional<double> writeControlImage(PlotControl &control, QIODevice &device, QSize size,
                                        const OutputOptions &options)
{
    const OutputFormatRow &row = outputFormatRow(Format);
    // Only Figure is rendered for the given size. Control and Plot take the pixels as they are, so
    // size has no part and the result is 0.
    switch (options.area) {
    case OutputArea::Figure: {
        const PrintedImage printed = printPlotImage(control, size);
        writeImage(printed.image, device, row, options);
        return printed.result;
    }
    case OutputArea::Control:
        writeImage(control.grab().toImage(), device, row, options);
        return 0.0;
    case OutputArea::Plot:
        writeImage(control.drawingArea().Image(), device, row, options);
        return 0.0;
    }
    throw InvalidArgumentError("not an output area");
}

template <PlotDocumentFormat Format>
std::optional<double> writeControlDocument(PlotControl &control, QIODevice &device, QSize size,
                                           const OutputOptions &options)
{
    // Figure and Control are written for the given size, while Plot passes on the drawing area's
    // finished picture and leaves size out.
    switch (options.area) {
    case OutputArea::Figure:
        return writePlotDocument(control, device, Format, size, PrintedPage::Figure);
    case OutputArea::Control:
        return writePlotDocument(control, device, Format, size);
    case OutputArea::Plot:
        writeImageDocument(control.drawingArea().Image(), device, Format, control.PlotCaption());
        return 0.0;
    }
    throw InvalidArgumentError("not an output area");
}

template <OutputFormat Format>
void writeGalleryImage(const WaferGallery &gallery, QIODevice &device, std::optional<QSize> size,
                       const OutputOptions &options)
{
    const QSize pixels = size.value_or(DefaultGalleryPictureSize);
    const QImage image = gallery.toImage(pixels);
    // A null image is reported here with its size, before the encoder gets to see it.
    if (image.isNull())
        throw OverflowError(QStringLiteral("not enough memory for a picture of %1 x %2 pixels")
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .toStdString());
    writeImage(image, device, outputFormatRow(Format), options);
}

void writeGalleryPdf(const WaferGallery &gallery, QIODevice &device, std::optional<QSize> size,
                     const OutputOptions &options)
{
    // Pixels become points, 72 to the inch: 960 x 720 gives a page of 720 x 540 points, or 10 x
    // 7.5 inches. Without a size the page is A4.
    const QPageSize page = size ? QPageSize(QSizeF(*size) * 72.0 / ScreenDpi, QPageSize::Point)
                                : QPageSize(QPageSize::A4);
    const std::unique_ptr<QPdfWriter> pdf =
        openPdfDocument(device, {GalleryPdfDpi, page, {}, options.creator});
    // Declared after the writer, so the painter is destroyed first and ends the document while the
    // writer still exists.
    QPainter painter(pdf.get());
    gallery.render(painter, QRectF(0, 0, pdf->width(), pdf->height()));
}

void writeGallerySvg(const WaferGallery &gallery, QIODevice &device, std::optional<QSize> size,
                     const OutputOptions &)
{
    const QSize pixels = size.value_or(DefaultGalleryPictureSize);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(pixels);
    // The view box has the same size as the picture, so one unit of the drawing is one pixel.
    svg.setViewBox(QRect(QPoint(0, 0), pixels));
    svg.setResolution(ScreenDpi);
    svg.setTitle(QStringLiteral("Wafer lot"));
    QPainter painter(&svg);
    gallery.render(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
}

// A new format is one row here (and, for a raster one, its encoder name above).
const std::array<OutputFormatRow, 4> &formatTable()
{
    // Built on the first call and kept until the program ends, which is why the lookups may return
    // references and pointers into it.
    static const std::array<OutputFormatRow, 4> table{{
        {OutputFormat::Png,
         QStringLiteral("png"),
         {},
         {QStringLiteral("png")},
         QStringLiteral("PNG picture"),
         OutputKind::Raster,
         false,
         &writeControlImage<OutputFormat::Png>,
         &writeGalleryImage<OutputFormat::Png>},
        {OutputFormat::Pdf,
         QStringLiteral("pdf"),
         {},
         {QStringLiteral("pdf")},
         QStringLiteral("PDF document"),
         OutputKind::Vector,
         false,
         &writeControlDocument<PlotDocumentFormat::Pdf>,
         &writeGalleryPdf},
        {OutputFormat::Svg,
         QStringLiteral("svg"),
         {},
         {QStringLiteral("svg")},
         QStringLiteral("SVG picture"),
         OutputKind::Vector,
         false,
         &writeControlDocument<PlotDocumentFormat::Svg>,
         &writeGallerySvg},
        {OutputFormat::Jpeg,
         QStringLiteral("jpeg"),
         {QStringLiteral("jpg")},
         {QStringLiteral("jpg"), QStringLiteral("jpeg")},
         QStringLiteral("JPEG picture"),
         OutputKind::Raster,
         true,
         &writeControlImage<OutputFormat::Jpeg>,
         &writeGalleryImage<OutputFormat::Jpeg>},
    }};
    return table;
}

} // namespace

QString outputAreaName(OutputArea area)
{
    switch (area) {
    case OutputArea::Figure:
        return QStringLiteral("figure");
    case OutputArea::Control:
        return QStringLiteral("control");
    case OutputArea::Plot:
        return QStringLiteral("plot");
    }
    throw InvalidArgumentError("not an output area");
}

QStringList outputAreaNames()
{
    QStringList names;
    for (const OutputArea area : {OutputArea::Figure, OutputArea::Control, OutputArea::Plot})
        names.append(outputAreaName(area));
    return names;
}

std::optional<OutputArea> outputAreaNamed(const QString &name)
{
    // The spelling comes from outputAreaName() alone, and case does not matter: FIGURE finds
    // OutputArea::Figure.
    for (const OutputArea area : {OutputArea::Figure, OutputArea::Control, OutputArea::Plot}) {
        if (name.compare(outputAreaName(area), Qt::CaseInsensitive) == 0)
            return area;
    }
    return std::nullopt;
}

bool outputIsPrinted(OutputArea area, OutputKind kind)
{
    // Follows the switches of the two control writers: a raster Control is grabbed from the widget
    // and a vector one printed, while Plot is never printed.
    return area == OutputArea::Figure ||
           (area == OutputArea::Control && kind == OutputKind::Vector);
}

std::span<const OutputFormatRow> outputFormats()
{
    return formatTable();
}

const OutputFormatRow &outputFormatRow(OutputFormat format)
{
    for (const OutputFormatRow &row : formatTable()) {
        if (row.format == format)
            return row;
    }
    throw InvalidArgumentError("not an output format");
}

const OutputFormatRow *outputFormatNamed(const QString &name)
{
    // JPG finds the JPEG row through its alias, though the row's name is jpeg.
    for (const OutputFormatRow &row : formatTable()) {
        if (name.compare(row.name, Qt::CaseInsensitive) == 0 ||
            row.aliases.contains(name, Qt::CaseInsensitive))
            return &row;
    }
    return nullptr;
}

const OutputFormatRow *outputFormatOfPath(const QString &path)
{
    for (const OutputFormatRow &row : formatTable()) {
        // The dot is part of the match: wafer.PNG is taken, a path that merely ends in png is not.
        for (const QString &suffix : row.suffixes) {
            if (path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
                return &row;
        }
    }
    return nullptr;
}

std::unique_ptr<QPdfWriter> openPdfDocument(QIODevice &device, const PdfDocumentSetup &setup)
{
    auto pdf = std::make_unique<QPdfWriter>(&device);
    if (!setup.creator.isEmpty())
        pdf->setCreator(setup.creator);
    pdf->setResolution(setup.resolution);
    pdf->setPageSize(setup.pageSize);
    // Without margins the writer's width() and height() cover the whole paper, which
    // writeGalleryPdf() relies on: A4 at 300 dpi is about 2480 x 3508 units.
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf->setTitle(setup.title);
    return pdf;
}

void writeImage(const QImage &image, QIODevice &device, const OutputFormatRow &row,
                const OutputOptions &options)
{
    if (row.kind != OutputKind::Raster)
        throw InvalidArgumentError(row.kindName.toStdString() + " is not a raster format");
    // Checked for a format without a quality too: 101 is refused even for PNG, while 80 passes and
    // is then ignored.
    if (options.quality < -1 || options.quality > 100)
        throw InvalidArgumentError("the picture quality is 0 to 100 (or -1 for the default), not " +
                                   std::to_string(options.quality));
    // The format is given by name because a device has no file suffix to go by.
    QImageWriter writer(&device, encoderName(row.format));
    if (row.hasQuality && options.quality >= 0)
        writer.setQuality(options.quality);
    if (!writer.write(image))
        throw FileError("cannot encode the picture: " + writer.errorString().toStdString());
}

} // namespace quorvel
