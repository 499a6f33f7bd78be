/*
 * Turns one DATA text into sites and puts them in a data set or a control. fromParser keeps the
 * text together with the geometry options, and the text alone decides which reader is used. The
 * usual order is to read the sites, derive a geometry from them and pass both on to be loaded;
 * load() without arguments does all of this in one go. Library errors are caught at each of these
 * steps and raised again as CliError with the quoted DATA text, so callers have one kind of
 * bad-input error to handle.
 */
#include "cli/data_source.h"

#include "cli/command.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/site_csv.h>

#include <QFileInfo>

#include <cmath>
#include <limits>
#include <string>

namespace quorvel::cli {

namespace {

// Called before a reader opens the path, so that a missing file and a directory or unreadable file
// get separate messages.
void requireReadableFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw CliError(QStringLiteral("%1 does not exist").arg(quoted(path)));
    if (!info.isFile() || !info.isReadable())
        throw CliError(QStringLiteral("%1 is not a readable file").arg(quoted(path)));
}

// The numbers of a binary file as singles, as the data set stores them; rejects what the data
// set would refuse or no plot can show: numbers that are not finite or do not fit a single.
SiteArrays singlesOf(const DataFileBlocks &blocks)
{
    std::vector<float> x(blocks.z.size()), y(x.size()), z(x.size());
    for (std::size_t k = 0; k < blocks.z.size(); ++k) {
        // The range is tested before the casts below, since converting a double beyond the float
        // range is undefined. For example, 1e39 is finite but above the largest single, about
        // 3.4e38, so it is refused. Sites are counted from 1 in the message, so index 0 is
        // reported as site 1.
        for (const double v : {blocks.x[k], blocks.y[k], blocks.z[k]}) {
            if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
                throw CliError(QStringLiteral("site %1 holds %2, which is not a finite "
                                              "single-precision number")
                                   .arg(k + 1)
                                   .arg(v));
        }
        x[k] = static_cast<float>(blocks.x[k]);
        y[k] = static_cast<float>(blocks.y[k]);
        z[k] = static_cast<float>(blocks.z[k]);
    }
    return {BoundedArray<float>(1, std::move(x)), BoundedArray<float>(1, std::move(y)),
            BoundedArray<float>(1, std::move(z))};
}

} // namespace

void DataSource::configure(QCommandLineParser &parser)
{
    parser.addPositionalArgument(QStringLiteral("DATA"),
                                 QStringLiteral("'sample', a .csv file or a binary data file."));
    configureOptions(parser);
}

void DataSource::configureOptions(QCommandLineParser &parser)
{
    GeometryOptions::configure(parser);
}

QStringList DataSource::valueOptions()
{
    return GeometryOptions::valueOptions();
}

QString DataSource::formatsHelp()
{
    // The site limit quoted here is the one --sites is checked against (wafer::MaxSites), so the
    // two must change together.
    return QStringLiteral(
        "DATA is one of:\n"
        "  sample      the built-in 121-site sample data set\n"
        "  FILE.csv    one site per line: x (mm), y (mm), value, in that order; comma,\n"
        "              semicolon or tab as separator (found from the first data line); an\n"
        "              optional header line; blank lines and lines starting with # skipped\n"
        "  FILE        any other file: the binary data file, three blocks of N little-endian\n"
        "              doubles (all x, all y, all values), no header; needs --sites N\n"
        "The sites are loaded onto the smallest standard wafer that holds them (50.8, 76.2,\n"
        "100, 125, 150, 200, 300 or 450 mm; a site up to 1 mm beyond the edge counts as on it)\n"
        "with a test diameter 3 mm inside its edge, or the sites' span where that is larger;\n"
        "--wafer-diameter and --test-diameter give them instead. At most 32,767 sites.\n"
        "Exit status: 0 on success, 2 on bad input, with one message on standard error.");
}

