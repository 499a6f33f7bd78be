/*
 * Calls a control's print methods by name through Qt's meta-object system and returns the number
 * they give, or an empty optional. The three call functions build a signature and its arguments,
 * and invokeNumber does the lookup, the call and the conversion. PrinterObjScope exchanges the
 * control's printer object for a surface as long as it lives; the calls open no such scope
 * themselves.
 */
#include <QuorvelPlots/print_calls.h>

#include <QuorvelPlots/plot_control.h>

#include <QMetaMethod>
#include <QVariant>

namespace quorvel {

// The current printer object is read before the body replaces it. Nested scopes on one control
// therefore unwind correctly, the innermost first.
PrinterObjScope::PrinterObjScope(PlotControl &control, PlotSurface &surface)
    : m_control(control)
    , m_previous(control.PrinterObj())
{
    control.setPrinterObj(&surface);
}

PrinterObjScope::~PrinterObjScope()
{
    m_control.setPrinterObj(m_previous);
}

namespace {

/*! \brief Invokes \a signature on \a control with \a args and reads the number it returns. */
template <typename... Args>
std::optional<double> invokeNumber(PlotControl &control, const char *signature, Args... args)
{
    const QMetaObject *meta = control.metaObject();
    // Normalizing brings the text into the form the meta-object stores, so spacing cannot spoil
    // the match. The lookup includes base classes.
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(signature));
    if (index < 0)
        return std::nullopt;
    const QMetaMethod method = meta->method(index);
    // The variant provides storage of the method's own return type, which the call fills in place.
    QVariant result(method.returnMetaType());
    // A direct connection runs the method before invoke returns, so the result can be read right
    // after it.
    if (!method.invoke(&control, Qt::DirectConnection,
                       QGenericReturnArgument(method.typeName(), result.data()), args...))
        return std::nullopt;
    bool ok = false;
    // An empty optional from here on means that the method has run but its return value has no
    // numeric form.
    const double value = result.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<double> callPrintPlot(PlotControl &control, const char *name, float left, float top,
                                    float width, float height)
{
    const QByteArray signature = QByteArray(name) + "(float,float,float,float)";
    return invokeNumber(control, signature.constData(), Q_ARG(float, left), Q_ARG(float, top),
                        Q_ARG(float, width), Q_ARG(float, height));
}

std::optional<double> callPrintBlock(PlotControl &control, const char *name, float left, float top)
{
    // The argument types are part of the lookup: "PrintLegend" becomes "PrintLegend(float,float)",
    // and an overload with other parameters does not match.
    const QByteArray signature = QByteArray(name) + "(float,float)";
    return invokeNumber(control, signature.constData(), Q_ARG(float, left), Q_ARG(float, top));
}

std::optional<double> callPrintStatistic(PlotControl &control, float left, float top,
                                         const QString &units)
{
    return invokeNumber(control, "PrintWaferStatistic(float,float,QString)", Q_ARG(float, left),
                        Q_ARG(float, top), Q_ARG(QString, units));
}

} // namespace quorvel
