#pragma once

#include "controls/host_services.h"

#include <QTextStream>

namespace quorvel::cli {

/*!
 * \brief The host of the controls the tool renders: it never opens a window. A message the
 *        control would show goes to standard error; a dialog is not shown (as if cancelled).
 */
class CliHost : public HostServices {
public:
    explicit CliHost(QTextStream &err)
        : m_err(err)
    {
    }

    void messageBox(QWidget *owner, const QString &text, const QString &title,
                    MessageIcon icon) override;
    void showModal(QDialog &dialog) override;
    void processPendingEvents() override;
    void setPointer(QWidget &, std::int16_t, const QPixmap &) override {}
    std::unique_ptr<PlotSurface> createDefaultPrinter() override { return nullptr; }
    std::int32_t windowHandle(const QWidget &) override { return 0; }
    std::int32_t drawingContext(const QWidget &) override { return 0; }

private:
    QTextStream &m_err;
};

} // namespace quorvel::cli
