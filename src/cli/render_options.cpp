/*
 * Declares and parses the options that shape a picture, and carries out the whole run from a fresh
 * control to a finished output file. fromParser checks what can be checked without data; the
 * limits stay text until save has loaded the values they may depend on. save works in a fixed
 * order: host, size, geometry, style, settings, load, limits, plot, write, commit. Library errors
 * caught here and messages the control shows both surface as CliError.
 */
#include "cli/render_options.h"

#include "cli/cli_host.h"
#include "cli/command.h"
#include "cli/output_file.h"
#include "cli/property_text.h"
#include "cli/vector_output.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/color_limits.h>
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>

#include <QImage>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace quorvel::cli {

namespace {

const QString areaOption = QStringLiteral("area");

// The largest picture side: a PNG of 16384 × 16384 pixels already takes 1 GiB of memory.
constexpr int LargestSide = 16384;

/*! \brief The control's drawing area or its picture as laid out, in \a row's format. */
void writePicture(PlotControl &control, QIODevice &device, const OutputFormatRow &row,
                  const OutputOptions &options)
{
    // The picture gets the size the control has at this moment, so a resize must come before. The
    // library's error becomes a CliError, the type used for failures throughout these commands.
    try {
        row.writeControl(control, device, control.size(), options);
    } catch (const QuorvelError &error) {
        throw CliError(QString::fromUtf8(error.what()));
    }
}

} // namespace

QSize parseSize(const QString &text)
{
    // Five digits at most keep toInt from overflowing, yet let a size such as 20000 reach the
    // range test and its message. Outer blanks are dropped, but "800 x 600" does not match.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    // Without a match both sides become 0, so malformed text, a zero side and a side that is too
    // large share one error.
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > LargestSide || h > LargestSide)
        throw CliError(QStringLiteral("--size must be WIDTHxHEIGHT in pixels, each 1 to %1, "
                                      "not %2")
                           .arg(LargestSide)
                           .arg(quoted(text)));
    return {w, h};
}

PlotLimits parseLimits(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // split keeps empty parts: "1,2," has three and is refused here, while "1," has two and leaves
    // the empty one to parseNumber.
    if (parts.size() != 2)
        throw CliError(QStringLiteral("--limits takes LO,HI, not %1").arg(quoted(text)));
    const double lo = parseNumber(parts[0], QStringLiteral("the lower limit"));
    const double hi = parseNumber(parts[1], QStringLiteral("the upper limit"));
    // Written as a negation so that equal limits are refused and a NaN, for which no comparison
    // holds, is too.
    if (!(lo < hi))
        throw CliError(QStringLiteral("--limits: the lower limit %1 must lie below the upper "
                                      "limit %2")
                           .arg(quoted(parts[0]), quoted(parts[1])));
    // Tested in double precision, before toSingle narrows the numbers.
    if (std::fabs(lo) > std::numeric_limits<float>::max() ||
        std::fabs(hi) > std::numeric_limits<float>::max())
        throw CliError(
            QStringLiteral("--limits: %1 does not fit single precision").arg(quoted(text)));
    return {toSingle(lo), toSingle(hi)};
}

void checkOneLimitsOption(const QCommandLineParser &parser)
{
    if (!parser.isSet(option::limits))
        return;
    for (const QString &assignment : parser.values(option::set)) {
        // The name is cut at the first "=" and trimmed as in applySetting, so blanks around it do
        // not hide the clash. Without --limits the loop is not reached and repeated settings are
        // fine.
        if (assignment.section(QLatin1Char('='), 0, 0).trimmed() == QLatin1String("ColorLimits"))
            throw CliError(QStringLiteral("--limits and --set ColorLimits both give the color "
                                          "limits; give one of them"));
    }
}

bool limitsAreFixed(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Asks only whether the part reads as a number; the value itself is dropped and parsed again
    // by parseLimits.
    const auto number = [](const QString &part) {
        bool ok = false;
        part.trimmed().toDouble(&ok);
        return ok;
    };
    // "1,2" is fixed and "p1,p99" is not; "1,p99" is not either, because a single side that needs
    // the data is enough. "5" counts as fixed, so that parseLimits reports the missing half.
    return parts.size() != 2 || (number(parts[0]) && number(parts[1]));
}

