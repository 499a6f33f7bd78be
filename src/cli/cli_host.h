#pragma once

#include <QuorvelPlots/host_services.h>

#include <QString>

namespace quorvel::cli {

/*!
 * \brief The host of the controls the tool renders: it never opens a window.
 *
 * A message the control would show is kept (the first one) and ends the command through
 * raiseShownMessage(): a message means the control could not do what it was asked. A dialog
 * is not shown (as if cancelled).
 */
class CliHost : public HostServices {
public:
    void messageBox(QWidget *owner, const QString &text, const QString &title,
                    MessageIcon icon) override;
    void showModal(QDialog &dialog) override;
    void processPendingEvents() override;
    void setPointer(QWidget &, std::int16_t, const QPixmap &) override {}
    std::unique_ptr<PlotSurface> createDefaultPrinter() override { return nullptr; }
    std::int32_t windowHandle(const QWidget &) override { return 0; }
    std::int32_t drawingContext(const QWidget &) override { return 0; }

    /*!
     * \brief Delivers the work a control postponed (a message it shows after a drawing), then
     *        raises CliError with the first message shown so far, if any.
     */
    void raiseShownMessage();

private:
    QString m_message;
};

} // namespace quorvel::cli
