"""Figures: a control's picture of sites kept as data, for notebooks and for files."""

from ._output import FORMATS, check_quality, output_format, write_bytes
from ._render import _draw, _picture


class Figure:
    """A picture of sites drawn by one of the controls, kept as data: no control lives on.

    Made by figure(). Notebooks show it inline through IPython's display protocol
    (``_repr_png_``, ``_repr_svg_``); png() gives the PNG picture and save() writes it as PNG,
    PDF, SVG or JPEG, each the area the figure was made with. The PNG picture is drawn when
    the figure is made, the other formats when first asked for; each is drawn once.

    Attributes
    ----------
    control_type : str
        The class name of the control that draws it, e.g. "Plot2D".
    size : (int, int)
        Width and height in pixels.
    area : str
        What is drawn: "figure", "control" or "plot" (see render()).
    """

    def __init__(self, picture):
        self._picture = picture
        self._drawn = {}
        self._bytes(FORMATS["png"])  # what cannot be drawn fails now, not when shown

    @property
    def control_type(self):
        return self._picture.control_type

    @property
    def size(self):
        return self._picture.size

    @property
    def area(self):
        return self._picture.area

    def _bytes(self, form, quality=None):
        key = (form.name, quality)
        if key not in self._drawn:
            self._drawn[key] = _draw(self._picture, form, quality)
        return self._drawn[key]

    def png(self):
        """The figure as PNG bytes, the picture the command-line tool makes.

        Returns
        -------
        bytes
        """
        return self._bytes(FORMATS["png"])

    def save(self, target, format=None, quality=None):
        """Writes the figure to a file or a binary file object.

        Parameters
        ----------
        target : str, os.PathLike or binary file object
            A file (created or replaced) or an object with a ``write`` method taking bytes
            (``io.BytesIO``, ``open(name, "wb")``).
        format : {"png", "pdf", "svg", "jpeg"}, optional
            The format ("jpg" stands for "jpeg"); by default the one the path's suffix names
            (.jpg and .jpeg for JPEG), PNG for a file object. PNG and JPEG hold pixels, PDF
            and SVG vector graphics, of the figure's size (see render() for the area
            "plot").
        quality : int, optional
            A JPEG's quality, 0 (smallest) to 100 (best); by default the encoder's.

        Raises
        ------
        InvalidArgumentError
            For an unknown format, one that contradicts the path's suffix, a path whose
            suffix names none without a format, or a quality out of range or for a format
            that takes none.
        QuorvelError
            When the control cannot print the figure, e.g. at a size below its print
            minimum, or shows a message while it prints.
        FileError
            When the file cannot be written.
        """
        form = output_format(target, format)
        quality = check_quality(form, quality)
        write_bytes(target, self._bytes(form, quality))

    def _repr_png_(self):
        return self.png()

    def _repr_svg_(self):
        return self._bytes(FORMATS["svg"]).decode("utf-8")

    def __repr__(self):
        return "<quorvel.Figure %s %dx%d>" % ((self.control_type,) + tuple(self.size))


def figure(control_type, data, y=None, values=None, *, columns=None, size=(800, 600),
           limits=None, wafer_diameter=None, test_diameter=None, area="figure", style=None,
           **properties):
    """A figure of sites drawn by a control, for a notebook or for files.

    Draws as render() does, without a display and without waiting: a message the control
    would show raises QuorvelError with its text instead.

    Parameters
    ----------
    control_type : str
        The control's class name, e.g. "Plot2D" (case does not matter).
    data : array_like or pandas.DataFrame
        The x coordinates of the sites in mm (a NumPy array or a sequence of numbers), or a
        DataFrame holding x, y and the value in the columns `columns` names.
    y, values : array_like, optional
        The y coordinates in mm and the value of each site, with x; not with a DataFrame.
    columns : tuple of three column names, optional
        The DataFrame's columns of x, y and the value; by default ("x", "y", "value").
    size : (int, int), default (800, 600)
        Width and height in pixels, each 1 to 16384 (see render()).
    limits : (float, float) or str, optional
        The plot limits (lower, upper), as SetPlotLimit fixes them; by default those of the
        values. Text such as "p1,p99" or "mean-3s,mean+3s" lets the values decide, as in
        render.
    wafer_diameter, test_diameter : float, optional
        The wafer's diameter and the diameter it was measured within, in mm; each one left
        out comes from the sites, as wafer_size gives it.
    area : {"figure", "control", "plot"}, default "figure"
        What is drawn, as render() takes it: what the control prints, the whole control as
        on the screen, or its drawing area.
    style : {"classic", "modern"}, optional
        The figure's look, as render() takes it.
    **properties
        Properties of the control, set in the order given before the sites load, e.g.
        ``Resolution=2``.

    Returns
    -------
    Figure
        The figure; the sites are copied, so later changes to the arrays leave it alone.

    Raises
    ------
    QuorvelError, InvalidArgumentError, TypeError
        As render() raises them.

    Examples
    --------
    >>> fig = quorvel.figure("Plot2D", frame, columns=("x_mm", "y_mm", "thickness"))
    >>> fig                       # a notebook shows it inline
    >>> fig.save("thickness.pdf")
    """
    return Figure(_picture(control_type, data, y, values, columns=columns, size=size,
                           limits=limits, wafer_diameter=wafer_diameter,
                           test_diameter=test_diameter, properties=properties, area=area,
                           style=style, copy=True))
