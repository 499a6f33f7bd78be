"""The wafer size from the sites, loads that are not told the geometry, and sites that are not
finite numbers."""

import math
import subprocess

import numpy as np
import pytest
from PyQt6.QtGui import QImage

import quorvel


@pytest.fixture(scope="module")
def ring300():
    """49 sites of a 300 mm wafer: the centre and rings of 8, 16 and 24 sites at 49, 98 and
    147 mm, a tilted bowl."""
    x, y = [0.0], [0.0]
    for radius, count in ((49.0, 8), (98.0, 16), (147.0, 24)):
        angle = np.arange(count) * 2.0 * np.pi / count
        x.extend(radius * np.cos(angle))
        y.extend(radius * np.sin(angle))
    x, y = np.array(x), np.array(y)
    return x, y, 10.0 + 0.01 * x + 0.02 * y + 1e-4 * (x * x + y * y)


@pytest.mark.parametrize("x, y, expected", [
    pytest.param([0.0, 20.0], [0.0, 0.0], (50.8, 44.8, 40.0, True), id="two inches"),
    # The sites' span beyond the standard test circle widens it.
    pytest.param([0.0, 24.0], [0.0, 0.0], (50.8, 48.0, 48.0, True), id="a wider test circle"),
    pytest.param([0.0, 96.0], [0.0, 0.0], (200.0, 194.0, 192.0, True), id="200 mm"),
    pytest.param([0.0, float("nan"), 147.0], [0.0, 0.0, 0.0], (300.0, 294.0, 294.0, True),
                 id="NaN passed over"),
    pytest.param([0.0, 147000.0], [0.0, 0.0], (294000.0, 294000.0, 294000.0, False),
                 id="micrometres"),
    pytest.param([], [], (200.0, 194.0, 0.0, True), id="no sites"),
])
def test_the_wafer_size_is_the_smallest_standard_wafer_that_holds_the_sites(x, y, expected):
    assert quorvel.wafer_size(x, y) == expected
    assert quorvel.wafer_size(np.array(x), tuple(y)) == expected


def test_the_wafer_size_of_the_ring_and_its_errors(ring300):
    size = quorvel.wafer_size(*ring300[:2])
    assert (size.wafer_diameter, size.test_diameter, size.standard) == (300.0, 294.0, True)
    assert quorvel.standard_wafer_diameters() == (50.8, 76.2, 100.0, 125.0, 150.0, 200.0, 300.0,
                                                  450.0)
    with pytest.raises(ValueError, match="differ in length"):
        quorvel.wafer_size([0.0, 1.0], [0.0])
    with pytest.raises(TypeError):
        quorvel.wafer_size(np.zeros((2, 2)), np.zeros(4))


def drawn_by_hand(name, sites, wafer_diameter, test_diameter, size=(640, 480)):
    """The picture of a control a host set up with the diameters before loading the sites."""
    control = quorvel.CONTROL_CLASSES[name]()
    try:
        control.InitProperties()
        control.setWaferDiameter(wafer_diameter)
        control.setTestDiameter(test_diameter)
        control.resize(*size)
        assert control.loadSites(*sites) == 0, control.errorString()
        assert control.Plot() == 0, control.errorString()
        return control.grab().toImage().convertToFormat(QImage.Format.Format_RGB32)
    finally:
        control.deleteLater()


# (wafer diameter, test diameter) given, and the geometry the ring is loaded with.
GIVEN_GEOMETRY = [
    pytest.param(None, None, 300.0, 294.0, id="from the sites"),
    pytest.param(450.0, None, 450.0, 444.0, id="a wafer given"),
    pytest.param(None, 250.0, 300.0, 250.0, id="a test circle given"),
    pytest.param(None, 350.0, 450.0, 350.0, id="a test circle beyond the sites' wafer"),
    pytest.param(450.0, 300.0, 450.0, 300.0, id="both given"),
]


@pytest.mark.parametrize("wafer, test, wafer_loaded, test_loaded", GIVEN_GEOMETRY)
def test_a_data_set_takes_what_is_not_given_from_the_sites(ring300, wafer, test, wafer_loaded,
                                                           test_loaded):
    data = quorvel.data_set(*ring300, wafer_diameter=wafer, test_diameter=test)
    assert (data.WafDiam, data.test_diam) == (wafer_loaded, test_loaded)
    assert data.GetNop() == 49
    assert data.mean == pytest.approx(ring300[2].mean(), rel=1e-6)


@pytest.mark.parametrize("names", [("wafer_diameter", "test_diameter"),
                                   ("WaferDiameter", "TestDiameter")],
                         ids=["arguments", "properties"])
