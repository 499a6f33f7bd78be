"""Printing on Qt's paint devices, the map readout, stored properties and property pages from
Python."""

import gc

import pytest
from PyQt6.QtCore import QPointF, QSettings, QSize
from PyQt6.QtGui import QColor, QImage, QPdfWriter
from PyQt6.QtSvg import QSvgGenerator
from PyQt6.QtWidgets import QLineEdit

import quorvel


@pytest.fixture
def plot(qtbot, sites):
    """A newly placed Plot2D with the sites, plotted."""
    control = quorvel.Plot2D()
    qtbot.addWidget(control)
    control.InitProperties()
    control.resize(400, 300)
    assert control.loadSites(*sites) == 0
    assert control.Plot() == 0
    return control


def paint_device(kind, path):
    if kind == "pdf":
        return QPdfWriter(str(path))
    if kind == "svg":
        svg = QSvgGenerator()
        svg.setFileName(str(path))
        svg.setSize(QSize(800, 800))
        return svg
    image = QImage(800, 800, QImage.Format.Format_RGB32)
    image.fill(QColor("white"))
    return image


@pytest.mark.parametrize("kind", ["pdf", "svg", "image"])
def test_a_control_prints_its_blocks_on_a_qt_paint_device(plot, qtbot, kind, tmp_path):
    path = tmp_path / ("printed." + kind)
    device = paint_device(kind, path)
    surface = quorvel.PainterSurface(device)
    plot.setPrinterObj(surface)
    assert plot.PrintPlot(720, 720, 8000, 8000) == 0
    assert plot.PrintLegend(720, 9500) == 0
    assert plot.PrintWaferStatistic(3700, 9500, "nm") == 0
    surface.EndDoc()
    if kind == "image":
        colors = {device.pixel(x, y) for x in range(0, 800, 4) for y in range(0, 800, 4)}
        assert len(colors) > 10
    else:
        assert path.stat().st_size > 2000
    # Nothing to print: the result code and its reason, not an exception.
    empty = quorvel.Plot2D()
    qtbot.addWidget(empty)
    empty.setPrinterObj(surface)
    assert empty.PrintPlot(720, 720, 8000, 8000) == 2 and empty.errorString()


def test_the_readout_gives_the_value_under_a_point(plot):
    points = [QPointF(x, y) for x in range(0, 400, 10) for y in range(0, 300, 10)]
    readouts = [r for r in map(plot.readoutAt, points) if r is not None]
    assert 0 < len(readouts) < len(points), "the wafer, and beside it nothing"
    for readout in readouts[::50]:
        assert readout.value == plot.Interpolation(readout.position.x(), readout.position.y())
        assert readout.text().startswith("x ")


class DictionaryBag(quorvel.PropertyBag):
    """A property store written in Python."""

    def __init__(self):
        super().__init__()
        self.values = {}

    def read(self, key, default):
        return self.values.get(key, default)

    def write(self, key, value, default):
        self.values[key] = value


# The modern style's properties, each unlike its default.
MODERN_STYLE = [("FigureStyle", "Modern"), ("Unit", "\u00c5"), ("ColorMap", "cividis"),
                ("ColorBands", 12), ("ColorLimits", "p1,p99"), ("DivergingCentre", -2.5),
                ("ShowStatisticsTitle", True)]


@pytest.mark.parametrize("make_bag", [
    lambda tmp_path: quorvel.MemoryPropertyBag(),
    lambda tmp_path: quorvel.SettingsPropertyBag(
        QSettings(str(tmp_path / "plot.ini"), QSettings.Format.IniFormat), "Plot2D"),
    lambda tmp_path: DictionaryBag(),
], ids=["memory", "settings", "python"])
def test_properties_are_stored_and_restored(plot, qtbot, make_bag, tmp_path):
    plot.setPlotCaption("Lot 7")
    plot.setResolution(2.5)
    plot.setBackColor(QColor(10, 20, 30))
    for name, value in MODERN_STYLE:
        assert plot.setProperty(name, value)
    bag = make_bag(tmp_path)
    plot.WriteProperties(bag)
    restored = quorvel.Plot2D()
    qtbot.addWidget(restored)
    restored.ReadProperties(bag)
    assert restored.PlotCaption() == "Lot 7"
    assert restored.Resolution() == 2.5
    assert restored.backColor() == QColor(10, 20, 30)
    assert [(name, restored.property(name)) for name, _ in MODERN_STYLE] == [
        (name, quorvel.FigureStyle.Modern if name == "FigureStyle" else value)
        for name, value in MODERN_STYLE]


def test_a_control_s_property_pages_edit_it(plot, qtbot):
    dialog = quorvel.PropertyPageDialog.forControl(plot)
    qtbot.addWidget(dialog)
    assert [dialog.tabs().tabText(i) for i in range(dialog.pageCount())] == \
        ["2D Plot Options", "Wafer Size"]
    assert dialog.controls() == [plot]
    dialog.findChild(QLineEdit, "txtResolution").setText("2.5")
    dialog.okButton().click()
    assert plot.Resolution() == 2.5


def test_a_subclass_has_the_property_pages_of_its_plot_type(qtbot):
    class Sigma(quorvel.Plot2DS):
        pass

    dialog = quorvel.PropertyPageDialog.forControl(Sigma())
    qtbot.addWidget(dialog)
    assert [dialog.tabs().tabText(i) for i in range(dialog.pageCount())] == \
        ["Plot2DSProp", "Wafer Size"]


def test_property_pages_keep_their_control(qtbot):
    dialog = quorvel.PropertyPageDialog.forControl(quorvel.Plot2D())
    qtbot.addWidget(dialog)
    gc.collect()
    assert len(dialog.controls()) == 1
    assert dialog.applyChanges()
