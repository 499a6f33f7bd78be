#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {
class PlotControl;
}

namespace quorvel::demo {

class DemoWindow;

/*! \brief The forms of data file the demonstration opens. */
enum class DataFileKind {
    SiteTable, //!< text, one site per line: x, y (mm) and the value
    Binary,    //!< the controls' binary data file: the x, y and value blocks of N sites
};

/*! \brief Which file to load and how to read it. */
struct DataFileRequest {
    QString path;
    DataFileKind kind = DataFileKind::SiteTable;
    int siteCount = 0; //!< sites in a binary data file
};

/*! \brief What loading a data file did. */
struct DataFileOutcome {
    bool loaded = false; //!< the control holds the file's sites
    QString error;       //!< why loading or plotting failed; empty on success
};

/*!
 * \brief Loads the file \a request names into \a control and plots it.
 *
 * A site table goes in through SetWaferData, a binary data file through SetDataFile after
 * its size is checked against the site count (a shorter file would load zeros, a longer one
 * mixed-up blocks). When loading fails the control keeps its previous data and the outcome
 * says why; a plot that fails after a load is reported too, with the data loaded.
 */
DataFileOutcome loadDataFile(PlotControl &control, const DataFileRequest &request);

/*! \brief Asks which data file to open, for the window \a owner; nothing when the user
 *         cancels. */
using DataFileChooser = std::function<std::optional<DataFileRequest>(QWidget *owner)>;

/*! \brief Qt's file dialog, then, for a binary data file, a dialog asking for the number of
 *         sites (offering the count the file's size gives). */
DataFileChooser standardDataFileChooser();

/*!
 * \brief The menu item "Open data file…": asks through \a choose and loads the file into the
 *        control of \a window, which then shows the data's statistics. Failures are shown in
 *        a message box through the window's host services.
 */
void openDataFile(DemoWindow &window, const DataFileChooser &choose);

} // namespace quorvel::demo
