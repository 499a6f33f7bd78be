#include "demo/data_file_loading.h"

#include "demo/demo_window.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/site_csv.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace quorvel::demo {

namespace {

QString menuTitle()
{
    return QCoreApplication::translate("quorvel::demo::Launcher", "Open data file");
}

// A binary data file holds three blocks of 8-byte numbers: x, y and the values.
constexpr qint64 BytesPerSite = 24;
constexpr int MaximumSites = 32767;

QString quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

/*! \brief Loads a site table: an error text, or nothing once the control holds the sites. */
std::optional<QString> loadSiteTable(PlotControl &control, const QString &path)
{
    SiteArrays sites;
    try {
        sites = readSiteCsvFile(QFile::encodeName(path).toStdString());
    } catch (const FileError &error) {
        return QCoreApplication::translate("quorvel::demo::Launcher", "%1 could not be read: %2")
            .arg(quoted(path), QString::fromUtf8(error.what()));
    } catch (const QuorvelError &error) {
        return QCoreApplication::translate("quorvel::demo::Launcher", "%1 is not a site table: %2")
            .arg(quoted(path), QString::fromUtf8(error.what()));
    }
    const qint16 result = control.SetWaferData(sites.x, sites.y, sites.z);
    if (result != 0)
        return QCoreApplication::translate(
                   "quorvel::demo::Launcher",
                   "The %1 sites of %2 were not loaded (SetWaferData returned %3). %4")
            .arg(sites.x.size())
            .arg(quoted(path))
            .arg(result)
            .arg(control.errorString());
    return std::nullopt;
}

/*! \brief Loads a binary data file of \a siteCount sites: an error text, or nothing once the
 *         control holds the sites. */
std::optional<QString> loadBinaryFile(PlotControl &control, const QString &path, int siteCount)
{
    if (siteCount < 1 || siteCount > MaximumSites)
        return QCoreApplication::translate("quorvel::demo::Launcher",
                                           "A data file holds 1 to %1 sites, not %2.")
            .arg(MaximumSites)
            .arg(siteCount);
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("quorvel::demo::Launcher", "%1 does not exist.")
            .arg(quoted(path));
    if (!file.isFile())
        return QCoreApplication::translate("quorvel::demo::Launcher", "%1 is not a file.")
            .arg(quoted(path));
    const qint64 expected = BytesPerSite * siteCount;
    if (file.size() != expected)
        return QCoreApplication::translate(
                   "quorvel::demo::Launcher",
                   "%1 holds %2 bytes, but a data file of %3 sites holds %4 (the x, y "
                   "and value blocks of %3 8-byte numbers each).")
            .arg(quoted(path))
            .arg(file.size())
            .arg(siteCount)
            .arg(expected);
    const qint16 result = control.SetDataFile(path, static_cast<float>(siteCount));
    if (result != 0)
        return QCoreApplication::translate(
                   "quorvel::demo::Launcher",
                   "The %1 sites of %2 were not loaded (SetDataFile returned %3). %4")
            .arg(siteCount)
            .arg(quoted(path))
            .arg(result)
            .arg(control.errorString());
    return std::nullopt;
}

/*! \brief The sites a binary file of \a path's size holds, or \a fallback when its size is no
 *         whole number of sites. */
int siteCountOfSize(const QString &path, int fallback)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= 0 || size % BytesPerSite != 0 || size / BytesPerSite > MaximumSites)
        return fallback;
    return static_cast<int>(size / BytesPerSite);
}

} // namespace

DataFileOutcome loadDataFile(PlotControl &control, const DataFileRequest &request)
{
    const std::optional<QString> refused =
        request.kind == DataFileKind::SiteTable
            ? loadSiteTable(control, request.path)
            : loadBinaryFile(control, request.path, request.siteCount);
    if (refused)
        return {false, *refused};
    try {
        control.Plot();
    } catch (const QuorvelError &error) {
        return {true, QCoreApplication::translate(
                          "quorvel::demo::Launcher",
                          "The data of %1 were loaded, but plotting them failed: %2")
                          .arg(quoted(request.path), QString::fromUtf8(error.what()))};
    }
    return {true, QString()};
}

DataFileChooser standardDataFileChooser()
{
    return [](QWidget *owner) -> std::optional<DataFileRequest> {
        const QString tables =
            QCoreApplication::translate("quorvel::demo::Launcher", "Site tables") +
            QStringLiteral(" (*.csv *.txt)");
        const QString binaries =
            QCoreApplication::translate("quorvel::demo::Launcher", "Binary data files") +
            QStringLiteral(" (*.dat *.bin)");
        const QString all = QCoreApplication::translate("quorvel::demo::Launcher", "All files") +
                            QStringLiteral(" (*)");
        QString filter = tables;
        const QString path = QFileDialog::getOpenFileName(
            owner, menuTitle(), QString(),
            tables + QStringLiteral(";;") + binaries + QStringLiteral(";;") + all, &filter);
        if (path.isEmpty())
            return std::nullopt;
        DataFileRequest request{path, DataFileKind::SiteTable, 0};
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (filter == binaries ||
            (filter == all && suffix != QStringLiteral("csv") && suffix != QStringLiteral("txt")))
            request.kind = DataFileKind::Binary;
        if (request.kind == DataFileKind::Binary) {
            bool ok = false;
            request.siteCount = QInputDialog::getInt(
                owner, menuTitle(),
                QCoreApplication::translate("quorvel::demo::Launcher",
                                            "Number of sites in the data file:"),
                siteCountOfSize(path, 121), 1, MaximumSites, 1, &ok);
            if (!ok)
                return std::nullopt;
        }
        return request;
    };
}

void openDataFile(DemoWindow &window, const DataFileChooser &choose)
{
    const std::optional<DataFileRequest> request = choose(&window);
    if (!request)
        return;
    const DataFileOutcome outcome = loadDataFile(window.control(), *request);
    if (outcome.loaded)
        window.fillStatistics();
    if (!outcome.error.isEmpty())
        window.host().messageBox(&window, outcome.error, menuTitle(), MessageIcon::Error);
}

} // namespace quorvel::demo
