// Change notices: propertyChanged with the property's name, the NOTIFY signal of every Qt
// property, and the typed twins (QColor, bool) of the properties stored as integers.

#include "frame/change_notices.h"

#include "frame/plot_control_private.h"
#include "surface/system_colors.h"
#include <QuorvelPlots/plot_control.h>

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

namespace quorvel {

namespace {

// The typed twins of the integer properties: setting either changes both.
struct Twin {
    std::string_view property;
    const char *twin;
};

constexpr Twin twins[] = {
    {"BackColor", "backColor"},
    {"HideLegend", "legendHidden"},
    {"ShowSites", "sitesMarked"},
    {"PlotColored", "colored"},
    {"MeanCurveColor", "meanCurveColor"},
    {"UpperCurveColor", "upperCurveColor"},
    {"LowerCurveColor", "lowerCurveColor"},
    {"BeamColor", "beamColor"},
    {"BeamColor", "StoredBeamColor"},
    {"GaussCurveColor", "gaussCurveColor"},
    {"GaussCurveColor", "StoredGaussCurveColor"},
};

// The twins of \a property; every IntervalColorN has the list intervalColors.
template <typename F> void forEachTwin(std::string_view property, F &&f)
{
    if (property.starts_with("IntervalColor"))
        f("intervalColors");
    for (const Twin &t : twins) {
        if (t.property == property)
            f(t.twin);
    }
}

// Emits the NOTIFY signal of \a property of \a object, with the property's value when the
// signal takes one. Nothing happens for a property the class does not have.
void emitNotifySignal(QObject &object, const char *property)
{
    const QMetaObject &meta = *object.metaObject();
    const int index = meta.indexOfProperty(property);
    if (index < 0)
        return;
    const QMetaProperty p = meta.property(index);
    if (!p.hasNotifySignal())
        return;
    const QMetaMethod notify = p.notifySignal();
    if (notify.parameterCount() == 0) {
        notify.invoke(&object, Qt::DirectConnection);
        return;
    }
    const QVariant value = p.read(&object);
    notify.invoke(&object, Qt::DirectConnection,
                  QGenericArgument(value.metaType().name(), value.constData()));
}

bool sameStatistics(const WaferStatistics &a, const WaferStatistics &b)
{
    // Bitwise, so that a NaN equals itself and the signal tells only real changes.
    const auto same = [](float x, float y) {
        return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
    };
    return same(a.mean, b.mean) && same(a.stdDev, b.stdDev) &&
           same(a.stdDevPercent, b.stdDevPercent) && same(a.maximum, b.maximum) &&
           same(a.minimum, b.minimum) && same(a.range, b.range) && same(a.hiLo, b.hiLo);
}

} // namespace

ChangeNotices::ChangeNotices(PlotControl &control)
    : m_control(control)
{
}

void ChangeNotices::markChanged(const char *property, const char *notice)
{
    const QPointer<PlotControl> self(&m_control);
    emit m_control.propertyChanged(QString::fromLatin1(notice));
    if (!self)
        return; // a handler deleted the control
    emitNotifySignal(m_control, property);
    forEachTwin(property, [this, &self](const char *twin) {
        if (!self)
            return;
        if (m_twinBatches > 0) {
            if (!m_heldTwinNotices.contains(twin))
                m_heldTwinNotices.append(twin);
            return;
        }
        emitNotifySignal(m_control, twin);
    });
}

void ChangeNotices::noteStatistics(const wafer &data)
{
    const WaferStatistics now = statisticsOf(data);
    if (sameStatistics(now, m_statistics))
        return;
    m_statistics = now;
    emit m_control.statisticsChanged();
}

TwinNoticeBatch::TwinNoticeBatch(PlotControl &control)
    : m_control(&control)
{
    ++PlotControlPrivate::get(control).notices.m_twinBatches;
}

TwinNoticeBatch::~TwinNoticeBatch()
{
    if (!m_control)
        return;
    ChangeNotices &notices = PlotControlPrivate::get(*m_control).notices;
    if (--notices.m_twinBatches > 0)
        return;
    const QList<QByteArray> held = std::exchange(notices.m_heldTwinNotices, {});
    for (const QByteArray &twin : held) {
        if (!m_control)
            return;
        emitNotifySignal(*m_control, twin.constData());
    }
}

void PlotControl::markChanged(const char *property)
{
    d->notices.markChanged(property, property);
}

void PlotControl::markChanged(const char *property, const char *notice)
{
    d->notices.markChanged(property, notice);
}

void PlotControl::optionChanged(const char *property)
{
    optionChanged(property, property);
}

void PlotControl::optionChanged(const char *property, const char *notice)
{
    invalidatePlot();
    markChanged(property, notice);
}

void PlotControl::setErrorString(const QString &reason)
{
    if (reason == d->errorString)
        return;
    d->errorString = reason;
    emit errorStringChanged(d->errorString);
}

quint32 PlotControl::colorValue(const QColor &color)
{
    return rgb(color.red(), color.green(), color.blue());
}

QColor PlotControl::resolvedColor(quint32 color) const
{
    return resolveColor(color, palette());
}

QColor PlotControl::backColor() const
{
    return resolvedColor(d->backColor);
}

void PlotControl::setBackColor(const QColor &color)
{
    setBackColor(colorValue(color));
}

} // namespace quorvel