PlotLimits resolveLimits(const QString &text, std::span<const float> values, double mean,
                         double sigma)
{
    // Two numbers (and text that is no pair at all) keep the messages of the fixed form.
    if (limitsAreFixed(text))
        return parseLimits(text);
    std::pair<double, double> resolved;
    try {
        // Both the parsing and the resolving may throw, for a bad expression or for values it
        // cannot be applied to; either error gets the option's name in front.
        resolved = resolve(parseColorLimits(text.toStdString()), values, mean, sigma);
    } catch (const QuorvelError &error) {
        throw CliError(QStringLiteral("--limits: %1").arg(QString::fromUtf8(error.what())));
    }
    const auto [lo, hi] = resolved;
    if (std::fabs(lo) > std::numeric_limits<float>::max() ||
        std::fabs(hi) > std::numeric_limits<float>::max())
        throw CliError(
            QStringLiteral("--limits: %1 does not fit single precision").arg(quoted(text)));
    const PlotLimits limits{toSingle(lo), toSingle(hi)};
    // Compared after narrowing, because limits that differ as doubles can meet as floats: 1 and
    // 1.00000001 both become 1. Percentiles of values that are all equal end here too.
    if (!(limits.lower < limits.upper))
        throw CliError(QStringLiteral("--limits: %1 gives the lower limit %2, not below the "
                                      "upper limit %3 in single precision")
                           .arg(quoted(text))
                           .arg(double{limits.lower})
                           .arg(double{limits.upper}));
    return limits;
}

std::unique_ptr<PlotControl> controlOfType(const QString &type)
{
    // A null result means that the class name is unknown; callers of this function therefore get a
    // control or an exception and need no test of their own.
    std::unique_ptr<PlotControl> control = createControl(type);
    if (!control)
        throw CliError(QStringLiteral("%1 is not a control; use one of %2")
                           .arg(quoted(type), controlClassNames().join(QStringLiteral(", "))));
    return control;
}

void RenderOptions::configure(QCommandLineParser &parser)
{
    // The options named here have to match valueOptions. The help for -o and --format takes its
    // formats from pictureFormats, as does fromParser, so the help offers what is accepted.
    parser.addOptions({
        {{QStringLiteral("o"), option::output},
         QStringLiteral("The picture to write (%1), or - for standard output.")
             .arg(suffixText(pictureFormats())),
         QStringLiteral("OUT")},
        formatOption(pictureFormats()),
        qualityOption(),
        {option::size,
         QStringLiteral("Size of the picture in pixels, or of the control for --area control "
                        "(PNG, JPEG) and plot (default: the control's design size)."),
         QStringLiteral("WxH")},
        {option::set,
         QStringLiteral("Sets a property of the control before the load, e.g. Resolution=2 or "
                        "IntervalColor0=0x00FF00; repeatable, applied in order."),
         QStringLiteral("Name=Value")},
        {option::limits,
         QStringLiteral("Fixes the plot limits with SetPlotLimit: two numbers, or either side "
                        "a percentile of the values (p1,p99) or the mean and a number of "
                        "standard deviations (mean-3s,mean+3s)."),
         QStringLiteral("LO,HI")},
        {areaOption,
         QStringLiteral("What to save: 'figure' (default: what the control prints), 'control' "
                        "(the whole control as on the screen) or 'plot' (the drawing area)."),
         QStringLiteral("AREA")},
        figureStyleOption(),
    });
}

QCommandLineOption figureStyleOption()
{
    return {option::figureStyle,
            QStringLiteral("The figure's look: 'classic' (default) or 'modern' (antialiased, "
                           "axes in mm, a color bar with the unit of --set Unit=...)."),
            QStringLiteral("STYLE")};
}

FigureStyle parseFigureStyle(const QString &text)
{
    try {
        // Lowercased first, so "Modern" is looked up as "modern". The library's error is replaced
        // by one that names the option and both choices.
        return figureStyleFromName(text.toLower().toStdString());
    } catch (const QuorvelError &) {
        throw CliError(
            QStringLiteral("--figure-style is 'classic' or 'modern', not %1").arg(quoted(text)));
    }
}

QStringList RenderOptions::valueOptions()
{
    // Has both spellings of the output option, since each can stand in front of a value.
    return {QStringLiteral("o"), option::output, option::format, option::quality,    option::size,
            option::set,         option::limits, areaOption,     option::figureStyle};
}

