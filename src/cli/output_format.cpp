#include "cli/output_format.h"

#include "cli/command.h"
#include "cli/output_file.h"

#include <optional>

namespace quorvel::cli {

namespace {

struct FormatRow {
    OutputFormat format;
    QLatin1String name; // the --format value and the extension without its dot
    QLatin1String kind; // what a file of the format is, for messages
};

constexpr FormatRow formatTable[] = {
    {OutputFormat::Png, QLatin1String("png"), QLatin1String("PNG picture")},
    {OutputFormat::Pdf, QLatin1String("pdf"), QLatin1String("PDF document")},
    {OutputFormat::Svg, QLatin1String("svg"), QLatin1String("SVG picture")},
};

const FormatRow &rowOf(OutputFormat format)
{
    for (const FormatRow &row : formatTable) {
        if (row.format == format)
            return row;
    }
    return formatTable[0];
}

const FormatRow *rowNamed(const QString &name)
{
    for (const FormatRow &row : formatTable) {
        if (name.compare(row.name, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

const FormatRow *rowOfExtension(const QString &path)
{
    for (const FormatRow &row : formatTable) {
        if (path.endsWith(QLatin1Char('.') + row.name, Qt::CaseInsensitive))
            return &row;
    }
    return nullptr;
}

/*! \brief The names of \a formats, each put into \a pattern, as "a, b or c" or with
 *         \a separator between all of them. */
QString listed(const QList<OutputFormat> &formats, const QString &pattern,
               const QString &separator = {})
{
    QString text;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        if (i > 0)
            text += !separator.isEmpty()      ? separator
                    : i + 1 == formats.size() ? QStringLiteral(" or ")
                                              : QStringLiteral(", ");
        text += pattern.arg(rowOf(formats[i]).name);
    }
    return text;
}

} // namespace

QList<OutputFormat> pictureFormats()
{
    QList<OutputFormat> formats;
    for (const FormatRow &row : formatTable)
        formats.append(row.format);
    return formats;
}

QCommandLineOption formatOption(const QList<OutputFormat> &formats)
{
    const QString text =
        QStringLiteral("What to write: %1%2. Needed when OUT does not end in %3; %4 by default "
                       "for -o - and for a device or named pipe.")
            .arg(listed(formats, QStringLiteral("%1")),
                 formats.size() == 1 ? QStringLiteral(" (the only format)") : QString(),
                 listed(formats, QStringLiteral(".%1")), rowOf(formats.first()).name);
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
    const QString give = QStringLiteral("give the %1 to write with -o %2")
                             .arg(noun, listed(formats, QStringLiteral("OUT.%1")));
    if (path.isEmpty())
        throw CliError(give + QStringLiteral(", or -o - for standard output"));

    std::optional<OutputFormat> asked;
    if (parser.isSet(option::format)) {
        const QString value = parser.value(option::format);
        const FormatRow *row = rowNamed(value);
        if (!row || !formats.contains(row->format))
            throw CliError(formats.size() == 1
                               ? QStringLiteral("--format can only be %1, not %2")
                                     .arg(listed(formats, QStringLiteral("%1")), quoted(value))
                               : QStringLiteral("--format is %1, not %2")
                                     .arg(listed(formats, QStringLiteral("%1")), quoted(value)));
        asked = row->format;
    }

    const FormatRow *named = path == standardOutput ? nullptr : rowOfExtension(path);
    if (named) {
        if (asked && *asked != named->format)
            throw CliError(QStringLiteral("--format %1 contradicts %2, the name of a %3; leave "
                                          "--format out or give a name ending in .%1")
                               .arg(rowOf(*asked).name, quoted(path), named->kind));
        if (!formats.contains(named->format))
            throw CliError(
                QStringLiteral("%1 is the name of a %2; %3").arg(quoted(path), named->kind, give));
        return {path, named->format};
    }
    if (asked)
        return {path, *asked};
    if (path == standardOutput || isWrittenInPlace(path))
        return {path, formats.first()};
    throw CliError(
        QStringLiteral("cannot tell what to write to %1: %2, or say it with --format %3")
            .arg(quoted(path), give, listed(formats, QStringLiteral("%1"), QStringLiteral("|"))));
}

} // namespace quorvel::cli
