/*
 * Loads measured sites into the control's wafer data from arrays, points, generic values or a data
 * file, reads them back, and sets the plot limits. The in-memory forms are brought to arrays of
 * singles and end in SetWaferData, while a file goes through SetDataFile. Both call loadingData
 * first and finish with afterLoad, which withdraws the current plot, except where SetWaferData
 * catches an error. The keepLimits flag links limits and loads: SetPlotLimit and ReleasePlotLimit
 * set it, and the next load passes it on. Load failures end up in the error string, whereas a
 * generic value of the wrong type throws.
 */
#include "frame/plot_control_private.h"
#include "surface/picture_area.h"
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/wafer_size.h>

#include <cfloat>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace quorvel {

namespace {

/*! \brief The array a generic value holds: a BoundedArray<float>, or a list of singles
 *         indexed from 0. */
BoundedArray<float> arrayOf(const QVariant &value, const char *name)
{
    // The exact type is required as well, because canConvert alone would also accept values that
    // merely have a conversion to the array type.
    if (value.canConvert<BoundedArray<float>>() &&
        value.metaType() == QMetaType::fromType<BoundedArray<float>>())
        return value.value<BoundedArray<float>>();
    if (value.metaType() == QMetaType::fromType<QList<float>>()) {
        const auto list = value.value<QList<float>>();
        return BoundedArray<float>(0, std::vector<float>(list.begin(), list.end()));
    }
    // An invalid variant has no type name, so "nothing" stands in for it; appending a null pointer
    // to the string would be undefined.
    throw TypeMismatchError(std::string("type mismatch: ") + name +
                            " must hold a one-dimensional array of singles, not " +
                            (value.isValid() ? value.typeName() : "nothing"));
}

float singleOf(const QVariant &value, const char *name)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || value.metaType().id() == QMetaType::QVariantList)
        throw TypeMismatchError(std::string("type mismatch: ") + name + " must be a number");
    return toSingle(number);
}

// The sequence as an array of singles from 0; raises OverflowError for a number beyond single
// precision, naming its place.
BoundedArray<float> singlesOf(std::span<const double> values, const char *name)
{
    std::vector<float> singles(values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Infinities and NaN pass through, as a single can hold them. A finite 1e39 exceeds
        // FLT_MAX (about 3.4e38) and is refused, because converting it would be undefined.
        if (!std::isfinite(values[k]) || std::fabs(values[k]) <= double{FLT_MAX}) {
            singles[k] = static_cast<float>(values[k]);
            continue;
        }
        throw OverflowError(std::string(name) + "[" + std::to_string(k) +
                            "] = " + numberText(values[k]) + " does not fit single precision");
    }
    return BoundedArray<float>(0, std::move(singles));
}

} // namespace

QString boundsText(const BoundedArray<float> &a)
{
    return a.isAllocated() ? QStringLiteral("%1 .. %2").arg(a.lowerBound()).arg(a.upperBound())
                           : PlotControl::tr("not allocated");
}

/*! \brief The reason of a load result that is not 0. */
QString loadReason(std::int16_t result, const BoundedArray<float> &x, const BoundedArray<float> &y,
                   const BoundedArray<float> &Z)
{
    const QString which =
        result == LoadUpperBoundsDiffer ? PlotControl::tr("upper") : PlotControl::tr("lower");
    return PlotControl::tr("The %1 bounds of the arrays differ (x %2, y %3, Z %4).")
        .arg(which, boundsText(x), boundsText(y), boundsText(Z));
}

