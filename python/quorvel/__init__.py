"""Quorvel Plots for Python: the wafer-map plot controls as PyQt6 widgets.

    from PyQt6.QtWidgets import QApplication
    import numpy as np
    import quorvel

    app = QApplication([])
    plot = quorvel.Plot2D()          # newly placed: a 200 mm wafer, 194 mm tested
    plot.loadSites(x, y, values)     # NumPy arrays or any sequences of numbers
    plot.Plot()
"""

import collections as _collections
import os as _os
import pathlib as _pathlib
import sys as _sys
import traceback as _traceback
from array import array as _array

from PyQt6.QtCore import QFile as _QFile
from PyQt6.QtCore import QIODevice as _QIODevice
from PyQt6.QtCore import QSize as _QSize
from PyQt6.QtWidgets import QApplication as _QApplication

from . import _quorvel
from .errors import (DivisionByZeroError, FileError, InvalidArgumentError, OverflowError,
                     QuorvelError, SubscriptError, TypeMismatchError)

__all__ = [
    "PlotSurface", "PainterSurface", "PlotControl", "MapPlotControl", "IntervalColorControl",
    "SigmaMapControl", "MapReadout", "Plot2D", "Plot2DS", "Plot2DC", "Plot2DN", "Plot3D",
    "Plot3DS", "Plot3DB", "LineScan", "Histo", "CONTROL_CLASSES", "wafer", "WaferGallery", "GalleryReadout",
    "data_set", "read_sites_csv", "difference", "render", "WaferSize", "wafer_size",
    "standard_wafer_diameters", "PlotDocumentFormat",
    "writePlotDocument", "load_ui", "PropertyBag", "MemoryPropertyBag", "SettingsPropertyBag",
    "PropertyPageDialog", "loadTranslation",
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

PropertyBag = _quorvel.quorvel.PropertyBag
MemoryPropertyBag = _quorvel.quorvel.MemoryPropertyBag
SettingsPropertyBag = _quorvel.quorvel.SettingsPropertyBag
PropertyPageDialog = _quorvel.quorvel.PropertyPageDialog
loadTranslation = _quorvel.quorvel.loadTranslation

PlotDocumentFormat = _quorvel.quorvel.PlotDocumentFormat
writePlotDocument = _quorvel.quorvel.writePlotDocument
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

#: Bytes of one site in a binary data file: x, y and the value as 8-byte numbers.
_BINARY_SITE_BYTES = 24


def _binary_site_count(path, sites):
    """The number of sites of the binary data file `path`: `sites`, or the count its size
    gives. Raises FileError when the file cannot be read or its size does not fit: a shorter
    file would load zeros and a longer one mixed-up blocks."""
    try:
        size = path.stat().st_size
    except OSError as error:
        raise FileError("cannot read %s: %s" % (path, error.strerror)) from None
    if sites is None:
        if size == 0 or size % _BINARY_SITE_BYTES:
            raise FileError("%s holds %d bytes, not three blocks of 8-byte numbers"
                            % (path, size))
        return size // _BINARY_SITE_BYTES
    if size != _BINARY_SITE_BYTES * sites:
        raise FileError("%s holds %d bytes; %d sites take %d"
                        % (path, size, sites, _BINARY_SITE_BYTES * sites))
    return sites


def _load_file(self, path, sites=None):
    """Loads the sites of a data file: a CSV site table by the extension .csv (x, y in mm and
    the value on each line, read as read_sites_csv), otherwise the binary data file of
    SetDataFile with `sites` sites (by default as many as its size holds). Raises FileError
    when the file cannot be read or does not hold the sites, InvalidArgumentError with the
    control's reason when they do not load; the control keeps its data then."""
    path = _pathlib.Path(path)
    if path.suffix.lower() == ".csv":
        result = self.loadSites(*read_sites_csv(path))
    else:
        result = self.SetDataFile(str(path), _binary_site_count(path, sites))
    if result != 0:
        raise InvalidArgumentError("%s: %s" % (path, self.errorString()))


PlotControl.loadFile = _load_file


def _property_pages(control):
    """The dialog with the property pages of `control`, handed the control (call exec() to
    show it). The dialog keeps the control alive: it works through the control's services."""
    dialog = PropertyPageDialog._forControl(control)
    dialog._control = control
    return dialog


PropertyPageDialog.forControl = staticmethod(_property_pages)


WaferSize = _collections.namedtuple("WaferSize",
                                    "wafer_diameter test_diameter site_span standard")
WaferSize.__doc__ = """The wafer a set of sites was measured on (wafer_size): the wafer and test
diameters in mm, the diameter of the smallest circle about the centre that holds every site
(site_span, mm), and whether the wafer is a standard one (standard)."""


def _size_of(x, y):
    """The WaferSize of the buffers of doubles `x` and `y`; the shorter one sets the count."""
    return WaferSize(*_quorvel.quorvel._waferSizeFor(x, y))


def wafer_size(x, y):
    """The wafer the sites at `x`, `y` (mm from the centre; NumPy arrays or sequences) were
    measured on, as a WaferSize: the smallest standard wafer that holds every site (a site up to
    1 mm beyond its edge counting as on it) and whose neighbour index reaches them all, measured
    within the wafer less 3 mm on each side, or within the sites' own span where that is
    larger. Sites beyond the
    largest standard wafer get a wafer of their own span with `standard` False; sites that are
    not finite are passed over; no sites give the 200 mm wafer of a newly placed control.
    Raises InvalidArgumentError when x and y differ in length."""
    x, y = _doubles(x), _doubles(y)
    size = _size_of(x, y)
    if len(x) != len(y):
        raise InvalidArgumentError("x and y differ in length (%d and %d sites)" % (len(x), len(y)))
    return size


def standard_wafer_diameters():
    """The standard wafer diameters in mm, smallest first: 50.8, 76.2, 100, 125, 150, 200, 300
    and 450."""
    return _quorvel.quorvel._standardWaferDiameters()


def _geometry(x, y, wafer_diameter, test_diameter, advice):
    """(wafer diameter, test diameter) to load the sites with: what is given, the rest from the
    sites as the command-line tool takes it. Sites beyond the largest standard wafer raise
    InvalidArgumentError, ending with `advice`, unless the wafer diameter is given: they are most
    likely in other units (micrometres), which a wafer of their own size would hide."""
    size = _size_of(x, y)
    if not size.standard and wafer_diameter is None:
        raise InvalidArgumentError(
            "the sites reach %.7g mm from the centre, beyond the largest standard wafer (%g mm); "
            "are the coordinates in mm? %s" % (size.site_span / 2.0,
                                               standard_wafer_diameters()[-1], advice))
    if wafer_diameter is None:
        wafer_diameter = size.wafer_diameter
        if test_diameter is not None and test_diameter > wafer_diameter:
            wafer_diameter = next((d for d in standard_wafer_diameters() if d >= test_diameter),
                                  test_diameter)
    if test_diameter is None:
        test_diameter = _quorvel.quorvel._testDiameterFor(wafer_diameter, size.site_span)
    return wafer_diameter, test_diameter


def data_set(x, y, values, wafer_diameter=None, test_diameter=None):
    """A data set of the sites (x and y in mm, one value each; NumPy arrays or sequences) on a
    wafer of `wafer_diameter` mm measured within `test_diameter` mm, with its statistics, for
    the gallery and difference maps. A diameter left out (None) comes from the sites, as
    wafer_size gives it. Raises InvalidArgumentError (a ValueError) when the sites do not load:
    x, y and values of different lengths, a coordinate or value that is not finite (the reason
    names the site), or sites beyond the largest standard wafer without a wafer_diameter."""
    x, y, values = _doubles(x), _doubles(y), _doubles(values)
    wafer_diameter, test_diameter = _geometry(
        x, y, wafer_diameter, test_diameter,
        "give wafer_diameter to load them on a wafer of that size")
    data = wafer()
    data.WafDiam = wafer_diameter
    data.WaferOrigRad = wafer_diameter / 2.0
    data.test_diam = test_diameter
    data.flat_ratio = 0.98
    result = data._fillFromBuffers(x, y, values)
    if result != 0:
        # Buffers all start at index 1, so only their lengths can differ.
        raise InvalidArgumentError("the sites do not load: x, y and values differ in length "
                                   "(result %d)" % result)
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


def load_ui(path, baseinstance=None):
    """Loads a Qt Designer form (.ui) whose widgets include the controls, as PyQt6's
    uic.loadUi does: the controls the C++ Designer plugin placed (class quorvel::Plot2D, header
    <QuorvelPlots/plot2d.h>) are created from this package, with the properties the form sets.
    Each control is constructed newly placed (InitProperties' values), then takes the form's
    properties.
    Returns the form's top widget (or `baseinstance`, filled in)."""
    import io
    import xml.etree.ElementTree as ElementTree

    from PyQt6 import uic

    tree = ElementTree.parse(str(path))
    for element in tree.iter():
        if element.tag == "widget" and element.get("class", "").startswith("quorvel::"):
            element.set("class", element.get("class")[len("quorvel::"):])
    for custom in tree.iter("customwidget"):
        name = custom.find("class")
        if name is not None and name.text and name.text.startswith("quorvel::"):
            name.text = name.text[len("quorvel::"):]
            custom.find("header").text = "quorvel._designer"
    form = io.BytesIO()
    tree.write(form, encoding="UTF-8", xml_declaration=True)
    form.seek(0)
    return uic.loadUi(form, baseinstance)


_own_application = None


def _application():
    """The running QApplication, or one the package makes and keeps for the rest of the
    process; without a display it draws offscreen."""
    global _own_application
    app = _QApplication.instance()
    if app is None:
        if not _os.environ.get("DISPLAY") and not _os.environ.get("WAYLAND_DISPLAY"):
            _os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
        _own_application = _QApplication([_sys.argv[0] if _sys.argv and _sys.argv[0] else "quorvel"])
        app = _own_application
    return app


def _control_class(name):
    for class_name, cls in CONTROL_CLASSES.items():
        if class_name.lower() == str(name).lower():
            return cls
    raise InvalidArgumentError("%r is not a control; use one of %s"
                               % (name, ", ".join(CONTROL_CLASSES)))


#: The properties that give the wafer's geometry, in the order a host sets them: the wafer
#: diameter empties the data set.
_GEOMETRY_PROPERTIES = ("WaferDiameter", "TestDiameter")


def _set_property(control, name, value):
    if name not in _writable_properties(control) or not control.setProperty(name, value):
        raise InvalidArgumentError("%s=%r is not a property value of %s"
                                   % (name, value, type(control).__name__))


def _set_geometry(control, x, y, properties):
    """Sets WaferDiameter, then TestDiameter on `control`: the keyword properties' values, the
    rest from the sites."""
    given = {}
    for name in _GEOMETRY_PROPERTIES:
        if name in properties:
            _set_property(control, name, properties[name])
            given[name] = getattr(control, name)()
    wafer_diameter, test_diameter = _geometry(
        x, y, given.get("WaferDiameter"), given.get("TestDiameter"),
        "give WaferDiameter to load them on a wafer of that size")
    control.setWaferDiameter(wafer_diameter)
    if "TestDiameter" in properties:
        # Set again as given: a control may read a negative test diameter as the wafer's.
        _set_property(control, "TestDiameter", properties["TestDiameter"])
    else:
        control.setTestDiameter(test_diameter)


def render(control_type, x, y, values, path, size=(800, 600), **properties):
    """Draws the sites with the control of class `control_type` (e.g. "Plot2D") into `path`:
    a PNG picture of the control, or what it prints as a PDF page or SVG picture (by the
    file's extension), `size` pixels; the pictures the command-line tool makes. The wafer is
    the one wafer_size gives for the sites unless the keyword arguments WaferDiameter or
    TestDiameter give it; the other keyword arguments set the control's properties then (e.g.
    Resolution=2). Works without a display. Raises the library's errors for sites that do not
    load (InvalidArgumentError, a ValueError, for a coordinate or value that is not finite or
    sites beyond the largest standard wafer without a WaferDiameter), a plot or print that
    fails, an unknown property or an unwritable file."""
    _application()
    path = _pathlib.Path(path)
    suffix = path.suffix.lower()
    if suffix not in (".png", ".pdf", ".svg"):
        raise InvalidArgumentError("%s: give a .png, .pdf or .svg file" % path)
    control = _control_class(control_type)()  # newly placed
    try:
        x, y, values = _doubles(x), _doubles(y), _doubles(values)
        _set_geometry(control, x, y, properties)
        for name, value in properties.items():
            if name not in _GEOMETRY_PROPERTIES:
                _set_property(control, name, value)
        if suffix == ".png":
            control.resize(*size)
        if control.loadSites(x, y, values) != 0:
            raise InvalidArgumentError(control.errorString())
        if control.Plot() != 0:
            raise QuorvelError("the plot failed: %s" % control.errorString())
        if suffix == ".png":
            if not control.grab().toImage().save(str(path), "PNG"):
                raise FileError("cannot write %s" % path)
            return
        _write_document(control, path, suffix, size)
    finally:
        control.deleteLater()


def _writable_properties(control):
    meta = control.metaObject()
    return {meta.property(i).name() for i in range(meta.propertyCount())
            if meta.property(i).isWritable()}


def _write_document(control, path, suffix, size):
    document = _QFile(str(path))
    if not document.open(_QIODevice.OpenModeFlag.WriteOnly):
        raise FileError("cannot write %s: %s" % (path, document.errorString()))
    form = PlotDocumentFormat.Svg if suffix == ".svg" else PlotDocumentFormat.Pdf
    try:
        result = writePlotDocument(control, document, form, _QSize(*size))
    finally:
        document.close()
    if result is None or result != 0:
        raise QuorvelError("%s cannot print its plot at %dx%d pixels"
                           % (type(control).__name__, size[0], size[1]))


def _print_exception(kind, value, trace):
    """Prints an exception no Python code caught, as Python does, and goes on."""
    _traceback.print_exception(kind, value, trace)


# PyQt ends the process when a slot or an overridden event handler raises and no exception hook
# is installed. The controls call Python slots from the event loop; a failing slot is printed and
# the application goes on, unless the application installed its own hook.
if _sys.excepthook is _sys.__excepthook__:
    _sys.excepthook = _print_exception
