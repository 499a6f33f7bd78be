#include <QuorvelPlots/host_services.h>
#include <QuorvelPlots/painter_surface.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace quorvel;

namespace {

// ---- Fixtures --------------------------------------------------------------------------------

/*!
 * \brief Calls a function once from the event loop as soon as it runs: a zero-time single
 *        shot, for a modal window's own loop to close it.
 *
 * The timer belongs to the object, so a call not yet made when the test ends is dropped with
 * the locals it refers to. (A QTimer object also keeps clang-tidy's analyzer clear of the
 * leak it wrongly reports for QTimer::singleShot's slot object.)
 */
class SoonCall {
public:
    explicit SoonCall(std::function<void()> call)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(call));
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

/*! \brief Records the types of the custom events it receives. */
class EventRecorder : public QObject {
public:
    std::vector<int> received;

protected:
    void customEvent(QEvent *event) override
    {
        received.push_back(static_cast<int>(event->type()));
    }
};

constexpr Qt::CursorShape windowCursor = Qt::OpenHandCursor;

/*!
 * \brief A control in a window with a cursor of its own: an unset control shows the window's
 *        cursor. (A window keeps WA_SetCursor when its cursor is unset, a child does not.)
 */
struct ControlInWindow {
    ControlInWindow() { window.setCursor(windowCursor); }

    QWidget window;
    QWidget *control = new QWidget(&window);
};

/*! \brief The message box being shown: the active modal widget, or else any visible one. */
QMessageBox *shownMessageBox()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return box;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

int messageBoxCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<QMessageBox *>(widget) != nullptr ? 1 : 0;
    return count;
}

/*! \brief What a message box looked like while it was shown. */
struct SeenBox {
    bool found = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool onTop = false;
    QWidget *parent = nullptr;

    void record(const QMessageBox &box)
    {
        found = true;
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        format = box.textFormat();
        buttons = box.standardButtons();
        modality = box.windowModality();
        onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        parent = box.parentWidget();
    }
};

// ---- Modal windows ---------------------------------------------------------------------------

TEST(QtHostServicesTest, MessageBoxShowsTheMessageModallyOnTopUntilConfirmed)
{
    struct Case {
        MessageIcon icon;
        bool withOwner;
        QMessageBox::Icon expectedIcon;
    };
    const Case cases[] = {
        {MessageIcon::Error, true, QMessageBox::Critical},
        {MessageIcon::None, false, QMessageBox::NoIcon},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.withOwner ? "with owner" : "without owner");
        QWidget window;
        QWidget owner(&window); // a child: the box belongs to its window
        SeenBox seen;
        SoonCall closer([&seen] {
            QMessageBox *box = shownMessageBox();
            if (box == nullptr)
                return;
            seen.record(*box);
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->done(0);
        });
        QtHostServices host;
        host.messageBox(c.withOwner ? &owner : nullptr, QStringLiteral("<b>Lot 7</b> & more"),
                        QStringLiteral("Wafer map"), c.icon);

        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.text, QStringLiteral("<b>Lot 7</b> & more"));
        EXPECT_EQ(seen.format, Qt::PlainText); // shown as written, not as markup
        EXPECT_EQ(seen.title, QStringLiteral("Wafer map"));
        EXPECT_EQ(seen.icon, c.expectedIcon);
        EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(seen.modality, Qt::ApplicationModal);
        EXPECT_TRUE(seen.onTop);
        EXPECT_EQ(seen.parent, c.withOwner ? &window : nullptr);
        EXPECT_EQ(messageBoxCount(), 0); // deleted once confirmed
    }
}

TEST(QtHostServicesTest, MessageBoxSurvivesItsOwnersWindowClosingUnderIt)
{
    auto window = std::make_unique<QWidget>();
    auto *owner = new QWidget(window.get()); // the window's: a stack object would be deleted
    bool found = false;
    SoonCall closer([&found, &window] {
        if (shownMessageBox() == nullptr)
            return;
        found = true;
        window.reset(); // takes the owner and the box, its children, along
    });
    QtHostServices host;
    host.messageBox(owner, QStringLiteral("Gone"), QStringLiteral("Title"), MessageIcon::Error);
    EXPECT_TRUE(found);
    EXPECT_EQ(messageBoxCount(), 0);
}

