"""Fixtures of the Python tests: the sites every test loads, and the command-line tool."""

import os

import numpy as np
import pytest


@pytest.fixture(scope="session")
def sites():
    """x, y in mm and values: 400 sites on a sunflower spiral over a 194 mm test circle, a tilted
    bowl, as NumPy arrays of doubles."""
    count = 400
    index = np.arange(count)
    radius = 96.0 * np.sqrt((index + 0.5) / count)
    angle = index * np.pi * (3.0 - np.sqrt(5.0))
    x = radius * np.cos(angle)
    y = radius * np.sin(angle)
    values = 500.0 + 0.05 * x - 0.02 * y + 0.001 * radius * radius
    return x, y, values


@pytest.fixture(scope="session")
def tool():
    """The quorvel command-line tool of this build."""
    path = os.environ.get("QUORVEL_CLI")
    if not path:
        pytest.skip("QUORVEL_CLI names no tool")
    return path


@pytest.fixture
def plot(qtbot):
    """A Plot2D in its newly placed state (200 mm wafer, 194 mm test diameter)."""
    import quorvel

    control = quorvel.Plot2D()
    qtbot.addWidget(control)
    control.InitProperties()
    return control
