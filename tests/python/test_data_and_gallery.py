"""The data set, CSV files, difference maps and the gallery from Python."""

import numpy as np
import pytest
from PyQt6.QtCore import QSize

import quorvel


def test_a_data_set_has_the_statistics_and_interpolation_of_the_library(sites):
    data = quorvel.data_set(*sites)
    x, y, values = sites
    assert data.GetNop() == len(values)
    assert data.mean == pytest.approx(values.mean(), rel=1e-6)
    assert data.StdDev == pytest.approx(values.std(ddof=1), rel=1e-4)
    assert data.Interpolation(float(x[0]), float(y[0])) == pytest.approx(values[0], rel=1e-6)
    with pytest.raises(quorvel.OverflowError):
        quorvel.data_set([0.0], [0.0], [1e39])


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
