# Type stubs of the package: the bound classes from the generated _quorvel.pyi under the names
# the package exports, and the package's own Python functions. Every name of __all__ in
# __init__.py is here (a test checks it).

import os
import typing

from PyQt6 import QtCore, QtWidgets

from . import errors as errors
from ._quorvel import quorvel as _bound
from .errors import DivisionByZeroError as DivisionByZeroError
from .errors import FileError as FileError
from .errors import InvalidArgumentError as InvalidArgumentError
from .errors import NumericOverflowError as NumericOverflowError
from .errors import QuorvelError as QuorvelError
from .errors import SubscriptError as SubscriptError
from .errors import TypeMismatchError as TypeMismatchError

__version__: str
__all__: list[str]

# Sites: NumPy arrays or any sequences of numbers.
_Numbers = typing.Iterable[float]
_Path = typing.Union[str, os.PathLike[str]]

PlotSurface = _bound.PlotSurface
PainterSurface = _bound.PainterSurface
PlotControl = _bound.PlotControl
MapPlotControl = _bound.MapPlotControl
IntervalColorControl = _bound.IntervalColorControl
SigmaMapControl = _bound.SigmaMapControl
MapReadout = _bound.MapReadout
Plot2D = _bound.Plot2D
Plot2DS = _bound.Plot2DS
Plot2DC = _bound.Plot2DC
Plot2DN = _bound.Plot2DN
Plot3D = _bound.Plot3D
Plot3DS = _bound.Plot3DS
Plot3DB = _bound.Plot3DB
LineScan = _bound.LineScan
Histo = _bound.Histo
wafer = _bound.wafer
WaferGallery = _bound.WaferGallery
GalleryReadout = _bound.GalleryReadout
PlotDocumentFormat = _bound.PlotDocumentFormat
PropertyBag = _bound.PropertyBag
MemoryPropertyBag = _bound.MemoryPropertyBag
SettingsPropertyBag = _bound.SettingsPropertyBag
PropertyPageDialog = _bound.PropertyPageDialog

CONTROL_CLASSES: dict[str, type[PlotControl]]


class WaferSize(typing.NamedTuple):
    wafer_diameter: float
    test_diameter: float
    site_span: float
    standard: bool


def wafer_size(x: _Numbers, y: _Numbers) -> WaferSize: ...
def standard_wafer_diameters() -> tuple[float, ...]: ...
def data_set(x: _Numbers, y: _Numbers, values: _Numbers,
             wafer_diameter: typing.Optional[float] = None,
             test_diameter: typing.Optional[float] = None) -> wafer: ...
def read_sites_csv(path: _Path) -> tuple[list[float], list[float], list[float]]: ...
def difference(a: wafer, b: wafer) -> tuple[wafer, int]: ...
def render(control_type: str, x: _Numbers, y: _Numbers, values: _Numbers, path: _Path,
           size: tuple[int, int] = ..., **properties: typing.Any) -> None: ...
def load_ui(path: _Path,
            baseinstance: typing.Optional[QtWidgets.QWidget] = None) -> QtWidgets.QWidget: ...
def install_exception_hook(replace: bool = False) -> bool: ...

# Free functions of the bindings (the generated stub declares them inside the namespace).
def loadTranslation(translator: QtCore.QTranslator, locale: QtCore.QLocale = ...) -> bool: ...
def writePlotDocument(control: PlotControl, device: QtCore.QIODevice, format: PlotDocumentFormat,
                      size: QtCore.QSize) -> typing.Optional[float]: ...