DataSource DataSource::fromParser(const QCommandLineParser &parser, qsizetype dataIndex)
{
    const QStringList positional = parser.positionalArguments();
    // The index counts from 0: with one argument given, index 1 is already missing.
    if (positional.size() <= dataIndex)
        throw CliError(QStringLiteral("DATA is missing: give 'sample', a .csv file or a binary "
                                      "data file"));
    return fromParser(parser, positional.at(dataIndex));
}

DataSource DataSource::fromParser(const QCommandLineParser &parser, const QString &data)
{
    DataSource source;
    source.m_data = data;
    source.m_options = GeometryOptions::fromParser(parser);
    // A site count of 0 means --sites was not given, which is unambiguous because the option
    // refuses values below 1.
    if (source.m_options.siteCount() != 0 && !source.isBinary())
        throw CliError(QStringLiteral("--sites applies to binary data files only; %1 gives "
                                      "its own site count")
                           .arg(quoted(source.m_data)));
    return source;
}

bool DataSource::isBinary() const
{
    // The word sample must match exactly, while the .csv ending matches in either case: MAP.CSV is
    // CSV, but Sample and map.txt count as binary files.
    return m_data != QLatin1String("sample") &&
           !m_data.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

SiteArrays DataSource::read() const
{
    // The built-in set wins over a file of the same name; a path such as ./sample is read as a
    // binary file instead.
    if (m_data == QLatin1String("sample"))
        return sampleWaferData();
    if (isBinary())
        return readBinary();
    requireReadableFile(m_data);
    try {
        return readSiteCsvFile(m_data.toStdString());
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot load %1: %2").arg(quoted(m_data), e.what()));
    }
}

wafer DataSource::load(const SiteArrays &sites, const Geometry &geometry) const
{
    wafer data;
    GeometryOptions::apply(geometry, data);
    try {
        FillWaferData(FlagFalse, data, sites.x, sites.y, sites.z);
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot load %1: %2%3")
                           .arg(quoted(m_data), e.what(), geometryAdvice(geometry, sites)));
    }
    return data;
}

wafer DataSource::load() const
{
    const SiteArrays sites = read();
    return load(sites, geometryFor(sites));
}

// The control must have its geometry before this call; here geometry serves just to word the
// advice in the error. A load can fail in two ways, by an exception or by a result other than
// LoadOk, and both end as CliError.
void DataSource::loadInto(PlotControl &control, const SiteArrays &sites,
                          const Geometry &geometry) const
{
    // Binary files go through the control's own file method, as a host loads them.
    qint16 result = LoadFailed;
    try {
        // For a binary file the control reads the path itself, and sites supplies just the count.
        // The cast to float is exact, as --sites allows at most 32767 and a single holds whole
        // numbers up to 16777216 without loss.
        result = isBinary() ? control.SetDataFile(m_data, static_cast<float>(sites.z.size()))
                            : control.SetWaferData(sites.x, sites.y, sites.z);
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot load %1: %2").arg(quoted(m_data), e.what()));
    }
    if (result != LoadOk)
        throw CliError(QStringLiteral("cannot load %1 into the control (result %2): %3%4")
                           .arg(quoted(m_data))
                           .arg(result)
                           .arg(control.errorString(), geometryAdvice(geometry, sites)));
}

SiteArrays DataSource::readBinary() const
{
    // Without a count the length of the three blocks is unknown, so this is checked first, even
    // before the file is known to exist.
    if (m_options.siteCount() == 0)
        throw CliError(QStringLiteral("%1 is read as a binary data file, which needs --sites N "
                                      "(a .csv file is read as CSV)")
                           .arg(quoted(m_data)));
    requireReadableFile(m_data);
    try {
        // A CliError from singlesOf is not a QuorvelError, so it passes the handler below with its
        // message unchanged.
        return singlesOf(readDataFileBlocks(m_data.toStdString(), m_options.siteCount()));
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot load %1: %2").arg(quoted(m_data), e.what()));
    }
}

} // namespace quorvel::cli
