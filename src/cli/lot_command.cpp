/*
 * Loads a set of data files onto one common wafer size and writes them as a single picture of
 * small maps with shared limits. Options are checked and the output is opened before the data is
 * loaded; each file then becomes a gallery cell, and limits that depend on the data are resolved
 * once the values of all cells are collected. A file that cannot be loaded or subtracted keeps a
 * cell showing its reason and turns the status into ExitBadInput, while errors in the options, the
 * reference or the output end the run with a CliError.
 */
#include "cli/lot_command.h"

#include "cli/data_files.h"
#include "cli/data_source.h"
#include "cli/geometry_options.h"
#include "cli/output_file.h"
#include "cli/output_format.h"
#include "cli/property_text.h"
#include "cli/render_options.h"
#include "model/number_text.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/difference_map.h>
#include <QuorvelPlots/wafer_gallery.h>

#include <QFileInfo>

#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace quorvel::cli {

namespace {

/*! \brief The mean and sample standard deviation of \a values (0 for fewer than two). */
std::pair<double, double> meanAndSigma(std::span<const float> values)
{
    // Returns early because the mean below divides by the count.
    if (values.empty())
        return {0.0, 0.0};
    double sum = 0.0;
    for (const float v : values)
        sum += v;
    const double mean = sum / static_cast<double>(values.size());
    if (values.size() < 2)
        return {mean, 0.0};
    // Second pass, over the deviations from the finished mean. Dividing by n - 1 gives the sample
    // deviation: 1, 2, 3 have mean 2 and squares 2, so sigma is sqrt(2 / 2) = 1.
    double squares = 0.0;
    for (const float v : values)
        squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / static_cast<double>(values.size() - 1))};
}

const QString columnsOption = QStringLiteral("columns");
const QString referenceOption = QStringLiteral("reference");

// Maps as fine as their cells show on a 300 mm wafer; a cell never draws finer than its pixels.
constexpr float DefaultResolution = 1.0f;

WaferGallery::MapKind mapKindOf(const QString &type)
{
    // The whole name is compared, ignoring case, so "plot2ds" does not match here and reaches the
    // sigma map below.
    if (type.compare(QLatin1String("Plot2D"), Qt::CaseInsensitive) == 0)
        return WaferGallery::ColoredMap;
    if (type.compare(QLatin1String("Plot2DS"), Qt::CaseInsensitive) == 0)
        return WaferGallery::SigmaMap;
    throw CliError(QStringLiteral("--type is Plot2D or Plot2DS, not %1").arg(quoted(type)));
}

int columnsOf(const QString &text)
{
    // The range is tested on the 64-bit result, which makes the later cast to int lossless. 1 and
    // 100 are accepted; 0, 101 and text that is no whole number are refused.
    const std::optional<std::int64_t> columns = parseWholeNumber(text.toStdString());
    if (!columns || *columns < 1 || *columns > 100)
        throw CliError(QStringLiteral("--columns must be a whole number from 1 to 100, not %1")
                           .arg(quoted(text)));
    return static_cast<int>(*columns);
}

/*! \brief The reference of --reference, loaded on the lot's wafer. */
struct Reference {
    // Used whole in messages and cut to its file name in captions.
    QString file;
    wafer data;
};

/*!
 * \brief \a data minus \a reference at the reference's sites, as diff subtracts A from B, on
 *        the reference's wafer; raises CliError when the two cannot be subtracted. Adds a
 *        note when sites of the reference were left out.
 */
