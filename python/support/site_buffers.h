#pragma once

// Sites handed over from Python as buffers of doubles (NumPy arrays, array.array), loaded
// without a further copy on the way.

#include <QuorvelPlots/bounded_array.h>
#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_size.h>

#include <QList>
#include <QVariant>

#include <Python.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::python {

/*! \brief A Python buffer held while it is read; released on leaving. */
class HeldBuffer {
public:
    HeldBuffer() = default;
    HeldBuffer(const HeldBuffer &) = delete;
    HeldBuffer &operator=(const HeldBuffer &) = delete;
    ~HeldBuffer()
    {
        if (m_held)
            PyBuffer_Release(&m_view);
    }

    /*! \brief Takes the buffer of \a object; false with a Python error set when it has none,
     *         is not contiguous or does not hold native doubles. */
    bool take(PyObject *object)
    {
        if (PyObject_GetBuffer(object, &m_view, PyBUF_C_CONTIGUOUS | PyBUF_FORMAT) < 0)
            return false;
        m_held = true;
        const std::string_view format = m_view.format ? m_view.format : "B";
        if (m_view.ndim > 1 || m_view.itemsize != sizeof(double) ||
            !(format == "d" || format == "@d" || format == "=d")) {
            PyErr_SetString(PyExc_TypeError, "the sites must be given as one row of doubles");
            return false;
        }
        return true;
    }

    std::span<const double> values() const
    {
        return {static_cast<const double *>(m_view.buf),
                static_cast<std::size_t>(m_view.len) / sizeof(double)};
    }

private:
    Py_buffer m_view{};
    bool m_held = false;
};

/*! \brief The buffers of x, y and the values, held while the sites are loaded. */
using SiteBuffers = std::array<HeldBuffer, 3>;

/*! \brief Takes the buffers of \a x, \a y and \a values into \a held; false, with \a isError
 *         and a Python TypeError set, when one does not hold doubles. */
inline bool takeSiteBuffers(SiteBuffers &held, PyObject *x, PyObject *y, PyObject *values,
                            int &isError)
{
    if (held[0].take(x) && held[1].take(y) && held[2].take(values))
        return true;
    isError = 1;
    return false;
}

/*!
 * \brief Loads the sites in the buffers \a x, \a y and \a values into \a control with
 *        loadSites(); sets \a isError, with a Python TypeError, when a buffer does not hold
 *        doubles. What the library raises passes on to the caller.
 */
inline short loadSiteBuffers(PlotControl &control, PyObject *x, PyObject *y, PyObject *values,
                             int &isError)
{
    SiteBuffers held;
    if (!takeSiteBuffers(held, x, y, values, isError))
        return 0;
    return control.loadSites(held[0].values(), held[1].values(), held[2].values());
}

/*!
 * \brief Loads the sites in the buffers into \a data as FillWaferData does, indexed from 1;
 *        a value beyond single precision raises OverflowError. Sets \a isError with a Python
 *        TypeError when a buffer does not hold doubles.
 */
inline short fillWaferFromBuffers(wafer &data, PyObject *x, PyObject *y, PyObject *values,
                                  int &isError)
{
    SiteBuffers held;
    if (!takeSiteBuffers(held, x, y, values, isError))
        return 0;
    const auto singles = [](std::span<const double> doubles) {
        std::vector<float> out;
        out.reserve(doubles.size());
        for (const double v : doubles) {
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
                throw OverflowError(std::to_string(v) + " does not fit single precision");
            out.push_back(static_cast<float>(v)); // in range, or not finite: as it is
        }
        return BoundedArray<float>(1, std::move(out));
    };
    return FillWaferData(FlagFalse, data, singles(held[0].values()), singles(held[1].values()),
                         singles(held[2].values()));
}

/*! \brief The numbers of \a a as a list of floats (empty when not allocated); nullptr with a
 *         Python error. */
inline PyObject *floatList(const BoundedArray<float> &a)
{
    const std::int32_t first = a.isAllocated() ? a.lowerBound() : 0;
    const std::int32_t last = a.isAllocated() ? a.upperBound() : -1;
    PyObject *items = PyList_New(last - first + 1);
    for (std::int32_t i = first; items && i <= last; ++i)
        PyList_SetItem(items, i - first, PyFloat_FromDouble(a[i]));
    return items;
}

