#include "forms/caption_group_box.h"
#include "forms/twips.h"
#include "frame/plot_control_private.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/plot_control.h>

#include <QScopedValueRollback>

#include <cmath>

namespace quorvel {

void setBackground(QWidget &widget, const QColor &color)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, color);
    widget.setPalette(p);
    widget.setAutoFillBackground(true);
}

int PlotControl::pixels(double twips) const
{
    return twipsToPixels(twips, *this);
}

double PlotControl::twips(int pixels) const
{
    return pixelsToTwips(pixels, *this);
}

QSize PlotControl::sizeHint() const
{
    const QSizeF size = designSize();
    return {pixels(size.width()), pixels(size.height())};
}

QSize PlotControl::minimumSizeHint() const
{
    // Whole pixels covering the minimum, so that the inner size is never short of it.
    const QSizeF size = minimumLayoutSize();
    const auto covering = [this](double length) {
        return toInt32(std::ceil(length * logicalDpiX() / 1440.0 - 1e-9));
    };
    return {covering(size.width()), covering(size.height())};
}

double PlotControl::innerWidth() const
{
    return twips(width());
}

double PlotControl::innerHeight() const
{
    return twips(height());
}

void PlotControl::applyBackColor(Color color)
{
    d->backColor = color;
    const QColor resolved = resolveColor(color, palette());
    {
        // The control's own palette change, not a new application palette to follow.
        const QScopedValueRollback<bool> own(d->applyingBackColor, true);
        setBackground(*this, resolved);
    }
    setBackground(*d->frplot, resolved);
}

bool PlotControl::growTo(double minimumWidth, double minimumHeight)
{
    const QSize wanted(innerWidth() < minimumWidth ? pixels(minimumWidth) : width(),
                       innerHeight() < minimumHeight ? pixels(minimumHeight) : height());
    if (wanted == size())
        return false;
    resize(wanted);
    // A visible control has had its resize event, and with it its layout, already.
    return isVisible() && size() == wanted;
}

} // namespace quorvel
