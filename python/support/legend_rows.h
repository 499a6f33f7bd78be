#pragma once

// Legends handed to Python as lists of rows.

#include <QuorvelPlots/legend.h>

#include <Python.h>

namespace quorvel::python {

/*! \brief The rows of \a legend as a list of (caption, color 0x00BBGGRR, shown); nullptr with
 *         a Python error. */
inline PyObject *legendRows(const LegendModel &legend)
{
    PyObject *rows = PyList_New(static_cast<Py_ssize_t>(legend.size()));
    for (std::size_t k = 0; rows && k < legend.size(); ++k) {
        const LegendRow &row = legend[k];
        PyList_SetItem(
            rows, static_cast<Py_ssize_t>(k),
            Py_BuildValue("(NkN)",
                          PyUnicode_FromStringAndSize(row.caption.data(),
                                                      static_cast<Py_ssize_t>(row.caption.size())),
                          static_cast<unsigned long>(row.color),
                          PyBool_FromLong(row.visible ? 1 : 0)));
    }
    return rows;
}

} // namespace quorvel::python
