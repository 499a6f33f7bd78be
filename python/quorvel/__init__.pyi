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
FigureStyle = _bound.FigureStyle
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
# Sites: x, y, values as arrays or sequences, or a pandas DataFrame with the columns named by
# `columns` (by default "x", "y", "value").
_Data = typing.Any
_Columns = typing.Optional[tuple[str, str, str]]
_BinaryFile = typing.BinaryIO
_Target = typing.Union[_Path, _BinaryFile]


def data_set(data: _Data, y: typing.Optional[_Numbers] = None,
             values: typing.Optional[_Numbers] = None,
             wafer_diameter: typing.Optional[float] = None,
             test_diameter: typing.Optional[float] = None, *,
             columns: _Columns = None) -> wafer: ...
def read_sites_csv(path: _Path) -> tuple[list[float], list[float], list[float]]: ...
def difference(a: wafer, b: wafer) -> tuple[wafer, int]: ...
def render(control_type: str, x: _Data, y: typing.Any = None, values: typing.Any = None,
           path: typing.Optional[_Target] = None, size: tuple[int, int] = ..., *,
           columns: _Columns = None, format: typing.Optional[str] = None,
           quality: typing.Optional[int] = None,
           limits: typing.Union[tuple[float, float], str, None] = None,
           wafer_diameter: typing.Optional[float] = None,
           test_diameter: typing.Optional[float] = None,
           area: typing.Literal["figure", "control", "plot"] = ...,
           style: typing.Optional[typing.Literal["classic", "modern"]] = None,
           **properties: typing.Any) -> None: ...


class Figure:
    @property
    def control_type(self) -> str: ...
    @property
    def size(self) -> tuple[int, int]: ...
    @property
    def area(self) -> str: ...
    def png(self) -> bytes: ...
    def save(self, target: _Target, format: typing.Optional[str] = None,
             quality: typing.Optional[int] = None) -> None: ...
    def _repr_png_(self) -> bytes: ...
    def _repr_svg_(self) -> str: ...


def figure(control_type: str, data: _Data, y: typing.Optional[_Numbers] = None,
           values: typing.Optional[_Numbers] = None, *, columns: _Columns = None,
           size: tuple[int, int] = ..., limits: typing.Union[tuple[float, float], str, None] = None,
           wafer_diameter: typing.Optional[float] = None,
           test_diameter: typing.Optional[float] = None,
           area: typing.Literal["figure", "control", "plot"] = ...,
           style: typing.Optional[typing.Literal["classic", "modern"]] = None,
           **properties: typing.Any) -> Figure: ...


class HeadlessHost:
    def __init__(self) -> None: ...
    def installOn(self, control: PlotControl) -> None: ...
    def messageLines(self) -> list[str]: ...
    def clearMessages(self) -> None: ...
    @staticmethod
    def deliverPostponed(receiver: typing.Optional[QtCore.QObject] = None) -> None: ...


def load_ui(path: _Path,
            baseinstance: typing.Optional[QtWidgets.QWidget] = None) -> QtWidgets.QWidget: ...
def install_exception_hook(replace: bool = False) -> bool: ...

# Free functions of the bindings (the generated stub declares them inside the namespace).
def loadTranslation(translator: QtCore.QTranslator, locale: QtCore.QLocale = ...) -> bool: ...
def writePlotDocument(control: PlotControl, device: QtCore.QIODevice, format: PlotDocumentFormat,
                      size: QtCore.QSize) -> typing.Optional[float]: ...