wafer differenceFrom(const Reference &reference, const wafer &data, const QString &file,
                     QStringList &notes)
{
    DifferenceSites difference;
    try {
        // The reference goes first because the result is taken at its sites. Where the reference
        // has 10 and the data 12, the map shows +2.
        difference = differenceSites(reference.data, data);
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot subtract %1 from %2: %3")
                           .arg(quoted(reference.file), quoted(file), QString::fromUtf8(e.what())));
    }
    // A copy, because the same reference serves every file of the lot. It brings the reference's
    // wafer along, and only its sites are then filled with the differences.
    wafer result = reference.data;
    try {
        FillWaferData(FlagFalse, result, difference.x, difference.y, difference.z);
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot load the difference of %1 and %2: %3")
                           .arg(quoted(reference.file), quoted(file), QString::fromUtf8(e.what())));
    }
    // The first arg() fills %1 alone; the second fills %2 to %6 in one pass, so a file name that
    // itself contains something like "%5" is left as it is.
    if (difference.dropped > 0)
        notes << QStringLiteral("%1 of the %2 sites of %3 lay outside the test circle of %4 "
                                "(%5 mm across) and %6 left out")
                     .arg(difference.dropped)
                     .arg(numberText(reference.data.GetNop()), quoted(reference.file), quoted(file),
                          numberText(data.test_diam),
                          difference.dropped == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    return result;
}

} // namespace

// The help repeats values set elsewhere: the 1 mm resolution is DefaultResolution, and coolwarm is
// chosen in runWithNotes(). A change there needs the same change in this text.
LotCommand::LotCommand()
    : Command(QStringLiteral("lot"), QStringLiteral("draws many data sets as one gallery of maps"),
              QStringLiteral(
                  "Draws every DATA file as a small map (the map of Plot2D, or with --type\n"
                  "Plot2DS the sigma map) in a grid with one legend for all: its limits span\n"
                  "the values of every wafer unless --limits fixes them. Each map has the file\n"
                  "name above it and its mean and standard deviation below it. A file that\n"
                  "cannot be read shows its reason in its cell, the others are drawn, the\n"
                  "reason is also printed on standard error and the exit status is then 2.\n"
                  "OUT.png, OUT.jpg and OUT.svg are 2400 x 3200 pixels unless --size says\n"
                  "otherwise (--quality sets a JPEG's quality);\n"
                  "OUT.pdf is one A4 page (or one page of --size pixels at 96 dots per inch).\n"
                  "--set applies the gallery's properties: Resolution (mm, 1 by default),\n"
                  "SigmaRange, sitesMarked, and for --figure-style modern Unit, ColorMap,\n"
                  "ColorBands, ColorLimits, DivergingCentre and ShowStatisticsTitle. The files\n"
                  "are read and drawn in parallel.\n"
                  "Every map shows the same wafer: the smallest standard one that holds the\n"
                  "sites of every file, unless --wafer-diameter or --test-diameter give it.\n"
                  "--figure-style modern draws every map filling its wafer, in one color scale\n"
                  "with one color bar for the lot (with the unit of --set Unit=nm).\n"
                  "With --reference REF each map is the difference \"DATA minus REF\", as diff\n"
                  "draws it: at each site of REF, the value of DATA there minus REF's value;\n"
                  "the caption says \"DATA \u2212 REF\". REF shares the lot's wafer; sites of REF\n"
                  "outside a file's test circle are left out, and a line on standard error\n"
                  "tells how many. A file that cannot be subtracted shows why in its cell, as\n"
                  "a file that cannot be read. In modern the differences take the diverging\n"
                  "color map coolwarm, centred on 0, unless a --set gives another.\n") +
                  outputDescription())
{
}

