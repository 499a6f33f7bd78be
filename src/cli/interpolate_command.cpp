/*
 * Turns the coordinate pairs of a command line into estimates of the wafer's value, one output
 * line per pair. The points are parsed and range-checked before the data set is loaded, so a
 * mistyped coordinate is reported without reading the data. run() delegates to runWithNotes(),
 * which streams the values and hands remarks about the data back in a list.
 */
#include "cli/interpolate_command.h"

#include "cli/data_source.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace quorvel::cli {

InterpolateCommand::InterpolateCommand()
    : DataCommand(
          QStringLiteral("interpolate"),
          QStringLiteral("prints the interpolated value at points of the wafer"),
          QStringLiteral(
              "Prints the value the plots interpolate at each point (X, Y in mm from the wafer\n"
              "centre), one line per point with nine significant digits: inverse-distance\n"
              "weighting of the four nearest sites; 0 for fewer than 4 sites.\n"
              "Negative coordinates may be given as they are: quorvel interpolate sample -5 0"))
{
}

void InterpolateCommand::configure(QCommandLineParser &parser) const
{
    // POINTS is added after the base class's own declarations, since the help lists positional
    // arguments in the order they are added.
    DataCommand::configure(parser);
    parser.addPositionalArgument(QStringLiteral("POINTS"),
                                 QStringLiteral("Points in mm: X Y, as many pairs as wanted."),
                                 QStringLiteral("X Y [X Y ...]"));
}

void InterpolateCommand::run(const QCommandLineParser &parser, QTextStream &out) const
{
    QStringList notes;
    runWithNotes(parser, out, notes);
}

ExitStatus InterpolateCommand::runWithNotes(const QCommandLineParser &parser, QTextStream &out,
                                            QStringList &notes) const
{
    // The first argument names the data set. mid(1) is empty both when nothing follows it and when
    // there are no arguments, so one check covers both.
    const QStringList coordinates = parser.positionalArguments().mid(1);
    if (coordinates.isEmpty())
        throw CliError(QStringLiteral("give at least one point: X Y in mm"));
    // An even count is what keeps coordinates[i + 1] in range in the loop below; "1 2 3" stops
    // here.
    if (coordinates.size() % 2 != 0)
        throw CliError(QStringLiteral("points come in pairs X Y; the last point has no Y"));
    std::vector<std::pair<float, float>> points;
    for (qsizetype i = 0; i < coordinates.size(); i += 2) {
        const double x = parseNumber(coordinates[i], QStringLiteral("X"));
        const double y = parseNumber(coordinates[i + 1], QStringLiteral("Y"));
        // Checked while still in double, because converting a value beyond the float range is
        // undefined: 1e39 is refused, as the largest float is about 3.4e38.
        if (std::fabs(x) > std::numeric_limits<float>::max() ||
            std::fabs(y) > std::numeric_limits<float>::max())
            throw CliError(QStringLiteral("the point %1, %2 does not fit single precision")
                               .arg(quoted(coordinates[i]), quoted(coordinates[i + 1])));
        points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }

    const DataSource source = DataSource::fromParser(parser);
    const wafer data = source.load();
    for (const auto &[x, y] : points) {
        try {
            out << numberText(data.Interpolation(x, y)) << "\n";
        } catch (const QuorvelError &e) {
            // Rethrown with the coordinates, so that the message tells which of several points
            // failed.
            throw CliError(
                QStringLiteral("cannot interpolate at (%1, %2): %3").arg(x).arg(y).arg(e.what()));
        }
    }
    notes << outsideWaferNote(data, source.name());
    // outsideWaferNote() returns an empty string when no site lies outside; such entries are
    // dropped here.
    notes.removeAll(QString());
    return ExitOk;
}

} // namespace quorvel::cli
