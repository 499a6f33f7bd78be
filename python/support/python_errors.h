#pragma once

// The library's errors raised as the Python classes of quorvel.errors.

#include <QuorvelPlots/numeric.h>

#include <Python.h>

#include <exception>
#include <new>
#include <type_traits>

namespace quorvel::python {

/*! \brief The name of the Python class for \a error: that of its most derived C++ class,
 *         NumericOverflowError for OverflowError (apart from Python's built-in, which the
 *         class also derives from). */
inline const char *pythonErrorName(const QuorvelError &error)
{
    if (dynamic_cast<const OverflowError *>(&error))
        return "NumericOverflowError";
    if (dynamic_cast<const DivisionByZeroError *>(&error))
        return "DivisionByZeroError";
    if (dynamic_cast<const InvalidArgumentError *>(&error))
        return "InvalidArgumentError";
    if (dynamic_cast<const SubscriptError *>(&error))
        return "SubscriptError";
    if (dynamic_cast<const TypeMismatchError *>(&error))
        return "TypeMismatchError";
    if (dynamic_cast<const FileError *>(&error))
        return "FileError";
    return "QuorvelError";
}

/*! \brief Sets the Python error for \a error (the GIL held): quorvel.errors.<Name> with the
 *         library's message, or RuntimeError should that module be missing. */
inline void raisePythonError(const QuorvelError &error)
{
    PyObject *module = PyImport_ImportModule("quorvel.errors");
    PyObject *type = module ? PyObject_GetAttrString(module, pythonErrorName(error)) : nullptr;
    Py_XDECREF(module);
    PyErr_Clear();
    PyErr_SetString(type ? type : PyExc_RuntimeError, error.what());
    Py_XDECREF(type);
}

/*!
 * \brief Runs \a work, the body of a hand-written binding, and returns its result; what it
 *        raises becomes the Python error (the library's errors their quorvel.errors class,
 *        memory MemoryError, anything else RuntimeError) with \a isError set, and a default
 *        result. No C++ exception leaves a binding.
 */
template <typename Work> auto guarded(int &isError, Work &&work) -> decltype(work())
{
    using Result = decltype(work());
    try {
        return work();
    } catch (const QuorvelError &error) {
        raisePythonError(error);
    } catch (const std::bad_alloc &) {
        PyErr_NoMemory();
    } catch (const std::exception &error) {
        PyErr_SetString(PyExc_RuntimeError, error.what());
    }
    isError = 1;
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

} // namespace quorvel::python
