#include "demo/data_file_loading.h"

#include "demo/demo_window.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/site_csv.h>
#include <QuorvelPlots/wafer.h>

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

/*! \brief Loads a file's sites into a data set: a load result, or a QuorvelError raised. */
using SiteFill = std::function<std::int16_t(wafer &data)>;

QString diameterText(float diameter)
{
    return QString::number(double{diameter}, 'g', 7);
}

/*! \brief Why the control kept its wafer for sites of \a size, which no standard wafer holds. */
QString keptWaferText(const PlotControl &control, const WaferSize &size)
{
    return QCoreApplication::translate(
               "quorvel::demo::Launcher",
               "The sites reach %1 mm from the centre, beyond the largest standard wafer (%2 "
               "mm), so the control keeps its %3 mm wafer; are the coordinates in mm?")
        .arg(QString::number(size.siteSpan / 2.0, 'g', 7),
             diameterText(standardWaferDiameters().back()), diameterText(control.WaferDiameter()));
}

/*!
 * \brief Sets \a control to the wafer \a size of the sites that \a fill loads, when it is a
 *        standard one on which they load; the wafer taken, or none.
 *
 * Setting the wafer diameter empties the control's data set, so the sites are first loaded
 * into a data set of that wafer: a file that does not load at all leaves the control's data
 * and wafer as they were, and the control's own load reports why.
 */
std::optional<WaferSize> takeWafer(PlotControl &control, const WaferSize &size,
                                   const SiteFill &fill)
{
    if (!size.standard)
        return std::nullopt;
    wafer trial;
    trial.WafDiam = size.waferDiameter;
    trial.WaferOrigRad = size.waferDiameter / 2.0f;
    trial.test_diam = size.testDiameter;
    try {
        if (fill(trial) != LoadOk)
            return std::nullopt;
    } catch (const QuorvelError &) {
        return std::nullopt;
    }
    // The wafer diameter first, as a host sets them: it empties the data set.
    control.setWaferDiameter(size.waferDiameter);
    control.setTestDiameter(size.testDiameter);
    return size;
}

/*! \brief What loading \a count sites of \a size into \a control did: failed for the reason
 *         \a refused gives, or loaded them onto the wafer \a taken (none: the control's own). */
DataFileOutcome loadOutcome(const PlotControl &control, std::int64_t count, const WaferSize &size,
                            const std::optional<WaferSize> &taken,
                            const std::optional<QString> &refused)
{
    const QString kept = size.standard ? QString() : keptWaferText(control, size);
    if (refused)
        return {false, kept.isEmpty() ? *refused : kept + QLatin1Char(' ') + *refused, taken, {}};
    const QString wafer = diameterText(control.WaferDiameter());
    const QString test = diameterText(control.TestDiameter());
    QString note =
        count == 1
            ? QCoreApplication::translate("quorvel::demo::Launcher",
                                          "Loaded 1 site on a %1 mm wafer (test diameter %2 mm)")
                  .arg(wafer, test)
            : QCoreApplication::translate("quorvel::demo::Launcher",
                                          "Loaded %1 sites on a %2 mm wafer (test diameter %3 mm)")
                  .arg(count)
                  .arg(wafer, test);
    if (!kept.isEmpty())
        note += QStringLiteral(". ") + kept;
    return {true, QString(), taken, note};
}

/*! \brief Loads a site table onto the wafer its sites were measured on. */
DataFileOutcome loadSiteTable(PlotControl &control, const QString &path)
{
    SiteArrays sites;
    try {
        sites = readSiteCsvFile(QFile::encodeName(path).toStdString());
    } catch (const FileError &error) {
        return {false,
                QCoreApplication::translate("quorvel::demo::Launcher", "%1 could not be read: %2")
                    .arg(quoted(path), QString::fromUtf8(error.what())),
                std::nullopt,
                {}};
    } catch (const QuorvelError &error) {
        return {false,
                QCoreApplication::translate("quorvel::demo::Launcher", "%1 is not a site table: %2")
                    .arg(quoted(path), QString::fromUtf8(error.what())),
                std::nullopt,
                {}};
    }
    const WaferSize size = waferSizeFor(sites.x.values(), sites.y.values());
    const std::optional<WaferSize> taken = takeWafer(control, size, [&sites](wafer &data) {
        return FillWaferData(FlagFalse, data, sites.x, sites.y, sites.z);
    });
    const qint16 result = control.SetWaferData(sites.x, sites.y, sites.z);
    std::optional<QString> refused;
    if (result != 0)
        refused = QCoreApplication::translate(
                      "quorvel::demo::Launcher",
                      "The %1 sites of %2 were not loaded (SetWaferData returned %3). %4")
                      .arg(sites.x.size())
                      .arg(quoted(path))
                      .arg(result)
                      .arg(control.errorString());
    return loadOutcome(control, static_cast<std::int64_t>(sites.x.size()), size, taken, refused);
}

