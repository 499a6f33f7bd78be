/*
 * Prints the statistics of one data set as "name: value" lines, or those of several files as one
 * CSV table. Both forms take their values from the same function and pair them by position with
 * one list of names, so the two must keep the same length and order. With one data set a load
 * error leaves as an exception; in the table it becomes a row, a note and a bad exit status, and
 * the remaining files still follow.
 */
#include "cli/stats_command.h"

#include "cli/data_files.h"
#include "cli/data_source.h"
#include <QuorvelPlots/wafer_statistics.h>

#include <QRegularExpression>
#include <QStringList>

namespace quorvel::cli {

StatsCommand::StatsCommand()
    : DataCommand(
          QStringLiteral("stats"), QStringLiteral("prints the statistics of a data set"),
          QStringLiteral(
              "Prints the statistics a plot control reports for DATA, one 'name: value' line\n"
              "each: sites, mean, stddev (sample standard deviation), stddev_percent\n"
              "(|stddev / mean| x 100 for a positive mean, else 0), maximum, minimum, range\n"
              "and hilo (|(max - min) / (max + min)| x 100, 0 when the sum is 0); values with\n"
              "nine significant digits; then wafer_diameter and test_diameter, the geometry\n"
              "the sites were loaded with (mm).\n"
              "With several DATA files it prints one CSV table instead: a header line, then a\n"
              "row per file in the order given (file, the statistics above, wafer_diameter,\n"
              "test_diameter, error). Each file is loaded onto its own wafer. A file\n"
              "that cannot be read or loaded gets a row with its reason in the error column,\n"
              "the others are still reported, the reason is also printed on standard error\n"
              "and the exit status is then 2."))
{
}

namespace {

// The statistics of a loaded data set in the order the tool prints them, then the geometry
// it was loaded with.
QStringList statisticsFields(const wafer &data)
{
    // Ten values, matching statisticsNames entry by entry; a value added or moved here needs the
    // same change there, or the lines and columns carry wrong names.
    const WaferStatistics s = statisticsOf(data);
    return {numberText(data.GetNop()),   numberText(s.mean),    numberText(s.stdDev),
            numberText(s.stdDevPercent), numberText(s.maximum), numberText(s.minimum),
            numberText(s.range),         numberText(s.hiLo),    diameterText(data.WafDiam),
            diameterText(data.test_diam)};
}

const QStringList statisticsNames = {
    QStringLiteral("sites"),          QStringLiteral("mean"),    QStringLiteral("stddev"),
    QStringLiteral("stddev_percent"), QStringLiteral("maximum"), QStringLiteral("minimum"),
    QStringLiteral("range"),          QStringLiteral("hilo"),    QStringLiteral("wafer_diameter"),
    QStringLiteral("test_diameter")};

// A CSV field: quoted, with doubled quotes, when it holds a comma, a quote or a line break.
QString csvField(const QString &text)
{
    // A carriage return alone also forces quotes. The field a"b becomes "a""b", and a,b becomes
    // "a,b"; other text stays as it is.
    static const QRegularExpression special(QStringLiteral("[\",\r\n]"));
    if (!text.contains(special))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The line break is part of the row, so callers add none.
QString csvRow(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(csvField(field));
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

void StatsCommand::run(const QCommandLineParser &parser, QTextStream &out) const
{
    runWithStatus(parser, out);
}

// Keeps the exit status but drops the notes, which only runWithNotes() hands to its caller.
ExitStatus StatsCommand::runWithStatus(const QCommandLineParser &parser, QTextStream &out) const
{
    QStringList notes;
    return runWithNotes(parser, out, notes);
}

ExitStatus StatsCommand::runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                                      QStringList &notes) const
{
    const QStringList files = parser.positionalArguments();
    // No argument at all also takes this path, and DataSource then decides what to load.
    if (files.size() <= 1) {
        const DataSource source = DataSource::fromParser(parser);
        const wafer data = source.load();
        const QStringList values = statisticsFields(data);
        for (qsizetype k = 0; k < values.size(); ++k)
            out << statisticsNames[k] << ": " << values[k] << "\n";
        notes << outsideWaferNote(data, source.name());
        notes.removeAll(QString());
        return ExitOk;
    }
    // The header has twelve columns: file, the ten statistics and error. It is written before the
    // files are loaded, so it comes out even when each of them fails.
    out << csvRow(QStringList{QStringLiteral("file")} + statisticsNames +
                  QStringList{QStringLiteral("error")});
    ExitStatus status = ExitOk;
    for (const LoadedData &file : loadDataFiles(parser, WaferChoice::EachOwn)) {
        // A bad file gets its reason in its row; the files after it are still reported.
        QStringList row{file.file};
        if (file.data) {
            // A good row ends in an empty error field, which keeps it at twelve columns.
            row += statisticsFields(*file.data);
            row.append(QString());
            notes << outsideWaferNote(*file.data, file.file);
        } else {
            // Ten empty fields stand in for the statistics, so that the reason lands in the
            // twelfth column.
            for (qsizetype i = 0; i < statisticsNames.size(); ++i)
                row.append(QString());
            row.append(file.error);
            notes.append(file.error);
            // The status is not set back by a later good file, so one bad file among many decides
            // it.
            status = ExitBadInput;
        }
        out << csvRow(row);
    }
    notes.removeAll(QString());
    return status;
}

} // namespace quorvel::cli
