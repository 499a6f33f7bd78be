#pragma once

#include "frame/change_notices.h"
#include "frame/event_loop_safety.h"
#include "frame/modern_style.h"
#include "frame/mouse_relay.h"
#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/wafer.h>

#include <QPixmap>
#include <QString>

#include <memory>

class QPushButton;

namespace quorvel {

class CaptionGroupBox;
class PictureArea;

/*! \brief The state of a PlotControl and the parts it splits its work into. */
class PlotControlPrivate {
public:
    /*! \brief The state of \a control, made with \a traits, on Qt's host services. */
    PlotControlPrivate(PlotControl &control, PlotFrameTraits traits);
    PlotControlPrivate(const PlotControlPrivate &) = delete;
    PlotControlPrivate &operator=(const PlotControlPrivate &) = delete;

    /*! \brief The state of \a control. */
    static PlotControlPrivate &get(PlotControl &control) { return *control.d; }
    /*! \brief The state of \a control. */
    static const PlotControlPrivate &get(const PlotControl &control) { return *control.d; }

    PlotFrameTraits traits;
    wafer data;
    std::shared_ptr<HostServices> host;
    std::unique_ptr<PlotSurface> defaultPrinter;
    PlotSurface *printerObj = nullptr;
    bool keepLimits = false;
    bool plotRequested = false;
    bool plotValid = false;
    bool legendShown = true;
    bool placing = false;              // placeNewly is under way: nothing to clear yet
    bool paletteFollowPending = false; // followPalette is queued
    bool applyingBackColor = false;    // the palette changes are the control's own
    bool followingPalette = false;     // applyBackColor runs for a new palette
    quint64 plotResets = 0;
    QString errorString;
    quint32 backColor = systemColor(15);
    qint16 mousePointer = PointerDefault;
    QPixmap mouseIcon;

    // The shared areas, owned by their Qt parents.
    CaptionGroupBox *frplot = nullptr;
    PictureArea *plota = nullptr;
    QPushButton *command1 = nullptr;

    EventLoopSafety events;
    MouseRelay mouse;
    ChangeNotices notices;
};

} // namespace quorvel
