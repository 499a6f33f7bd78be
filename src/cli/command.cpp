#include "cli/command.h"

#include "cli/data_source.h"
#include "cli/interpolate_command.h"
#include "cli/render_command.h"
#include "cli/report_command.h"
#include "cli/stats_command.h"
#include "controls/version.h"

#include <cmath>

namespace quorvel::cli {

namespace {

bool looksLikeNegativeNumber(const QString &arg)
{
    if (!arg.startsWith(QLatin1Char('-')) || arg.size() < 2)
        return false;
    bool ok = false;
    arg.toDouble(&ok);
    return ok;
}

/*
 * Moves negative numbers given as positional arguments behind "--", so that the parser does
 * not take "-5" for an option. Values of options (--test-diameter -5) stay where they are.
 */
QStringList withNegativeNumbersProtected(const QStringList &arguments,
                                         const QStringList &valueOptions)
{
    QStringList options;
    QStringList positional;
    bool afterDashes = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (!afterDashes && arg == QLatin1String("--")) {
            afterDashes = true;
            continue;
        }
        if (afterDashes || !arg.startsWith(QLatin1Char('-')) || looksLikeNegativeNumber(arg)) {
            positional << arg;
            continue;
        }
        options << arg;
        const QString bare =
            arg.section(QLatin1Char('-'), arg.startsWith(QLatin1String("--")) ? 2 : 1);
        if (!arg.contains(QLatin1Char('=')) && valueOptions.contains(bare) &&
            i + 1 < arguments.size())
            options << arguments[++i];
    }
    return options + QStringList{QStringLiteral("--")} + positional;
}

QCommandLineOption helpOption()
{
    return {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
}

// The parser of a command, with the usage line naming the command instead of the program.
QString commandHelp(const Command &command)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description());
    parser.addOption(helpOption());
    command.configure(parser);
    QString text = parser.helpText();
    const qsizetype usageEnd = text.indexOf(QLatin1String(" [options]"));
    if (text.startsWith(QLatin1String("Usage: ")) && usageEnd > 0)
        text.replace(7, usageEnd - 7, QStringLiteral("quorvel ") + command.name());
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

QString toolHelp(const std::vector<std::unique_ptr<Command>> &commands)
{
    QString text = QStringLiteral(
        "Usage: quorvel COMMAND [options] ...\n"
        "Wafer measurement data from the command line, computed by the same data set the plot\n"
        "controls use.\n\nCommands:\n");
    for (const auto &command : commands)
        text += QStringLiteral("  %1%2\n").arg(command->name(), -13).arg(command->summary());
    for (const auto &command : commands)
        text += QStringLiteral("\n") + commandHelp(*command);
    return text + QStringLiteral("\n") + DataSource::formatsHelp() +
           QStringLiteral("\n\nquorvel --version prints the version.\n");
}

QStringList commandNames(const std::vector<std::unique_ptr<Command>> &commands)
{
    QStringList names;
    for (const auto &command : commands)
        names << command->name();
    return names;
}

int runCommand(const Command &command, const QStringList &arguments, QTextStream &out,
               QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption help = helpOption();
    parser.addOption(help);
    command.configure(parser);

    QStringList args = arguments.mid(1);
    args = withNegativeNumbersProtected(args, command.valueOptions());
    args.prepend(QStringLiteral("quorvel %1").arg(command.name()));
    if (!parser.parse(args)) {
        err << "quorvel " << command.name() << ": " << parser.errorText() << "\n";
        return ExitBadInput;
    }
    if (parser.isSet(help)) {
        out << commandHelp(command) << "\n" << DataSource::formatsHelp() << "\n";
        return ExitOk;
    }
    try {
        QString result;
        QTextStream buffer(&result);
        command.run(parser, buffer);
        buffer.flush();
        out << result;
        return ExitOk;
    } catch (const CliError &e) {
        err << "quorvel " << command.name() << ": " << QString::fromStdString(e.what()) << "\n";
        return ExitBadInput;
    }
}

} // namespace

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<StatsCommand>());
    commands.push_back(std::make_unique<InterpolateCommand>());
    commands.push_back(std::make_unique<RenderCommand>());
    commands.push_back(std::make_unique<ReportCommand>());
    return commands;
}

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const auto commands = allCommands();
    const QString first = arguments.value(1);
    if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
        out << toolHelp(commands);
        return ExitOk;
    }
    if (first == QLatin1String("--version")) {
        out << "quorvel " << libraryVersion() << "\n";
        return ExitOk;
    }
    if (first.isEmpty()) {
        err << "quorvel: no command given; use one of " << commandNames(commands).join(", ")
            << " (quorvel --help describes them)\n";
        return ExitBadInput;
    }
    for (const auto &command : commands) {
        if (command->name() == first)
            return runCommand(*command, arguments.mid(1), out, err);
    }
    err << "quorvel: '" << first << "' is not a command; use one of "
        << commandNames(commands).join(", ") << " (quorvel --help lists them)\n";
    return ExitBadInput;
}

QString numberText(double v)
{
    return QString::number(v, 'g', 9);
}

double parseNumber(const QString &text, const QString &what)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw CliError(QStringLiteral("%1 '%2' is not a number").arg(what, text));
    return value;
}

} // namespace quorvel::cli