void LotCommand::configure(QCommandLineParser &parser) const
{
    parser.addPositionalArgument(QStringLiteral("DATA"),
                                 QStringLiteral("The data files, one wafer each."),
                                 QStringLiteral("DATA..."));
    DataSource::configureOptions(parser);
    parser.addOptions({
        {{QStringLiteral("o"), option::output},
         QStringLiteral("The picture to write (%1), or - for standard output.")
             .arg(suffixText(pictureFormats())),
         QStringLiteral("OUT")},
        formatOption(pictureFormats()),
        qualityOption(),
        {columnsOption,
         QStringLiteral("The number of columns (default: as many as give the largest maps)."),
         QStringLiteral("N")},
        {option::type, QStringLiteral("The maps: Plot2D (default) or Plot2DS."),
         QStringLiteral("TYPE")},
        {option::limits,
         QStringLiteral("Fixes the common plot limits: two numbers, or either side a "
                        "percentile of every wafer's values (p1,p99) or their mean and a number "
                        "of standard deviations (mean-3s,mean+3s)."),
         QStringLiteral("LO,HI")},
        {option::size, QStringLiteral("Size of the picture or page in pixels."),
         QStringLiteral("WxH")},
        {option::set,
         QStringLiteral("Sets a property of the gallery, e.g. Resolution=2; repeatable."),
         QStringLiteral("Name=Value")},
        {referenceOption,
         QStringLiteral("Draws each DATA minus REF, at REF's sites ('sample', a .csv file or a "
                        "binary data file)."),
         QStringLiteral("REF")},
        figureStyleOption(),
    });
}

QStringList LotCommand::valueOptions() const
{
    // Mirrors the options configure() declares, including those built by formatOption(),
    // qualityOption() and figureStyleOption(). An option with a value that is added there belongs
    // here too.
    return DataSource::valueOptions() +
           QStringList{QStringLiteral("o"), option::output,  option::format,     option::quality,
                       columnsOption,       option::type,    option::limits,     option::size,
                       option::set,         referenceOption, option::figureStyle};
}

void LotCommand::run(const QCommandLineParser &parser, QTextStream &out) const
{
    QStringList notes;
    runWithNotes(parser, out, notes);
}

