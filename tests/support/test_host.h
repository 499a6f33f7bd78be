#pragma once

#include <QuorvelPlots/host_services.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace quorvel::test {

/*!
 * \brief Host services for tests: nothing blocks and everything is recorded.
 *
 * Message boxes are recorded and return at once. A modal dialog is handed to the script in
 * onDialog, which may fill it in and press its buttons; without a script the dialog is
 * rejected. The default printer is whatever makePrinter makes (none by default).
 */
class TestHost : public HostServices {
public:
    struct Message {
        QString text;
        QString title;
        MessageIcon icon;
    };

    TestHost() = default;

    void messageBox(QWidget *owner, const QString &text, const QString &title,
                    MessageIcon icon) override;
    void showModal(QDialog &dialog) override;
    void processPendingEvents() override
    {
        ++eventPasses;
        if (onPendingEvents)
            onPendingEvents();
    }
    void setPointer(QWidget &widget, std::int16_t shape, const QPixmap &icon) override;
    std::unique_ptr<PlotSurface> createDefaultPrinter() override;
    std::int32_t windowHandle(const QWidget &) override { return 0; }
    std::int32_t drawingContext(const QWidget &) override { return 0; }

    std::vector<Message> messages;
    QStringList dialogsShown; //!< class names, in order
    std::function<void(QDialog &)> onDialog;
    int eventPasses = 0;
    std::function<void()> onPendingEvents;   //!< what a pass runs; nothing by default
    std::function<void()> onMessage;         //!< runs while a message box is "open"
    std::vector<std::int16_t> pointerShapes; //!< every shape set, in order
    std::function<std::unique_ptr<PlotSurface>()> makePrinter;

private:
    Q_DISABLE_COPY(TestHost)
};

/*! \brief The number of draw routines run on a control with \a host: each shows the hourglass
 *         once. */
int drawsOn(const TestHost &host);

} // namespace quorvel::test
