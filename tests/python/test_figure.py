"""Figures for notebooks and files, sites from DataFrames, and pictures written to file
objects."""

import io
import os
import subprocess
import sys

import numpy as np
import pandas as pd
import pytest
from PyQt6.QtGui import QImage

import quorvel

FORMATS = ["png", "pdf", "svg"]


def document_body(data):
    """A PNG or SVG as it is, a PDF without what differs from run to run (dates and ids)."""
    if not data.startswith(b"%PDF"):
        return data
    return b"\n".join(line for line in data.split(b"\n")
                      if b"CreationDate" not in line and b"/ID" not in line)


def rendered(*args, **kwargs):
    target = io.BytesIO()
    quorvel.render(*args, target, **kwargs)
    return target.getvalue()


@pytest.fixture(scope="module")
def frame(sites):
    x, y, values = sites
    return pd.DataFrame({"x": x, "y": y, "value": values, "lot": "L7"})


def test_a_figure_is_the_picture_render_makes_and_notebooks_show_it(qapp, sites):
    fig = quorvel.figure("Plot2D", *sites, size=(640, 480), Resolution=4.0)
    assert (fig.control_type, fig.size) == ("Plot2D", (640, 480))
    png = fig.png()
    assert png == rendered("Plot2D", *sites, size=(640, 480), Resolution=4.0)
    assert fig._repr_png_() == png
    assert QImage.fromData(png).size().width() == 640
    svg = fig._repr_svg_()
    assert isinstance(svg, str) and "<svg" in svg
    assert svg.encode() == rendered("Plot2D", *sites, size=(640, 480), format="svg",
                                    Resolution=4.0)
    assert repr(fig) == "<quorvel.Figure Plot2D 640x480>"


def test_the_display_protocol_of_ipython_shows_a_figure(qapp, sites):
    formatters = pytest.importorskip("IPython.core.formatters")
    fig = quorvel.figure("Histo", *sites, size=(400, 300))
    shown, _ = formatters.DisplayFormatter().format(fig)
    assert shown["image/png"] == fig.png()
    assert shown["image/svg+xml"] == fig._repr_svg_()
    assert shown["text/plain"] == "<quorvel.Figure Histo 400x300>"


@pytest.mark.parametrize("form", FORMATS)
def test_save_writes_each_format_into_a_binary_file_object_and_a_path(qapp, sites, form,
                                                                      tmp_path):
    fig = quorvel.figure("Plot2DN", *sites, size=(500, 400))
    into = io.BytesIO()
    fig.save(into, format=form)
    expected = rendered("Plot2DN", *sites, size=(500, 400), format=form)
    assert document_body(into.getvalue()) == document_body(expected)
    assert into.getvalue()[:4] == {"png": b"\x89PNG", "pdf": b"%PDF", "svg": b"<?xm"}[form]
    fig.save(tmp_path / ("map." + form.upper()))
    with open(tmp_path / "opened", "wb") as opened:
        fig.save(opened, form)
    quorvel.render("Plot2DN", *sites, tmp_path / ("rendered." + form), size=(500, 400))
    for name in ("map." + form.upper(), "opened", "rendered." + form):
        assert document_body((tmp_path / name).read_bytes()) == document_body(expected), name


def test_a_file_object_without_a_format_gets_png_and_bad_targets_are_refused(qapp, sites,
                                                                            tmp_path):
    fig = quorvel.figure("Plot2D", *sites, size=(300, 300))
    into = io.BytesIO()
    fig.save(into)
    assert into.getvalue() == fig.png()
    fig.save(tmp_path / "no-suffix", format="PDF")
    assert (tmp_path / "no-suffix").read_bytes().startswith(b"%PDF")
    refused = [
        (tmp_path / "map.png", "pdf", quorvel.InvalidArgumentError,
         "format='pdf' contradicts .*map.png', the name of a PNG picture"),
        (tmp_path / "map.bmp", None, quorvel.InvalidArgumentError,
         "cannot tell what to write to .*map.bmp': give a name ending in .png, .pdf, .svg, "
         ".jpg or .jpeg"),
        (into, "gif", quorvel.InvalidArgumentError,
         "format is 'png', 'pdf', 'svg' or 'jpeg', not 'gif'"),
        (tmp_path / "map.png", "jpg", quorvel.InvalidArgumentError,
         "format='jpg' contradicts .*map.png', the name of a PNG picture; leave format out or "
         "give a name ending in .jpg"),
        (io.StringIO(), None, TypeError, "text file; open it in binary mode"),
        (42, None, TypeError, "a path or a binary file object, not 42"),
        (tmp_path / "missing" / "map.svg", None, quorvel.FileError, "cannot write"),
    ]
    for target, form, error, words in refused:
        with pytest.raises(error, match=words):
            fig.save(target, format=form)
    assert not (tmp_path / "map.png").exists()


