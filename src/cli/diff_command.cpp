/*
 * Builds the map B minus A by using one control three times: it loads A, then B, then the
 * difference computed from copies of the first two. The command parses its options, reads both
 * inputs, and derives a single geometry from the sizes of both before any loading starts. It then
 * hands options.save a callback that does the three loads on the control it is given. Remarks
 * about sites outside the wafer or the test circle gather in the caller's notes list along the
 * way, while failures leave as exceptions.
 */
#include "cli/diff_command.h"

#include "cli/cli_host.h"
#include "cli/data_source.h"
#include "cli/output_format.h"
#include "cli/render_options.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/difference_map.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_size.h>

#include <array>

namespace quorvel::cli {

namespace {

const QString typeOption = QStringLiteral("type");

/*! \brief The two data arguments: A, the reference, and B, the measurement compared with it. */
struct DiffFiles {
    // The order carries the sign: a is the first argument and is subtracted, b is the second, so
    // swapping them negates the map.
    QString a;
    QString b;
};

/*! \brief One data argument and its sites. */
struct DiffData {
    // Kept beside the sites because loading a binary file into a control needs its path again.
    DataSource source;
    SiteArrays sites;
};

/*! \brief The sites of \a data, as \a control holds them once loaded onto \a geometry: with
 *         the geometry the control has then. */
wafer loadedData(PlotControl &control, CliHost &host, const DiffData &data,
                 const Geometry &geometry)
{
    // The host is asked for a shown message straight after the load, so a message from loading A
    // stops the run before B is loaded. The data set is returned by value because the next load
    // into the same control replaces its contents.
    data.source.loadInto(control, data.sites, geometry);
    host.raiseShownMessage();
    return control.data();
}

DifferenceSites differenceOf(const wafer &a, const wafer &b, const DiffFiles &files)
{
    try {
        return differenceSites(a, b);
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("cannot subtract %1 from %2: %3")
                           .arg(quoted(files.a), quoted(files.b), QString::fromUtf8(e.what())));
    }
}

QString droppedNote(const DifferenceSites &difference, const wafer &a, const wafer &b,
                    const DiffFiles &files)
{
    // The texts go in through one arg call, which replaces their markers in a single pass, so a
    // file name that contains a percent sign and a digit is not taken for a marker. The last
    // marker takes the verb: 1 site was left out, 3 sites were.
    return QStringLiteral("%1 of the %2 sites of %3 lay outside the test circle of %4 (%5 mm "
                          "across) and %6 left out")
        .arg(difference.dropped)
        .arg(numberText(a.GetNop()), quoted(files.a), quoted(files.b), numberText(b.test_diam),
             difference.dropped == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

/*!
 * \brief Loads A and B into \a control one after the other, each as render loads DATA, and
 *        then their difference, which so keeps A's wafer and test diameter (the control's).
 *        Adds a note when sites of A were left out.
 */
void loadDifference(PlotControl &control, CliHost &host, const DiffData &a, const DiffData &b,
                    const Geometry &geometry, const DiffFiles &files, QStringList &notes)
{
    const wafer first = loadedData(control, host, a, geometry);
    // The note is an empty string when no site lies outside; runWithNotes removes those at the
    // end.
    notes << outsideWaferNote(first, files.a);
    const wafer second = loadedData(control, host, b, geometry);
    notes << outsideWaferNote(second, files.b);
    const DifferenceSites difference = differenceOf(first, second, files);
    // Replaces B in the control. Coordinates and values are all that is passed, so the geometry
    // set up before the first load is not touched here.
    const qint16 result = control.SetWaferData(difference.x, difference.y, difference.z);
    if (result != LoadOk)
        throw CliError(QStringLiteral("cannot load the difference of %1 and %2 into the control "
                                      "(result %3): %4")
                           .arg(quoted(files.a), quoted(files.b))
                           .arg(result)
                           .arg(control.errorString()));
    // Added after the load has succeeded, since it describes a map that exists.
    if (difference.dropped > 0)
        notes << droppedNote(difference, first, second, files);
}

} // namespace

DiffCommand::DiffCommand()
    : Command(QStringLiteral("diff"),
              QStringLiteral("renders the difference of two data sets to a picture"),
              QStringLiteral(
                  "Renders the difference map \"B minus A\": at each site of A, the value of B\n"
                  "there (its interpolation, which is a site's own value where B has a site at\n"
                  "the same place) minus A's value. The control of class --type (default\n"
                  "Plot2D; case does not matter), one of\n"
                  "  %1,\n"
                  "is set up as render sets it up: each --set applies, then it loads A and B as\n"
                  "render loads DATA (--sites gives the site count of a binary file), then their\n"
                  "difference, which keeps A's wafer and test diameter. The wafer is the\n"
                  "smallest standard one that holds the sites of both unless the geometry\n"
                  "options or a --set of a diameter give it; --limits, the plot and\n"
                  "the picture follow as with render. Sites of A outside B's test circle are\n"
                  "left out, and a line on standard error tells how many; when no site of A is\n"
                  "left, the run fails. A message the control shows ends the run as a failure\n"
                  "(exit status 2).\n")
                      .arg(controlClassNames().join(QStringLiteral(", "))) +
                  outputDescription())
{
}

void DiffCommand::configure(QCommandLineParser &parser) const
{
    parser.addPositionalArgument(QStringLiteral("A"),
                                 QStringLiteral("The data set subtracted: 'sample', a .csv file "
                                                "or a binary data file; its sites are the map's."));
    parser.addPositionalArgument(QStringLiteral("B"),
                                 QStringLiteral("The data set A is subtracted from, as DATA."));
    // Declares the geometry options without DATA, whose place A and B take.
    DataSource::configureOptions(parser);
    parser.addOption({typeOption, QStringLiteral("The control class (default Plot2D)."),
                      QStringLiteral("TYPE")});
    RenderOptions::configure(parser);
}

QStringList DiffCommand::valueOptions() const
{
    // Must name each option declared in configure that takes a value, or a negative number given
    // to it may not be accepted as its value.
    return DataSource::valueOptions() + QStringList{typeOption} + RenderOptions::valueOptions();
}

void DiffCommand::run(const QCommandLineParser &parser, QTextStream &out) const
{
    QStringList notes;
    // The notes gathered here are dropped. This call relies on runWithNotes being overridden
    // below: the base version goes through runWithStatus back to run, so without the override the
    // two would call each other without end.
    runWithNotes(parser, out, notes);
}

ExitStatus DiffCommand::runWithNotes(const QCommandLineParser &parser, QTextStream &,
                                     QStringList &notes) const
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        throw CliError(QStringLiteral("diff takes the data sets A and B, not %1 arguments")
                           .arg(positional.size()));
    const DiffFiles files{positional[0], positional[1]};
    // Options and the control class are dealt with before the inputs are read, so a mistake in
    // them is reported without reading a file.
    RenderOptions options = RenderOptions::fromParser(parser);
    // A difference reads best on a diverging scale, neutral where A and B agree.
    options.setModernColorMap(QStringLiteral("coolwarm"));
    const std::unique_ptr<PlotControl> control = controlOfType(
        parser.isSet(typeOption) ? parser.value(typeOption) : QStringLiteral("Plot2D"));
    // Both sources are checked before either is read, so a bad B fails before A's file is opened.
    const DataSource sourceA = DataSource::fromParser(parser, 0);
    const DataSource sourceB = DataSource::fromParser(parser, 1);
    const DiffData a{sourceA, sourceA.read()};
    const DiffData b{sourceB, sourceB.read()};
    // One wafer that holds the sites of both, as both are loaded into the same control.
    const std::array<WaferSize, 2> sizes{waferSizeOf(a.sites), waferSizeOf(b.sites)};
    // Either source would give the same result, as both took their options from the same parser.
    const Geometry geometry = sourceA.geometryFor(sizes);
    options.save(*control, geometry, [&](PlotControl &target, CliHost &host) {
        loadDifference(target, host, a, b, geometry, files, notes);
    });
    // Each note is printed as a line of its own, so the empty ones would show as blank lines.
    notes.removeAll(QString());
    return ExitOk;
}

} // namespace quorvel::cli