@pytest.mark.parametrize("wafer, test, wafer_loaded, test_loaded", GIVEN_GEOMETRY)
def test_render_takes_what_the_keywords_do_not_give_from_the_sites(qtbot, ring300, tmp_path, wafer,
                                                                   test, wafer_loaded,
                                                                   test_loaded, names):
    given = {name: value for name, value in zip(names, (wafer, test)) if value is not None}
    path = tmp_path / "map.png"
    quorvel.render("Plot2D", *ring300, path, size=(640, 480), area="control", **given)
    picture = QImage(str(path)).convertToFormat(QImage.Format.Format_RGB32)
    assert picture == drawn_by_hand("Plot2D", ring300, wafer_loaded, test_loaded)


def test_render_of_a_300_mm_wafer_is_the_picture_of_the_tool(ring300, tool, tmp_path):
    mine = tmp_path / "python.png"
    quorvel.render("Plot2D", *ring300, mine, size=(640, 480))
    csv = tmp_path / "ring.csv"
    np.savetxt(csv, np.column_stack(ring300), delimiter=",", fmt="%.17g")
    theirs = tmp_path / "tool.png"
    subprocess.run([tool, "render", "Plot2D", str(csv), "--size", "640x480", "-o", str(theirs)],
                   check=True)
    assert QImage(str(mine)) == QImage(str(theirs))


def test_sites_beyond_the_largest_wafer_load_only_on_a_wafer_given(ring300, tmp_path):
    x, y, values = ring300
    microns = (x * 1000.0, y * 1000.0, values)
    reason = r"reach 147000 mm from the centre, beyond the largest standard wafer \(450 mm\)"
    with pytest.raises(quorvel.InvalidArgumentError, match=reason + ".*give wafer_diameter"):
        quorvel.data_set(*microns)
    with pytest.raises(ValueError, match=reason + ".*give wafer_diameter"):
        quorvel.render("Plot2D", *microns, tmp_path / "map.png")
    assert not (tmp_path / "map.png").exists()
    assert quorvel.data_set(*microns, wafer_diameter=300000.0).GetNop() == 49
    quorvel.render("Plot2D", *microns, tmp_path / "map.png", WaferDiameter=300000.0)
    assert (tmp_path / "map.png").exists()


def test_a_control_keeps_the_hosts_diameters_and_names_the_fix(plot, ring300, tmp_path):
    # On the 200 mm wafer of a newly placed control, the outer ring lies beyond the
    # neighbour index.
    assert plot.loadSites(*ring300) == 4
    assert (plot.WaferDiameter(), plot.TestDiameter()) == (200.0, 194.0)
    fix = "Set WaferDiameter to 300 and TestDiameter to 294 (mm) before loading these sites."
    assert plot.errorString().endswith(fix)
    binary = tmp_path / "ring.dat"
    np.concatenate(ring300).astype("<f8").tofile(binary)
    with pytest.raises(quorvel.InvalidArgumentError,
                       match=r"a wafer diameter of 300 mm \(test diameter 294 mm\)"):
        plot.loadFile(binary)
    assert plot.sites() == ([], [], [])
    plot.setWaferDiameter(300.0)
    plot.setTestDiameter(294.0)
    plot.loadFile(binary)
    assert len(plot.sites()[0]) == 49


def _load_with_sites(plot, sites, tmp_path):
    assert plot.loadSites(*sites) == 4
    raise quorvel.InvalidArgumentError(plot.errorString())


def _load_file(plot, sites, tmp_path):
    binary = tmp_path / "bad.dat"
    np.concatenate(sites).astype("<f8").tofile(binary)
    plot.loadFile(binary)


def _data_set(plot, sites, tmp_path):
    quorvel.data_set(*sites)


def _render(plot, sites, tmp_path):
    quorvel.render("Plot2D", *sites, tmp_path / "map.png")


@pytest.mark.parametrize("load", [_load_with_sites, _load_file, _data_set, _render],
                         ids=["loadSites", "loadFile", "data_set", "render"])
@pytest.mark.parametrize("bad", [math.nan, math.inf, -math.inf], ids=["nan", "inf", "-inf"])
@pytest.mark.parametrize("column", [0, 1, 2], ids=["x", "y", "value"])
def test_a_site_that_is_not_a_finite_number_is_refused_and_the_data_stay(
        plot, ring300, tmp_path, load, bad, column):
    plot.setWaferDiameter(300.0)
    plot.setTestDiameter(294.0)
    assert plot.loadSites(*ring300) == 0
    loaded, mean = plot.sites(), plot.mean()
    earlier = tmp_path / "map.png"
    earlier.write_bytes(b"the picture drawn before")
    sites = [column_values.copy() for column_values in ring300]
    sites[column][4] = bad
    with pytest.raises(quorvel.InvalidArgumentError, match=r"site 5 at \(.*not a finite number"):
        load(plot, sites, tmp_path)
    assert plot.sites() == loaded and plot.mean() == mean
    assert earlier.read_bytes() == b"the picture drawn before"
