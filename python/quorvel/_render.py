"""Pictures in one call, without a window: the pictures the command-line tool makes.

Each picture is drawn by a control of its own, which records the messages it would show
(HeadlessHost) and is deleted before the call returns."""

import collections as _collections
import math as _math
import operator as _operator
import os as _os
import sys as _sys

from PyQt6 import sip as _sip
from PyQt6.QtWidgets import QApplication as _QApplication

from . import _quorvel
from ._controls import _control_class, _set_property
from ._output import check_area, check_quality, is_printed, output_format, write_bytes
from ._sites import (_copied_doubles, _diameter, _geometry, _is_data_frame, _single,
                     _site_buffers)
from .errors import InvalidArgumentError, QuorvelError

HeadlessHost = _quorvel.quorvel.python.HeadlessHost
HeadlessHost.__doc__ = """Host services without windows for a control of one's own.

A control it is installed on (``host.installOn(control)``) records every message it would
show in a message box, in order, instead of showing it, and never opens a dialog (as if
cancelled); ``messageLines()`` gives them as "Title: text" lines, ``clearMessages()`` forgets
them. ``HeadlessHost.deliverPostponed(control)`` first delivers what the control postponed to
the event loop (a message it shows after a drawing). The control and the host object share
the host: either may go first. Controls made in an application keep the application's host
services, which show message boxes."""

_own_application = None

#: The largest side of a picture, in pixels, as in the library and the command-line tool: a PNG
#: of 16384 x 16384 pixels already takes 1 GiB of memory.
LARGEST_SIDE = _quorvel.quorvel.LargestPictureSide

#: The properties that give the wafer's geometry, in the order a host sets them: the wafer
#: diameter empties the data set.
_GEOMETRY_PROPERTIES = ("WaferDiameter", "TestDiameter")
_GEOMETRY_ARGUMENTS = {"WaferDiameter": "wafer_diameter", "TestDiameter": "test_diameter"}

#: The largest finite single-precision number.
_LARGEST_SINGLE = 3.4028234663852886e38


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


def _size(size):
    """`size` as (width, height): whole pixels, each 1 to LARGEST_SIDE."""
    try:
        width, height = (_operator.index(side) for side in size)
    except (TypeError, ValueError):
        raise InvalidArgumentError("size must be (width, height) in whole pixels, not %r"
                                   % (size,)) from None
    if not (1 <= width <= LARGEST_SIDE and 1 <= height <= LARGEST_SIDE):
        raise InvalidArgumentError("size must be (width, height) in pixels, each 1 to %d, "
                                   "not %r" % (LARGEST_SIDE, size))
    return width, height


def _limits(limits):
    """`limits` as (lower, upper) in single precision, lower below upper, the text of limits the
    sites decide (checked, resolved once they are loaded), or None."""
    if limits is None:
        return None
    if isinstance(limits, str):
        _quorvel.quorvel._checkColorLimits(limits)
        return limits
    try:
        lower, upper = (float(limit) for limit in limits)
    except (TypeError, ValueError):
        raise InvalidArgumentError("limits must be (lower, upper), two numbers, not %r"
                                   % (limits,)) from None
    if not (_math.isfinite(lower) and _math.isfinite(upper)):
        raise InvalidArgumentError("limits must be finite, not %r" % (limits,))
    if max(abs(lower), abs(upper)) > _LARGEST_SINGLE:
        raise InvalidArgumentError("limits %r do not fit single precision" % (limits,))
    single = (_single(lower), _single(upper))
    if not single[0] < single[1]:
        raise InvalidArgumentError("limits: the lower limit %r must lie below the upper limit %r"
                                   % (lower, upper))
    return single


#: What one picture is drawn from: the class name of the control, the sites (buffers of
#: doubles), the size in pixels, the plot limits (or None), the diameters given (or None),
#: the properties to set, in order, and the area drawn (one of AREAS).
_Picture = _collections.namedtuple(
    "_Picture",
    "control_type x y values size limits wafer_diameter test_diameter properties area")


