#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QuorvelPlots/output_format.h>

namespace quorvel::cli {

namespace option {
inline const QString format = QStringLiteral("format");   //!< png, pdf, ...: what -o gets
inline const QString quality = QStringLiteral("quality"); //!< a JPEG's quality
} // namespace option

/*! \brief The formats the tool writes pictures and documents in: the library's. */
using quorvel::OutputFormat;

/*! \brief The -o value that stands for standard output. */
inline const QString standardOutput = QStringLiteral("-");

/*! \brief Where -o sends a command's output and in which format. */
struct OutputTarget {
    QString path; //!< the file -o names, or standardOutput
    OutputFormat format = OutputFormat::Png;
};

/*! \brief Every format the tool writes, PNG first: what render, diff and lot write. */
QList<OutputFormat> pictureFormats();

/*! \brief The file name extensions of \a formats, as ".a, .b or .c", for help texts. */
QString suffixText(const QList<OutputFormat> &formats);

/*! \brief The --quality option of a command that writes pictures. */
QCommandLineOption qualityOption();

/*! \brief The writer's options --quality of \a parser gives for \a target; raises CliError
 *         for a quality that is not a whole number 0 to 100 or a format that takes none. */
quorvel::OutputOptions outputOptions(const QCommandLineParser &parser, const OutputTarget &target);

/*! \brief The --format option of a command that writes \a formats, the first by default. */
QCommandLineOption formatOption(const QList<OutputFormat> &formats);

/*! \brief The lines of a command's help that tell how OUT is written. */
QString outputDescription();

/*!
 * \brief -o and --format of \a parser for a command that writes \a formats, the first of them
 *        by default; \a noun names what it writes ("picture", "document") in messages.
 *
 * A name ending in a suffix of a format (.png, .jpg, ..., any case) is written in that
 * format, and --format
 * beside it must say the same. Any other name needs --format, except standard output (-o -)
 * and an existing target that is not a regular file (a device, a named pipe), which get the
 * default. Raises CliError saying what to give otherwise.
 */
OutputTarget outputTarget(const QCommandLineParser &parser, const QList<OutputFormat> &formats,
                          const QString &noun);

} // namespace quorvel::cli
