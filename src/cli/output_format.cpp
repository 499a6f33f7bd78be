/*
 * Turns the -o, --format and --quality arguments into a path, a format and writer options, and
 * builds the matching help texts from the library's format rows, so that names and suffixes in
 * help, messages and parsing agree. outputTarget has to run first: outputOptions takes its result,
 * because whether a quality is accepted depends on the format chosen there. Input that fits no
 * rule ends in a CliError that tells the user what to give instead.
 */
#include "cli/output_format.h"

#include "cli/command.h"
#include "cli/output_file.h"

#include <optional>

namespace quorvel::cli {

using quorvel::OutputFormatRow;

namespace {

const OutputFormatRow &rowOf(OutputFormat format)
{
    return outputFormatRow(format);
}

/*! \brief \a items, each put into \a pattern, as "a, b or c" or with \a separator between
 *         all of them. */
QString listedItems(const QStringList &items, const QString &pattern, const QString &separator = {})
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A given separator wins, even before the last item. Without one, three items become "png,
        // jpeg or pdf" and two are joined by " or " alone; one item gets no joiner, and an empty
        // list gives an empty text.
        if (i > 0)
            text += !separator.isEmpty()    ? separator
                    : i + 1 == items.size() ? QStringLiteral(" or ")
                                            : QStringLiteral(", ");
        text += pattern.arg(items[i]);
    }
    return text;
}

QStringList suffixesOf(const QList<OutputFormat> &formats)
{
    QStringList suffixes;
    // A format may bring several suffixes, so the result can be longer than formats; the order of
    // the formats is kept.
    for (const OutputFormat format : formats)
        suffixes += rowOf(format).suffixes;
    return suffixes;
}

/*! \brief The names of \a formats, each put into \a pattern, as "a, b or c" or with
 *         \a separator between all of them. */
QString listed(const QList<OutputFormat> &formats, const QString &pattern,
               const QString &separator = {})
{
    QStringList names;
    for (const OutputFormat format : formats)
        names.append(rowOf(format).name);
    return listedItems(names, pattern, separator);
}

} // namespace

QList<OutputFormat> pictureFormats()
{
    // Keeps the order of the rows, which matters because formatOption and outputTarget treat the
    // first entry as the default.
    QList<OutputFormat> formats;
    for (const OutputFormatRow &row : outputFormats())
        formats.append(row.format);
    return formats;
}

QString suffixText(const QList<OutputFormat> &formats)
{
    return listedItems(suffixesOf(formats), QStringLiteral(".%1"));
}

QCommandLineOption qualityOption()
{
    QStringList names;
    for (const OutputFormatRow &row : outputFormats()) {
        if (row.hasQuality)
            names.append(row.name);
    }
    return {option::quality,
            QStringLiteral("The quality of a %1 picture, 0 (smallest) to 100 (best); the "
                           "encoder's default otherwise.")
                .arg(listedItems(names, QStringLiteral("%1")).toUpper()),
            QStringLiteral("N")};
}

quorvel::OutputOptions outputOptions(const QCommandLineParser &parser, const OutputTarget &target)
{
    quorvel::OutputOptions options;
    // Without --quality the format is not looked at, so the default options go to formats that
    // take no quality as well.
    if (!parser.isSet(option::quality))
        return options;
    const QString text = parser.value(option::quality);
    const OutputFormatRow &row = rowOf(target.format);
    // Tested before the number is parsed: a bad number for a format without quality is reported as
    // a wrong format.
    if (!row.hasQuality)
        throw CliError(
            QStringLiteral("--quality is for a JPEG picture, not a %1").arg(row.kindName));
    bool ok = false;
    // toInt clears ok for empty text, for "7.5" and for numbers beyond int, so ok has to be tested
    // along with the range. Both 0 and 100 pass. Outer blanks are ignored here, but the message
    // quotes the text as typed.
    const int quality = text.trimmed().toInt(&ok);
    if (!ok || quality < 0 || quality > 100)
        throw CliError(QStringLiteral("--quality must be a whole number from 0 to 100, not %1")
                           .arg(quoted(text)));
    options.quality = quality;
    return options;
}