def test_a_figure_keeps_its_own_copy_of_the_sites(qapp, sites):
    x, y, values = (array.copy() for array in sites)
    fig = quorvel.figure("Plot3D", x, y, values, size=(400, 300))
    values += 50.0
    assert fig._repr_svg_().encode() == rendered("Plot3D", *sites, size=(400, 300), format="svg")
    assert fig.png() == rendered("Plot3D", *sites, size=(400, 300))


@pytest.mark.parametrize("columns", [None, ("east", "north", "thickness")],
                         ids=["default columns", "columns named"])
def test_a_data_frame_gives_the_sites_to_figure_render_and_data_set(qapp, sites, frame,
                                                                    columns):
    if columns is not None:
        frame = frame.rename(columns=dict(zip(("x", "y", "value"), columns)))
    expected = rendered("Plot2DS", *sites, size=(400, 300))
    assert quorvel.figure("Plot2DS", frame, columns=columns, size=(400, 300)).png() == expected
    assert rendered("Plot2DS", frame, columns=columns, size=(400, 300)) == expected
    into = io.BytesIO()
    quorvel.render("Plot2DS", frame, into, columns=columns, size=(400, 300))  # path follows it
    assert into.getvalue() == expected
    data = quorvel.data_set(frame, columns=columns)
    assert (data.GetNop(), data.mean) == (400, pytest.approx(sites[2].mean(), rel=1e-6))


def test_a_data_frame_that_does_not_hold_the_sites_is_refused(qapp, frame, sites):
    cases = [
        ({"columns": ("x", "y", "thickness")}, quorvel.InvalidArgumentError,
         "no column 'thickness'; its columns are 'x', 'y', 'value', 'lot'"),
        ({"columns": ("x", "y", "lot")}, quorvel.InvalidArgumentError,
         "column 'lot' of the DataFrame does not hold numbers"),
        ({"columns": "xyz"}, quorvel.InvalidArgumentError, "three names"),
        ({"y": sites[1], "values": sites[2]}, TypeError, "a DataFrame or x, y and values"),
    ]
    for given, error, words in cases:
        with pytest.raises(error, match=words):
            quorvel.figure("Plot2D", frame, **given)
    with pytest.raises(quorvel.InvalidArgumentError, match="no column 'value'"):
        quorvel.data_set(frame.drop(columns="value"))
    with pytest.raises(quorvel.InvalidArgumentError, match="site 8 .* nan is not a finite number"):
        quorvel.figure("Plot2D", frame.assign(value=frame["value"].where(frame.index != 7)))
    with pytest.raises(TypeError, match="give x, y and values"):
        quorvel.figure("Plot2D", sites[0])
    with pytest.raises(TypeError, match="columns= names the columns of a DataFrame"):
        quorvel.figure("Plot2D", *sites, columns=("a", "b", "c"))


def test_limits_and_diameters_draw_as_the_tool_draws_them(qapp, sites, tool, tmp_path):
    csv = tmp_path / "sites.csv"
    np.savetxt(csv, np.column_stack(sites), delimiter=",", fmt="%.17g")
    cases = [
        ({"limits": (480.0, 530.0)}, ["--limits", "480,530"]),
        ({"wafer_diameter": 300.0}, ["--wafer-diameter", "300"]),
        ({"test_diameter": 150.0}, ["--test-diameter", "150"]),
        ({"wafer_diameter": 300.0, "test_diameter": 250.0, "limits": (490, 520)},
         ["--wafer-diameter", "300", "--test-diameter", "250", "--limits", "490,520"]),
        ({"limits": "p5,p95"}, ["--limits", "p5,p95"]),
        ({"style": "modern", "Unit": "nm"}, ["--figure-style", "modern", "--set", "Unit=nm"]),
        ({"limits": "mean-2s, mean+1.5s"}, ["--limits", "mean-2s, mean+1.5s"]),
    ]
    plain = quorvel.figure("Plot2D", *sites, size=(500, 400)).png()
    for given, options in cases:
        mine = quorvel.figure("Plot2D", *sites, size=(500, 400), **given).png()
        theirs = tmp_path / "tool.png"
        subprocess.run([tool, "render", "Plot2D", str(csv), "--size", "500x400", "-o",
                        str(theirs)] + options, check=True)
        assert QImage.fromData(mine) == QImage(str(theirs)), options
        assert mine != plain, options


