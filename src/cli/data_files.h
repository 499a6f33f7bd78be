#pragma once

#include <QuorvelPlots/wafer.h>

#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <vector>

namespace quorvel::cli {

/*! \brief One DATA argument of a command that takes several: its data set, or why it has
 *         none. */
struct LoadedData {
    QString file;
    std::optional<wafer> data;
    QString error; //!< the one-line reason when there is no data set
};

/*! \brief Which wafer the files of a command are loaded onto. */
enum class WaferChoice {
    EachOwn,   //!< each file the one that holds its sites
    OneForAll, //!< one for all: the largest any file needs, so that the maps compare
};

/*!
 * \brief Reads and loads every DATA argument of \a parser, as DataSource::load() does each
 *        one, on all cores; the results come in the order of the arguments. A file that
 *        cannot be read or loaded gets its reason and the others are still loaded. The
 *        geometry options of \a parser apply to every file.
 */
std::vector<LoadedData> loadDataFiles(const QCommandLineParser &parser, WaferChoice choice);
/*! \brief As above, for the DATA \a files instead of the arguments. */
std::vector<LoadedData> loadDataFiles(const QCommandLineParser &parser, WaferChoice choice,
                                      const QStringList &files);

} // namespace quorvel::cli
