"""The nine controls and the classes around them, with the Python conveniences the package
adds to them (loadSites from any sequences, loadFile, property pages, the gallery's save)."""

import difflib as _difflib
import pathlib as _pathlib

from . import _quorvel
from ._output import check_quality, output_format, write_bytes
from ._sites import _doubles, read_sites_csv
from .errors import FileError, InvalidArgumentError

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
FigureStyle = _quorvel.quorvel.FigureStyle
writePlotDocument = _quorvel.quorvel.writePlotDocument
WaferGallery = _quorvel.quorvel.WaferGallery
GalleryReadout = _quorvel.quorvel.GalleryReadout

#: The controls by class name, in the order of the library's list of plot types.
CONTROL_CLASSES = {name: getattr(_quorvel.quorvel, name)
                   for name in _quorvel.quorvel._controlClassNames()}


def _control_class(name):
    for class_name, cls in CONTROL_CLASSES.items():
        if class_name.lower() == str(name).lower():
            return cls
    raise InvalidArgumentError("%r is not a control; use one of %s"
                               % (name, ", ".join(CONTROL_CLASSES)))


def _set_property(control, name, value):
    writable = _writable_properties(control)
    if name not in writable:
        close = _close_names(name, writable)
        raise InvalidArgumentError(
            "%s is not a property of %s; %s" % (
                name, type(control).__name__,
                "did you mean %s?" % " or ".join(repr(n) for n in close) if close
                else "help(quorvel.%s) lists its properties" % type(control).__name__))
    if not control.setProperty(name, value):
        raise InvalidArgumentError("%s=%r is not a property value of %s"
                                   % (name, value, type(control).__name__))


def _close_names(name, names):
    """The names among `names` that `name` most likely misspells, closest first, letter case
    aside: "resolution" gives "Resolution"."""
    by_key = {}
    for candidate in sorted(names):
        by_key.setdefault(candidate.lower(), []).append(candidate)
    keys = _difflib.get_close_matches(str(name).lower(), list(by_key), n=3)
    return [candidate for key in keys for candidate in by_key[key]]


def _writable_properties(control):
    meta = control.metaObject()
    return {meta.property(i).name() for i in range(meta.propertyCount())
            if meta.property(i).isWritable()}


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


def _save_gallery(self, target, format=None, quality=None):
    """Writes the gallery to a file or a binary file object, in the formats render writes.

    Parameters
    ----------
    target : str, os.PathLike or binary file object
        A file (created or replaced) or an object with a ``write`` method taking bytes
        (``io.BytesIO``, ``open(name, "wb")``).
    format : {"png", "pdf", "svg", "jpeg"}, optional
        The format ("jpg" stands for "jpeg"); by default the one the path's suffix names
        (.jpg and .jpeg for JPEG), PNG for a file object. PNG, JPEG and SVG are a picture of
        2400 x 3200 pixels, PDF one A4 page, as the command-line tool's lot writes them.
    quality : int, optional
        A JPEG's quality, 0 (smallest) to 100 (best); by default the encoder's.

    Raises
    ------
    InvalidArgumentError
        (a ValueError) For an unknown format, one that contradicts the path's suffix, a path
        whose suffix names none without a format, or a quality out of range or for a format
        that takes none.
    NumericOverflowError
        When there is no memory for the picture.
    FileError
        When the picture cannot be encoded or the file cannot be written.

    Nothing is written when it fails: the picture is made in full before the file is opened.
    """
    form = output_format(target, format)
    quality = check_quality(form, quality)
    write_bytes(target, form.write_gallery(self, quality))


WaferGallery.save = _save_gallery
