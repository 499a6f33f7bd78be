"""The nine controls as PyQt6 widgets: created in a window's layout, fed NumPy data, plotted and
compared with what the C++ tool draws; properties, signals and errors."""

import pathlib
import subprocess
import sys

import numpy as np
import pytest
from PyQt6.QtCore import QSize
from PyQt6.QtGui import QColor, QImage
from PyQt6.QtWidgets import QMainWindow, QVBoxLayout, QWidget

import quorvel

CONTROL_NAMES = sorted(quorvel.CONTROL_CLASSES)
SIZE = (520, 420)
BACK_COLOR = 0xC0D0E0


def host_window(qtbot):
    """A host window whose layout gives its one widget the whole window."""
    host = QMainWindow()
    host.setCentralWidget(QWidget())
    QVBoxLayout(host.centralWidget()).setContentsMargins(0, 0, 0, 0)
    qtbot.addWidget(host)
    return host


@pytest.fixture
def window(qtbot):
    """A shown host window."""
    host = host_window(qtbot)
    host.show()
    return host


def placed(name, window):
    """Control `name` in the window's layout, set up as a newly placed control."""
    control = quorvel.CONTROL_CLASSES[name]()
    window.centralWidget().layout().addWidget(control)
    control.InitProperties()
    return control


@pytest.mark.parametrize("name", CONTROL_NAMES)
def test_each_control_plots_numpy_data_as_the_tool_draws_it(name, qtbot, sites, tool, tmp_path):
    # The tool draws a control that is never shown: so is this window, laid out at the size.
    host = host_window(qtbot)
    control = placed(name, host)
    host.resize(*SIZE)
    host.layout().activate()
    host.centralWidget().layout().activate()
    assert control.size() == QSize(*SIZE)
    # A color of the host's, set alike on both sides (the tool's host sets its own otherwise).
    control.setBackColor(BACK_COLOR)
    assert control.loadSites(*sites) == 0, control.errorString()
    assert control.Plot() == 0, control.errorString()
    picture = control.grab().toImage().convertToFormat(QImage.Format.Format_RGB32)

    csv = tmp_path / "sites.csv"
    np.savetxt(csv, np.column_stack(sites), delimiter=",", fmt="%.17g")
    png = tmp_path / "tool.png"
    subprocess.run([tool, "render", name, str(csv), "--size", "%dx%d" % SIZE,
                    "--set", "BackColor=%d" % BACK_COLOR, "--area", "control", "-o", str(png)], check=True)
    expected = QImage(str(png)).convertToFormat(QImage.Format.Format_RGB32)
    assert picture == expected


def test_sequences_of_numbers_load_like_arrays(window, sites):
    plot = placed("Plot2D", window)
    x, y, values = sites
    assert plot.loadSites(list(x), tuple(y), values.astype(np.float32)) == 0
    listed = plot.mean()
    assert plot.loadSites(x, y, values) == 0
    assert plot.mean() == listed
    # SetWaferData's result codes and reason.
    assert plot.loadSites([0.0, 1.0], [0.0], [1.0, 2.0]) == 1
    assert "differ" in plot.errorString()
    with pytest.raises(TypeError):
        plot.loadSites(np.zeros((2, 2)), np.zeros(4), np.zeros(4))


def test_properties_round_trip_and_notify_python_slots(window):
    plot = placed("Plot2D", window)
    seen = []
    plot.ResolutionChanged.connect(seen.append)
    plot.setResolution(2.5)
    assert plot.Resolution() == 2.5
    assert plot.property("Resolution") == 2.5
    assert seen == [2.5]
    plot.setProperty("Resolution", 4.0)
    assert seen == [2.5, 4.0]
    caption = []
    plot.PlotCaptionChanged.connect(caption.append)
    plot.setPlotCaption("Lot 7")
    assert plot.PlotCaption() == "Lot 7" and caption == ["Lot 7"]


# The modern style: each property's default, a value unlike it, and the getter and setter.
MODERN_STYLE = [
    ("FigureStyle", quorvel.FigureStyle.Classic, quorvel.FigureStyle.Modern, "figureStyle"),
    ("Unit", "", "nm", "Unit"),
    ("ColorMap", "viridis", "coolwarm", "colorMap"),
    ("ColorBands", 0, 10, "ColorBands"),
    ("ColorLimits", "", "mean-3s,mean+3s", "colorLimits"),
    ("DivergingCentre", 0.0, 1.5, "DivergingCentre"),
    ("ShowStatisticsTitle", False, True, "ShowStatisticsTitle"),
]


@pytest.mark.parametrize("name", CONTROL_NAMES + ["WaferGallery"])
def test_the_modern_style_properties_round_trip(name, window):
    widget = placed(name, window) if name != "WaferGallery" else quorvel.WaferGallery()
    for prop, default, value, getter in MODERN_STYLE:
        seen = []
        getattr(widget, prop + "Changed").connect(seen.append)
        assert getattr(widget, getter)() == default, prop
        getattr(widget, "set" + prop)(value)
        assert getattr(widget, getter)() == value and widget.property(prop) == value, prop
        assert seen == [value], prop
        assert widget.setProperty(prop, default) and getattr(widget, getter)() == default, prop
    # The style by its name, as forms and settings give it.
    assert widget.setProperty("FigureStyle", "Modern")
    assert widget.figureStyle() == quorvel.FigureStyle.Modern


