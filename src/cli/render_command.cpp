/*
 * Runs the render command: it checks the arguments, creates the control, reads the data and hands
 * both to RenderOptions::save, which plots and writes. DataSource and RenderOptions declare their
 * own options and read them back from the parser. Loading happens in a callback, because save has
 * to prepare the control first and plot afterwards.
 */
#include "cli/render_command.h"

#include "cli/data_source.h"
#include "cli/output_format.h"
#include "cli/render_options.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>

namespace quorvel::cli {

// arg() applies to the literal alone; outputDescription() is appended afterwards and is not
// searched for markers.
RenderCommand::RenderCommand()
    : Command(QStringLiteral("render"), QStringLiteral("renders a plot control to a picture"),
              QStringLiteral(
                  "Creates the control of class TYPE offscreen (%1; case does not matter),\n"
                  "applies each --set in the order given, loads DATA, applies --limits, plots\n"
                  "and saves a PNG picture (OUT.jpg or --format jpeg: a JPEG picture,\n"
                  "--quality N from 0 to 100; OUT.pdf and OUT.svg or --format pdf or svg:\n"
                  "vector graphics), by default the size of the control. --area figure (the\n"
                  "default) saves what the control prints (frame, caption, plot, legend,\n"
                  "wafer symbol), the same figure in every format; --area control the whole\n"
                  "control as on the screen, buttons too (in PDF and SVG what it prints);\n"
                  "--area plot only its drawing area.\n"
                  "The wafer is the smallest standard one that holds the sites unless\n"
                  "--wafer-diameter, --test-diameter or a --set of WaferDiameter or\n"
                  "TestDiameter gives it; --wafer-style sets its edge marker.\n"
                  "A message the control shows ends the run as a failure (exit status 2);\n"
                  "its options dialog is not shown.\n")
                      .arg(controlClassNames().join(QStringLiteral(", "))) +
                  outputDescription())
{
}

void RenderCommand::configure(QCommandLineParser &parser) const
{
    // Declared ahead of what DataSource adds, in line with runWithNotes, which takes the first
    // positional argument as the class.
    parser.addPositionalArgument(QStringLiteral("TYPE"),
                                 QStringLiteral("The control class, e.g. Plot2D."));
    DataSource::configure(parser);
    RenderOptions::configure(parser);
}

QStringList RenderCommand::valueOptions() const
{
    // Joins the same two sources as configure; a source added there has to be added here too.
    return DataSource::valueOptions() + RenderOptions::valueOptions();
}

void RenderCommand::run(const QCommandLineParser &parser, QTextStream &out) const
{
    // Notes gathered by the shared path are dropped here, together with the exit status.
    QStringList notes;
    runWithNotes(parser, out, notes);
}

ExitStatus RenderCommand::runWithNotes(const QCommandLineParser &parser, QTextStream &,
                                       QStringList &notes) const
{
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw CliError(QStringLiteral("TYPE is missing: give one of %1")
                           .arg(controlClassNames().join(QStringLiteral(", "))));
    // A single argument passes this test; whether data are then missing is left to DataSource.
    if (positional.size() > 2)
        throw CliError(
            QStringLiteral("render takes TYPE and DATA, not %1 arguments").arg(positional.size()));
    // Options are parsed before the control is created and the data are read, so a mistyped option
    // fails early.
    const RenderOptions options = RenderOptions::fromParser(parser);
    const std::unique_ptr<PlotControl> control = controlOfType(positional.first());
    const DataSource data = DataSource::fromParser(parser, 1);
    const SiteArrays sites = data.read();
    const Geometry geometry = data.geometryFor(sites);
    // The callback refers to locals of this method, which works because save calls it before
    // returning. The note is made after loadInto, since it looks at the data the control then
    // holds.
    options.save(*control, geometry, [&](PlotControl &target, CliHost &) {
        data.loadInto(target, sites, geometry);
        notes << outsideWaferNote(target.data(), data.name());
    });
    // Lets the callback append its note without testing for an empty text. Empty entries the
    // caller had put in the list go as well.
    notes.removeAll(QString());
    return ExitOk;
}

} // namespace quorvel::cli