QCommandLineOption formatOption(const QList<OutputFormat> &formats)
{
    // formats must not be empty, since its first entry is named as the default. One arg() call
    // fills all four places, so a percent sign inside one text is not taken for a later marker.
    const QString text =
        QStringLiteral("What to write: %1%2. Needed when OUT does not end in %3; %4 by default "
                       "for -o - and for a device or named pipe.")
            .arg(listed(formats, QStringLiteral("%1")),
                 formats.size() == 1 ? QStringLiteral(" (the only format)") : QString(),
                 suffixText(formats), rowOf(formats.first()).name);
    return {option::format, text, QStringLiteral("FORMAT")};
}

QString outputDescription()
{
    return QStringLiteral(
        "OUT is written to a temporary file that replaces it when complete (a link stays\n"
        "and the file it names is replaced); a device or named pipe (or a link to one) is\n"
        "written in place, and -o - writes to standard output, each only once the whole\n"
        "output is ready: a failed run writes nothing.");
}

OutputTarget outputTarget(const QCommandLineParser &parser, const QList<OutputFormat> &formats,
                          const QString &noun)
{
    const QString path = parser.value(option::output);
    // Built early because three of the errors below use it. With the suffixes png and jpg it ends
    // in "-o OUT.png or OUT.jpg".
    const QString give = QStringLiteral("give the %1 to write with -o %2")
                             .arg(noun, listedItems(suffixesOf(formats), QStringLiteral("OUT.%1")));
    if (path.isEmpty())
        throw CliError(give + QStringLiteral(", or -o - for standard output"));

    // Stays empty without --format, which keeps "not asked" apart from every real format.
    std::optional<OutputFormat> asked;
    if (parser.isSet(option::format)) {
        const QString value = parser.value(option::format);
        const OutputFormatRow *row = outputFormatNamed(value);
        // A format the library knows but this command does not write is refused just like an
        // unknown name.
        if (!row || !formats.contains(row->format))
            throw CliError(formats.size() == 1
                               ? QStringLiteral("--format can only be %1, not %2")
                                     .arg(listed(formats, QStringLiteral("%1")), quoted(value))
                               : QStringLiteral("--format is %1, not %2")
                                     .arg(listed(formats, QStringLiteral("%1")), quoted(value)));
        asked = row->format;
    }

    // Null both for standard output and for a name that tells no format; the steps below then
    // decide.
    const OutputFormatRow *named = path == standardOutput ? nullptr : outputFormatOfPath(path);
    if (named) {
        // Formats are compared, not spellings, so a suffix and a format name that differ can still
        // agree. The contradiction is reported before the test whether the command writes the
        // named format at all.
        if (asked && *asked != named->format)
            throw CliError(QStringLiteral("--format %1 contradicts %2, the name of a %3; leave "
                                          "--format out or give a name ending in .%4")
                               .arg(rowOf(*asked).name, quoted(path), named->kindName,
                                    rowOf(*asked).suffixes.first()));
        if (!formats.contains(named->format))
            throw CliError(QStringLiteral("%1 is the name of a %2; %3")
                               .arg(quoted(path), named->kindName, give));
        return {path, named->format};
    }
    // Already checked against formats above, so it is taken as it is, for devices and standard
    // output too.
    if (asked)
        return {path, *asked};
    // Reached when neither name nor --format decided, so the default applies to these targets
    // alone; a name such as "result" falls through to the error.
    if (path == standardOutput || isWrittenInPlace(path))
        return {path, formats.first()};
    throw CliError(
        QStringLiteral("cannot tell what to write to %1: %2, or say it with --format %3")
            .arg(quoted(path), give, listed(formats, QStringLiteral("%1"), QStringLiteral("|"))));
}

} // namespace quorvel::cli