@pytest.mark.parametrize("prop, value, words", [
    ("ColorMap", "jet", "ColorMap takes viridis, cividis, coolwarm or classic"),
    ("ColorBands", 1, "ColorBands takes 0 for a continuous scale or 2 to 64 bands"),
    ("ColorBands", 65, "not 65"),
    ("ColorLimits", "p1", "ColorLimits: "),
    ("DivergingCentre", float("nan"), "finite"),
])
def test_bad_modern_style_values_raise(prop, value, words, window):
    for widget in (placed("Plot2D", window), quorvel.WaferGallery()):
        before = widget.property(prop)
        with pytest.raises(quorvel.InvalidArgumentError, match=words):
            getattr(widget, "set" + prop)(value)
        with pytest.raises(quorvel.InvalidArgumentError, match=words):
            widget.setProperty(prop, value)
        assert widget.property(prop) == before


def test_library_errors_arrive_as_python_exceptions(window):
    plot = placed("Plot2D", window)
    assert issubclass(quorvel.NumericOverflowError, quorvel.QuorvelError)
    assert issubclass(quorvel.InvalidArgumentError, quorvel.QuorvelError)
    with pytest.raises(quorvel.InvalidArgumentError, match="colors"):
        plot.setIntervalColors([QColor("red")] * 11)
    assert plot.intervalColors()[0] != QColor("red"), "nothing changed"


SLOT_THAT_FAILS = """
import sys
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication
app = QApplication([])
import quorvel
quorvel.install_exception_hook()
plot = quorvel.Plot2D()
plot.InitProperties()
def failing(value):
    raise RuntimeError("a slot that fails")
plot.ResolutionChanged.connect(failing)
QTimer.singleShot(0, lambda: plot.setResolution(3.0))
QTimer.singleShot(50, app.quit)
app.exec()
print("still running", plot.Resolution())
"""


def test_an_exception_in_a_python_slot_does_not_end_the_process_with_the_hook():
    run = subprocess.run([sys.executable, "-c", SLOT_THAT_FAILS], capture_output=True, text=True,
                         timeout=60)
    assert run.returncode == 0, run.stderr
    assert "still running 3.0" in run.stdout
    assert "a slot that fails" in run.stderr


def test_a_shown_control_draws_its_plot(window, qtbot, sites):
    control = placed("Plot2D", window)
    window.resize(*SIZE)
    assert control.loadSites(*sites) == 0
    assert control.Plot() == 0
    shown = control.grab().toImage()
    # The ten interval colors of the map appear in the picture.
    colors = {shown.pixel(x, y) for x in range(0, shown.width(), 2)
              for y in range(0, shown.height(), 2)}
    assert len(colors) > 10


def test_a_designer_form_creates_the_controls_with_its_properties(qtbot, sites):
    form_path = pathlib.Path(__file__).resolve().parents[1] / "designer" / "all_controls.ui"
    form = quorvel.load_ui(form_path)
    qtbot.addWidget(form)
    assert isinstance(form.plot2D, quorvel.Plot2D)
    assert form.plot2D.PlotCaption() == "Lot 7"
    assert form.plot2D.backColor() == QColor(51, 102, 153)
    assert form.plot2D.isLegendHidden()
    assert form.plot3D.figureStyle() == quorvel.FigureStyle.Modern
    assert (form.plot3D.Unit(), form.plot3D.ColorBands()) == ("nm", 8)
    controls = form.findChildren(quorvel.PlotControl)
    assert sorted(type(c).__name__ for c in controls) == CONTROL_NAMES
    for control in controls:
        assert control.loadSites(*sites) == 0
        assert control.Plot() == 0, type(control).__name__


@pytest.mark.parametrize("name", CONTROL_NAMES)
def test_a_constructed_control_and_a_python_subclass_of_it_are_newly_placed(name, qtbot):
    cls = quorvel.CONTROL_CLASSES[name]
    for control in (cls(), type("Host" + name, (cls,), {})()):
        qtbot.addWidget(control)
        assert (control.WaferDiameter(), control.TestDiameter()) == (200.0, 194.0)
        assert control.WaferStyle() == 1 and not control.isLegendHidden()  # a notch


def test_a_constructed_map_keeps_the_resolution_set_on_it(qtbot, sites):
    plot = quorvel.Plot2D()
    qtbot.addWidget(plot)
    plot.setResolution(3.0)
    assert plot.Resolution() == 3.0
    assert plot.loadSites(*sites) == 0 and plot.Plot() == 0
    assert plot.Resolution() == 3.0


@pytest.mark.parametrize("name", CONTROL_NAMES)
def test_every_control_tells_python_slots_of_its_changes(name, window):
    control = placed(name, window)
    notices, colors, captions = [], [], []
    control.propertyChanged.connect(notices.append)
    control.backColorChanged.connect(colors.append)
    control.PlotCaptionChanged.connect(captions.append)
    control.setBackColor(QColor(10, 20, 30))
    control.setProperty("PlotCaption", "Lot 8")
    assert control.backColor() == QColor(10, 20, 30) and colors == [QColor(10, 20, 30)]
    assert control.PlotCaption() == "Lot 8" and captions == ["Lot 8"]
    assert "BackColor" in notices and "PlotCaption" in notices
