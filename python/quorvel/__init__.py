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
    "LineScan", "Histo", "CONTROL_CLASSES", "wafer", "WaferGallery", "GalleryReadout",
    "data_set", "read_sites_csv", "difference",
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

wafer = _quorvel.quorvel.wafer
WaferGallery = _quorvel.quorvel.WaferGallery
GalleryReadout = _quorvel.quorvel.GalleryReadout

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


def data_set(x, y, values, wafer_diameter=200.0, test_diameter=194.0):
    """A data set of the sites (x and y in mm, one value each; NumPy arrays or sequences) on a
    wafer of `wafer_diameter` mm measured within `test_diameter` mm, with its statistics, for
    the gallery and difference maps. Raises InvalidArgumentError when the sites do not load."""
    data = wafer()
    data.WafDiam = wafer_diameter
    data.WaferOrigRad = wafer_diameter / 2.0
    data.test_diam = test_diameter
    data.flat_ratio = 0.98
    result = data._fillFromBuffers(_doubles(x), _doubles(y), _doubles(values))
    if result != 0:
        raise InvalidArgumentError("the sites do not load (result %d)" % result)
    return data


def read_sites_csv(path):
    """The sites of a CSV file (x, y in mm and the value on each line; comma, semicolon or tab;
    an optional header) as three lists, read as the controls and the tool read them."""
    return _quorvel.quorvel._readSiteCsvFile(str(path))


def difference(a, b):
    """The data set "b minus a" at a's sites (b interpolated there), with a's geometry, and the
    number of a's sites outside b's test circle that were left out."""
    x, y, values, dropped = _quorvel.quorvel._differenceSites(a, b)
    return data_set(x, y, values, a.WafDiam, a.test_diam), dropped


def _print_exception(kind, value, trace):
    """Prints an exception no Python code caught, as Python does, and goes on."""
    _traceback.print_exception(kind, value, trace)


# PyQt ends the process when a slot or an overridden event handler raises and no exception hook
# is installed. The controls call Python slots from the event loop; a failing slot is printed and
# the application goes on, unless the application installed its own hook.
if _sys.excepthook is _sys.__excepthook__:
    _sys.excepthook = _print_exception
