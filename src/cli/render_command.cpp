#include "cli/render_command.h"
#include "cli/vector_output.h"

#include "cli/cli_host.h"
#include "cli/data_source.h"
#include "cli/property_text.h"
#include "controls/control_factory.h"
#include "controls/plot_control.h"
#include "draw/qt/picture_area.h"

#include <QImage>
#include <QMetaProperty>
#include <QRegularExpression>

namespace quorvel::cli {

namespace {

const QString outputOption = QStringLiteral("output");
const QString sizeOption = QStringLiteral("size");
const QString setOption = QStringLiteral("set");
const QString limitsOption = QStringLiteral("limits");
const QString areaOption = QStringLiteral("area");

QSize parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (w < 1 || h < 1 || w > 10000 || h > 10000)
        throw CliError(QStringLiteral("--size must be WIDTHxHEIGHT in pixels, each 1 to 10000, "
                                      "not '%1'")
                           .arg(text));
    return {w, h};
}

void applyLimits(PlotControl &control, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        throw CliError(QStringLiteral("--limits takes LO,HI, not '%1'").arg(text));
    const double lo = parseNumber(parts[0], QStringLiteral("the lower limit"));
    const double hi = parseNumber(parts[1], QStringLiteral("the upper limit"));
    if (!(lo < hi))
        throw CliError(QStringLiteral("--limits: the lower limit %1 must lie below the upper "
                                      "limit %2")
                           .arg(parts[0], parts[1]));
    control.SetPlotLimit(toSingle(lo), toSingle(hi));
}

} // namespace

RenderCommand::RenderCommand()
    : Command(QStringLiteral("render"), QStringLiteral("renders a plot control to a picture"),
              QStringLiteral(
                  "Creates the control of class TYPE offscreen (%1; case does not matter),\n"
                  "applies each --set in the order given, loads DATA, applies --limits, plots\n"
                  "and saves the whole control or only its drawing area as a PNG picture;\n"
                  "OUT.pdf and OUT.svg hold what the control prints (frame, caption, plot,\n"
                  "wafer style box) as vector graphics, the size of the control.\n"
                  "A message the control would show goes to standard error; its options\n"
                  "dialog is not shown.")
                  .arg(controlClassNames().join(QStringLiteral(", "))))
{
}

void RenderCommand::configure(QCommandLineParser &parser) const
{
    parser.addPositionalArgument(QStringLiteral("TYPE"),
                                 QStringLiteral("The control class, e.g. Plot2D."));
    DataSource::configure(parser, false);
    parser.addOptions({
        {{QStringLiteral("o"), outputOption},
         QStringLiteral("The picture to write (.png, .pdf or .svg)."),
         QStringLiteral("OUT")},
        {sizeOption, QStringLiteral("Size of the control in pixels (default: its design size)."),
         QStringLiteral("WxH")},
        {setOption,
         QStringLiteral("Sets a property of the control before the load, e.g. Resolution=2 or "
                        "IntervalColor0=0x00FF00; repeatable, applied in order."),
         QStringLiteral("Name=Value")},
        {limitsOption, QStringLiteral("Fixes the plot limits with SetPlotLimit."),
         QStringLiteral("LO,HI")},
        {areaOption,
         QStringLiteral("What to save: 'control' (default) or 'plot' (the drawing area)."),
         QStringLiteral("AREA")},
    });
}

QStringList RenderCommand::valueOptions() const
{
    return DataSource::valueOptions() + QStringList{QStringLiteral("o"), outputOption, sizeOption,
                                                    setOption,           limitsOption, areaOption};
}

void RenderCommand::run(const QCommandLineParser &parser, QTextStream &) const
{
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw CliError(QStringLiteral("TYPE is missing: give one of %1")
                           .arg(controlClassNames().join(QStringLiteral(", "))));
    if (positional.size() > 2)
        throw CliError(
            QStringLiteral("render takes TYPE and DATA, not %1 arguments").arg(positional.size()));
    const QString output = parser.value(outputOption);
    if (output.isEmpty() ||
        !(output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) || isVectorFile(output)))
        throw CliError(
            QStringLiteral("give the picture to write with -o OUT.png, OUT.pdf or OUT.svg"));
    const QString area =
        parser.isSet(areaOption) ? parser.value(areaOption) : QStringLiteral("control");
    if (area != QLatin1String("control") && area != QLatin1String("plot"))
        throw CliError(QStringLiteral("--area is 'control' or 'plot', not '%1'").arg(area));

    std::unique_ptr<PlotControl> control = createControl(positional.first());
    if (!control)
        throw CliError(QStringLiteral("'%1' is not a control; use one of %2")
                           .arg(positional.first(), controlClassNames().join(", ")));
    QTextStream err(stderr);
    control->setHostServices(std::make_shared<CliHost>(err));
    control->InitProperties();
    if (parser.isSet(sizeOption))
        control->resize(parseSize(parser.value(sizeOption)));
    for (const QString &assignment : parser.values(setOption))
        applySetting(*control, assignment);

    const DataSource data = DataSource::fromParser(parser, 1, false);
    data.loadInto(*control);
    if (parser.isSet(limitsOption))
        applyLimits(*control, parser.value(limitsOption));
    qint16 result = 0;
    try {
        result = control->Plot();
    } catch (const QuorvelError &e) {
        throw CliError(QStringLiteral("the plot failed: %1").arg(e.what()));
    }
    if (result != 0)
        throw CliError(QStringLiteral("Plot returned %1").arg(result));

    if (isVectorFile(output)) {
        writePrintedPlot(*control, output, control->size());
        return;
    }
    const QImage picture =
        area == QLatin1String("plot") ? control->drawingArea().Image() : control->grab().toImage();
    if (!picture.save(output, "PNG"))
        throw CliError(QStringLiteral("cannot write '%1'").arg(output));
}

} // namespace quorvel::cli
