#pragma once

#include <QuorvelPlots/host_services.h>

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quorvel::demo {

/*!
 * \brief What the demonstration windows ask of the application: the host services they share
 *        with their controls (message boxes, pointers, printer) and the color dialog.
 *
 * Tests replace both, so that no test waits on a modal window.
 */
struct DemoServices {
    /*! \brief Chooses a color starting from \a initial; nothing when the user cancels. */
    using ColorChooser =
        std::function<std::optional<QColor>(const QColor &initial, QWidget *owner)>;

    std::shared_ptr<HostServices> host;
    ColorChooser chooseColor;

    /*! \brief Qt's host services and Qt's color dialog. */
    static DemoServices standard();
};

} // namespace quorvel::demo
