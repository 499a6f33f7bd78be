#pragma once

#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/quorvel_export.h>

#include <QList>
#include <QString>
#include <QStringList>

class QObject;

/*!
 * \file headless_host.h
 * \brief HeadlessHost, the host services of a program without windows: messages are recorded.
 */

namespace quorvel {

/*! \brief A message a control showed: the text, the title and the icon of its message box. */
struct QUORVEL_EXPORT HostMessage {
    QString text;                         //!< the text, as the control wrote it
    QString title;                        //!< the title of the box
    MessageIcon icon = MessageIcon::None; //!< the icon of the box

    /*! \brief "Title: text" on one line (the text alone when the title is blank): the lines of
     *         the text follow each other, separated by spaces. */
    QString line() const;
};

/*!
 * \brief The host services of a program that draws controls without showing them (the
 *        command-line tool, the Python package's one-call pictures): nothing blocks and no
 *        window opens.
 *
 * A message box is recorded, in the order the control shows it, and returns at once; a modal
 * dialog is rejected before it shows (as if cancelled). The pass over pending events is the
 * Qt application's one pass; pointers are not changed; there is no default printer and there
 * are no native handles. A message means the control could not do what it was asked: the
 * program that draws reads messages() at each step and fails with them.
 */
class QUORVEL_EXPORT HeadlessHost : public HostServices {
public:
    /*! \brief A host that has recorded no message yet. */
    HeadlessHost() = default;
    void messageBox(QWidget *owner, const QString &text, const QString &title,
                    MessageIcon icon) override;
    void showModal(QDialog &dialog) override;
    void processPendingEvents() override;
    void setPointer(QWidget &widget, std::int16_t shape, const QPixmap &icon) override;
    std::unique_ptr<PlotSurface> createDefaultPrinter() override;
    std::int32_t windowHandle(const QWidget &widget) override;
    std::int32_t drawingContext(const QWidget &widget) override;

    /*! \brief The messages shown so far, first shown first. */
    const QList<HostMessage> &messages() const { return m_messages; }
    /*! \brief The messages shown so far as lines (HostMessage::line), first shown first. */
    QStringList messageLines() const;
    /*! \brief Forgets the messages shown so far. */
    void clearMessages() { m_messages.clear(); }

    /*!
     * \brief Delivers the work controls postponed to the event loop (a message a control shows
     *        after a drawing or a layout), so that its messages are recorded now: the events
     *        posted to \a receiver, or to every object of the thread when it is null. Opens no
     *        window and does not wait.
     */
    static void deliverPostponed(QObject *receiver = nullptr);

private:
    Q_DISABLE_COPY(HeadlessHost)

    QList<HostMessage> m_messages;
};

} // namespace quorvel
