"""The exception hook a PyQt6 application installs so that an error in a Python slot is printed
instead of ending the process."""

import sys as _sys
import traceback as _traceback


def _print_exception(kind, value, trace):
    """Prints an exception no Python code caught, as Python does, and goes on."""
    _traceback.print_exception(kind, value, trace)


def install_exception_hook(replace=False):
    """Prints exceptions raised in Python slots and event handlers, and goes on.

    PyQt6 aborts the process when a Python slot connected to a control's signal, or an
    event handler a Python subclass overrides, raises an exception while ``sys.excepthook``
    is Python's default. After this call such an exception is printed to standard error
    with its traceback, as Python prints one, and the application goes on. Importing
    quorvel changes nothing of the kind: an application calls this once, before or after
    making its QApplication.

    Parameters
    ----------
    replace : bool, optional
        Also replace a ``sys.excepthook`` the application (or IPython) installed itself;
        by default that one is kept, as it handles such exceptions already.

    Returns
    -------
    bool
        True when this hook is installed now, False when the application's own was kept.
    """
    if _sys.excepthook is _print_exception:
        return True
    if _sys.excepthook is not _sys.__excepthook__ and not replace:
        return False
    _sys.excepthook = _print_exception
    return True