def test_sizes_and_diameters_out_of_range_are_refused(qapp, sites):
    cases = [
        ({"size": (0, 100)}, quorvel.InvalidArgumentError, "each 1 to 16384"),
        ({"size": (100000, 100000)}, quorvel.InvalidArgumentError, "each 1 to 16384"),
        ({"size": (640.5, 480)}, quorvel.InvalidArgumentError, "whole pixels"),
        ({"wafer_diameter": 0.0}, quorvel.InvalidArgumentError, "above 0 and at most 1e6"),
        ({"test_diameter": float("nan")}, quorvel.InvalidArgumentError, "above 0"),
        ({"limits": "q1,p99"}, quorvel.InvalidArgumentError, "pN"),
        ({"style": "fancy"}, quorvel.InvalidArgumentError, "'classic' or 'modern'"),
        ({"style": "modern", "FigureStyle": "Modern"}, TypeError, "not both"),
        ({"limits": "p1"}, quorvel.InvalidArgumentError, "LO,HI"),
        ({"wafer_diameter": 300.0, "WaferDiameter": 300.0}, TypeError,
         "give wafer_diameter or WaferDiameter, not both"),
    ]
    for given, error, words in cases:
        with pytest.raises(error, match=words):
            quorvel.figure("Plot2D", *sites, **given)


def test_pandas_stays_out_until_a_program_imports_it(tmp_path):
    script = (
        "import sys\n"
        "import quorvel\n"
        "assert 'pandas' not in sys.modules\n"
        "sys.modules['pandas'] = None  # as if it were not installed\n"
        "quorvel.render('Plot2D', [0, 19, 0], [0, 0, 19], [1, 2, 3], %r)\n"
        % str(tmp_path / "map.png"))
    run = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
    assert run.returncode == 0, run.stderr
    assert (tmp_path / "map.png").stat().st_size > 1000


def _mean_difference(a, b):
    """The mean difference of the colour channels of two pictures of one size, 0 .. 255."""
    def channels(image):
        image = image.convertToFormat(QImage.Format.Format_RGB32)
        data = np.frombuffer(image.constBits().asstring(image.sizeInBytes()), dtype=np.uint8)
        return data.reshape(image.height(), image.bytesPerLine())[:, :image.width() * 4] \
            .reshape(image.height(), image.width(), 4)[:, :, :3].astype(int)
    return float(np.abs(channels(a) - channels(b)).mean())


def test_jpeg_pictures_are_the_png_within_the_loss_of_their_quality(qapp, sites, tmp_path):
    fig = quorvel.figure("Plot2DS", *sites, size=(500, 400))
    png = QImage.fromData(fig.png())
    fig.save(tmp_path / "default.jpg")
    fig.save(tmp_path / "best.JPEG", quality=100)
    fig.save(tmp_path / "worst", format="jpg", quality=5)
    into = io.BytesIO()
    quorvel.render("Plot2DS", *sites, into, size=(500, 400), format="jpeg", quality=100)
    assert into.getvalue() == (tmp_path / "best.JPEG").read_bytes()
    differences = {}
    for name, tolerance in (("default.jpg", 5.0), ("best.JPEG", 3.0), ("worst", 25.0)):
        data = (tmp_path / name).read_bytes()
        assert data.startswith(b"\xff\xd8\xff"), name
        jpeg = QImage.fromData(data, "JPEG")
        assert jpeg.size() == png.size(), name
        differences[name] = _mean_difference(png, jpeg)
        assert differences[name] < tolerance, name
    assert differences["best.JPEG"] < differences["worst"]
    assert (tmp_path / "worst").stat().st_size < (tmp_path / "best.JPEG").stat().st_size


def test_a_quality_is_refused_out_of_range_and_for_formats_without_one(qapp, sites, tmp_path):
    fig = quorvel.figure("Plot2D", *sites, size=(300, 300))
    refused = [
        ("map.png", 50, quorvel.InvalidArgumentError,
         "quality is for a JPEG picture, not a PNG picture"),
        ("map.pdf", 50, quorvel.InvalidArgumentError, "not a PDF document"),
        ("map.jpg", 101, quorvel.InvalidArgumentError, "0 to 100, not 101"),
        ("map.jpg", -1, quorvel.InvalidArgumentError, "0 to 100, not -1"),
        ("map.jpg", 50.0, TypeError, "whole number"),
        ("map.jpg", True, TypeError, "whole number"),
    ]
    for name, quality, error, words in refused:
        with pytest.raises(error, match=words):
            fig.save(tmp_path / name, quality=quality)
        with pytest.raises(error, match=words):
            quorvel.render("Plot2D", *sites, tmp_path / name, size=(300, 300), quality=quality)
    assert not list(tmp_path.iterdir())
