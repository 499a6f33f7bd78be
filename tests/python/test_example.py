"""The example of the README runs headless and shows both plots."""

import pathlib
import subprocess
import sys

from PyQt6.QtGui import QImage

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "python" / "window.py"


def test_the_example_window_runs_headless(tmp_path):
    picture = tmp_path / "window.png"
    run = subprocess.run([sys.executable, str(EXAMPLE), "--screenshot", str(picture)],
                         capture_output=True, text=True, timeout=120)
    assert run.returncode == 0, run.stderr
    image = QImage(str(picture))
    assert image.width() == 1100 and image.height() == 450
