#pragma once

#include <QuorvelPlots/wafer_statistics.h>

#include <QByteArray>
#include <QList>
#include <QPointer>

namespace quorvel {

class PlotControl;
class wafer;

/*!
 * \brief A control's change notices: propertyChanged with the property's name, the NOTIFY
 *        signal of every Qt property, and the typed twins (QColor, bool) of the properties
 *        stored as integers; statisticsChanged when the statistics of the data change.
 */
class ChangeNotices {
public:
    /*! \brief The notices of \a control. */
    explicit ChangeNotices(PlotControl &control);
    ChangeNotices(const ChangeNotices &) = delete;
    ChangeNotices &operator=(const ChangeNotices &) = delete;

    /*! \brief Tells the host that \a property was set: propertyChanged with \a notice, then
     *         the NOTIFY signals of the property and of its typed twins. */
    void markChanged(const char *property, const char *notice);
    /*! \brief statisticsChanged, when the statistics of \a data differ from those last told. */
    void noteStatistics(const wafer &data);

private:
    friend class TwinNoticeBatch;

    PlotControl &m_control;
    WaferStatistics m_statistics;        // as statisticsChanged last told
    int m_twinBatches = 0;               // TwinNoticeBatch objects alive
    QList<QByteArray> m_heldTwinNotices; // the typed twins they hold back
};

/*!
 * \brief While one lives, the NOTIFY signals of typed twins wait: a typed property that
 *        sets several integer ones (a list of colors) tells its change once, at the end.
 */
class TwinNoticeBatch {
public:
    /*! \brief Starts holding back the twins' signals of \a control. */
    explicit TwinNoticeBatch(PlotControl &control);
    /*! \brief Emits each held-back signal once, when the outermost batch ends. */
    ~TwinNoticeBatch();
    TwinNoticeBatch(const TwinNoticeBatch &) = delete;
    TwinNoticeBatch &operator=(const TwinNoticeBatch &) = delete;

private:
    QPointer<PlotControl> m_control;
};

} // namespace quorvel