/*! \brief (x, y, values) as a tuple of three lists of floats; nullptr with a Python error. */
inline PyObject *siteTuple(const BoundedArray<float> &x, const BoundedArray<float> &y,
                           const BoundedArray<float> &z)
{
    return Py_BuildValue("(NNN)", floatList(x), floatList(y), floatList(z));
}

/*! \brief The sites of the control \a control (x, y, values), as GetWaferData gives them,
 *         as a tuple of three lists; empty lists without data. */
inline PyObject *controlSites(const PlotControl &control)
{
    BoundedArray<float> x;
    BoundedArray<float> y;
    BoundedArray<float> z;
    control.GetWaferData(x, y, z);
    return siteTuple(x, y, z);
}

/*! \brief The name of the Python type of \a object (the GIL held). */
inline std::string pythonTypeName(PyObject *object)
{
    std::string name = "?";
    PyObject *type = PyObject_Type(object);
    PyObject *text = type ? PyObject_GetAttrString(type, "__name__") : nullptr;
    if (const char *utf8 = text ? PyUnicode_AsUTF8AndSize(text, nullptr) : nullptr)
        name = utf8;
    Py_XDECREF(text);
    Py_XDECREF(type);
    PyErr_Clear();
    return name;
}

/*!
 * \brief The numbers of the iterable \a object as an array of singles from index
 *        \a lowerBound. Raises TypeMismatchError, naming the argument \a name, for an object
 *        that is no sequence of numbers (text among them), OverflowError for a number beyond
 *        single precision.
 */
inline BoundedArray<float> singlesOf(PyObject *object, const char *name, std::int32_t lowerBound)
{
    const std::string what = std::string("type mismatch: ") + name +
                             " must hold a one-dimensional array of singles, not ";
    if (PyUnicode_Check(object) || PyBytes_Check(object))
        throw TypeMismatchError(what + pythonTypeName(object));
    PyObject *items = PyObject_GetIter(object);
    if (items == nullptr)
        throw TypeMismatchError(what + pythonTypeName(object));
    std::vector<float> singles;
    std::string failure;
    while (PyObject *item = PyIter_Next(items)) {
        const double v = PyNumber_Check(item) ? PyFloat_AsDouble(item) : -1.0;
        const bool tooLarge = PyErr_Occurred() && PyErr_ExceptionMatches(PyExc_OverflowError);
        if (!PyNumber_Check(item) || (v == -1.0 && PyErr_Occurred() && !tooLarge))
            failure = what + "an item of type " + pythonTypeName(item);
        Py_DECREF(item);
        PyErr_Clear();
        if (!failure.empty())
            break;
        if (tooLarge || (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())) {
            Py_DECREF(items);
            throw OverflowError(std::string(name) + "[" + std::to_string(singles.size()) +
                                "] does not fit single precision");
        }
        singles.push_back(static_cast<float>(v)); // in range, or not finite: as it is
    }
    Py_DECREF(items);
    if (failure.empty() && PyErr_Occurred())
        failure = what + pythonTypeName(object); // the iteration itself failed
    PyErr_Clear();
    if (!failure.empty())
        throw TypeMismatchError(failure);
    return BoundedArray<float>(lowerBound, std::move(singles));
}

/*! \brief \a object as the generic value SetWaferData_Variant takes: a list of singles for a
 *         sequence of numbers; raises as singlesOf otherwise. */
inline QVariant singlesVariant(PyObject *object, const char *name)
{
    const BoundedArray<float> singles = singlesOf(object, name, 0);
    const std::vector<float> &values = singles.values();
    return QVariant::fromValue(QList<float>(values.begin(), values.end()));
}

/*! \brief GetWaferData of \a control as (count, x, y, values); empty lists without data. */
inline PyObject *waferDataTuple(const PlotControl &control)
{
    BoundedArray<float> x;
    BoundedArray<float> y;
    BoundedArray<float> z;
    const float count = control.GetWaferData(x, y, z);
    return Py_BuildValue("(dNNN)", double{count}, floatList(x), floatList(y), floatList(z));
}

