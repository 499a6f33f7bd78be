#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

namespace quorvel::cli {

namespace option {
inline const QString format = QStringLiteral("format"); //!< png, pdf or svg: what -o gets
} // namespace option

/*! \brief The formats the tool writes pictures and documents in. */
enum class OutputFormat {
    Png, //!< a PNG picture
    Pdf, //!< a PDF document
    Svg  //!< an SVG picture
};

/*! \brief The -o value that stands for standard output. */
inline const QString standardOutput = QStringLiteral("-");

/*! \brief Where -o sends a command's output and in which format. */
struct OutputTarget {
    QString path; //!< the file -o names, or standardOutput
    OutputFormat format = OutputFormat::Png;
};

/*! \brief Every format the tool writes, PNG first: what render, diff and lot write. */
QList<OutputFormat> pictureFormats();

/*! \brief The --format option of a command that writes \a formats, the first by default. */
QCommandLineOption formatOption(const QList<OutputFormat> &formats);

/*! \brief The lines of a command's help that tell how OUT is written. */
QString outputDescription();

/*!
 * \brief -o and --format of \a parser for a command that writes \a formats, the first of them
 *        by default; \a noun names what it writes ("picture", "document") in messages.
 *
 * A name ending in .png, .pdf or .svg (any case) is written in that format, and --format
 * beside it must say the same. Any other name needs --format, except standard output (-o -)
 * and an existing target that is not a regular file (a device, a named pipe), which get the
 * default. Raises CliError saying what to give otherwise.
 */
OutputTarget outputTarget(const QCommandLineParser &parser, const QList<OutputFormat> &formats,
                          const QString &noun);

} // namespace quorvel::cli
