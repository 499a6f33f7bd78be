"""Sites from Python: buffers of doubles, the wafer a set of sites was measured on, data sets,
CSV files and difference maps."""

import collections as _collections
import math as _math
import sys as _sys
from array import array as _array

from . import _quorvel
from .errors import InvalidArgumentError

wafer = _quorvel.quorvel.wafer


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
    # NumPy would take None, a number or a text for an array of one (NaN) site.
    if numpy.ndim(values) == 0:
        raise TypeError("the sites must be a sequence of numbers, not %s" % type(values).__name__)
    return numpy.ascontiguousarray(values, dtype=numpy.float64)


def _copied_doubles(values):
    """`values` as a buffer of doubles of its own, which later changes to `values` leave
    alone."""
    copy = _array("d")
    copy.frombytes(memoryview(_doubles(values)).cast("B"))
    return copy


#: The columns of a DataFrame that hold x, y and the value unless columns= names others.
DEFAULT_COLUMNS = ("x", "y", "value")


def _is_data_frame(data):
    """Whether `data` is a pandas DataFrame; pandas is never imported for it: a DataFrame
    exists only once pandas has been."""
    pandas = _sys.modules.get("pandas")
    return pandas is not None and isinstance(data, pandas.DataFrame)


def _frame_columns(frame, columns):
    """The columns `columns` (x, y, value) of the DataFrame `frame` as arrays of doubles."""
    names = DEFAULT_COLUMNS if columns is None else columns
    if isinstance(names, str) or len(names) != 3:
        raise InvalidArgumentError("columns names the x, y and value columns: three names, "
                                   "not %r" % (names,))
    missing = [name for name in names if name not in frame.columns]
    if missing:
        raise InvalidArgumentError(
            "the DataFrame has no column%s %s; its columns are %s; give the x, y and value "
            "columns with columns=(x, y, value)"
            % ("s" if len(missing) > 1 else "", ", ".join(repr(name) for name in missing),
               ", ".join(repr(name) for name in frame.columns) or "none"))
    arrays = []
    for name in names:
        column = frame[name]
        if column.ndim != 1:
            raise InvalidArgumentError("the DataFrame has more than one column %r" % (name,))
        try:
            arrays.append(column.to_numpy(dtype="float64", na_value=_math.nan))
        except (TypeError, ValueError) as error:
            raise InvalidArgumentError("column %r of the DataFrame does not hold numbers: %s"
                                       % (name, error)) from None
    return tuple(arrays)


def _site_buffers(data, y, values, columns):
    """x, y and values as buffers of doubles: the columns of the DataFrame `data`, or `data`,
    `y` and `values` themselves (NumPy arrays or sequences)."""
    if _is_data_frame(data):
        if y is not None or values is not None:
            raise TypeError("give a DataFrame or x, y and values, not both")
        return tuple(_doubles(array) for array in _frame_columns(data, columns))
    if columns is not None:
        raise TypeError("columns= names the columns of a DataFrame; give a DataFrame with it")
    if y is None or values is None:
        raise TypeError("give x, y and values (NumPy arrays or sequences of numbers), or a "
                        "pandas DataFrame")
    return _doubles(data), _doubles(y), _doubles(values)


def _single(number):
    """`number` rounded to single precision, as a control stores it."""
    return _array("f", [number])[0]


def _diameter(name, value):
    """The diameter `value` in mm, rounded to single precision, or None for None. Raises
    InvalidArgumentError for anything but a number above 0 and at most 1e6."""
    if value is None:
        return None
    try:
        number = float(value)
    except (TypeError, ValueError):
        number = _math.nan
    if not 0.0 < number <= 1e6:
        raise InvalidArgumentError("%s must be a diameter in mm above 0 and at most 1e6, not %r"
                                   % (name, value))
    return _single(number)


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
    return _quorvel.quorvel._withGivenDiameters(size.wafer_diameter, size.test_diameter,
                                                size.site_span, wafer_diameter, test_diameter)


def data_set(data, y=None, values=None, wafer_diameter=None, test_diameter=None, *,
             columns=None):
    """A data set of sites, with its statistics, for the gallery and difference maps.

    Parameters
    ----------
    data : array_like or pandas.DataFrame
        The x coordinates of the sites in mm (a NumPy array or a sequence of numbers), or a
        DataFrame that holds x, y and the value in the columns `columns` names.
    y, values : array_like, optional
        The y coordinates in mm and the value of each site, with x; not with a DataFrame.
    wafer_diameter, test_diameter : float, optional
        The wafer's diameter and the diameter it was measured within, in mm; each one left
        out comes from the sites, as wafer_size gives it.
    columns : tuple of three column names, optional
        The DataFrame's columns of x, y and the value; by default ("x", "y", "value").

    Returns
    -------
    wafer
        The data set.

    Raises
    ------
    InvalidArgumentError
        (a ValueError) When the sites do not load: x, y and values of different lengths, a
        coordinate or value that is not finite (the reason names the site), sites beyond the
        largest standard wafer without a wafer_diameter, a diameter that is not above 0, or a
        column the DataFrame does not have (the reason names those it has).
    TypeError
        When neither a DataFrame nor x, y and values are given.
    """
    x, y, values = _site_buffers(data, y, values, columns)
    wafer_diameter, test_diameter = _geometry(
        x, y, _diameter("wafer_diameter", wafer_diameter),
        _diameter("test_diameter", test_diameter),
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