/*! \brief The sites of the data set \a data (x, y, values) as a tuple of three lists. */
inline PyObject *dataSetSites(const wafer &data)
{
    const float count = data.GetNop();
    if (!(count >= 0.0f && count <= static_cast<float>(wafer::MaxSites)))
        throw SubscriptError("the data set counts " + std::to_string(count) + " sites");
    const auto n = static_cast<std::int16_t>(count);
    std::vector<float> xs(static_cast<std::size_t>(n));
    std::vector<float> ys(xs.size());
    std::vector<float> zs(xs.size());
    for (std::int16_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        zs[k] = data.GetGridValue(i, xs[k], ys[k]);
    }
    return siteTuple(BoundedArray<float>(1, std::move(xs)), BoundedArray<float>(1, std::move(ys)),
                     BoundedArray<float>(1, std::move(zs)));
}

/*! \brief \a v as the double of its shortest decimal form, so that Python shows 50.8 and not
 *         50.79999923706055 for the single 50.8. */
inline double shortestDouble(float v)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), v);
    double shortest = v;
    if (written.ec == std::errc{})
        std::from_chars(text.data(), written.ptr, shortest);
    return shortest;
}

/*! \brief The wafer size of the sites in the buffers \a x and \a y (waferSizeFor; the shorter
 *         buffer sets the count) as (wafer diameter, test diameter, site span, standard);
 *         nullptr with \a isError and a Python TypeError when a buffer does not hold doubles. */
inline PyObject *waferSizeTuple(PyObject *x, PyObject *y, int &isError)
{
    std::array<HeldBuffer, 2> held;
    if (!held[0].take(x) || !held[1].take(y)) {
        isError = 1;
        return nullptr;
    }
    const WaferSize size = waferSizeFor(held[0].values(), held[1].values());
    return Py_BuildValue("(dddN)", shortestDouble(size.waferDiameter),
                         shortestDouble(size.testDiameter), size.siteSpan,
                         PyBool_FromLong(size.standard ? 1 : 0));
}

/*! \brief withGivenDiameters of the size found (\a foundWafer, \a foundTest, \a siteSpan) and
 *         the diameters \a waferDiameter and \a testDiameter (None or a float each) as
 *         (wafer diameter, test diameter); nullptr with \a isError and a Python TypeError for
 *         a diameter that is neither. */
inline PyObject *givenDiameterTuple(float foundWafer, float foundTest, double siteSpan,
                                    PyObject *waferDiameter, PyObject *testDiameter, int &isError)
{
    std::array<std::optional<float>, 2> given;
    const std::array<PyObject *, 2> objects{waferDiameter, testDiameter};
    for (std::size_t k = 0; k < objects.size(); ++k) {
        if (objects[k] == Py_None)
            continue;
        const double value = PyFloat_AsDouble(objects[k]);
        if (value == -1.0 && PyErr_Occurred()) {
            isError = 1;
            return nullptr;
        }
        given[k] = static_cast<float>(value);
    }
    WaferSize found;
    found.waferDiameter = foundWafer;
    found.testDiameter = foundTest;
    found.siteSpan = siteSpan;
    const WaferSize size = withGivenDiameters(found, given[0], given[1]);
    return Py_BuildValue("(dd)", shortestDouble(size.waferDiameter),
                         shortestDouble(size.testDiameter));
}

/*! \brief The standard wafer diameters, smallest first, as a tuple of floats. */
inline PyObject *standardDiameterTuple()
{
    const std::span<const float> diameters = standardWaferDiameters();
    PyObject *items = PyTuple_New(static_cast<Py_ssize_t>(diameters.size()));
    for (std::size_t k = 0; items && k < diameters.size(); ++k)
        PyTuple_SetItem(items, static_cast<Py_ssize_t>(k),
                        PyFloat_FromDouble(shortestDouble(diameters[k])));
    return items;
}

} // namespace quorvel::python
