"""Quorvel Plots for Python: the wafer-map plot controls as PyQt6 widgets.

    from PyQt6.QtWidgets import QApplication
    import numpy as np
    import quorvel

    app = QApplication([])
    plot = quorvel.Plot2D()          # newly placed: a 200 mm wafer, 194 mm tested
    plot.loadSites(x, y, values)     # NumPy arrays or any sequences of numbers
    plot.Plot()
"""

import sys as _sys
import traceback as _traceback

from ._controls import (CONTROL_CLASSES, GalleryReadout, Histo, IntervalColorControl, LineScan,
                        MapPlotControl, MapReadout, MemoryPropertyBag, PainterSurface, Plot2D,
                        Plot2DC, Plot2DN, Plot2DS, Plot3D, Plot3DB, Plot3DS, PlotControl,
                        PlotDocumentFormat, PlotSurface, PropertyBag, PropertyPageDialog,
                        SettingsPropertyBag, SigmaMapControl, WaferGallery, loadTranslation,
                        writePlotDocument)
from ._figure import Figure, figure
from ._forms import load_ui
from ._render import HeadlessHost, render
from ._sites import (WaferSize, data_set, difference, read_sites_csv, standard_wafer_diameters,
                     wafer, wafer_size)
from .errors import (DivisionByZeroError, FileError, InvalidArgumentError, OverflowError,
                     QuorvelError, SubscriptError, TypeMismatchError)

__all__ = [
    "PlotSurface", "PainterSurface", "PlotControl", "MapPlotControl", "IntervalColorControl",
    "SigmaMapControl", "MapReadout", "Plot2D", "Plot2DS", "Plot2DC", "Plot2DN", "Plot3D",
    "Plot3DS", "Plot3DB", "LineScan", "Histo", "CONTROL_CLASSES", "wafer", "WaferGallery", "GalleryReadout",
    "data_set", "read_sites_csv", "difference", "render", "WaferSize", "wafer_size",
    "figure", "Figure", "HeadlessHost",
    "standard_wafer_diameters", "PlotDocumentFormat",
    "writePlotDocument", "load_ui", "PropertyBag", "MemoryPropertyBag", "SettingsPropertyBag",
    "PropertyPageDialog", "loadTranslation",
    "QuorvelError", "OverflowError", "DivisionByZeroError", "InvalidArgumentError",
    "SubscriptError", "TypeMismatchError", "FileError",
]


def _print_exception(kind, value, trace):
    """Prints an exception no Python code caught, as Python does, and goes on."""
    _traceback.print_exception(kind, value, trace)


# PyQt ends the process when a slot or an overridden event handler raises and no exception hook
# is installed. The controls call Python slots from the event loop; a failing slot is printed and
# the application goes on, unless the application installed its own hook.
if _sys.excepthook is _sys.__excepthook__:
    _sys.excepthook = _print_exception
