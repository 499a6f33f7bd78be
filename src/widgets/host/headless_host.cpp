/*
 * Runs controls without a user or desktop. Messages are recorded rather than shown, dialogs are
 * rejected at once, and printer, window handle and drawing context are reported as absent.
 * messageLines later returns the recorded messages in order, one line each.
 */
#include <QuorvelPlots/headless_host.h>

#include <QCoreApplication>
#include <QDialog>

namespace quorvel {

QString HostMessage::line() const
{
    QString oneLine = text;
    // The pair goes first, so that CR LF becomes one blank, not two.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    oneLine = oneLine.trimmed();
    const QString heading = title.trimmed();
    // Title "Error" with text "a\nb" gives "Error: a b"; a blank title leaves out the colon too.
    return heading.isEmpty() ? oneLine : heading + QStringLiteral(": ") + oneLine;
}

void HeadlessHost::messageBox(QWidget *, const QString &text, const QString &title,
                              MessageIcon icon)
{
    m_messages.append({text, title, icon});
}

void HeadlessHost::showModal(QDialog &dialog)
{
    dialog.reject();
}

void HeadlessHost::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void HeadlessHost::setPointer(QWidget &, std::int16_t, const QPixmap &) {}

std::unique_ptr<PlotSurface> HeadlessHost::createDefaultPrinter()
{
    return nullptr;
}

std::int32_t HeadlessHost::windowHandle(const QWidget &)
{
    return 0;
}

std::int32_t HeadlessHost::drawingContext(const QWidget &)
{
    return 0;
}

QStringList HeadlessHost::messageLines() const
{
    QStringList lines;
    lines.reserve(m_messages.size());
    for (const HostMessage &message : m_messages)
        lines.append(message.line());
    return lines;
}

void HeadlessHost::deliverPostponed(QObject *receiver)
{
    // Type 0 selects posted events of every type, queued calls included.
    QCoreApplication::sendPostedEvents(receiver, 0);
}

} // namespace quorvel
