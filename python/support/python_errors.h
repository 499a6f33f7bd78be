#pragma once

// The library's errors raised as the Python classes of quorvel.errors.

#include <QuorvelPlots/numeric.h>

#include <Python.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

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
 *        memory MemoryError, an index out of range IndexError, anything else RuntimeError)
 *        with \a isError set, and a default result. No C++ exception leaves a binding.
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
    } catch (const std::out_of_range &error) {
        PyErr_SetString(PyExc_IndexError, error.what());
    } catch (const std::exception &error) {
        PyErr_SetString(PyExc_RuntimeError, error.what());
    }
    isError = 1;
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

/*!
 * \brief While one lives, the first error that a Python reimplementation of a library virtual
 *        (a PropertyBag's read or write) raises is kept, for the binding that made the call to
 *        raise once the library's call returns. The library goes on meanwhile with what the
 *        virtual returned, as with any value a bag gives. One scope per binding call and
 *        thread; the GIL is held wherever it is used.
 */
class PythonVirtualScope {
public:
    PythonVirtualScope()
        : m_outer(current())
    {
        current() = this;
    }
    ~PythonVirtualScope()
    {
        current() = m_outer;
        Py_XDECREF(m_type);
        Py_XDECREF(m_value);
        Py_XDECREF(m_traceback);
    }
    PythonVirtualScope(const PythonVirtualScope &) = delete;
    PythonVirtualScope &operator=(const PythonVirtualScope &) = delete;

    /*! \brief Takes the Python error set now into the innermost scope (a later one is
     *         dropped); false, the error left set, when no scope is alive. */
    static bool keep()
    {
        PythonVirtualScope *scope = current();
        if (scope == nullptr)
            return false;
        if (scope->m_type == nullptr)
            PyErr_Fetch(&scope->m_type, &scope->m_value, &scope->m_traceback);
        else
            PyErr_Clear();
        return true;
    }

    /*! \brief Sets the kept error as the Python error, in place of any other; false when none
     *         was kept. */
    bool raise()
    {
        if (m_type == nullptr)
            return false;
        PyErr_Clear();
        PyErr_Restore(std::exchange(m_type, nullptr), std::exchange(m_value, nullptr),
                      std::exchange(m_traceback, nullptr));
        return true;
    }

private:
    static PythonVirtualScope *&current()
    {
        thread_local PythonVirtualScope *scope = nullptr;
        return scope;
    }

    PythonVirtualScope *m_outer;
    PyObject *m_type = nullptr;
    PyObject *m_value = nullptr;
    PyObject *m_traceback = nullptr;
};

} // namespace quorvel::python
