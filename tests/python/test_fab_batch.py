"""The Dask example draws a lot with the tool's pictures, on a local cluster of its own and on
a cluster it is given; a file that fails is reported and the others are drawn."""

import logging
import pathlib
import subprocess
import sys

import numpy as np
import pytest
from PyQt6.QtGui import QImage

distributed = pytest.importorskip("distributed")

# Debian's Tornado and Distributed disagree on how a cluster's event loop starts.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "python" / "fab_batch.py"


def spiral(count, radius, tilt):
    """`count` sites on a sunflower spiral within `radius` mm, a tilted bowl of values."""
    index = np.arange(count)
    r = radius * np.sqrt((index + 0.5) / count)
    angle = index * np.pi * (3.0 - np.sqrt(5.0))
    x, y = r * np.cos(angle), r * np.sin(angle)
    return x, y, 500.0 + tilt * x - 0.02 * y + 0.001 * r * r


@pytest.fixture(scope="module")
def lot(tmp_path_factory):
    """A small lot: (files, the picture each good one gets, the broken one). Two files share a
    stem, one is a binary data file, and the wafers differ (100, 200 and 300 mm)."""
    folder = tmp_path_factory.mktemp("lot")
    for name in ("lotA", "lotB"):
        (folder / name).mkdir()
    tables = {"lotA/w01.csv": spiral(200, 96.0, 0.05), "lotB/w01.csv": spiral(300, 146.0, -0.03),
              "w02.csv": spiral(121, 46.0, 0.1)}
    for name, sites in tables.items():
        np.savetxt(folder / name, np.column_stack(sites), delimiter=",", fmt="%.6f",
                   header="x,y,value", comments="")
    np.concatenate(spiral(150, 96.0, 0.02)).astype("<f8").tofile(folder / "w03.dat")
    broken = folder / "broken.csv"
    broken.write_text("x,y,value\n1,2,abc\n")
    pictures = {folder / "lotA/w01.csv": "lotA_w01.png", folder / "lotB/w01.csv": "lotB_w01.png",
                folder / "w02.csv": "w02.png", folder / "w03.dat": "w03.png"}
    return [*pictures, broken], pictures, broken


def run_example(*arguments):
    return subprocess.run([sys.executable, str(EXAMPLE), *map(str, arguments)],
                          capture_output=True, text=True, timeout=300)


def reported(run):
    """The lines the example printed about failed files."""
    return [line for line in run.stderr.splitlines() if line.startswith("fab_batch.py: ")]


def tool_picture(tool, data, folder, *options):
    picture = folder / ("tool-%s.png" % data.stem)
    extra = ["--sites", "150"] if data.suffix == ".dat" else []
    subprocess.run([tool, "render", *options, str(data), *extra, "-o", str(picture)],
                   check=True, capture_output=True)
    return QImage(str(picture))


def test_a_local_cluster_draws_the_tools_pictures_and_reports_the_broken_file(lot, tool,
                                                                               tmp_path):
    files, pictures, broken = lot
    out = tmp_path / "maps"
    run = run_example(*files, "--out", out, "--workers", 2)
    assert run.returncode == 2, run.stderr
    assert reported(run) == ["fab_batch.py: %s: line 2: 'abc' is not a number" % broken]
    assert "4 of 5 pictures" in run.stdout and "2 local workers" in run.stdout
    assert sorted(p.name for p in out.iterdir()) == sorted(pictures.values())
    for data, name in pictures.items():
        assert QImage(str(out / name)) == tool_picture(tool, data, tmp_path, "Plot2D"), name


def test_a_given_cluster_draws_the_tools_pictures(lot, tool, tmp_path):
    files, pictures, _ = lot
    good = {files[1]: "w01.png", files[2]: "w02.png"}  # a stem of its own keeps its folder out
    out = tmp_path / "maps"
    # One worker of two threads: the example draws in one thread per process all the same.
    with distributed.LocalCluster(n_workers=1, threads_per_worker=2, processes=True,
                                  host="127.0.0.1", dashboard_address=None,
                                  local_directory=tmp_path / "workers",
                                  silence_logs=logging.ERROR) as cluster:
        run = run_example(*good, "--out", out, "--scheduler", cluster.scheduler_address,
                          "--type", "histo", "--size", "320x240")
    assert run.returncode == 0, run.stderr
    assert reported(run) == []
    assert "2 of 2 pictures" in run.stdout and cluster.scheduler_address in run.stdout
    assert sorted(p.name for p in out.iterdir()) == sorted(good.values())
    for data, name in good.items():
        mine = QImage(str(out / name))
        assert mine.width() == 320
        assert mine == tool_picture(tool, data, tmp_path, "Histo", "--size", "320x240"), name
