#include "surface/picture_area.h"

#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/painter_surface.h>
#include <QuorvelPlots/picture_size.h>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

float twipsPerPixel(int dpi)
{
    return 1440.0f / static_cast<float>(std::max(1, dpi));
}

std::int32_t dotsPerMeter(double dpi)
{
    return toInt32(dpi / 0.0254);
}

} // namespace

/*!
 * \brief The area's surface: draws on the area's image, brought to the widget's size before
 *        each drawing, and repaints the area on Refresh.
 */
class PictureArea::Surface final : public PainterSurface {
public:
    Surface(QImage *image, PictureArea *area)
        : PainterSurface(image, SurfaceKind::PictureArea)
        , m_area(area)
    {
    }

    void Refresh() override { m_area->refresh(); }

    /*! \brief Pixel size at the screen's resolution, which the area's image takes on, and
     *         at the image's pixel ratio. */
    float PixelSizeX() const override
    {
        return twipsPerPixel(m_area->logicalDpiX()) / static_cast<float>(m_area->pictureRatio());
    }
    float PixelSizeY() const override
    {
        return twipsPerPixel(m_area->logicalDpiY()) / static_cast<float>(m_area->pictureRatio());
    }

    /*! \brief Fills a reallocated image with the background and puts the previous drawing
     *         back at the top left, scaled by the change of the pixel ratio. */
    void restore(const QImage &previous, double ratio)
    {
        PainterSurface::doCls();
        QPainter *painter = activePainter();
        if (painter == nullptr || previous.isNull())
            return;
        const double scale = ratio / previous.devicePixelRatio();
        if (scale == 1.0 && ratio == 1.0) {
            painter->drawImage(QPoint(0, 0), previous);
            return;
        }
        // The surface's painter counts the image's pixels; the source rectangle is in the
        // previous image's pixels whatever its ratio.
        const QRectF source(previous.rect());
        painter->setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
        painter->drawImage(QRectF(0, 0, source.width() * scale, source.height() * scale), previous,
                           source);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }

protected:
    QPainter *canvasPainter() override
    {
        m_area->syncImage();
        return PainterSurface::canvasPainter();
    }

    // The extent is the widget's, even before a hidden widget's image has followed it.
    double deviceWidth() const override { return m_area->pictureSize().width(); }
    double deviceHeight() const override { return m_area->pictureSize().height(); }

    void doCls() override
    {
        m_area->syncImage();
        PainterSurface::doCls();
    }
    void doLine(float x1, float y1, float x2, float y2, Color color, LineShape shape) override
    {
        m_area->syncImage();
        PainterSurface::doLine(x1, y1, x2, y2, color, shape);
    }
    void doCircle(float x, float y, float radiusX, float radiusY, Color color,
                  std::optional<float> start, std::optional<float> end) override
    {
        m_area->syncImage();
        PainterSurface::doCircle(x, y, radiusX, radiusY, color, start, end);
    }
    void doPolygon(std::span<const DevicePoint> points) override
    {
        m_area->syncImage();
        PainterSurface::doPolygon(points);
    }
    void doPrintText(const std::string &text) override
    {
        m_area->syncImage();
        PainterSurface::doPrintText(text);
    }

private:
    PictureArea *m_area;
};

PictureArea::PictureArea(QWidget *parent)
    : QWidget(parent)
    , m_surface(std::make_unique<Surface>(&m_image, this))
{
    // paintEvent covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface->setPalette(palette());
    m_surface->setBackColor(White);
    m_surface->setForeColor(Black);
    m_surface->setFillStyle(FillSolid);
    m_surface->setScaleMode(ScaleMode::Pixels);
}

PictureArea::~PictureArea() = default;

PlotSurface &PictureArea::surface()
{
    return *m_surface;
}

const PlotSurface &PictureArea::surface() const
{
    return *m_surface;
}

QImage PictureArea::Image() const
{
    syncImage();
    // With the painter ended, the next drawing detaches the image from this copy.
    m_surface->flush();
    return m_image;
}

void PictureArea::setFollowsPixelRatio(bool on)
{
    m_followsPixelRatio = on; // the image follows when it is next drawn on, read or painted
}

double PictureArea::pictureRatio() const
{
    if (!m_followsPixelRatio)
        return 1.0;
    const double ratio = devicePixelRatioF();
    return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
}

QSize PictureArea::pictureSize() const
{
    const double ratio = pictureRatio();
    if (ratio == 1.0)
        return size();
    // Far beyond LargestPictureSide, yet within an int.
    const auto scaled = [ratio](int side) { return toInt32(std::min(side * ratio, 1e9)); };
    return {scaled(width()), scaled(height())};
}

bool PictureArea::holdsPictureRatio() const
{
    return m_image.isNull() || m_image.devicePixelRatio() == pictureRatio();
}

QImage PictureArea::Picture() const
{
    return m_surface->backgroundPicture();
}

void PictureArea::setPicture(const QImage &picture)
{
    m_surface->setBackgroundPicture(picture);
}

QSize PictureArea::sizeHint() const
{
    return {320, 240};
}

QSize PictureArea::minimumSizeHint() const
{
    return {32, 32};
}

void PictureArea::paintEvent(QPaintEvent *event)
{
    syncImage();
    m_surface->flush();
    QPainter painter(this);
    if (m_image.devicePixelRatio() == 1.0) {
        painter.drawImage(event->rect(), m_image, event->rect());
    } else {
        // Pixel for pixel on a backing store of the image's ratio.
        painter.setClipRect(event->rect());
        painter.drawImage(QPointF(0, 0), m_image);
    }
    m_sinceRepaint.start();
}

void PictureArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncImage();
}

void PictureArea::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        m_surface->setPalette(palette());
    QWidget::changeEvent(event);
}

void PictureArea::refresh()
{
    // A renderer refreshing after every row would spend its time repainting: within the
    // interval the repaint waits for the event loop, which merges the requests.
    if (!m_sinceRepaint.isValid() || m_sinceRepaint.elapsed() >= m_refreshInterval)
        repaint();
    else
        update();
}

void PictureArea::syncImage() const
{
    // A host may size the area beyond any screen; what is drawn there is never seen, and an
    // image of that size would take all memory.
    const double ratio = pictureRatio();
    const QSize wanted = pictureSize().boundedTo(QSize(LargestPictureSide, LargestPictureSide));
    // An empty image is null and keeps the ratio 1.
    if (m_image.size() == wanted && (wanted.isEmpty() || m_image.devicePixelRatio() == ratio))
        return;
    m_surface->flush();
    QImage next(wanted, QImage::Format_RGB32); // null when empty, or when memory runs out
    // The screen's resolution, so that text has the size it has in other widgets.
    next.setDotsPerMeterX(dotsPerMeter(logicalDpiX() * ratio));
    next.setDotsPerMeterY(dotsPerMeter(logicalDpiY() * ratio));
    next.setDevicePixelRatio(ratio);
    const QImage previous = std::exchange(m_image, std::move(next));
    m_surface->setDevice(&m_image);
    m_surface->restore(previous, ratio);
}

} // namespace quorvel
