#pragma once

#include <QuorvelPlots/quorvel_export.h>

#include <QPageSize>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

/*!
 * \file output_format.h
 * \brief The formats a control's picture or a gallery is written in: one row each.
 */

class QImage;
class QIODevice;
class QPdfWriter;

namespace quorvel {

class PlotControl;
class WaferGallery;

/*! \brief The output formats, one per row of outputFormats(). */
enum class OutputFormat {
    Png, //!< a PNG picture
    Pdf, //!< a PDF document
    Svg, //!< an SVG picture
    Jpeg //!< a JPEG picture
};

/*! \brief What a format holds: pixels, or vector graphics. */
enum class OutputKind {
    Raster, //!< pixels
    Vector  //!< vector graphics
};

/*! \brief What of a control a writer writes. */
enum class OutputArea {
    /*! what the control's PrintPlot prints (frame and caption, plot, legend, wafer symbol) on
     *  a white page: the same figure in every format */
    Figure,
    /*! the whole control: a raster format holds its picture as laid out on the screen
     *  (buttons and entry boxes too), a vector format what it prints, as Figure */
    Control,
    /*! the drawing area only, as its pixels; a vector format holds them as one picture on a
     *  page of their size */
    Plot
};

/*! \brief The name of \a area in options and messages: "figure", "control" or "plot". */
QUORVEL_EXPORT QString outputAreaName(OutputArea area);

/*! \brief The area a name stands for (case does not matter), or nothing. */
QUORVEL_EXPORT std::optional<OutputArea> outputAreaNamed(const QString &name);

/*! \brief The names of the areas, Figure first: "figure", "control", "plot". */
QUORVEL_EXPORT QStringList outputAreaNames();

/*! \brief The settings a writer takes; a format ignores those that are not its own. */
struct OutputOptions {
    int quality = -1;  //!< JPEG quality 0 .. 100, or -1 for the encoder's default
    QString creator{}; //!< a PDF's creator, or empty for Qt's
    OutputArea area = OutputArea::Figure; //!< what of a control is written
};

/*!
 * \brief Whether a control written with \a area in a format of \a kind is printed on a page
 *        of the size asked (the control's own size does not matter) rather than taken from
 *        the control as laid out (the caller sizes the control first).
 */
QUORVEL_EXPORT bool outputIsPrinted(OutputArea area, OutputKind kind);

/*! \brief The size of a gallery picture written without a size: A4 at 300 dots per inch. */
inline constexpr QSize DefaultGalleryPictureSize(2400, 3200);

/*! \brief One output format and its writers. */
struct OutputFormatRow {
    OutputFormat format;  //!< the format the row describes
    QString name;         //!< what a format option gives, e.g. "png"
    QStringList aliases;  //!< other names a format option accepts, e.g. "jpg"
    QStringList suffixes; //!< the file name extensions without their dot, the usual first
    QString kindName;     //!< what a file of the format is, for messages: "PNG picture"
    OutputKind kind;      //!< raster or vector
    bool hasQuality;      //!< whether OutputOptions::quality applies

    /*!
     * \brief Writes \a control, plotted, onto \a device, the area \a options give. Printed
     *        (see outputIsPrinted): what its PrintPlot prints on a page of \a size pixels at
     *        96 dots per inch, the same layout in every format (see writePlotDocument and
     *        printPlotImage). Otherwise the control as it is laid out, or its drawing area;
     *        \a size does not matter then.
     *
     * Returns PrintPlot's result when printed (0 printed, 1 the page is too small, anything
     * else nothing to print), or nothing when the control has no PrintPlot; 0 otherwise.
     * Raises FileError when the picture cannot be encoded or written, OverflowError when
     * there is no memory for it, and what the print raises.
     */
    std::optional<double> (*writeControl)(PlotControl &control, QIODevice &device, QSize size,
                                          const OutputOptions &options);

    /*!
     * \brief Writes \a gallery onto \a device: a picture of \a size pixels
     *        (DefaultGalleryPictureSize without one), or for PDF one page of \a size pixels
     *        at 96 dots per inch (A4 without one). Raises FileError when it cannot be encoded,
     *        OverflowError when there is no memory for the picture.
     */
    void (*writeGallery)(const WaferGallery &gallery, QIODevice &device, std::optional<QSize> size,
                         const OutputOptions &options);
};

/*! \brief Every output format, PNG first. */
QUORVEL_EXPORT std::span<const OutputFormatRow> outputFormats();

/*! \brief The row of \a format. */
QUORVEL_EXPORT const OutputFormatRow &outputFormatRow(OutputFormat format);

/*! \brief The row a name or alias stands for (case does not matter), or null. */
QUORVEL_EXPORT const OutputFormatRow *outputFormatNamed(const QString &name);

/*! \brief The row whose suffix ends \a path (case does not matter), or null. */
QUORVEL_EXPORT const OutputFormatRow *outputFormatOfPath(const QString &path);

/*!
 * \brief Encodes \a image onto \a device in the raster format \a row (QImageWriter), with
 *        \a options' quality where the format takes one. Raises FileError saying why it
 *        cannot be encoded, InvalidArgumentError for a vector row.
 */
QUORVEL_EXPORT void writeImage(const QImage &image, QIODevice &device, const OutputFormatRow &row,
                               const OutputOptions &options);

/*! \brief How openPdfDocument() sets up a PDF document. */
struct PdfDocumentSetup {
    int resolution;     //!< dots per inch: the unit a painter on the document draws in
    QPageSize pageSize; //!< the size of every page; the pages have no margins
    QString title{};    //!< the document's title
    QString creator{};  //!< the document's creator, or empty for Qt's
};

/*!
 * \brief A PDF document written onto \a device, set up as \a setup says: resolution, page
 *        size without margins, title and creator. Every PDF the library and the tool write
 *        (the PDF row's writers, the tool's report) is opened here. Painting on it writes the
 *        pages; ending the painter, or destroying the document, finishes it.
 */
QUORVEL_EXPORT std::unique_ptr<QPdfWriter> openPdfDocument(QIODevice &device,
                                                           const PdfDocumentSetup &setup);

} // namespace quorvel