def _style_properties(style, properties):
    """`properties` with FigureStyle first as `style` ("classic" or "modern", any case) gives
    it, or `properties` as they are without one."""
    if style is None:
        return dict(properties)
    if "FigureStyle" in properties:
        raise TypeError("give style or FigureStyle, not both")
    if not isinstance(style, str) or style.lower() not in ("classic", "modern"):
        raise InvalidArgumentError("style is 'classic' or 'modern', not %r" % (style,))
    return {"FigureStyle": style.capitalize(), **properties}


def _picture(control_type, data, y, values, *, columns, size, limits, wafer_diameter,
             test_diameter, properties, area="figure", style=None, copy=False):
    """The _Picture of the arguments of render or figure, checked; `copy` copies the sites,
    to draw them again later whatever becomes of the caller's arrays."""
    cls = _control_class(control_type)
    area = check_area(area)
    x, y, values = _site_buffers(data, y, values, columns)
    if copy:
        x, y, values = _copied_doubles(x), _copied_doubles(y), _copied_doubles(values)
    arguments = {"wafer_diameter": wafer_diameter, "test_diameter": test_diameter}
    for name, argument in _GEOMETRY_ARGUMENTS.items():
        if name in properties and arguments[argument] is not None:
            raise TypeError("give %s or %s, not both" % (argument, name))
    return _Picture(cls.__name__, x, y, values, _size(size), _limits(limits),
                    _diameter("wafer_diameter", wafer_diameter),
                    _diameter("test_diameter", test_diameter),
                    _style_properties(style, properties), area)


def _raise_shown(host, control):
    """Raises QuorvelError with the messages `control` showed so far, one a line, first
    shown first (postponed ones delivered first); nothing when it showed none."""
    HeadlessHost.deliverPostponed(control)
    lines = host.messageLines()
    if lines:
        raise QuorvelError("\n".join(lines))


def _set_geometry(control, host, picture):
    """Sets WaferDiameter, then TestDiameter on `control`: the diameters given (as arguments
    or properties), the rest from the sites, as the command-line tool takes them."""
    given = {"WaferDiameter": picture.wafer_diameter, "TestDiameter": picture.test_diameter}
    for name in _GEOMETRY_PROPERTIES:
        if name in picture.properties:
            _set_property(control, name, picture.properties[name])
            given[name] = getattr(control, name)()
    wafer_diameter, test_diameter = _geometry(
        picture.x, picture.y, given["WaferDiameter"], given["TestDiameter"],
        "give wafer_diameter to load them on a wafer of that size")
    control.setWaferDiameter(wafer_diameter)
    if "TestDiameter" in picture.properties:
        # Set again as given: a control may read a negative test diameter as the wafer's.
        _set_property(control, "TestDiameter", picture.properties["TestDiameter"])
    else:
        control.setTestDiameter(test_diameter)
    _raise_shown(host, control)


def _draw(picture, form, quality=None):
    """The bytes of `picture` in the format `form` (a row of FORMATS) at `quality` (None:
    the encoder's default), drawn as the
    command-line tool draws it: a control of its own that shows no window, set up (size,
    geometry, each property in order), loaded, limited and plotted. A message the control
    shows on the way raises QuorvelError with it. The control is deleted before returning."""
    _application()
    control = _control_class(picture.control_type)()  # newly placed
    host = HeadlessHost()
    host.installOn(control)
    try:
        # A printed page has its own size; the control keeps its design size then, so that a
        # large page does not also build a large on-screen picture.
        if not is_printed(form.vector, picture.area):
            control.resize(*picture.size)
        _set_geometry(control, host, picture)
        for name, value in picture.properties.items():
            if name not in _GEOMETRY_PROPERTIES:
                _set_property(control, name, value)
                _raise_shown(host, control)
        if control.loadSites(picture.x, picture.y, picture.values) != 0:
            raise InvalidArgumentError(control.errorString())
        if picture.limits is not None:
            limits = picture.limits
            if isinstance(limits, str):
                limits = _limits(_quorvel.quorvel._resolveColorLimits(limits, control.data()))
            control.SetPlotLimit(*limits)
        _raise_shown(host, control)
        try:
            result = control.Plot()
        except QuorvelError:
            _raise_shown(host, control)  # what the control showed before it failed comes first
            raise
        _raise_shown(host, control)
        if result != 0:
            raise QuorvelError("the plot failed: %s" % control.errorString())
        data = form.write(control, picture.size, quality, picture.area)
        _raise_shown(host, control)
        return data
    finally:
        # Deleted now: a script runs no event loop that would delete it later.
        _sip.delete(control)


