#include "cli/stats_command.h"

#include "cli/data_source.h"
#include <QuorvelPlots/wafer_statistics.h>

namespace quorvel::cli {

StatsCommand::StatsCommand()
    : DataCommand(
          QStringLiteral("stats"), QStringLiteral("prints the statistics of a data set"),
          QStringLiteral(
              "Prints the statistics a plot control reports for DATA, one 'name: value' line\n"
              "each: sites, mean, stddev (sample standard deviation), stddev_percent\n"
              "(|stddev / mean| x 100 for a positive mean, else 0), maximum, minimum, range\n"
              "and hilo (|(max - min) / (max + min)| x 100, 0 when the sum is 0); values with\n"
              "nine significant digits."))
{
}

void StatsCommand::run(const QCommandLineParser &parser, QTextStream &out) const
{
    if (parser.positionalArguments().size() > 1)
        throw CliError(QStringLiteral("stats takes one DATA argument, not %1")
                           .arg(parser.positionalArguments().size()));
    const wafer data = DataSource::fromParser(parser).load();
    const WaferStatistics s = statisticsOf(data);
    out << "sites: " << numberText(data.GetNop()) << "\n"
        << "mean: " << numberText(s.mean) << "\n"
        << "stddev: " << numberText(s.stdDev) << "\n"
        << "stddev_percent: " << numberText(s.stdDevPercent) << "\n"
        << "maximum: " << numberText(s.maximum) << "\n"
        << "minimum: " << numberText(s.minimum) << "\n"
        << "range: " << numberText(s.range) << "\n"
        << "hilo: " << numberText(s.hiLo) << "\n";
}

} // namespace quorvel::cli
