"""Quorvel Plots for Python: the wafer-map plot controls as PyQt6 widgets.

    from PyQt6.QtWidgets import QApplication
    import numpy as np
    import quorvel

    app = QApplication([])
    plot = quorvel.Plot2D()
    plot.InitProperties()
    plot.loadSites(x, y, values)     # NumPy arrays or any sequences of numbers
    plot.Plot()
"""

import sys as _sys
import traceback as _traceback
from array import array as _array

from PyQt6 import QtWidgets as _QtWidgets  # noqa: F401 - the bindings build on PyQt6's

from . import _quorvel
from .errors import (DivisionByZeroError, FileError, InvalidArgumentError, OverflowError,
                     QuorvelError, SubscriptError, TypeMismatchError)

__all__ = [
    "PlotSurface", "PainterSurface", "PlotControl", "MapPlotControl", "IntervalColorControl", "SigmaMapControl", "MapReadout", "Plot2D", "Plot2DS", "Plot2DC", "Plot2DN", "Plot3D", "Plot3DS", "Plot3DB",
    "LineScan", "Histo", "CONTROL_CLASSES",
    "QuorvelError", "OverflowError", "DivisionByZeroError", "InvalidArgumentError",
    "SubscriptError", "TypeMismatchError", "FileError",
]

PlotSurface = _quorvel.quorvel.PlotSurface
PainterSurface = _quorvel.quorvel.PainterSurface
PlotControl = _quorvel.quorvel.PlotControl
MapPlotControl = _quorvel.quorvel.MapPlotControl
IntervalColorControl = _quorvel.quorvel.IntervalColorControl
SigmaMapControl = _quorvel.quorvel.SigmaMapControl
MapReadout = _quorvel.quorvel.MapReadout
Plot2D = _quorvel.quorvel.Plot2D
Plot2DS = _quorvel.quorvel.Plot2DS
Plot2DC = _quorvel.quorvel.Plot2DC
Plot2DN = _quorvel.quorvel.Plot2DN
Plot3D = _quorvel.quorvel.Plot3D
Plot3DS = _quorvel.quorvel.Plot3DS
Plot3DB = _quorvel.quorvel.Plot3DB
LineScan = _quorvel.quorvel.LineScan
Histo = _quorvel.quorvel.Histo

#: The nine controls by class name.
CONTROL_CLASSES = {cls.__name__: cls for cls in (
    Plot2D, Plot2DS, Plot2DC, Plot2DN, Plot3D, Plot3DS, Plot3DB, LineScan, Histo)}


def _doubles(values):
    """`values` as a buffer of doubles: a NumPy array of float64 as it is (when contiguous),
    anything else (other arrays, lists, tuples, ranges) copied once."""
    try:
        view = memoryview(values)
        if view.format == "d" and view.ndim == 1 and view.c_contiguous:
            return values
    except TypeError:
        pass
    try:
        import numpy
    except ImportError:
        return _array("d", values)
    return numpy.ascontiguousarray(values, dtype=numpy.float64)


def _load_sites(self, x, y, values):
    """Loads the sites (x and y in mm, one value each) from NumPy arrays or any sequences of
    numbers: SetWaferData's checks and result codes (0 loaded; 1 for sequences of different
    lengths; 4 for a failure, with the reason in errorString())."""
    return self._loadSiteBuffers(_doubles(x), _doubles(y), _doubles(values))


PlotControl.loadSites = _load_sites


def _print_exception(kind, value, trace):
    """Prints an exception no Python code caught, as Python does, and goes on."""
    _traceback.print_exception(kind, value, trace)


# PyQt ends the process when a slot or an overridden event handler raises and no exception hook
# is installed. The controls call Python slots from the event loop; a failing slot is printed and
# the application goes on, unless the application installed its own hook.
if _sys.excepthook is _sys.__excepthook__:
    _sys.excepthook = _print_exception
