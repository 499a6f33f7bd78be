"""scripts/make-doc-pictures draws what it is asked for with the build's tool, into the folder
it is given and nowhere else, the same bytes on a rerun, and fails loudly when a command fails."""

import os
import pathlib
import struct
import subprocess
import sys

import pytest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "make-doc-pictures"


@pytest.fixture(scope="module")
def tool():
    path = os.environ.get("QUORVEL_CLI")
    if not path:
        pytest.skip("QUORVEL_CLI names no tool")
    return path


def make(*arguments):
    return subprocess.run([sys.executable, str(SCRIPT), *map(str, arguments)],
                          capture_output=True, text=True, timeout=300, check=False)


def png_size(path):
    """Width and height from a PNG's header chunk."""
    header = path.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n" and header[12:16] == b"IHDR", path
    return struct.unpack(">II", header[16:24])


def test_draws_the_chosen_pictures_and_a_rerun_changes_nothing(tool, tmp_path):
    out = tmp_path / "pictures"
    first = make("--tool", tool, "--out", out, "--only", "Plot2D,histo-modern")
    assert first.returncode == 0, first.stderr
    names = ["plot2d-classic.png", "plot2d-modern.png", "histo-modern.png"]
    assert sorted(p.name for p in out.iterdir()) == sorted(names)
    assert {png_size(out / name) for name in names} == {(800, 600)}
    assert (out / "plot2d-classic.png").read_bytes() != (out / "plot2d-modern.png").read_bytes()
    assert "3 picture(s) changed" in first.stdout

    before = {name: ((out / name).read_bytes(), (out / name).stat().st_mtime_ns)
              for name in names}
    second = make("--tool", tool, "--out", out, "--only", "Plot2D,histo-modern")
    assert second.returncode == 0, second.stderr
    assert "0 picture(s) changed" in second.stdout
    assert {name: ((out / name).read_bytes(), (out / name).stat().st_mtime_ns)
            for name in names} == before
    assert sorted(p.name for p in out.iterdir()) == sorted(names)


def test_a_failing_command_or_a_wrong_choice_fails_the_run_and_writes_nothing(tmp_path):
    # Draws the classic picture and fails on the modern one.
    failing = tmp_path / "quorvel"
    failing.write_text("#!/bin/sh\nfor last; do :; done\n"
                       "case \" $* \" in *\" modern \"*)\n"
                       "  echo 'quorvel render: no such thing' >&2; exit 2;;\nesac\n"
                       "printf picture > \"$last\"\n")
    failing.chmod(0o755)
    out = tmp_path / "pictures"
    cases = [
        (["--tool", failing, "--only", "Plot3D"], "no such thing"),
        (["--tool", failing, "--only", "Plot9D"], "'plot9d' is none of the pictures"),
        (["--tool", tmp_path / "missing"], "no tool at"),
    ]
    for arguments, message in cases:
        run = make(*arguments, "--out", out, "--no-optimize")
        assert run.returncode == 1, arguments
        assert message in run.stderr, run.stderr
        assert not out.exists(), arguments