/*! \brief Loads a binary data file of \a siteCount sites onto the wafer its sites were measured
 *         on. */
DataFileOutcome loadBinaryFile(PlotControl &control, const QString &path, int siteCount)
{
    const auto refusedAtOnce = [](const QString &why) {
        return DataFileOutcome{false, why, std::nullopt, {}};
    };
    if (siteCount < 1 || siteCount > MaximumSites)
        return refusedAtOnce(QCoreApplication::translate("quorvel::demo::Launcher",
                                                         "A data file holds 1 to %1 sites, not %2.")
                                 .arg(MaximumSites)
                                 .arg(siteCount));
    const QFileInfo file(path);
    if (!file.exists())
        return refusedAtOnce(
            QCoreApplication::translate("quorvel::demo::Launcher", "%1 does not exist.")
                .arg(quoted(path)));
    if (!file.isFile())
        return refusedAtOnce(
            QCoreApplication::translate("quorvel::demo::Launcher", "%1 is not a file.")
                .arg(quoted(path)));
    const qint64 expected = BytesPerSite * siteCount;
    if (file.size() != expected)
        return refusedAtOnce(QCoreApplication::translate(
                                 "quorvel::demo::Launcher",
                                 "%1 holds %2 bytes, but a data file of %3 sites holds %4 (the x, "
                                 "y and value blocks of %3 8-byte numbers each).")
                                 .arg(quoted(path))
                                 .arg(file.size())
                                 .arg(siteCount)
                                 .arg(expected));
    const std::string name = path.toStdString(); // as SetDataFile names the file
    WaferSize size;
    try {
        const DataFileBlocks blocks = readDataFileBlocks(name, siteCount);
        size = waferSizeFor(blocks.x, blocks.y);
    } catch (const QuorvelError &error) {
        return refusedAtOnce(
            QCoreApplication::translate("quorvel::demo::Launcher", "%1 could not be read: %2")
                .arg(quoted(path), QString::fromUtf8(error.what())));
    }
    const std::optional<WaferSize> taken = takeWafer(control, size, [&](wafer &data) {
        return ReadWaferDataFile(FlagFalse, data, name, static_cast<float>(siteCount));
    });
    const qint16 result = control.SetDataFile(path, static_cast<float>(siteCount));
    std::optional<QString> refused;
    if (result != 0)
        refused = QCoreApplication::translate(
                      "quorvel::demo::Launcher",
                      "The %1 sites of %2 were not loaded (SetDataFile returned %3). %4")
                      .arg(siteCount)
                      .arg(quoted(path))
                      .arg(result)
                      .arg(control.errorString());
    return loadOutcome(control, siteCount, size, taken, refused);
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
    DataFileOutcome outcome = request.kind == DataFileKind::SiteTable
                                  ? loadSiteTable(control, request.path)
                                  : loadBinaryFile(control, request.path, request.siteCount);
    if (!outcome.loaded)
        return outcome;
    try {
        control.Plot();
    } catch (const QuorvelError &error) {
        outcome.error =
            QCoreApplication::translate("quorvel::demo::Launcher",
                                        "The data of %1 were loaded, but plotting them failed: %2")
                .arg(quoted(request.path), QString::fromUtf8(error.what()));
    }
    return outcome;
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
    if (outcome.size)
        window.showWaferSize(*outcome.size);
    if (outcome.loaded) {
        window.fillStatistics();
        window.showDataNote(outcome.note);
    }
    if (!outcome.error.isEmpty())
        window.host().messageBox(&window, outcome.error, menuTitle(), MessageIcon::Error);
}

} // namespace quorvel::demo
