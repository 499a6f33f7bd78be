/*
 * Turns the tool's argument list into one command's run and an exit status. runTool hands the list
 * to dispatch, which answers help and version requests itself or picks a command by its exact name
 * from the list allCommands builds. runCommand then parses the remaining arguments and collects
 * the command's output in memory, so text reaches the output stream only once the command has
 * returned. Errors and notes go to the error stream through printError, one line each. The output
 * stream is flushed and checked last, because a write failure overrides the command's own status.
 */
#include "cli/command.h"

#include "cli/data_source.h"
#include "cli/diff_command.h"
#include "cli/interpolate_command.h"
#include "cli/lot_command.h"
#include "cli/render_command.h"
#include "cli/report_command.h"
#include "cli/stats_command.h"
#include "model/number_text.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/version.h>

#include <cmath>
#include <exception>
#include <new>

namespace quorvel::cli {

namespace {

bool looksLikeNegativeNumber(const QString &arg)
{
    return arg.startsWith(QLatin1Char('-')) && parseDecimal(arg.toStdString()).has_value();
}

// Writes one error line: any control character left in the message is shown as an escape,
// so a message never spans lines.
void printError(QTextStream &err, const QString &prefix, const QString &message)
{
    // Only the message is escaped, not the prefix: a line feed in it, code 10, comes out as the
    // four characters \x0a.
    QString line;
    for (const QChar c : message) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    err << prefix << ": " << line << "\n";
    err.flush();
}

/*
 * Moves negative numbers given as positional arguments behind "--", so that the parser does
 * not take "-5" for an option. Values of options (--test-diameter -5) stay where they are.
 */
QStringList withNegativeNumbersProtected(const QStringList &arguments,
                                         const QStringList &valueOptions)
{
    // With test-diameter among the value options, "-5 --test-diameter -5 a.csv" becomes
    // "--test-diameter -5 -- -5 a.csv". Order is kept within each of the two groups.
    QStringList options;
    QStringList positional;
    bool afterDashes = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Only the first "--" is dropped, as one is put back at the end. A second one is an
        // ordinary positional argument.
        if (!afterDashes && arg == QLatin1String("--")) {
            afterDashes = true;
            continue;
        }
        if (afterDashes || !arg.startsWith(QLatin1Char('-')) || looksLikeNegativeNumber(arg)) {
            positional << arg;
            continue;
        }
        options << arg;
        // Cuts the leading dashes but keeps inner ones: "--test-diameter" gives "test-diameter"
        // and "-h" gives "h", the form the value options are compared in.
        const QString bare =
            arg.section(QLatin1Char('-'), arg.startsWith(QLatin1String("--")) ? 2 : 1);
        // An option written with "=" carries its value, so the next argument is not taken.
        // Otherwise the next one goes along whatever it looks like. An option that comes last
        // stays alone, for the parser to report.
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
    // The program name sits between "Usage: ", seven characters, and " [options]". In "Usage: prog
    // [options]" usageEnd is 11, so four characters from position 7 are replaced. A help text of
    // another shape stays as it is.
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
    // The negative width pads the name on the right to 13 characters, which lines up the
    // summaries. A longer name is not cut.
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

    // The first argument is the command's name. The parser skips its own first entry as the
    // program name, so one is prepended, and only after the sorting, which would otherwise move it
    // behind "--".
    QStringList args = arguments.mid(1);
    args = withNegativeNumbersProtected(args, command.valueOptions());
    args.prepend(QStringLiteral("quorvel %1").arg(command.name()));
    const QString prefix = QStringLiteral("quorvel ") + command.name();
    // parse() reports a failure by its result, whereas process() would print and end the program
    // itself.
    if (!parser.parse(args)) {
        printError(err, prefix, parser.errorText());
        return ExitBadInput;
    }
    if (parser.isSet(help)) {
        out << commandHelp(command) << "\n" << DataSource::formatsHelp() << "\n";
        return ExitOk;
    }
    // Every failure ends here as bad input with one line: the tool's own errors, the
    // library's, and whatever else a command raises (memory exhausted included).
    try {
        // The command writes into this string, not to the output: if it throws halfway, neither
        // partial results nor its notes are printed.
        QString result;
        QTextStream buffer(&result);
        QStringList notes;
        const ExitStatus status = command.runWithNotes(parser, buffer, notes);
        // The stream holds text back, so result is complete only after this flush.
        buffer.flush();
        out << result;
        // A note takes one line, as an error does.
        for (const QString &note : notes)
            printError(err, prefix, note);
        return status;
    } catch (const CliError &e) {
        printError(err, prefix, QString::fromStdString(e.what()));
    } catch (const QuorvelError &e) {
        printError(err, prefix, QString::fromStdString(e.what()));
    } catch (const std::bad_alloc &) {
        printError(err, prefix, QStringLiteral("not enough memory"));
    } catch (const std::exception &e) {
        // This handler comes last because std::bad_alloc also derives from std::exception and
        // would otherwise be reported here.
        printError(err, prefix, QStringLiteral("failed: %1").arg(QString::fromStdString(e.what())));
    }
    return ExitBadInput;
}

} // namespace

std::vector<std::unique_ptr<Command>> allCommands()
{
    // The order here is the order in the help and in the error messages that list the names. Names
    // must differ, since dispatch runs the first match.
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<StatsCommand>());
    commands.push_back(std::make_unique<InterpolateCommand>());
    commands.push_back(std::make_unique<RenderCommand>());
    commands.push_back(std::make_unique<DiffCommand>());
    commands.push_back(std::make_unique<LotCommand>());
    commands.push_back(std::make_unique<ReportCommand>());
    return commands;
}

namespace {

int dispatch(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const auto commands = allCommands();
    // value() gives an empty string when there is no such argument, so a bare call and an empty
    // first argument both end at the "no command given" message.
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
    // Both texts go into one arg() call, so a "%2" typed by the user is not taken for a
    // placeholder.
    printError(err, QStringLiteral("quorvel"),
               QStringLiteral("%1 is not a command; use one of %2 (quorvel --help lists them)")
                   .arg(quoted(first), commandNames(commands).join(", ")));
    return ExitBadInput;
}

} // namespace

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const int status = dispatch(arguments, out, err);
    // What the command printed must have arrived: a full disk or a closed pipe is a failure.
    out.flush();
    // The stream buffers its text, so a failed write may show only after the flush above.
    if (out.status() != QTextStream::Ok) {
        printError(err, QStringLiteral("quorvel"),
                   QStringLiteral("cannot write to standard output"));
        return ExitBadInput;
    }
    return status;
}

QString numberText(double v)
{
    // Nine significant digits tell any two singles apart, while a double may be rounded:
    // 1234567890 becomes 1.23456789e+09.
    return QString::number(v, 'g', 9);
}

double parseNumber(const QString &text, const QString &what)
{
    const std::optional<double> value = parseDecimal(text.toStdString());
    // Infinities and NaN are refused like unreadable text, so callers can count on a finite
    // number.
    if (!value || !std::isfinite(*value))
        throw CliError(QStringLiteral("%1 %2 is not a number").arg(what, quoted(text)));
    return *value;
}

QString quoted(const QString &text)
{
    // Long enough for a file name with its folders, short enough for one line.
    constexpr std::size_t longestEcho = 120;
    return QString::fromStdString(quotedText(text.toStdString(), longestEcho));
}

} // namespace quorvel::cli