namespace {

/*! \brief The properties that hold sites of wafer size \a size. */
QString geometryFixFor(const WaferSize &size)
{
    return PlotControl::tr(" Set WaferDiameter to %1 and TestDiameter to %2 (mm) before loading "
                           "these sites.")
        .arg(QString::number(double{size.waferDiameter}, 'g', 7),
             QString::number(double{size.testDiameter}, 'g', 7));
}

/*! \brief For a load the wafer's geometry made fail (a site beyond the neighbour index, or no
 *         wafer diameter at all), the properties that mend it; empty for other failures. */
QString geometryFix(const QuorvelError &error, const BoundedArray<float> &x,
                    const BoundedArray<float> &y)
{
    // The kind of exception is the sole sign that the geometry is at fault, so new error types for
    // such failures must derive from one of these two.
    const bool geometry = dynamic_cast<const SubscriptError *>(&error) != nullptr ||
                          dynamic_cast<const DivisionByZeroError *>(&error) != nullptr;
    if (!geometry || !x.isAllocated() || !y.isAllocated())
        return {};
    return geometryFixFor(waferSizeFor(x.values(), y.values()));
}

/*! \brief For a data file that failed to load, the properties that hold its sites when the
 *         wafer of \a data is too small for them; empty otherwise (or when the file cannot be
 *         read at all). */
QString fileGeometryFix(const wafer &data, const QString &datafile, float nops)
{
    // Reads the file a second time, now just for its positions. Errors are swallowed here so that
    // the reason already found for the failed load still reaches the user.
    try {
        const DataFileBlocks blocks =
            readDataFileBlocks(datafile.toStdString(), wafer::siteCountFor(nops));
        const WaferSize size = waferSizeFor(blocks.x, blocks.y);
        return size.waferDiameter > data.WafDiam ? geometryFixFor(size) : QString();
    } catch (const QuorvelError &) {
        return {};
    } catch (const std::bad_alloc &) {
        return {};
    }
}

} // namespace

QString limitText(float value)
{
    // Seven significant digits hide the noise of widening a single: 0.1f is 0.100000001490116 as a
    // double but shows as 0.1.
    return QString::number(double{value}, 'g', 7);
}

// Withdraws the plot after the data changed. With plotRequested cleared, a later SetPlotLimit or
// ReleasePlotLimit does not redraw until a plot has been requested again.
void PlotControl::afterLoad()
{
    ++d->plotResets;
    clearDrawing();
    dropCachedImage();
    d->plotRequested = false;
    d->plotValid = false;
    d->notices.noteStatistics(d->data);
}

// Differing bounds come back as a result code and still run afterLoad; an exception from
// FillWaferData becomes LoadFailed and skips it.
qint16 PlotControl::SetWaferData(const BoundedArray<float> &x, const BoundedArray<float> &y,
                                 const BoundedArray<float> &Z)
{
    loadingData();
    std::int16_t result = LoadFailed;
    try {
        result = FillWaferData(toFlag(d->keepLimits), d->data, x, y, Z);
    } catch (const QuorvelError &error) {
        setErrorString(
            tr("The sites could not be loaded: %1.").arg(QString::fromUtf8(error.what())) +
            geometryFix(error, x, y));
        d->notices.noteStatistics(d->data);
        return LoadFailed; // the drawing area keeps its last image
    }
    setErrorString(result == LoadOk ? QString() : loadReason(result, x, y, Z));
    afterLoad();
    return result;
}

// All three sequences are converted before SetWaferData is called, so a number that does not fit
// leaves the loaded data and the drawing untouched.
qint16 PlotControl::loadSites(std::span<const double> x, std::span<const double> y,
                              std::span<const double> values)
{
    BoundedArray<float> xs, ys, zs;
    try {
        xs = singlesOf(x, "x");
        ys = singlesOf(y, "y");
        zs = singlesOf(values, "values");
    } catch (const QuorvelError &error) {
        setErrorString(
            tr("The sites could not be loaded: %1.").arg(QString::fromUtf8(error.what())));
        return LoadFailed;
    }
    return SetWaferData(xs, ys, zs);
}

// The number of values is not compared with the number of positions here. Five positions with four
// values become arrays 0 .. 4 and 0 .. 3, whose bounds then differ.
qint16 PlotControl::loadSites(const QList<QPointF> &positions, std::span<const double> values)
{
    std::vector<double> x(static_cast<std::size_t>(positions.size()));
    std::vector<double> y(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        const QPointF &p = positions[static_cast<qsizetype>(k)];
        x[k] = p.x();
        y[k] = p.y();
    }
    return loadSites(x, y, values);
}

