// The demonstration program: the launcher with a tab and a demonstration window for each of
// the nine plot types, or with --screenshots pictures of all its windows.

#include "demo/demo_services.h"
#include "demo/launcher.h"
#include "demo/plot_icons.h"
#include "demo/screenshots.h"
#include <QuorvelPlots/translations.h>
#include <QuorvelPlots/version.h>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <optional>

namespace {

/*! \brief The texts in the user's language where there is a translation (the library's and
 *         Qt's own, for the standard buttons), installed in the running application while it
 *         lives. */
class Translations {
public:
    Translations()
    {
        if (quorvel::loadTranslation(m_library, QLocale()))
            QCoreApplication::installTranslator(&m_library);
        if (m_qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

private:
    QTranslator m_library;
    QTranslator m_qt;
};

/*! \brief The program's options, described in the user's language (so made once the
 *         translations are installed). */
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption screenshots{
        QStringLiteral("screenshots"),
        QCoreApplication::translate("quorvel::demo::Launcher",
                                    "Saves pictures of the launcher and of the nine demonstration "
                                    "windows as PNG files into <dir>, then exits."),
        QStringLiteral("dir")};

    CommandLine()
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "quorvel::demo::Launcher",
            "Demonstrates the nine plot controls of Quorvel Plots: a launcher with a "
            "tab per plot type opens a window for each."));
        parser.addOption(screenshots);
    }
};

/*! \brief The message for the first positional argument of \a parser, none being taken. */
QString unexpectedArgument(const QCommandLineParser &parser)
{
    return QStringLiteral("quorvel-demo: unexpected argument %1 (see --help)\n")
        .arg(parser.positionalArguments().constFirst());
}

/*!
 * \brief Answers --help, --version and a stray argument with a core application only,
 *        before any window system is needed, so that they work without a display. The exit
 *        status when the run ends here.
 *
 * A command line that does not parse is read again once the GUI application exists: only it
 * knows Qt's own options (-platform, -style, ...), which the command line may hold.
 */
std::optional<int> answerWithoutDisplay(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const Translations texts;
    CommandLine line;
    const bool parsed = line.parser.parse(QCoreApplication::arguments());
    QTextStream out(stdout);
    if (line.parser.isSet(line.help)) {
        out << line.parser.helpText();
        return 0;
    }
    if (line.parser.isSet(line.version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return 0;
    }
    if (parsed && !line.parser.positionalArguments().isEmpty()) {
        QTextStream(stderr) << unexpectedArgument(line.parser);
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-demo"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(quorvel::libraryVersion()));
    if (const std::optional<int> status = answerWithoutDisplay(argc, argv))
        return *status;

    QApplication app(argc, argv);
    // Installed before any text is made.
    const Translations texts;
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("quorvel::demo::Launcher", "Quorvel.OCX - Demonstration"));
    QApplication::setWindowIcon(quorvel::demo::applicationIcon());

    CommandLine line;
    line.parser.process(app);
    QTextStream err(stderr);
    if (!line.parser.positionalArguments().isEmpty()) {
        err << unexpectedArgument(line.parser);
        return 2;
    }

    if (line.parser.isSet(line.screenshots)) {
        if (const auto failed =
                quorvel::demo::saveScreenshots(line.parser.value(line.screenshots))) {
            err << "quorvel-demo: " << *failed << '\n';
            return 1;
        }
        return 0;
    }

    quorvel::demo::Launcher launcher(quorvel::demo::DemoServices::standard());
    launcher.show();
    return QApplication::exec();
}
