#include <QuorvelPlots/host_services.h>

#include <QuorvelPlots/painter_surface.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <array>
#include <optional>

namespace quorvel {

namespace {

// The Qt cursors of the classic pointer numbers 1 to 15, in order.
constexpr std::array<Qt::CursorShape, 15> classicCursors{
    Qt::ArrowCursor,     // 1 arrow
    Qt::CrossCursor,     // 2 cross
    Qt::IBeamCursor,     // 3 I-beam
    Qt::ArrowCursor,     // 4 icon: Qt has none, the arrow stands in
    Qt::SizeAllCursor,   // 5 size (four arrows)
    Qt::SizeBDiagCursor, // 6 size NE-SW
    Qt::SizeVerCursor,   // 7 size N-S
    Qt::SizeFDiagCursor, // 8 size NW-SE
    Qt::SizeHorCursor,   // 9 size W-E
    Qt::UpArrowCursor,   // 10 up arrow
    Qt::WaitCursor,      // 11 hourglass
    Qt::ForbiddenCursor, // 12 no drop
    Qt::BusyCursor,      // 13 arrow and hourglass
    Qt::WhatsThisCursor, // 14 arrow and question mark
    Qt::SizeAllCursor,   // 15 size all
};

// The Qt cursor of a classic pointer number; none for the default, the custom picture and
// numbers that name no pointer.
std::optional<Qt::CursorShape> classicCursor(std::int16_t shape)
{
    if (shape < 1 || shape > static_cast<std::int16_t>(classicCursors.size()))
        return std::nullopt;
    return classicCursors.at(static_cast<std::size_t>(shape - 1));
}

// Owns the printer of an OwnedPrinterSurface. A base class rather than a member, so that the
// printer exists before PainterSurface is constructed on it and is destroyed only after
// ~PainterSurface has ended the painting.
class PrinterHolder {
protected:
    explicit PrinterHolder(const QPrinterInfo &info)
        : m_printer(std::make_unique<QPrinter>(info, QPrinter::HighResolution))
    {
    }

    std::unique_ptr<QPrinter> m_printer;
};

// A painter surface that owns the printer it draws on.
class OwnedPrinterSurface : private PrinterHolder, public PainterSurface {
public:
    explicit OwnedPrinterSurface(const QPrinterInfo &info)
        : PrinterHolder(info)
        , PainterSurface(m_printer.get(), SurfaceKind::Printer)
    {
    }
};

} // namespace

void QtHostServices::messageBox(QWidget *owner, const QString &text, const QString &title,
                                MessageIcon icon)
{
    // Held by a QPointer: the box is a child of the owner's window, which may be destroyed
    // while the box runs its event loop, deleting the box with it.
    QPointer<QMessageBox> box = new QMessageBox(owner != nullptr ? owner->window() : nullptr);
    box->setTextFormat(Qt::PlainText); // messages are shown as written, never as markup
    box->setText(text);
    box->setWindowTitle(title);
    box->setIcon(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
    // Over every window of the application and kept on top of other applications' windows.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->exec();
    delete box; // null, and so nothing, when the owner's window took the box with it
}

void QtHostServices::showModal(QDialog &dialog)
{
    dialog.exec();
}

void QtHostServices::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void QtHostServices::setPointer(QWidget &widget, std::int16_t shape, const QPixmap &icon)
{
    if (shape == PointerCustom && !icon.isNull()) {
        widget.setCursor(QCursor(icon));
        return;
    }
    if (const auto cursor = classicCursor(shape))
        widget.setCursor(*cursor);
    else
        widget.unsetCursor();
}

std::unique_ptr<PlotSurface> QtHostServices::createDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return nullptr;
    return std::make_unique<OwnedPrinterSurface>(info);
}

std::int32_t QtHostServices::windowHandle(const QWidget &widget)
{
    // winId() would create a native window for a widget that has none; only an existing one
    // is reported.
    if (!widget.testAttribute(Qt::WA_WState_Created))
        return 0;
    const WId id = widget.internalWinId();
    // The low 32 bits, as the handle's 32-bit form keeps them.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id));
}

std::int32_t QtHostServices::drawingContext(const QWidget &)
{
    // Qt paints through QPainter and hands out no native drawing-context handles.
    return 0;
}

} // namespace quorvel
