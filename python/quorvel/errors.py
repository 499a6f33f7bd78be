"""The library's errors, with the hierarchy of its C++ classes. Each also derives from the
built-in exception that matches it, so that ``except ValueError`` catches a bad argument and
``except OSError`` a file that cannot be read."""

import builtins as _builtins
import warnings as _warnings


class QuorvelError(Exception):
    """A failure the library reports: the base of the classes below."""


class NumericOverflowError(QuorvelError, _builtins.OverflowError):
    """A number that does not fit the type it is converted to (e.g. a value beyond single
    precision, NaN or an infinity where a whole number is needed); also an OverflowError. The
    C++ class is quorvel::OverflowError."""


class DivisionByZeroError(QuorvelError, ZeroDivisionError):
    """A division whose divisor is zero; also a ZeroDivisionError."""


class InvalidArgumentError(QuorvelError, ValueError):
    """An argument outside what an operation accepts; also a ValueError."""


class SubscriptError(QuorvelError, IndexError):
    """An index outside the bounds of an array; also an IndexError."""


class TypeMismatchError(QuorvelError, TypeError):
    """A value of another type than the operation needs; also a TypeError."""


class FileError(QuorvelError, OSError):
    """A file that cannot be opened, read or written; also an OSError."""


#: Names kept for scripts written against earlier versions, with the class each stands for.
_DEPRECATED = {"OverflowError": NumericOverflowError}


def _deprecated(module, name):
    """The class a deprecated name of `module` stands for, with a DeprecationWarning."""
    if name in _DEPRECATED:
        current = _DEPRECATED[name]
        _warnings.warn("%s.%s is deprecated: use %s.%s (a subclass of the built-in %s)"
                       % (module, name, module, current.__name__, name),
                       DeprecationWarning, stacklevel=3)
        return current
    raise AttributeError("module %r has no attribute %r" % (module, name))


def __getattr__(name):
    return _deprecated(__name__, name)