// A TypeMismatchError leaves this method before any load starts. The arguments are evaluated in no
// fixed order, so with several wrong values any one of them may be named.
qint16 PlotControl::SetWaferData_Variant(const QVariant &x, const QVariant &y, const QVariant &Z)
{
    return SetWaferData(arrayOf(x, "x"), arrayOf(y, "y"), arrayOf(Z, "Z"));
}

qint16 PlotControl::SetDataFile(const QString &datafile, float nops)
{
    loadingData();
    std::string reason;
    const std::int16_t result =
        ReadWaferDataFile(toFlag(d->keepLimits), d->data, datafile.toStdString(), nops, &reason);
    // The message is built before afterLoad and compares the file's sites with the wafer diameter
    // the data has after the failed read.
    setErrorString(
        result == LoadOk
            ? QString()
            : tr("The data file could not be loaded: %1.").arg(QString::fromStdString(reason)) +
                  fileGeometryFix(d->data, datafile, nops));
    afterLoad();
    return result;
}

float PlotControl::GetWaferData(BoundedArray<float> &x, BoundedArray<float> &y,
                                BoundedArray<float> &Z) const
{
    // With no sites the caller's arrays stay as they were, so the return value must be checked
    // before they are used.
    const std::int32_t n = toInt32(d->data.GetNop());
    if (n < 1)
        return 0.0f;
    std::vector<float> xs(static_cast<std::size_t>(n));
    std::vector<float> ys(xs.size());
    std::vector<float> zs(xs.size());
    // Sites are numbered from 1 but the vectors from 0: for three sites, i runs 1 to 3 and k 0 to
    // 2, and the arrays handed out have bounds 1 .. 3.
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        zs[k] = d->data.GetGridValue(static_cast<std::int16_t>(i), xs[k], ys[k]);
    }
    x = BoundedArray<float>(1, std::move(xs));
    y = BoundedArray<float>(1, std::move(ys));
    Z = BoundedArray<float>(1, std::move(zs));
    return d->data.GetNop();
}

qint16 PlotControl::SetPlotLimit(float LPL, float UPL)
{
    // The comparison is exact, and this early return leaves keepLimits and the drawing alone.
    if (d->traits.skipsUnchangedLimits && d->data.maximal == UPL && d->data.minimal == LPL) {
        setErrorString(
            tr("The plot limits are %1 .. %2 already.").arg(limitText(LPL), limitText(UPL)));
        return FlagFalse;
    }
    const Flag result = ApplyPlotLimit(d->data, LPL, UPL);
    // Refused limits also clear the flag, so the next load does not keep the earlier ones.
    d->keepLimits = isSet(result);
    limitsChanged();
    if (d->plotRequested) {
        d->plotValid = false;
        // Plot can lead to the control being destroyed, so the guard is tested before any member
        // is touched again; result is a local and stays valid.
        const QPointer<PlotControl> self(this);
        Plot();
        if (!self)
            return result;
    }
    // After the redraw, which notes its own result.
    setErrorString(isSet(result) ? QString()
                                 : tr("The lower plot limit %1 is not below the upper plot "
                                      "limit %2.")
                                       .arg(limitText(LPL), limitText(UPL)));
    return result;
}

void PlotControl::ReleasePlotLimit()
{
    d->keepLimits = false;
    // The larger limit comes first, the reverse of SetPlotLimit's parameters.
    d->data.setMaximalMinial(d->data.maxi, d->data.mini);
    limitsChanged();
    if (d->plotRequested) {
        d->plotValid = false;
        // Nothing may follow this call without a guard like the one in SetPlotLimit.
        Plot();
    }
}

float PlotControl::Interpolation(const QVariant &x, const QVariant &y) const
{
    return d->data.Interpolation(singleOf(x, "x"), singleOf(y, "y"));
}

} // namespace quorvel
