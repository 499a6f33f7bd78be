"""The formats a picture is written in (the library's table: PNG, PDF, SVG, JPEG) and where it
goes: a path or a binary file object. render, figure, Figure.save and WaferGallery.save all
write through the rows here."""

import collections as _collections
import functools as _functools
import io as _io
import numbers as _numbers
import os as _os
import pathlib as _pathlib

from PyQt6.QtCore import QBuffer as _QBuffer
from PyQt6.QtCore import QIODevice as _QIODevice
from PyQt6.QtCore import QSize as _QSize

from . import _quorvel
from .errors import FileError, InvalidArgumentError, QuorvelError


#: What of a control render and figure draw, the default first: what it prints, the whole
#: control as on the screen, or its drawing area.
AREAS = ("figure", "control", "plot")


def check_area(area):
    """`area` as one of AREAS (case does not matter). Raises InvalidArgumentError (a
    ValueError) naming them otherwise."""
    name = area.lower() if isinstance(area, str) else None
    if name not in AREAS:
        raise InvalidArgumentError("area is %s, not %r" % (_listed("'%s'" % a for a in AREAS),
                                                            area))
    return name


def is_printed(vector, area):
    """Whether `area` (one of AREAS) in a vector format (`vector`) or a picture is what the
    control prints on a page of the size asked, rather than taken from the control laid out
    at that size."""
    return area == "figure" or (area == "control" and vector)


def _write_control(name, vector, control, size, quality=None, area="figure"):
    """The plotted control in the format `name`, the area `area` (one of AREAS): what it
    prints as one page of `size` pixels, or taken from the control as laid out; `quality`
    for a format that takes one."""
    buffer = _QBuffer()
    buffer.open(_QIODevice.OpenModeFlag.WriteOnly)
    result = _quorvel.quorvel._writeControlOutput(control, buffer, name, _QSize(*size),
                                                  -1 if quality is None else quality, area)
    if is_printed(vector, area):
        kind = type(control).__name__
        if result is None:
            raise QuorvelError("%s cannot print its plot" % kind)
        if result == 1:
            raise QuorvelError("%s is too small to print at %dx%d pixels; give a larger size"
                               % (kind, size[0], size[1]))
        if result != 0:
            raise QuorvelError("%s has nothing to print" % kind)
    return bytes(buffer.data())


def _write_gallery(name, gallery, quality=None):
    """The gallery in the format `name` at the library's size for a gallery (an A4 page for
    PDF); `quality` for a format that takes one."""
    buffer = _QBuffer()
    buffer.open(_QIODevice.OpenModeFlag.WriteOnly)
    _quorvel.quorvel._writeGalleryOutput(gallery, buffer, name, -1 if quality is None else quality)
    return bytes(buffer.data())


#: One format: its name (the format= value), the other names format= takes, the suffixes that
#: name it, what a file of it is, whether it is vector graphics (PDF, SVG) rather than pixels,
#: whether it takes a quality, the function that writes a plotted control in it (control,
#: size, quality, area) and the one that writes a gallery in it (gallery, quality).
_Format = _collections.namedtuple("_Format",
                                  "name aliases suffixes kind vector quality write write_gallery")


def _rows():
    for name, aliases, suffixes, kind, vector, quality in _quorvel.quorvel._outputFormatRows():
        yield _Format(name, tuple(aliases), tuple(suffixes), kind, vector, quality,
                      _functools.partial(_write_control, name, vector),
                      _functools.partial(_write_gallery, name))


FORMATS = {row.name: row for row in _rows()}
_NAMED = {alias: row for row in FORMATS.values() for alias in (row.name,) + row.aliases}
_SUFFIXES = {suffix: row for row in FORMATS.values() for suffix in row.suffixes}


def _listed(items):
    items = list(items)
    return ", ".join(items[:-1]) + " or " + items[-1] if len(items) > 1 else items[0]


_NAMES = _listed("'%s'" % name for name in FORMATS)


def check_quality(form, quality):
    """`quality` for a row of FORMATS: None, or a whole number 0 to 100 for a format that
    takes one. Raises InvalidArgumentError otherwise, TypeError for what is no number."""
    if quality is None:
        return None
    if isinstance(quality, bool) or not isinstance(quality, _numbers.Integral):
        raise TypeError("quality is a whole number from 0 to 100, not %r" % (quality,))
    if not form.quality:
        raise InvalidArgumentError("quality is for a JPEG picture, not a %s" % form.kind)
    if not 0 <= quality <= 100:
        raise InvalidArgumentError("quality is a whole number from 0 to 100, not %r"
                                   % (quality,))
    return int(quality)


def _is_file(target):
    return hasattr(target, "write") and not isinstance(target, (str, bytes, _os.PathLike))


def output_format(target, format=None):
    """The row of FORMATS to write to `target` (a path or a binary file object): the format a
    path's suffix names, or `format`; a file object without a format gets PNG. Raises
    InvalidArgumentError for an unknown format, a format that contradicts the suffix, or a
    path whose suffix names no format when no format is given; TypeError for a text file."""
    asked = None
    if format is not None:
        asked = _NAMED.get(str(format).lower().lstrip("."))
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
    named = _SUFFIXES.get(path.suffix.lower().lstrip("."))
    if named is not None and asked is not None and named is not asked:
        raise InvalidArgumentError(
            "format=%r contradicts '%s', the name of a %s; leave format out or give a name "
            "ending in .%s" % (format, path, named.kind, asked.suffixes[0]))
    if named is None and asked is None:
        raise InvalidArgumentError("cannot tell what to write to '%s': give a name ending in "
                                   "%s, or format=%s" % (path, _listed("." + suffix for suffix
                                                                       in _SUFFIXES), _NAMES))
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
