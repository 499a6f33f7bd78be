"""The formats a picture is written in (PNG, PDF, SVG) and where it goes: a path or a binary
file object. render, figure and Figure.save all write through the one table here."""

import collections as _collections
import functools as _functools
import io as _io
import os as _os
import pathlib as _pathlib

from PyQt6.QtCore import QBuffer as _QBuffer
from PyQt6.QtCore import QIODevice as _QIODevice
from PyQt6.QtCore import QSize as _QSize
from PyQt6.QtGui import QImageWriter as _QImageWriter

from ._controls import PlotDocumentFormat, writePlotDocument
from .errors import FileError, InvalidArgumentError, QuorvelError


def _open_buffer():
    buffer = _QBuffer()
    buffer.open(_QIODevice.OpenModeFlag.WriteOnly)
    return buffer


def _png_bytes(control, size):
    """The whole control as a PNG picture, encoded as the command-line tool encodes it."""
    buffer = _open_buffer()
    writer = _QImageWriter(buffer, b"png")
    if not writer.write(control.grab().toImage()):
        raise QuorvelError("cannot encode the picture: %s" % writer.errorString())
    return bytes(buffer.data())


def _document_bytes(form, control, size):
    """What the control prints, as one PDF page or SVG picture of `size` pixels."""
    buffer = _open_buffer()
    result = writePlotDocument(control, buffer, form, _QSize(*size))
    name = type(control).__name__
    if result is None:
        raise QuorvelError("%s cannot print its plot" % name)
    if result == 1:
        raise QuorvelError("%s is too small to print at %dx%d pixels; give a larger size"
                           % (name, size[0], size[1]))
    if result != 0:
        raise QuorvelError("%s has nothing to print" % name)
    return bytes(buffer.data())


#: One format: its name (the suffix and the format= value), what a file of it is, whether it
#: is printed (a page of the printed plot at the size) rather than the control's picture
#: (the control laid out at the size), and the function that writes a plotted control in it.
_Format = _collections.namedtuple("_Format", "name kind printed write")

FORMATS = {row.name: row for row in (
    _Format("png", "PNG picture", False, _png_bytes),
    _Format("pdf", "PDF document", True,
            _functools.partial(_document_bytes, PlotDocumentFormat.Pdf)),
    _Format("svg", "SVG picture", True,
            _functools.partial(_document_bytes, PlotDocumentFormat.Svg)),
)}

_NAMES = "'png', 'pdf' or 'svg'"


def _is_file(target):
    return hasattr(target, "write") and not isinstance(target, (str, bytes, _os.PathLike))


def output_format(target, format=None):
    """The row of FORMATS to write to `target` (a path or a binary file object): the format a
    path's suffix names, or `format`; a file object without a format gets PNG. Raises
    InvalidArgumentError for an unknown format, a format that contradicts the suffix, or a
    path whose suffix names no format when no format is given; TypeError for a text file."""
    asked = None
    if format is not None:
        asked = FORMATS.get(str(format).lower().lstrip("."))
        if asked is None:
            raise InvalidArgumentError("format is %s, not %r" % (_NAMES, format))
    if _is_file(target):
        if isinstance(target, _io.TextIOBase):
            raise TypeError("%r is a text file; open it in binary mode ('wb')" % (target,))
        return asked or FORMATS["png"]
    try:
        path = _pathlib.Path(_os.fsdecode(_os.fspath(target)))
    except TypeError:
        raise TypeError("write to a path or a binary file object, not %r" % (target,)) from None
    named = FORMATS.get(path.suffix.lower().lstrip("."))
    if named is not None and asked is not None and named is not asked:
        raise InvalidArgumentError(
            "format=%r contradicts '%s', the name of a %s; leave format out or give a name "
            "ending in .%s" % (format, path, named.kind, asked.name))
    if named is None and asked is None:
        raise InvalidArgumentError("cannot tell what to write to '%s': give a name ending in "
                                   ".png, .pdf or .svg, or format=%s" % (path, _NAMES))
    return named or asked


def write_bytes(target, data):
    """Writes `data` to `target`, a path (created or replaced) or a binary file object (at
    its position). Raises FileError when it cannot be written."""
    if _is_file(target):
        try:
            target.write(data)
        except OSError as error:
            raise FileError("cannot write to %r: %s" % (target, error)) from error
        return
    path = _os.fspath(target)
    try:
        with open(path, "wb") as file:
            file.write(data)
    except OSError as error:
        raise FileError("cannot write %s: %s" % (_os.fsdecode(path), error.strerror or error)) \
            from error
