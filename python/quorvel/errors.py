"""The library's errors, with the hierarchy of its C++ classes."""


class QuorvelError(Exception):
    """A failure the library reports: the base of the classes below."""


class OverflowError(QuorvelError):  # noqa: A001 - the library's own name
    """A value beyond the range of its type (e.g. a number that does not fit a single)."""


class DivisionByZeroError(QuorvelError):
    """A division by zero."""


class InvalidArgumentError(QuorvelError, ValueError):
    """An argument outside its domain (also a ValueError, so that ``except ValueError`` catches
    it)."""


class SubscriptError(QuorvelError):
    """An index outside the bounds of an array."""


class TypeMismatchError(QuorvelError):
    """A value of the wrong type."""


class FileError(QuorvelError):
    """A file that cannot be read or written."""
