"""The one-call render: every control type in every format, the pictures the tool makes."""

import os
import subprocess
import sys

import numpy as np
import pytest
from PyQt6.QtGui import QImage

import quorvel

FORMATS = ["png", "pdf", "svg"]


def document_body(data, suffix):
    """The document without what differs from run to run (a PDF's creation date and ids)."""
    if suffix != "pdf":
        return data
    return b"\n".join(line for line in data.split(b"\n")
                      if b"CreationDate" not in line and b"/ID" not in line)


@pytest.mark.parametrize("suffix", FORMATS)
@pytest.mark.parametrize("name", sorted(quorvel.CONTROL_CLASSES))
def test_render_makes_the_picture_of_the_tool(name, suffix, sites, tool, tmp_path):
    mine = tmp_path / ("python." + suffix)
    quorvel.render(name, *sites, mine, size=(640, 480))
    csv = tmp_path / "sites.csv"
    np.savetxt(csv, np.column_stack(sites), delimiter=",", fmt="%.17g")
    theirs = tmp_path / ("tool." + suffix)
    subprocess.run([tool, "render", name, str(csv), "--size", "640x480", "-o", str(theirs)],
                   check=True)
    if suffix == "png":
        assert QImage(str(mine)) == QImage(str(theirs))
    else:
        assert document_body(mine.read_bytes(), suffix) == \
            document_body(theirs.read_bytes(), suffix)


@pytest.mark.parametrize("area", ["figure", "control", "plot"])
def test_each_area_is_the_one_the_tool_draws_and_figure_keeps_it(area, sites, tool, tmp_path):
    csv = tmp_path / "sites.csv"
    np.savetxt(csv, np.column_stack(sites), delimiter=",", fmt="%.17g")
    for name in ("Plot2D", "LineScan"):
        for suffix in ("png", "svg"):
            mine = tmp_path / ("python." + suffix)
            quorvel.render(name, *sites, mine, size=(600, 450), area=area)
            theirs = tmp_path / ("tool." + suffix)
            subprocess.run([tool, "render", name, str(csv), "--size", "600x450", "--area", area,
                            "-o", str(theirs)], check=True)
            assert mine.read_bytes() == theirs.read_bytes(), (name, suffix)
            fig = quorvel.figure(name, *sites, size=(600, 450), area=area.upper())
            assert fig.area == area
            if suffix == "png":
                assert fig.png() == mine.read_bytes(), name


def test_render_sets_properties_and_reports_bad_input(sites, tmp_path):
    coarse = tmp_path / "coarse.png"
    fine = tmp_path / "fine.png"
    quorvel.render("plot2d", *sites, coarse, Resolution=10.0)
    quorvel.render("Plot2D", *sites, fine, Resolution=2.0)
    assert QImage(str(coarse)) != QImage(str(fine))
    with pytest.raises(quorvel.InvalidArgumentError, match="not a property"):
        quorvel.render("Plot2D", *sites, tmp_path / "x.png", Colour=3)
    with pytest.raises(quorvel.InvalidArgumentError, match="not a control"):
        quorvel.render("Plot9D", *sites, tmp_path / "x.png")
    with pytest.raises(quorvel.InvalidArgumentError, match="differ"):
        quorvel.render("Plot2D", [0.0, 1.0], [0.0], [1.0, 2.0], tmp_path / "x.png")
    with pytest.raises(quorvel.FileError):
        quorvel.render("Plot2D", *sites, tmp_path / "missing" / "x.pdf")
    with pytest.raises(ValueError, match="area is 'figure', 'control' or 'plot', not 'legend'"):
        quorvel.render("Plot2D", *sites, tmp_path / "x.png", area="legend")
    with pytest.raises(ValueError, match="not None"):
        quorvel.figure("Plot2D", *sites, area=None)


def test_render_works_without_a_display_in_a_fresh_interpreter(tmp_path):
    script = ("import quorvel; quorvel.render('Histo', [0, 19, 0, -19, 0], [0, 0, 19, 0, -19], "
              "[1, 2, 3, 4, 5], %r)" % str(tmp_path / "histo.svg"))
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DISPLAY")}
    run = subprocess.run([sys.executable, "-c", script], env=env, capture_output=True, text=True,
                         timeout=120)
    assert run.returncode == 0, run.stderr
    assert (tmp_path / "histo.svg").stat().st_size > 1000
