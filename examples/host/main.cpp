// A host application of Quorvel Plots: one window with one plot control showing the sites of a
// CSV file (x mm, y mm, value per line).
//
//   quorvel-example-host DATA.csv [--type Plot2D] [--screenshot OUT.png]

#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/site_csv.h>

#include "model/numeric.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

const QString typeOption = QStringLiteral("type");
const QString screenshotOption = QStringLiteral("screenshot");

// Errors go to standard error and, when a user is watching, to a message box too.
int fail(const QString &message, bool interactive)
{
    std::fprintf(stderr, "quorvel-example-host: %s\n", qPrintable(message));
    if (interactive)
        QMessageBox::critical(nullptr, QStringLiteral("Quorvel example host"), message);
    return 1;
}

// Loads the sites of the CSV file into the control; an error message, or empty on success.
// The library reports its errors as exceptions derived from quorvel::QuorvelError.
QString loadSites(quorvel::PlotControl &control, const QString &path)
{
    try {
        const quorvel::SiteArrays sites = quorvel::readSiteCsvFile(path.toStdString());
        const qint16 result = control.SetWaferData(sites.x, sites.y, sites.z);
        if (result != 0)
            return QStringLiteral("the control did not accept the sites of '%1' (result %2): %3")
                .arg(path)
                .arg(result)
                .arg(control.errorString());
    } catch (const quorvel::QuorvelError &e) {
        return QStringLiteral("cannot read '%1': %2").arg(path, QString::fromUtf8(e.what()));
    }
    return {};
}

// Draws the control's plot; an error message, or empty on success.
QString plot(quorvel::PlotControl &control)
{
    try {
        if (control.Plot() != 0)
            return control.errorString();
    } catch (const quorvel::QuorvelError &e) {
        return QStringLiteral("the plot failed: %1").arg(QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the sites of a CSV file in a plot."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DATA"), QStringLiteral("x, y, value per line."));
    parser.addOptions({
        {typeOption, QStringLiteral("The control class (default Plot2D)."), QStringLiteral("TYPE"),
         QStringLiteral("Plot2D")},
        {screenshotOption,
         QStringLiteral("Saves the window as a PNG picture and exits instead of showing it."),
         QStringLiteral("OUT.png")},
    });
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    const QString path = parser.positionalArguments().constFirst();
    const QString screenshot = parser.value(screenshotOption);
    const bool interactive = screenshot.isEmpty();

    // A control by its class name; a host with a fixed type can write
    // `new quorvel::Plot2D(parent)` instead. Either is newly placed: 200 mm wafer, 194 mm test
    // area.
    std::unique_ptr<quorvel::PlotControl> control =
        quorvel::createControl(parser.value(typeOption));
    if (!control)
        return fail(QStringLiteral("unknown control type '%1'; use one of %2")
                        .arg(parser.value(typeOption),
                             quorvel::controlClassNames().join(QStringLiteral(", "))),
                    interactive);
    // What the control runs for Qt (a resize that draws, its options button) reports its errors
    // in a message box and through this signal.
    QObject::connect(control.get(), &quorvel::PlotControl::errorOccurred,
                     [](const QString &message) {
                         std::fprintf(stderr, "quorvel-example-host: %s\n", qPrintable(message));
                     });
    if (const QString error = loadSites(*control, path); !error.isEmpty())
        return fail(error, interactive);

    QMainWindow window;
    window.setWindowTitle(host::windowTitleFor(path));
    quorvel::PlotControl &plotControl = *control;
    window.setCentralWidget(control.release()); // the window owns the control from here on
    window.resize(640, 480);
    window.show();
    if (const QString error = plot(plotControl); !error.isEmpty())
        return fail(error, interactive);

    if (!interactive) {
        if (!window.grab().save(screenshot, "PNG"))
            return fail(QStringLiteral("cannot write '%1'").arg(screenshot), false);
        return 0;
    }
    return QApplication::exec();
}
