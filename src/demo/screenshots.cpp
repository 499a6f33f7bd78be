#include "demo/screenshots.h"

#include "demo/demo_window.h"
#include "demo/demo_windows.h"
#include "demo/frm_print.h"
#include "demo/launcher.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace quorvel::demo {

namespace {

/*! \brief Qt's host services, except that message boxes and dialogs are noted instead of
 *         shown: nobody is there to answer them. */
class UnattendedHost : public QtHostServices {
public:
    UnattendedHost() = default;
    void messageBox(QWidget *, const QString &text, const QString &title, MessageIcon) override
    {
        reports << title + QStringLiteral(": ") + text;
    }
    void showModal(QDialog &dialog) override
    {
        reports << QStringLiteral("a dialog opened: ") + dialog.windowTitle();
        dialog.reject();
    }

    QStringList reports;

private:
    Q_DISABLE_COPY(UnattendedHost)
};

/*! \brief Lets the event loop run for \a msec milliseconds. */
void runEvents(int msec)
{
    QEventLoop loop;
    QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    loop.exec();
}

/*! \brief Waits until \a window is on the screen, then lets the posted layouts, repaints and
 *         deferred refreshes of the plots run. */
void waitUntilPainted(QWidget &window)
{
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() &&
           (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()))
        runEvents(20);
    for (int pass = 0; pass < 5; ++pass)
        runEvents(20);
}

/*! \brief Saves \a window as \a dir/\a name.png: an error text, or nothing. */
std::optional<QString> save(QWidget &window, const QDir &dir, const QString &name)
{
    waitUntilPainted(window);
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path, "PNG"))
        return QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

} // namespace

std::optional<QString> saveScreenshots(const QString &dir)
{
    const QDir target(dir);
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot create the directory %1").arg(QDir::toNativeSeparators(dir));
    auto host = std::make_shared<UnattendedHost>();
    DemoServices services = DemoServices::standard();
    services.host = host;
    services.chooseColor = [&host](const QColor &, QWidget *) -> std::optional<QColor> {
        host->reports << QStringLiteral("a color dialog opened");
        return std::nullopt;
    };

    Launcher launcher(services);
    launcher.show();
    if (auto failed = save(launcher, target, QStringLiteral("launcher")))
        return failed;
    const auto &infos = demoWindowInfos();
    for (std::size_t tab = 0; tab < infos.size(); ++tab) {
        launcher.setCurrentTab(static_cast<int>(tab));
        DemoWindow *window = launcher.openDemoWindow(static_cast<int>(tab));
        if (auto failed = save(*window, target, QString::fromUtf8(infos.at(tab).name)))
            return failed;
        window->close();
    }
    launcher.close();
    if (!host->reports.isEmpty())
        return QStringLiteral("the windows reported:\n") + host->reports.join(QLatin1Char('\n'));
    return std::nullopt;
}

} // namespace quorvel::demo
