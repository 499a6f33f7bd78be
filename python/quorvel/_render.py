"""Pictures in one call, without a window: the pictures the command-line tool makes."""

import os as _os
import pathlib as _pathlib
import sys as _sys

from PyQt6.QtCore import QFile as _QFile
from PyQt6.QtCore import QIODevice as _QIODevice
from PyQt6.QtCore import QSize as _QSize
from PyQt6.QtWidgets import QApplication as _QApplication

from . import _quorvel
from ._controls import (PlotDocumentFormat, _control_class, _set_property,
                        writePlotDocument)
from ._sites import _doubles, _geometry
from .errors import FileError, InvalidArgumentError, QuorvelError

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




#: The properties that give the wafer's geometry, in the order a host sets them: the wafer
#: diameter empties the data set.
_GEOMETRY_PROPERTIES = ("WaferDiameter", "TestDiameter")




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
    file's extension), `size` pixels (1 to 16384 a side); the pictures the command-line tool
    makes. The wafer is the one wafer_size gives for the sites unless the keyword arguments
    WaferDiameter or TestDiameter give it; the other keyword arguments set the control's
    properties then (e.g. Resolution=2). Works without a display. Raises the library's errors
    for sites that do not load (InvalidArgumentError, a ValueError, for a coordinate or value
    that is not finite or sites beyond the largest standard wafer without a WaferDiameter), a
    plot or print that fails, an unknown property, a size beyond 16384 pixels a side or an
    unwritable file."""
    _application()
    # Before any memory is taken: a picture beyond the largest side would take it all.
    _quorvel.quorvel.checkPictureSize(_QSize(*size), "a picture")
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
