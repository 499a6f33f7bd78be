// The demonstration program: the launcher with a tab and a demonstration window for each of
// the nine plot types, or with --screenshots pictures of all its windows.

#include "demo/demo_services.h"
#include "demo/launcher.h"
#include "demo/plot_icons.h"
#include "demo/screenshots.h"
#include <QuorvelPlots/translations.h>
#include <QuorvelPlots/version.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The texts in the user's language where there is a translation (the library's and Qt's
    // own, for the standard buttons), installed before any text is made.
    QTranslator libraryTexts;
    if (quorvel::loadTranslation(libraryTexts, QLocale()))
        QCoreApplication::installTranslator(&libraryTexts);
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QApplication::setApplicationName(QStringLiteral("quorvel-demo"));
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("quorvel::demo::Launcher", "Quorvel.OCX - Demonstration"));
    QApplication::setApplicationVersion(QString::fromLatin1(quorvel::libraryVersion()));
    QApplication::setWindowIcon(quorvel::demo::applicationIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "quorvel::demo::Launcher",
        "Demonstrates the nine plot controls of Quorvel Plots: a launcher with a "
        "tab per plot type opens a window for each."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QCoreApplication::translate(
            "quorvel::demo::Launcher",
            "Saves pictures of the launcher and of the nine demonstration windows as "
            "PNG files into <dir>, then exits."),
        QStringLiteral("dir"));
    parser.addOption(screenshots);
    parser.process(app);
    QTextStream err(stderr);
    if (!parser.positionalArguments().isEmpty()) {
        err << "quorvel-demo: unexpected argument " << parser.positionalArguments().first()
            << " (see --help)\n";
        return 2;
    }

    if (parser.isSet(screenshots)) {
        if (const auto failed = quorvel::demo::saveScreenshots(parser.value(screenshots))) {
            err << "quorvel-demo: " << *failed << '\n';
            return 1;
        }
        return 0;
    }

    quorvel::demo::Launcher launcher(quorvel::demo::DemoServices::standard());
    launcher.show();
    return QApplication::exec();
}
