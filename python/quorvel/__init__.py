"""Quorvel Plots for Python: the wafer-map plot controls as PyQt6 widgets.

    from PyQt6.QtWidgets import QApplication
    import numpy as np
    import quorvel

    app = QApplication([])
    quorvel.install_exception_hook()  # print errors raised in Python slots and go on
    plot = quorvel.Plot2D()          # newly placed: a 200 mm wafer, 194 mm tested
    plot.loadSites(x, y, values)     # NumPy arrays or any sequences of numbers
    plot.Plot()
"""

import sys as _sys

from ._build_info import python_executable as _built_for
from ._build_info import version as __version__


def _unimportable(error):
    """Why this interpreter cannot import the package (`error`: what it needs is missing or
    built for another Python) and what to do: run the interpreter the package was built for,
    or install PyQt6 for this one."""
    import os

    here = _sys.executable or "this Python"
    if _sys.executable and os.path.realpath(here) == os.path.realpath(_built_for):
        advice = "install PyQt6 for this interpreter (Debian: python3-pyqt6)"
    else:
        advice = ("the package was built for %s: run it with %s, or install PyQt6 for this "
                  "interpreter" % (_built_for, _built_for))
    return "quorvel cannot be imported by %s (Python %d.%d.%d): %s. %s%s." % (
        here, *_sys.version_info[:3], error, advice[0].upper(), advice[1:])


try:
    # The controls are PyQt6 widgets, and the module of the bindings is built for one Python
    # and one PyQt6.
    from PyQt6 import QtWidgets as _QtWidgets  # noqa: F401
    from . import _quorvel  # noqa: F401
except ImportError as _error:
    raise ImportError(_unimportable(_error), name=__name__) from None

from . import _enum_docs  # noqa: F401 - the enums' docstrings
from . import errors as _errors
from ._controls import (CONTROL_CLASSES, FigureStyle, GalleryReadout, Histo, IntervalColorControl,
                        LineScan, MapPlotControl, MapReadout, MemoryPropertyBag, PainterSurface,
                        Plot2D, Plot2DC, Plot2DN, Plot2DS, Plot3D, Plot3DB, Plot3DS, PlotControl,
                        PlotDocumentFormat, PlotSurface, PropertyBag, PropertyPageDialog,
                        SettingsPropertyBag, SigmaMapControl, WaferGallery, loadTranslation,
                        writePlotDocument)
from ._figure import Figure, figure
from ._forms import load_ui
from ._hooks import install_exception_hook
from ._render import HeadlessHost, render
from ._sites import (WaferSize, data_set, difference, read_sites_csv, standard_wafer_diameters,
                     wafer, wafer_size)
from .errors import (DivisionByZeroError, FileError, InvalidArgumentError, NumericOverflowError,
                     QuorvelError, SubscriptError, TypeMismatchError)

__all__ = [
    "PlotSurface", "PainterSurface", "PlotControl", "MapPlotControl", "IntervalColorControl",
    "SigmaMapControl", "MapReadout", "Plot2D", "Plot2DS", "Plot2DC", "Plot2DN", "Plot3D",
    "Plot3DS", "Plot3DB", "LineScan", "Histo", "CONTROL_CLASSES", "wafer", "WaferGallery", "GalleryReadout",
    "data_set", "read_sites_csv", "difference", "render", "WaferSize", "wafer_size",
    "figure", "Figure", "HeadlessHost",
    "standard_wafer_diameters", "PlotDocumentFormat", "FigureStyle",
    "writePlotDocument", "load_ui", "PropertyBag", "MemoryPropertyBag", "SettingsPropertyBag",
    "PropertyPageDialog", "loadTranslation",
    "QuorvelError", "NumericOverflowError", "DivisionByZeroError", "InvalidArgumentError",
    "SubscriptError", "TypeMismatchError", "FileError",
    "install_exception_hook",
]


def __getattr__(name):
    # quorvel.OverflowError, the old name of NumericOverflowError, with a DeprecationWarning.
    return _errors._deprecated(__name__, name)
