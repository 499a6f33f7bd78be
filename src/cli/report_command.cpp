/*
 * Builds the wafer report as a PDF with one A4 page per control. The sites are read once; each
 * control is created and given its geometry and style, then the settings are applied, then the
 * data is loaded, and printing starts only when every control is ready. The pages share one
 * painter surface, which is lent to a control while its page is printed. One host serves all the
 * controls and is asked between the steps for a message that a control showed. The output file is
 * committed last, so an exception on the way leaves it uncommitted.
 */
#include "cli/report_command.h"

#include "cli/cli_host.h"
#include "cli/data_source.h"
#include "cli/output_file.h"
#include "cli/output_format.h"
#include "cli/property_text.h"
#include "cli/render_options.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/output_format.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/print_calls.h>

#include <QPageSize>
#include <QPdfWriter>

#include <memory>
#include <vector>

namespace quorvel::cli {

namespace {

const QString unitOption = QStringLiteral("unit");

// The page layout in 1/1440 inch on A4 portrait (11906 × 16838).
constexpr float Margin = 720;
// The width leaves the same margin on the right: 720 + 10466 = 11186 = 11906 - 720. The blocks
// start below the plot at 720 + 9360 + 480 = 10560. A third block starts at 720 + 2 × 3065 = 6850
// and ends at 9625, still inside the margin.
constexpr float PlotWidth = 10466, PlotHeight = 9360;
constexpr float BlockTop = Margin + PlotHeight + 480;
constexpr float BlockPitch = 3065; // a block is 2775 wide
// The resolution of a good office printer: lines of one dot stay visible on paper, and a grid
// the renderers draw at one cell per dot stays a matter of seconds at the finest settings.
constexpr int ReportDpi = 300;

/*! \brief The controls of the report, created and set up in page order. */
std::vector<std::unique_ptr<PlotControl>> reportControls(const QCommandLineParser &parser,
                                                         const DataSource &data,
                                                         const std::shared_ptr<CliHost> &host,
                                                         QStringList &notes)
{
    const SiteArrays sites = data.read();
    const Geometry geometry = data.geometryFor(sites);
    const bool styled = parser.isSet(option::figureStyle);
    const FigureStyle style =
        styled ? parseFigureStyle(parser.value(option::figureStyle)) : FigureStyle::Classic;
    QStringList types = parser.values(option::type);
    // Without --type every known class gets a page; a type given twice makes two controls and so
    // two pages.
    if (types.isEmpty())
        types = controlClassNames();
    std::vector<std::unique_ptr<PlotControl>> controls;
    for (const QString &type : types) {
        std::unique_ptr<PlotControl> control = createControl(type);
        if (!control)
            throw CliError(QStringLiteral("%1 is not a control; use one of %2")
                               .arg(quoted(type), controlClassNames().join(QStringLiteral(", "))));
        // The host is set before the properties and the geometry, so that it is in place when
        // raiseShownMessage() asks for what those steps showed.
        control->setHostServices(host);
        control->InitProperties();
        // The geometry goes in before the --set loop below, so that a --set of a diameter comes
        // later and wins.
        GeometryOptions::apply(geometry, *control);
        if (styled) {
            control->setFigureStyle(style);
            // The statistics' unit is the figure's too: its color bar and value axes.
            if (style == FigureStyle::Modern && parser.isSet(unitOption))
                control->setUnit(parser.value(unitOption));
        }
        host->raiseShownMessage();
        controls.push_back(std::move(control));
    }
    // A setting applies to every page whose control has that property.
    for (const QString &assignment : parser.values(option::set)) {
        // The text before the first '=' selects the controls: "Resolution=2" gives Resolution.
        // Without an '=' the whole text is the name; for "=2" the name is empty and the error
        // quotes the assignment instead.
        const QString name = assignment.section(QLatin1Char('='), 0, 0).trimmed();
        bool applied = false;
        for (const auto &control : controls) {
            if (writableProperties(*control).contains(name)) {
                applySetting(*control, assignment);
                host->raiseShownMessage();
                applied = true;
            }
        }
        if (!applied)
            throw CliError(QStringLiteral("no control of the report has a property %1")
                               .arg(quoted(name.isEmpty() ? assignment : name)));
    }
    // Loading waits until all settings are applied, so a --set that fails ends the run before a
    // control takes data.
    for (const auto &control : controls) {
        data.loadInto(*control, sites, geometry);
        host->raiseShownMessage();
    }
    // Only the first control is asked, so the note appears once and not once per page. The removal
    // below then drops empty entries from the caller's whole list.
    if (!controls.empty())
        notes << outsideWaferNote(controls.front()->data(), data.name());
    notes.removeAll(QString());
    return controls;
}

/*! \brief One page: the plot, then in a row its legend (where it has one and the plot is
 *         classic), the statistics and the wafer size. */
void printPage(PlotControl &control, const QString &unit)
{
    // An empty optional and a result of 0 both pass; another number ends the report. A histogram
    // without data returns 2, for example, and the message then ends in "(result 2)".
    const auto check = [&](std::optional<double> result, const char *what) {
        if (result && *result != 0.0)
            throw CliError(QStringLiteral("%1 could not print its %2 (result %3)")
                               .arg(control.objectName(), QString::fromLatin1(what))
                               .arg(*result));
    };
    check(callPrintPlot(control, "PrintPlot", Margin, Margin, PlotWidth, PlotHeight), "plot");
    // The blocks close up when no legend was printed: with one, the statistics stand at 720 + 3065
    // = 3785 and the wafer size at 6850; without one, they stand at 720 and 3785.
    float left = Margin;
    // A modern figure carries its color bar: the classic legend would tell other colors.
    if (control.figureStyle() != FigureStyle::Modern) {
        const std::optional<double> legend = callPrintBlock(control, "PrintLegend", left, BlockTop);
        check(legend, "legend");
        if (legend)
            left += BlockPitch;
    }
    check(callPrintStatistic(control, left, BlockTop, unit), "statistics");
    check(callPrintBlock(control, "PrintWaferSize", left + BlockPitch, BlockTop), "wafer size");
}

} // namespace

// The class names are filled in before outputDescription() is appended, so a percent sign in that
// text is not taken for a place marker.
ReportCommand::ReportCommand()
    : Command(QStringLiteral("report"), QStringLiteral("writes a PDF wafer report"),
              QStringLiteral("Loads DATA into a control of each TYPE (default: all of %1),\n"
                             "applies each --set to the controls that have that property, and\n"
                             "writes one A4 page per control: the plot as the control prints it,\n"
                             "its legend, the wafer statistics (with --unit) and the wafer size.\n"
                             "The wafer is the smallest standard one that holds the sites unless\n"
                             "the geometry options or a --set of a diameter give it.\n"
                             "--figure-style modern prints every plot in the modern style, its\n"
                             "color bar and value axes in the unit of --unit, and no classic\n"
                             "legend beside the statistics.\n")
                      .arg(controlClassNames().join(QStringLiteral(", "))) +
                  outputDescription())
{
}

void ReportCommand::configure(QCommandLineParser &parser) const
{
    DataSource::configure(parser);
    parser.addOptions({
        {{QStringLiteral("o"), option::output},
         QStringLiteral("The PDF document to write (.pdf), or - for standard output."),
         QStringLiteral("OUT")},
        formatOption({OutputFormat::Pdf}),
        {option::type, QStringLiteral("A plot type to include; repeatable, pages in this order."),
         QStringLiteral("TYPE")},
        {unitOption, QStringLiteral("The measuring unit the statistics show, e.g. nm."),
         QStringLiteral("TEXT")},
        {option::set,
         QStringLiteral("Sets a property of every control that has it, e.g. Resolution=2; "
                        "repeatable."),
         QStringLiteral("Name=Value")},
        figureStyleOption(),
    });
}

// Keep this list in step with configure(): an option added there that takes a value belongs here
// too, under each of its names, as with "o" and its long form.
QStringList ReportCommand::valueOptions() const
{
    return DataSource::valueOptions() +
           QStringList{QStringLiteral("o"), option::output, option::format,     option::type,
                       unitOption,          option::set,    option::figureStyle};
}

// Drops the notes and the status; a caller that wants them uses runWithNotes().
void ReportCommand::run(const QCommandLineParser &parser, QTextStream &out) const
{
    QStringList notes;
    runWithNotes(parser, out, notes);
}

// The arguments are checked before the output is opened and the data is read. The text stream
// stays unused, because the document goes through the output file.
ExitStatus ReportCommand::runWithNotes(const QCommandLineParser &parser, QTextStream &,
                                       QStringList &notes) const
{
    const OutputTarget output =
        outputTarget(parser, {OutputFormat::Pdf}, QStringLiteral("document"));
    if (parser.positionalArguments().size() > 1)
        throw CliError(QStringLiteral("report takes DATA only, not %1 arguments")
                           .arg(parser.positionalArguments().size()));
    const DataSource data = DataSource::fromParser(parser, 0);
    // Declared before the PDF writer, which writes to its device, and so destroyed after it; the
    // surface in turn is declared after the writer it draws on.
    OutputFile file(output.path);
    const auto host = std::make_shared<CliHost>();
    const auto controls = reportControls(parser, data, host, notes);

    const std::unique_ptr<QPdfWriter> pdf = openPdfDocument(
        file.device(), {ReportDpi, QPageSize(QPageSize::A4), QStringLiteral("Wafer report")});
    PainterSurface surface(pdf.get(), SurfaceKind::Other);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The document already starts with a page, so three controls need two page breaks.
        if (i > 0)
            surface.NewPage();
        PlotControl &control = *controls[i];
        control.setPrinterObj(&surface);
        try {
            // The statistics show --unit, or else the unit the controls were given.
            printPage(control,
                      parser.isSet(unitOption) ? parser.value(unitOption) : control.Unit());
        } catch (const QuorvelError &error) {
            // The error is raised again with the control's name, since the original text need not
            // tell which page failed.
            throw CliError(QStringLiteral("%1: the print failed: %2")
                               .arg(control.objectName(), QString::fromUtf8(error.what())));
        }
        control.setPrinterObj(nullptr);
        host->raiseShownMessage();
    }
    // The writer is destroyed only after commit(), so the document has to be ended here, while its
    // output can still become part of the committed file.
    surface.EndDoc();
    file.commit();
    return ExitOk;
}

} // namespace quorvel::cli