TEST(QtHostServicesTest, ShowModalRunsTheDialogModallyUntilItHides)
{
    for (const QDialog::DialogCode code : {QDialog::Accepted, QDialog::Rejected}) {
        SCOPED_TRACE(code);
        QDialog dialog;
        dialog.setResult(code == QDialog::Accepted ? QDialog::Rejected : QDialog::Accepted);
        bool shownModally = false;
        SoonCall closer([&dialog, &shownModally, code] {
            shownModally = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            dialog.done(code);
        });
        QtHostServices host;
        host.showModal(dialog);
        EXPECT_TRUE(shownModally);
        EXPECT_EQ(dialog.result(), code);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// ---- Events ----------------------------------------------------------------------------------

TEST(QtHostServicesTest, ProcessPendingEventsDeliversQueuedEvents)
{
    const auto first = static_cast<QEvent::Type>(QEvent::User + 1);
    const auto second = static_cast<QEvent::Type>(QEvent::User + 2);
    EventRecorder recorder;
    QCoreApplication::postEvent(&recorder, new QEvent(first));
    QCoreApplication::postEvent(&recorder, new QEvent(second));
    EXPECT_TRUE(recorder.received.empty());

    QtHostServices host;
    host.processPendingEvents();
    EXPECT_EQ(recorder.received, (std::vector<int>{first, second}));
}

// ---- Pointers --------------------------------------------------------------------------------

TEST(QtHostServicesTest, SetPointerMapsClassicPointerNumbersToCursors)
{
    struct Case {
        std::int16_t shape;
        std::optional<Qt::CursorShape> cursor; // none: the control shows its window's cursor
    };
    const Case cases[] = {
        {PointerDefault, std::nullopt},
        {1, Qt::ArrowCursor},
        {2, Qt::CrossCursor},
        {3, Qt::IBeamCursor},
        {4, Qt::ArrowCursor},
        {5, Qt::SizeAllCursor},
        {6, Qt::SizeBDiagCursor},
        {7, Qt::SizeVerCursor},
        {8, Qt::SizeFDiagCursor},
        {9, Qt::SizeHorCursor},
        {10, Qt::UpArrowCursor},
        {PointerHourglass, Qt::WaitCursor},
        {12, Qt::ForbiddenCursor},
        {13, Qt::BusyCursor},
        {14, Qt::WhatsThisCursor},
        {15, Qt::SizeAllCursor},
        {16, std::nullopt},
        {-1, std::nullopt},
        {98, std::nullopt},
        {PointerCustom, std::nullopt}, // without a picture
        {100, std::nullopt},
    };
    QtHostServices host;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        ControlInWindow w;
        w.control->setCursor(Qt::PointingHandCursor); // so that unsetting shows
        host.setPointer(*w.control, c.shape, QPixmap());
        EXPECT_EQ(w.control->testAttribute(Qt::WA_SetCursor), c.cursor.has_value());
        EXPECT_EQ(w.control->cursor().shape(), c.cursor.value_or(windowCursor));
    }
}

TEST(QtHostServicesTest, SetPointerShowsTheCustomPicture)
{
    QImage image(16, 12, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QPixmap icon = QPixmap::fromImage(image);
    ControlInWindow w;
    QtHostServices host;

    host.setPointer(*w.control, PointerCustom, icon);
    EXPECT_EQ(w.control->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w.control->cursor().pixmap().size(), icon.size());

    // A picture is ignored for the other shapes.
    host.setPointer(*w.control, PointerHourglass, icon);
    EXPECT_EQ(w.control->cursor().shape(), Qt::WaitCursor);
    host.setPointer(*w.control, PointerDefault, icon);
    EXPECT_FALSE(w.control->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(w.control->cursor().shape(), windowCursor);
}

// ---- Printer ---------------------------------------------------------------------------------

TEST(QtHostServicesTest, CreateDefaultPrinterGivesAPrinterSurfaceOnlyWhenOneIsSetUp)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QtHostServices host;
    std::unique_ptr<PlotSurface> surface = host.createDefaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) {
        EXPECT_EQ(surface, nullptr);
        return;
    }
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->kind(), SurfaceKind::Printer);
    const auto *painter = dynamic_cast<const PainterSurface *>(surface.get());
    ASSERT_NE(painter, nullptr);
    const auto *printer = dynamic_cast<const QPrinter *>(painter->device());
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->printerName(), info.printerName());
    surface.reset(); // the surface takes its printer along, nothing printed
}

// ---- Native handles --------------------------------------------------------------------------

TEST(QtHostServicesTest, WindowHandleIsZeroWithoutANativeWindowAndCreatesNone)
{
    QWidget widget;
    QtHostServices host;
    EXPECT_EQ(host.windowHandle(widget), 0);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_WState_Created));
    EXPECT_EQ(widget.internalWinId(), WId{0});
    EXPECT_EQ(host.drawingContext(widget), 0);
}

TEST(QtHostServicesTest, WindowHandleIsTheLow32BitsOfAnExistingNativeWindow)
{
    QWidget window;
    QWidget child(&window); // drawn in its window, no native window of its own
    window.resize(40, 30);
    window.show();
    ASSERT_NE(window.internalWinId(), WId{0});
    QtHostServices host;
    EXPECT_EQ(host.windowHandle(window),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(window.internalWinId())));
    EXPECT_EQ(host.windowHandle(child), 0);
    EXPECT_EQ(child.internalWinId(), WId{0});
    EXPECT_EQ(host.drawingContext(window), 0);
}

} // namespace
