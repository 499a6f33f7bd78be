#pragma once

#include <QuorvelPlots/plot_surface.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>

class QDialog;
class QPixmap;
class QWidget;

/*!
 * \file host_services.h
 * \brief HostServices, what a control asks of its application, and QtHostServices for Qt.
 */

namespace quorvel {

/*! \brief The icon of a message box. */
enum class MessageIcon {
    None,  //!< no icon
    Error, //!< the error icon
};

/*! \brief Pointer shapes a control shows: 0 default, 11 hourglass, 99 the custom picture. */
enum PointerShape : std::int16_t {
    PointerDefault = 0,    //!< the widget's default pointer
    PointerHourglass = 11, //!< the busy pointer, while a control draws
    PointerCustom = 99,    //!< the picture set as MouseIcon
};

/*!
 * \brief What a control asks of the application it lives in: message boxes, modal dialogs,
 *        one pass over pending events, pointer shapes, the default printer and native handles.
 *
 * Controls call nothing of the windowing system directly, so that a host without windows
 * (the command-line tool) or a test can stand in. QtHostServices is the implementation for
 * Qt applications.
 */
class QUORVEL_EXPORT HostServices {
public:
    virtual ~HostServices() = default;

    /*! \brief Shows \a text under \a title and returns when the user has confirmed it
     *         (system-modal: over all windows). */
    virtual void messageBox(QWidget *owner, const QString &text, const QString &title,
                            MessageIcon icon) = 0;

    /*! \brief Shows \a dialog modally; returns when the dialog has hidden itself. */
    virtual void showModal(QDialog &dialog) = 0;

    /*! \brief Lets the application handle the events queued so far, once. */
    virtual void processPendingEvents() = 0;

    /*! \brief Sets the pointer over \a widget: a shape, or \a icon for PointerCustom. */
    virtual void setPointer(QWidget &widget, std::int16_t shape, const QPixmap &icon) = 0;

    /*! \brief A surface on the system's default printer, or null when no printer is set up.
     *         The caller owns it. */
    virtual std::unique_ptr<PlotSurface> createDefaultPrinter() = 0;

    /*! \brief The native window handle of \a widget as a 32-bit number (0 where there is
     *         none). */
    virtual std::int32_t windowHandle(const QWidget &widget) = 0;

    /*! \brief A native drawing-context handle of \a widget as a 32-bit number (0 where the
     *         platform has none). */
    virtual std::int32_t drawingContext(const QWidget &widget) = 0;

protected:
    /*! \brief For the implementations. */
    HostServices() = default;

private:
    Q_DISABLE_COPY(HostServices)
};

/*!
 * \brief The host services of a Qt Widgets application: QMessageBox, QDialog::exec,
 *        QCoreApplication::processEvents, cursors, QPrinterInfo's default printer.
 *
 * Message boxes belong to the owner's window, are application-modal and stay on top, with an
 * OK button and the text shown as plain text. Pointer numbers map to Qt cursors: 1 arrow,
 * 2 cross, 3 I-beam, 4 (icon) arrow, 5 and 15 size all, 6 size NE-SW, 7 size N-S, 8 size
 * NW-SE, 9 size W-E, 10 up arrow, 11 wait, 12 forbidden, 13 busy, 14 what's this, 99 the
 * custom picture; 0, 99 without a picture and other numbers unset the widget's own cursor.
 * windowHandle reports a native window only where one exists (it creates none), and
 * drawingContext is always 0: Qt hands out no native drawing contexts.
 */
class QUORVEL_EXPORT QtHostServices : public HostServices {
public:
    /*! \brief The services of the running Qt application. */
    QtHostServices() = default;
    void messageBox(QWidget *owner, const QString &text, const QString &title,
                    MessageIcon icon) override;
    void showModal(QDialog &dialog) override;
    void processPendingEvents() override;
    void setPointer(QWidget &widget, std::int16_t shape, const QPixmap &icon) override;
    std::unique_ptr<PlotSurface> createDefaultPrinter() override;
    std::int32_t windowHandle(const QWidget &widget) override;
    std::int32_t drawingContext(const QWidget &widget) override;

private:
    Q_DISABLE_COPY(QtHostServices)
};

} // namespace quorvel
