"""The data set, CSV files, difference maps and the gallery from Python."""

import io

import numpy as np
import pytest
from PyQt6.QtCore import QSize
from PyQt6.QtGui import QImage

import quorvel


def test_a_data_set_has_the_statistics_and_interpolation_of_the_library(sites):
    data = quorvel.data_set(*sites)
    x, y, values = sites
    assert data.GetNop() == len(values)
    assert data.mean == pytest.approx(values.mean(), rel=1e-6)
    assert data.StdDev == pytest.approx(values.std(ddof=1), rel=1e-4)
    assert data.Interpolation(float(x[0]), float(y[0])) == pytest.approx(values[0], rel=1e-6)
    np.testing.assert_array_equal(data.sites(), np.float32(np.stack(sites)))
    with pytest.raises(quorvel.NumericOverflowError):
        quorvel.data_set([0.0], [0.0], [1e39])
    with pytest.raises(quorvel.InvalidArgumentError, match="differ in length"):
        quorvel.data_set([0.0, 1.0], [0.0], [1.0, 2.0])


def test_a_control_loads_csv_and_binary_data_files(plot, sites, tmp_path):
    assert plot.sites() == ([], [], [])
    csv = tmp_path / "sites.csv"
    np.savetxt(csv, np.column_stack(sites), delimiter=",", fmt="%.17g")
    binary = tmp_path / "sites.dat"
    np.concatenate(sites).astype("<f8").tofile(binary)
    for path in (csv, binary):
        plot.clear()
        plot.loadFile(path)
        np.testing.assert_allclose(plot.sites(), np.float32(np.stack(sites)), rtol=1e-7)
    plot.loadFile(binary, sites=len(sites[0]))


@pytest.mark.parametrize("name, content, count, error, reason", [
    ("empty.dat", b"", None, quorvel.FileError, "0 bytes"),
    ("odd.dat", bytes(25), None, quorvel.FileError, "25 bytes"),
    ("short.dat", bytes(48), 3, quorvel.FileError, "3 sites take 72"),
    ("missing.dat", None, None, quorvel.FileError, "cannot read"),
    ("huge.dat", np.array([0.0, 0.0, 1e39]).tobytes(), None, quorvel.InvalidArgumentError,
     "huge.dat: .*single"),
    ("bad.csv", b"x,y,value\n0,0,oops\n", None, quorvel.InvalidArgumentError, "oops"),
])
def test_a_data_file_that_does_not_load_leaves_the_data(plot, sites, tmp_path, name, content,
                                                         count, error, reason):
    plot.loadSites(*sites)
    loaded = plot.sites()
    path = tmp_path / name
    if content is not None:
        path.write_bytes(content)
    with pytest.raises(error, match=reason):
        plot.loadFile(path, count)
    assert plot.sites() == loaded


def test_csv_files_read_as_the_tool_reads_them(tmp_path):
    csv = tmp_path / "sites.csv"
    csv.write_text("x;y;value\n0;0;1.5\n10;0;2.5\n")
    assert quorvel.read_sites_csv(csv) == ([0.0, 10.0], [0.0, 0.0], [1.5, 2.5])
    csv.write_text("x,y,value\n0,0,oops\n")
    with pytest.raises(quorvel.InvalidArgumentError, match="oops"):
        quorvel.read_sites_csv(csv)
    with pytest.raises(quorvel.FileError):
        quorvel.read_sites_csv(tmp_path / "missing.csv")


def test_a_constant_offset_gives_a_flat_difference(sites):
    x, y, values = sites
    before = quorvel.data_set(x, y, values)
    after = quorvel.data_set(x, y, values + 2.5)
    change, dropped = quorvel.difference(before, after)
    assert dropped == 0
    assert change.mean == pytest.approx(2.5, abs=1e-4)
    assert change.StdDev == pytest.approx(0.0, abs=1e-4)


def test_the_gallery_draws_a_lot_and_a_failed_wafer(qtbot, sites):
    x, y, values = sites
    gallery = quorvel.WaferGallery()
    qtbot.addWidget(gallery)
    for k in range(4):
        gallery.addWafer("W%d" % k, quorvel.data_set(x, y, values + k))
    gallery.addFailedWafer("W9", "cannot be read")
    assert gallery.count() == 5 and not gallery.isValid(4)
    clicked = []
    gallery.waferClicked.connect(clicked.append)
    image = gallery.toImage(QSize(900, 700))
    assert not image.isNull() and image.size() == QSize(900, 700)
    with pytest.raises(quorvel.InvalidArgumentError):
        gallery.setColumns(-1)


def test_the_gallery_saves_in_the_formats_of_the_library_and_writes_nothing_when_refused(
        qtbot, sites, tmp_path):
    x, y, values = sites
    gallery = quorvel.WaferGallery()
    qtbot.addWidget(gallery)
    for k in range(3):
        gallery.addWafer("W%d" % k, quorvel.data_set(x, y, values + k))
    rgb = QImage.Format.Format_RGB32
    gallery.save(tmp_path / "lot.png")
    saved = QImage(str(tmp_path / "lot.png")).convertToFormat(rgb)
    assert saved == gallery.toImage(QSize(2400, 3200)).convertToFormat(rgb)
    gallery.save(tmp_path / "lot.PDF")
    assert (tmp_path / "lot.PDF").read_bytes().startswith(b"%PDF")
    into = io.BytesIO()
    gallery.save(into, format="jpg", quality=90)
    assert into.getvalue().startswith(b"\xff\xd8\xff")
    assert QImage.fromData(into.getvalue(), "JPEG").size() == QSize(2400, 3200)

    kept = (tmp_path / "lot.png").read_bytes()
    refused = [
        ("lot.bmp", {}, "cannot tell what to write to .*lot.bmp'"),
        ("lot.png", {"format": "pdf"}, "format='pdf' contradicts"),
        ("lot.png", {"quality": 50}, "quality is for a JPEG picture, not a PNG picture"),
        ("lot.jpg", {"quality": 101}, "0 to 100, not 101"),
    ]
    for name, arguments, words in refused:
        with pytest.raises(ValueError, match=words):
            gallery.save(tmp_path / name, **arguments)
    assert (tmp_path / "lot.png").read_bytes() == kept
    assert sorted(path.name for path in tmp_path.iterdir()) == ["lot.PDF", "lot.png"]


def test_the_gallery_saves_the_modern_lot_set_from_python(qtbot, sites, tmp_path):
    x, y, values = sites
    gallery = quorvel.WaferGallery()
    qtbot.addWidget(gallery)
    for k in range(4):
        gallery.addWafer("W%d" % k, quorvel.data_set(x, y, values + k))
    classic = gallery.toImage(QSize(800, 600))
    assert gallery.setProperty("FigureStyle", "Modern") and gallery.setProperty("Unit", "nm")
    modern = gallery.toImage(QSize(800, 600))
    assert modern != classic
    gallery.setFigureStyle(quorvel.FigureStyle.Classic)
    assert gallery.toImage(QSize(800, 600)) == classic
    gallery.setFigureStyle(quorvel.FigureStyle.Modern)
    gallery.save(tmp_path / "lot.png")
    rgb = QImage.Format.Format_RGB32
    saved = QImage(str(tmp_path / "lot.png")).convertToFormat(rgb)
    assert saved == gallery.toImage(QSize(2400, 3200)).convertToFormat(rgb)
    gallery.save(tmp_path / "lot.svg")
    svg = (tmp_path / "lot.svg").read_text(encoding="utf-8")
    assert ">nm<" in svg and "Mean:" not in svg