def render(control_type, x, y=None, values=None, path=None, size=(800, 600), *, columns=None,
           format=None, quality=None, limits=None, wafer_diameter=None, test_diameter=None,
           area="figure", style=None, **properties):
    """Draws sites with a control into a file: the picture the command-line tool makes.

    Works without a display, opens no window and waits for nothing: a message the control
    would show in a message box raises QuorvelError with its text instead.

    Parameters
    ----------
    control_type : str
        The control's class name, e.g. "Plot2D" (case does not matter).
    x : array_like or pandas.DataFrame
        The x coordinates of the sites in mm (a NumPy array or a sequence of numbers), or a
        DataFrame holding x, y and the value in the columns `columns` names; with a
        DataFrame, `path` may follow it directly: ``render("Plot2D", frame, "map.png")``.
    y, values : array_like, optional
        The y coordinates in mm and the value of each site, with x.
    path : str, os.PathLike or binary file object
        Where the picture goes: a file (created or replaced) or an object with a ``write``
        method taking bytes (``io.BytesIO``, ``open(name, "wb")``).
    size : (int, int), default (800, 600)
        Width and height in pixels, each 1 to 16384: of the printed page, or of the control
        for the areas "control" (PNG and JPEG) and "plot".
    columns : tuple of three column names, optional
        The DataFrame's columns of x, y and the value; by default ("x", "y", "value").
    format : {"png", "pdf", "svg", "jpeg"}, optional
        The format ("jpg" stands for "jpeg"); by default the one the path's suffix names
        (.jpg and .jpeg for JPEG), PNG for a file object. PNG and JPEG hold pixels, PDF and
        SVG vector graphics.
    quality : int, optional
        A JPEG's quality, 0 (smallest) to 100 (best); by default the encoder's.
    limits : (float, float) or str, optional
        The plot limits (lower, upper) the color scales and value axes span, as SetPlotLimit
        fixes them; by default those of the values. Text gives sides the values decide, as the
        tool's --limits: "p1,p99" (percentiles, as NumPy's default), "mean-3s,mean+3s" (the
        mean and sample standard deviations), "mean", or numbers, in any mix.
    wafer_diameter, test_diameter : float, optional
        The wafer's diameter and the diameter it was measured within, in mm; each one left
        out comes from the sites, as wafer_size gives it (the properties WaferDiameter and
        TestDiameter may stand for them).
    area : {"figure", "control", "plot"}, default "figure"
        What is drawn: "figure" what the control prints (frame, caption, plot, legend,
        wafer symbol), the same figure in every format; "control" the whole control as on
        the screen, buttons and entry boxes too (in PDF and SVG what it prints, as
        "figure"); "plot" only its drawing area, at its pixels (in PDF and SVG as one
        picture on a page of its size).
    style : {"classic", "modern"}, optional
        The figure's look, as the FigureStyle property (set first): "classic" the controls'
        own, "modern" antialiased with axes in mm and a color bar (its unit: ``Unit="nm"``).
    **properties
        Properties of the control, set in the order given before the sites load, e.g.
        ``Resolution=2``.

    Raises
    ------
    QuorvelError
        With the control's message ("Title: text", one a line, in the order shown) when the
        control would show one, or when the plot or the print fails.
    InvalidArgumentError
        (a ValueError) For sites that do not load (a coordinate or value that is not
        finite, sites beyond the largest standard wafer without a wafer_diameter), an
        unknown control, property, column, format or area, a format that contradicts the
        path's suffix, a quality out of range or for a format that takes none, or a size,
        limits or diameter out of range.
    FileError
        When the file cannot be written.
    TypeError
        When the sites or the path are missing, or a text file is given.
    """
    if _is_data_frame(x) and values is None and path is None:
        y, path = None, y
    if path is None:
        raise TypeError("render() needs the path or binary file object to write to")
    form = output_format(path, format)
    quality = check_quality(form, quality)
    picture = _picture(control_type, x, y, values, columns=columns, size=size, limits=limits,
                       wafer_diameter=wafer_diameter, test_diameter=test_diameter,
                       properties=properties, area=area, style=style)
    write_bytes(path, _draw(picture, form, quality))