ExitStatus LotCommand::runWithNotes(const QCommandLineParser &parser, QTextStream &,
                                    QStringList &notes) const
{
    if (parser.positionalArguments().isEmpty())
        throw CliError(QStringLiteral("DATA is missing: give the data files of the lot"));
    // The target is settled first because outputOptions() reads its options in the light of it.
    const OutputTarget output = outputTarget(parser, pictureFormats(), QStringLiteral("picture"));
    OutputOptions writing = outputOptions(parser, output);
    writing.creator = QStringLiteral("quorvel lot");
    // Stays unset without --size, which leaves the default size to the format's writer.
    const std::optional<QSize> size = parser.isSet(option::size)
                                          ? std::optional(parseSize(parser.value(option::size)))
                                          : std::nullopt;

    const bool differences = parser.isSet(referenceOption);
    WaferGallery gallery;
    // Set before the --set assignments are applied, so that Resolution=2 on the command line
    // replaces it.
    gallery.setResolution(DefaultResolution);
    if (parser.isSet(option::figureStyle))
        gallery.setFigureStyle(parseFigureStyle(parser.value(option::figureStyle)));
    // Differences read best on a diverging scale, neutral where a wafer matches the reference.
    if (differences)
        gallery.setColorMap(QStringLiteral("coolwarm"));
    if (parser.isSet(option::type))
        gallery.setMapKind(mapKindOf(parser.value(option::type)));
    if (parser.isSet(columnsOption))
        gallery.setColumns(columnsOf(parser.value(columnsOption)));
    // Comes after the defaults and the dedicated options, so an assignment such as ColorMap
    // overrides the coolwarm chosen for differences. Repeated assignments are applied in
    // command-line order.
    for (const QString &assignment : parser.values(option::set))
        applySetting(gallery, assignment);
    checkOneLimitsOption(parser);
    const QString limitsText = parser.value(option::limits);
    // Limits given as two plain numbers are set at once, so a bad pair fails before the data is
    // loaded. Percentiles or multiples of sigma need the values of every wafer and wait until
    // after the loop. Without --limits neither path runs and the gallery finds its own span.
    const bool limitsFromData = parser.isSet(option::limits) && !limitsAreFixed(limitsText);
    if (parser.isSet(option::limits) && !limitsFromData) {
        const PlotLimits limits = parseLimits(limitsText);
        gallery.setPlotLimit(limits.lower, limits.upper);
    }
    // Opened before the long work so that a target that cannot be written ends the run early.
    // Until commit() an existing file stays untouched, so any exception below leaves it as it was.
    OutputFile file(output.path);

    ExitStatus status = ExitOk;
    std::vector<float> lotValues; // every wafer's sites, for limits the data decide
    QStringList files = parser.positionalArguments();
    // The reference is loaded along with the lot so that its sites count towards the common wafer
    // size. It goes last, where it can be taken off again.
    if (differences)
        files.append(parser.value(referenceOption));
    // The code below relies on the results having the order of the file list. An entry holds
    // either data or the error that explains its absence.
    std::vector<LoadedData> lot = loadDataFiles(parser, WaferChoice::OneForAll, files);
    std::optional<Reference> reference;
    if (differences) {
        LoadedData &loaded = lot.back();
        // Without a reference no map can be drawn, so this failure ends the run instead of filling
        // one cell.
        if (!loaded.data)
            throw CliError(QStringLiteral("--reference: %1").arg(loaded.error));
        // Must precede the next line, which moves the data out of the entry.
        notes << outsideWaferNote(*loaded.data, loaded.file);
        reference = Reference{loaded.file, std::move(*loaded.data)};
        // Keeps the reference from getting a map of its own. The name "loaded" refers to the
        // removed entry and must not be used after this.
        lot.pop_back();
    }
    for (LoadedData &loaded : lot) {
        // Built before it is known whether the map succeeds, because failed cells carry a caption
        // too. With a reference, "data/w1.csv" and "ref.csv" give "w1.csv − ref.csv".
        QString caption = QFileInfo(loaded.file).fileName();
        if (reference) {
            caption += QStringLiteral(" \u2212 ") + QFileInfo(reference->file).fileName();
            if (loaded.data) {
                // Taken from the file's own sites, before the difference replaces them.
                notes << outsideWaferNote(*loaded.data, loaded.file);
                try {
                    // From here on the entry holds the difference, so the values collected for the
                    // limits are differences as well.
                    loaded.data = differenceFrom(*reference, *loaded.data, loaded.file, notes);
                } catch (const CliError &e) {
                    // Dropping the data sends this file down the same branch as one that could not
                    // be read, and the loop goes on with the next file.
                    loaded.data.reset();
                    loaded.error = QString::fromUtf8(e.what());
                }
            }
        } else if (loaded.data) {
            notes << outsideWaferNote(*loaded.data, loaded.file);
        }
        if (loaded.data) {
            const std::vector<float> &values = loaded.data->siteValue();
            lotValues.insert(lotValues.end(), values.begin(), values.end());
            gallery.addWafer(caption, *loaded.data);
        } else {
            gallery.addFailedWafer(caption, loaded.error);
            // The reason is shown in the cell and also returned as a note. The status stays at
            // ExitBadInput even if all later files succeed.
            notes.append(loaded.error);
            status = ExitBadInput;
        }
    }

    if (limitsFromData) {
        // The statistics are taken over all sites pooled, not averaged per wafer, so a wafer with
        // more sites weighs more. With mean 10 and sigma 2, "mean-3s,mean+3s" gives limits of 4
        // and 16.
        const auto [mean, sigma] = meanAndSigma(lotValues);
        const PlotLimits limits = resolveLimits(limitsText, lotValues, mean, sigma);
        gallery.setPlotLimit(limits.lower, limits.upper);
    }

    try {
        // Only errors of the drawing itself surface here. The device never reports a failed write
        // to the encoder; commit() raises that one.
        outputFormatRow(output.format).writeGallery(gallery, file.device(), size, writing);
    } catch (const QuorvelError &error) {
        throw CliError(QString::fromUtf8(error.what()));
    }
    // Reached also when some cells failed, so a partly failed lot still yields its picture along
    // with the bad-input status.
    file.commit();
    notes.removeAll(QString());
    return status;
}

} // namespace quorvel::cli
