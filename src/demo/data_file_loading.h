#pragma once

#include <QuorvelPlots/wafer_size.h>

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
    /*! \brief The wafer the control was set to before the load; none when it kept its own. */
    std::optional<WaferSize> size;
    /*! \brief After a load, how many sites went onto which wafer, and why the control kept
     *         its own wafer where it did: "Loaded 49 sites on a 300 mm wafer (test diameter
     *         294 mm)". */
    QString note;
};

/*!
 * \brief Loads the file \a request names into \a control and plots it.
 *
 * The file does not say its wafer: the control takes the one the sites were measured on
 * (waferSizeFor), WaferDiameter first, then TestDiameter, before the sites are loaded. Sites
 * beyond the largest standard wafer are most likely in other units; the control keeps its
 * wafer then and the note or error says why. A site table goes in through SetWaferData, a
 * binary data file through SetDataFile after its size is checked against the site count (a
 * shorter file would load zeros, a longer one mixed-up blocks). When loading fails the control
 * keeps its previous data and wafer, and the outcome says why; a plot that fails after a load
 * is reported too, with the data loaded.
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
 *        control of \a window, which then shows the data's statistics, the wafer taken in its
 *        test diameter box, and the outcome's note in its status bar. Failures are shown in a
 *        message box through the window's host services.
 */
void openDataFile(DemoWindow &window, const DataFileChooser &choose);

} // namespace quorvel::demo
