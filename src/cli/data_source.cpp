#include "cli/data_source.h"

#include "cli/command.h"
#include "model/number_text.h"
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

const QString sitesOption = QStringLiteral("sites");
const QString waferDiameterOption = QStringLiteral("wafer-diameter");
const QString testDiameterOption = QStringLiteral("test-diameter");

float optionalDiameter(const QCommandLineParser &parser, const QString &option, float fallback)
{
    if (!parser.isSet(option))
        return fallback;
    const double value = parseNumber(parser.value(option), QStringLiteral("--") + option);
    if (!(value > 0.0 && value <= 1e6))
        throw CliError(QStringLiteral("--%1 must be a diameter in mm above 0 and at most 1e6, "
                                      "not %2")
                           .arg(option, quoted(parser.value(option))));
    return static_cast<float>(value);
}

void requireReadableFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw CliError(QStringLiteral("%1 does not exist").arg(quoted(path)));
    if (!info.isFile() || !info.isReadable())
        throw CliError(QStringLiteral("%1 is not a readable file").arg(quoted(path)));
}

// Rejects what the data set would take but no plot can show: numbers that are not finite
// or do not fit a single.
void requireFiniteSingles(const DataFileBlocks &blocks)
{
    for (std::size_t k = 0; k < blocks.z.size(); ++k) {
        for (const double v : {blocks.x[k], blocks.y[k], blocks.z[k]}) {
            if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
                throw CliError(QStringLiteral("site %1 holds %2, which is not a finite "
                                              "single-precision number")
                                   .arg(k + 1)
                                   .arg(v));
        }
    }
}

} // namespace

void DataSource::configure(QCommandLineParser &parser, bool geometry)
{
    parser.addPositionalArgument(QStringLiteral("DATA"),
                                 QStringLiteral("'sample', a .csv file or a binary data file."));
    configureOptions(parser, geometry);
}

void DataSource::configureOptions(QCommandLineParser &parser, bool geometry)
{
    parser.addOption({sitesOption,
                      QStringLiteral("Number of sites in a binary data file (required for it)."),
                      QStringLiteral("N")});
    if (!geometry)
        return;
    parser.addOptions({
        {waferDiameterOption, QStringLiteral("Wafer diameter in mm (default 200)."),
         QStringLiteral("D")},
        {testDiameterOption, QStringLiteral("Test diameter in mm (default 194)."),
         QStringLiteral("T")},
    });
}

QStringList DataSource::valueOptions()
{
    return {sitesOption, waferDiameterOption, testDiameterOption};
}

QString DataSource::formatsHelp()
{
    return QStringLiteral(
        "DATA is one of:\n"
        "  sample      the built-in 121-site sample data set\n"
        "  FILE.csv    one site per line: x (mm), y (mm), value, in that order; comma,\n"
        "              semicolon or tab as separator (found from the first data line); an\n"
        "              optional header line; blank lines and lines starting with # skipped\n"
        "  FILE        any other file: the binary data file, three blocks of N little-endian\n"
        "              doubles (all x, all y, all values), no header; needs --sites N\n"
        "The data set is set up as a newly placed control has it (wafer diameter 200 mm, test\n"
        "diameter 194 mm) before the load; at most 32,767 sites.\n"
        "Exit status: 0 on success, 2 on bad input, with one message on standard error.");
}

DataSource DataSource::fromParser(const QCommandLineParser &parser, qsizetype dataIndex,
                                  bool geometry)
{
    DataSource source;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() <= dataIndex)
        throw CliError(QStringLiteral("DATA is missing: give 'sample', a .csv file or a binary "
                                      "data file"));
    source.m_data = positional.at(dataIndex);
    if (parser.isSet(sitesOption) && !source.isBinary())
        throw CliError(QStringLiteral("--sites applies to binary data files only; %1 gives "
                                      "its own site count")
                           .arg(quoted(source.m_data)));
    if (parser.isSet(sitesOption)) {
        const std::optional<std::int64_t> sites =
            parseWholeNumber(parser.value(sitesOption).toStdString());
        if (!sites || *sites < 1 || *sites > wafer::MaxSites)
            throw CliError(QStringLiteral("--sites must be a whole number from 1 to 32767, not "
                                          "%1")
                               .arg(quoted(parser.value(sitesOption))));
        source.m_sites = static_cast<int>(*sites);
    }
    if (geometry) {
        source.m_waferDiameter = optionalDiameter(parser, waferDiameterOption, 200.0f);
        source.m_testDiameter = optionalDiameter(parser, testDiameterOption, 194.0f);
    }
    return source;
}

bool DataSource::isBinary() const
{
    return m_data != QLatin1String("sample") &&
           !m_data.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

wafer DataSource::load() const
{
    wafer data;
    data.WafDiam = m_waferDiameter;
    data.WaferOrigRad = m_waferDiameter / 2.0f;
    data.test_diam = m_testDiameter;
    data.flat_ratio = 0.98f;

    try {
        if (isBinary()) {
            loadBinary(data);
        } else {
            const SiteArrays sites = arrays();
            FillWaferData(FlagFalse, data, sites.x, sites.y, sites.z);
        }
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot load %1: %2").arg(quoted(m_data), e.what()));
    }
    return data;
}

SiteArrays DataSource::arrays() const
{
    if (m_data == QLatin1String("sample"))
        return sampleWaferData();
    requireReadableFile(m_data);
    return readSiteCsvFile(m_data.toStdString());
}

void DataSource::loadInto(PlotControl &control) const
{
    // The sites are read once and loaded once, into the control; the control's reason of a
    // failure is the message.
    qint16 result = LoadFailed;
    try {
        if (isBinary()) {
            checkBinary();
            result = control.SetDataFile(m_data, static_cast<float>(m_sites));
        } else {
            const SiteArrays sites = arrays();
            result = control.SetWaferData(sites.x, sites.y, sites.z);
        }
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot load %1: %2").arg(quoted(m_data), e.what()));
    }
    if (result != LoadOk)
        throw CliError(QStringLiteral("cannot load %1 into the control (result %2): %3")
                           .arg(quoted(m_data))
                           .arg(result)
                           .arg(control.errorString()));
}

void DataSource::checkBinary() const
{
    if (m_sites == 0)
        throw CliError(QStringLiteral("%1 is read as a binary data file, which needs --sites N "
                                      "(a .csv file is read as CSV)")
                           .arg(quoted(m_data)));
    requireReadableFile(m_data);
    requireFiniteSingles(readDataFileBlocks(m_data.toStdString(), m_sites));
}

void DataSource::loadBinary(wafer &data) const
{
    checkBinary();
    std::string reason;
    if (ReadWaferDataFile(FlagFalse, data, m_data.toStdString(), static_cast<float>(m_sites),
                          &reason) != LoadOk)
        throw CliError(QStringLiteral("cannot load %1: %2")
                           .arg(quoted(m_data), QString::fromStdString(reason)));
}

} // namespace quorvel::cli
