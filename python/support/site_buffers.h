#pragma once

// Sites handed over from Python as buffers of doubles (NumPy arrays, array.array), loaded
// without a further copy on the way.

#include <QuorvelPlots/plot_control.h>

#include <Python.h>

#include <array>
#include <span>
#include <string_view>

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

/*!
 * \brief Loads the sites in the buffers \a x, \a y and \a values into \a control with
 *        loadSites(); sets \a isError, with a Python TypeError, when a buffer does not hold
 *        doubles. What the library raises passes on to the caller.
 */
inline short loadSiteBuffers(PlotControl &control, PyObject *x, PyObject *y, PyObject *values,
                             int &isError)
{
    std::array<HeldBuffer, 3> held;
    if (!held[0].take(x) || !held[1].take(y) || !held[2].take(values)) {
        isError = 1;
        return 0;
    }
    return control.loadSites(held[0].values(), held[1].values(), held[2].values());
}

} // namespace quorvel::python
