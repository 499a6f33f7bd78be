#include "frame/plot_control_private.h"
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/property_bag.h>

#include <QMetaProperty>
#include <QScopedValueRollback>

namespace quorvel {

namespace {

// What a host stores for BackColor when it was never changed: the system button face.
constexpr quint32 ButtonFace = 0x8000000Fu;

/*! \brief \a value converted to the type the key is stored as (the default's type). */
QVariant asStored(QVariant value, const QVariant &defaultValue)
{
    if (defaultValue.isValid() && value.metaType() != defaultValue.metaType())
        value.convert(defaultValue.metaType());
    return value;
}

} // namespace

std::vector<PlotControl::PersistedProperty> PlotControl::persistedProperties() const
{
    const QString &p = d->traits.prefix;
    const QString g = d->traits.prefixesGeometryKeys ? p : QString();
    std::vector<PersistedProperty> all = {
        {g + "BackColor", "BackColor", QVariant::fromValue(ButtonFace)},
        {g + "FLAT", "WaferStyle", QVariant::fromValue(qint32{Notch})},
        {g + "TESTDM", "TestDiameter", QVariant::fromValue(194.0f)},
        {g + "WAFERDM", "WaferDiameter", QVariant::fromValue(200.0f)},
    };
    for (auto &list : {persistedColors(), persistedOptions()})
        all.insert(all.end(), list.begin(), list.end());
    all.push_back({p + "Legend", "HideLegend", QVariant::fromValue(false)});
    if (d->traits.persistsCaption)
        all.push_back(
            {p + "Caption", "PlotCaption", QVariant::fromValue(d->traits.captionDefault)});
    all.push_back(
        {p + "MousePointer", "MousePointer", QVariant::fromValue(qint16{PointerDefault})});
    all.push_back({p + "MouseIcon", "MouseIcon", QVariant::fromValue(QPixmap())});
    // The modern style, after the classic keys; the style is stored by its name.
    const ModernStyleProperties modern;
    all.push_back({p + "FigureStyle", "FigureStyle", QVariant(QStringLiteral("Classic"))});
    all.push_back({p + "Unit", "Unit", QVariant(modern.unit)});
    all.push_back({p + "ColorMap", "ColorMap", QVariant(modern.colorMap)});
    all.push_back({p + "ColorBands", "ColorBands", QVariant::fromValue(modern.colorBands)});
    all.push_back({p + "ColorLimits", "ColorLimits", QVariant(modern.colorLimits)});
    all.push_back(
        {p + "DivergingCentre", "DivergingCentre", QVariant::fromValue(modern.divergingCentre)});
    all.push_back({p + "ShowStatisticsTitle", "ShowStatisticsTitle",
                   QVariant::fromValue(modern.showStatisticsTitle)});
    return all;
}

void PlotControl::InitProperties()
{
    setTestDiameter(194.0f);
    setWaferDiameter(200.0f);
    setWaferStyle(Notch);
    initOptions();
    setHideLegend(FlagFalse);
    initOptionsAfterLegend();
    if (d->traits.persistsCaption)
        setPlotCaption(d->traits.captionDefault);
    const ModernStyleProperties modern;
    setFigureStyle(modern.style);
    setUnit(modern.unit);
    setColorMap(modern.colorMap);
    setColorBands(modern.colorBands);
    setColorLimits(modern.colorLimits);
    setDivergingCentre(modern.divergingCentre);
    setShowStatisticsTitle(modern.showStatisticsTitle);
}

void PlotControl::placeNewly()
{
    // The drawing area is still blank, so the setters leave clearing it; their change notices
    // reach nobody yet.
    const QScopedValueRollback<bool> placing(d->placing, true);
    InitProperties();
}

void PlotControl::ReadProperties(const PropertyBag &bag)
{
    for (const PersistedProperty &entry : persistedProperties()) {
        // A missing background keeps the one the control has.
        const QVariant fallback = QByteArray(entry.property) == "BackColor"
                                      ? QVariant::fromValue(d->backColor)
                                      : entry.defaultValue;
        const QVariant value = bag.read(entry.key, fallback);
        // A style is stored by name: a name of no style is refused, not passed over.
        if (!setProperty(entry.property, value) &&
            metaObject()->property(metaObject()->indexOfProperty(entry.property)).isEnumType())
            throw InvalidArgumentError(entry.key.toStdString() + " holds \"" +
                                       value.toString().toStdString() + "\", which " +
                                       entry.property + " does not take");
    }
}

void PlotControl::WriteProperties(PropertyBag &bag) const
{
    for (const PersistedProperty &entry : persistedProperties())
        bag.write(entry.key, asStored(property(entry.property), entry.defaultValue),
                  entry.defaultValue);
}

} // namespace quorvel