RenderOptions RenderOptions::fromParser(const QCommandLineParser &parser)
{
    RenderOptions options;
    options.m_output = outputTarget(parser, pictureFormats(), QStringLiteral("picture"));
    // Needs the format just settled. It also returns a complete set of options, so the area has to
    // be filled in afterwards or it would be overwritten.
    options.m_writing = outputOptions(parser, options.m_output);
    if (parser.isSet(areaOption)) {
        const QString area = parser.value(areaOption);
        const std::optional<OutputArea> named = outputAreaNamed(area);
        if (!named)
            throw CliError(QStringLiteral("--area is 'figure', 'control' or 'plot', not %1")
                               .arg(quoted(area)));
        options.m_writing.area = *named;
    }
    // Left unset, the size means the control's own, both on screen and for a printed page.
    if (parser.isSet(option::size))
        options.m_size = parseSize(parser.value(option::size));
    // Kept in the order given, repeats included, so a later setting of the same property is
    // applied last.
    options.m_settings = parser.values(option::set);
    checkOneLimitsOption(parser);
    // Kept as text: a percentile or a mean has no value before the load. A mistake in the limits
    // therefore shows up in save, not here.
    if (parser.isSet(option::limits))
        options.m_limits = parser.value(option::limits);
    if (parser.isSet(option::figureStyle))
        options.m_figureStyle = parseFigureStyle(parser.value(option::figureStyle));
    return options;
}

void RenderOptions::save(PlotControl &control, const Geometry &geometry, const Loader &load) const
{
    // Set up before the work starts and committed as the last step; an exception on the way leaves
    // without the commit.
    OutputFile file(m_output.path);
    const auto host = std::make_shared<CliHost>();
    // The host comes first, so that a message shown from InitProperties onward is there for
    // raiseShownMessage to find.
    control.setHostServices(host);
    control.InitProperties();
    // A printed page has its own size whatever the control's; the control keeps its design
    // size then, so that a large page does not also build a large on-screen picture.
    const OutputFormatRow &row = outputFormatRow(m_output.format);
    const bool printed = outputIsPrinted(m_writing.area, row.kind);
    // For printed output the requested size is not lost: it is handed to writePrintedPlot below.
    if (m_size && !printed)
        control.resize(*m_size);
    // Geometry and style come before the settings, so that a --set can still change what they
    // chose.
    GeometryOptions::apply(geometry, control);
    if (m_figureStyle) {
        control.setFigureStyle(*m_figureStyle);
        if (*m_figureStyle == FigureStyle::Modern && !m_modernColorMap.isEmpty())
            control.setColorMap(m_modernColorMap);
    }
    // Checked once before the loop and again after each setting, so that a message is reported
    // before the next assignment can add to it or hide its cause.
    host->raiseShownMessage();
    for (const QString &assignment : m_settings) {
        applySetting(control, assignment);
        host->raiseShownMessage();
    }
    load(control, *host);
    // Has to follow the load, because the site values, mean and deviation it passes on come from
    // the loaded data.
    if (m_limits) {
        const wafer &data = control.data();
        const PlotLimits limits =
            resolveLimits(*m_limits, data.siteValue(), data.mean, data.StdDev);
        control.SetPlotLimit(limits.lower, limits.upper);
    }
    host->raiseShownMessage();
    qint16 result = 0;
    try {
        // A plot can fail in three ways: by an exception, by a message and by a nonzero result.
        // The message is looked at before the result, since its text says more than a number.
        result = control.Plot();
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("the plot failed: %1").arg(QString::fromUtf8(e.what())));
    }
    host->raiseShownMessage();
    if (result != 0)
        throw CliError(QStringLiteral("Plot returned %1").arg(result));

    if (printed) {
        // Without --size the page takes the control's size. Printing can make the control show a
        // message too, hence the check after it and before the commit.
        writePrintedPlot(control, file.device(), row, m_size.value_or(control.size()), m_writing);
        host->raiseShownMessage();
    } else {
        writePicture(control, file.device(), row, m_writing);
    }
    // Reached only when every step above went through, which is what makes the output complete.
    file.commit();
}

} // namespace quorvel::cli
