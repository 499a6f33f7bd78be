"""No call crashes the interpreter: every method of the nine controls and the gallery, bound or
declared by their meta-objects, called with bad values answers with a Python exception or a
normal return, and the control plots and paints afterwards."""

import os
import pathlib
import signal
import subprocess
import sys

import numpy as np
import pytest
from PyQt6.QtCore import QBuffer, QIODevice, QMetaMethod, QRectF, QSize
from PyQt6.QtGui import QImage, QPainter
from PyQt6.QtWidgets import QWidget

import quorvel

WALKER = pathlib.Path(__file__).with_name("bad_value_walk.py")
CLASSES = sorted(quorvel.CONTROL_CLASSES) + ["WaferGallery"]
#: A crash ends the walk's process; the walk goes on after the case, up to so many crashes.
MOST_CRASHES = 10
#: Seconds a walk may take (a modal window that does not close would stop it).
WALK_TIMEOUT = 240


class Walk:
    """The walk of one class in processes of its own, started at once: the next one starts
    after the case a process died in."""

    def __init__(self, class_name):
        self.class_name = class_name
        self.crashes = []
        self._process = self._start(0)

    def _start(self, first):
        return subprocess.Popen([sys.executable, str(WALKER), self.class_name, str(first)],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))

    def finish(self):
        """The crashes as (case label, how the process ended, the end of its error output)."""
        while self._process is not None:
            try:
                out, err = self._process.communicate(timeout=WALK_TIMEOUT)
            except subprocess.TimeoutExpired:
                self._process.kill()
                out, err = self._process.communicate()
            lines = out.splitlines()
            if lines and lines[-1].startswith("done\t"):
                self._process = None
                break
            cases = [line.split("\t", 2) for line in lines if line.startswith("case\t")]
            number, label = (int(cases[-1][1]), cases[-1][2]) if cases else (-1, "(start)")
            code = self._process.returncode
            ended = ("signal %s" % signal.Signals(-code).name if code < 0
                     else "exit code %d" % code)
            self.crashes.append((label, ended, "\n".join(err.splitlines()[-3:])))
            self._process = (self._start(number + 1)
                             if number >= 0 and len(self.crashes) < MOST_CRASHES else None)
        return self.crashes

    def stop(self):
        """Ends a walk that is still running (a test run cut short)."""
        if self._process is not None:
            self._process.kill()
            self._process.communicate()
            self._process = None


@pytest.fixture(scope="module")
def walks():
    """The walks of every class, running side by side."""
    started = {name: Walk(name) for name in CLASSES}
    yield started
    for walk in started.values():
        walk.stop()


@pytest.mark.parametrize("class_name", CLASSES)
def test_bad_values_never_crash(walks, class_name):
    crashes = walks[class_name].finish()
    assert not crashes, "\n".join("%s: %s\n%s" % crash for crash in crashes)


def _declared_methods(cls):
    """The names of the methods and slots the meta-object of `cls` declares beyond QWidget's."""
    meta = cls.staticMetaObject
    return {bytes(meta.method(i).name()).decode()
            for i in range(QWidget.staticMetaObject.methodCount(), meta.methodCount())
            if meta.method(i).methodType() in (QMetaMethod.MethodType.Method,
                                               QMetaMethod.MethodType.Slot)}


@pytest.mark.parametrize("class_name", CLASSES)
def test_every_meta_object_method_has_a_binding(class_name):
    # Unbound, PyQt would call it through the meta-object, where a C++ exception ends the
    # process.
    cls = getattr(quorvel, class_name)
    bound = {name for c in cls.__mro__ if c.__module__.startswith("quorvel")
             for name, member in vars(c).items() if type(member).__name__ == "methoddescriptor"}
    assert _declared_methods(cls) - bound == set()


@pytest.fixture
def placed(qtbot, sites):
    """A Plot2DS with the sites, printing on an image, and a gallery of one wafer."""
    plot = quorvel.Plot2DS()
    qtbot.addWidget(plot)
    plot.resize(400, 300)
    image = QImage(800, 600, QImage.Format.Format_RGB32)
    surface = quorvel.PainterSurface(image)
    plot.setPrinterObj(surface)
    assert plot.loadSites(*sites) == 0
    gallery = quorvel.WaferGallery()
    qtbot.addWidget(gallery)
    gallery.addWafer("W01", quorvel.data_set(*sites))
    yield plot, gallery
    surface.EndDoc()


class FailingBag(quorvel.PropertyBag):
    """A property store of the host's that holds nothing."""

    def read(self, key, default):
        raise LookupError(key)

    def write(self, key, value, default):
        raise LookupError(key)


def _read_only_buffer():
    buffer = QBuffer()
    buffer.open(QIODevice.OpenModeFlag.ReadOnly)
    return buffer


NAN = float("nan")
BAD_CALLS = {
    "a print position that is no number": (
        lambda plot, gallery, sites, path: plot.PrintLegend(NAN, 0), quorvel.OverflowError),
    "a test diameter set by name that leaves no site": (
        lambda plot, gallery, sites, path: plot.setProperty("TestDiameter", 1.0),
        quorvel.InvalidArgumentError),
    "generic values that hold no array": (
        lambda plot, gallery, sites, path: plot.SetWaferData_Variant("x", [], []),
        quorvel.TypeMismatchError),
    "an array of things that are no numbers": (
        lambda plot, gallery, sites, path: plot.SetWaferData([None], [0.0], [1.0]),
        quorvel.TypeMismatchError),
    "a number beyond single precision": (
        lambda plot, gallery, sites, path: plot.SetWaferData([1e300], [0.0], [1.0]),
        quorvel.OverflowError),
    "sites given as None": (
        lambda plot, gallery, sites, path: plot.loadSites(None, sites[1], sites[2]), TypeError),
    "a bag of the host's that fails": (
        lambda plot, gallery, sites, path: plot.ReadProperties(FailingBag()), LookupError),
    "an interval color that does not exist": (
        lambda plot, gallery, sites, path: quorvel.Plot2D().IntervalColor(10),
        quorvel.SubscriptError),
    "a painter that is not active": (
        lambda plot, gallery, sites, path: gallery.render(QPainter(), QRectF(0, 0, 100, 100)),
        quorvel.InvalidArgumentError),
    "a gallery picture beyond the largest side": (
        lambda plot, gallery, sites, path: gallery.toImage(QSize(16385, 100)),
        quorvel.InvalidArgumentError),
    "an empty gallery picture": (
        lambda plot, gallery, sites, path: gallery.toImage(QSize(0, 100)),
        quorvel.InvalidArgumentError),
    "a map picture of 100000 pixels a side": (
        lambda plot, gallery, sites, path: gallery.mapPicture(0, QSize(100000, 100000)),
        quorvel.InvalidArgumentError),
    "a wafer the gallery does not hold": (
        lambda plot, gallery, sites, path: gallery.caption(1), quorvel.SubscriptError),
    "a negative column count set by name": (
        lambda plot, gallery, sites, path: gallery.setProperty("columns", -1),
        quorvel.InvalidArgumentError),
    "a plot document beyond the largest side": (
        lambda plot, gallery, sites, path: quorvel.writePlotDocument(
            plot, QBuffer(), quorvel.PlotDocumentFormat.Pdf, QSize(100, 16385)),
        quorvel.InvalidArgumentError),
    "a plot document into a device open for reading": (
        lambda plot, gallery, sites, path: quorvel.writePlotDocument(
            plot, _read_only_buffer(), quorvel.PlotDocumentFormat.Svg, QSize(100, 100)),
        quorvel.FileError),
    "a rendered picture of 100000 pixels a side": (
        lambda plot, gallery, sites, path: quorvel.render("Plot2D", *sites, path,
                                                          size=(100000, 100000)),
        quorvel.InvalidArgumentError),
    "rendered sites that are empty": (
        lambda plot, gallery, sites, path: quorvel.render("Plot2D", [], [], [], path),
        quorvel.InvalidArgumentError),
    "rendered sites of different lengths": (
        lambda plot, gallery, sites, path: quorvel.render("Plot2D", [0.0, 1.0], [0.0], [1.0],
                                                          path),
        quorvel.InvalidArgumentError),
    "a data set of None": (
        lambda plot, gallery, sites, path: quorvel.data_set(None, [0.0], [1.0]), TypeError),
    "an empty data set": (
        lambda plot, gallery, sites, path: quorvel.data_set([], [], []),
        quorvel.InvalidArgumentError),
    "the wafer size of a number": (
        lambda plot, gallery, sites, path: quorvel.wafer_size(5.0, [0.0]), TypeError),
}


@pytest.mark.parametrize("case", BAD_CALLS)
def test_bad_values_raise_the_library_errors(placed, sites, tmp_path, case):
    call, error = BAD_CALLS[case]
    plot, gallery = placed
    with pytest.raises(error):
        call(plot, gallery, sites, tmp_path / "picture.png")
    # The objects are fit for use afterwards.
    assert plot.Plot() == 0
    assert not plot.grab().isNull() and not gallery.grab().isNull()


def test_the_methods_bound_for_python_answer_as_the_library_does(placed, sites):
    plot, gallery = placed
    x, y, values = (list(map(float, a[:50])) for a in sites)
    assert plot.SetWaferData(x, y, values) == 0
    count, xs, ys, zs = plot.GetWaferData()
    assert count == 50 and (xs, ys, zs) == tuple(list(np.float32(a)) for a in (x, y, values))
    assert plot.SetWaferData(x, y, values[:-1]) == 1
    assert plot.SetWaferData_Variant(np.array(x), y, values) == 0
    assert quorvel.Plot2D().GetWaferData() == (0.0, [], [], [])
    assert gallery.plotLimits() == pytest.approx((sites[2].min(), sites[2].max()), rel=1e-6)
    assert gallery.data(0).GetNop() == len(sites[0])
    gallery.addFailedWafer("W02", "not measured")
    assert gallery.data(1) is None
    assert [color for _, color, _ in gallery.legend()][:3] == [
        c.red() | c.green() << 8 | c.blue() << 16 for c in gallery.intervalColors()[:3]]
    assert plot.Plot() == 0
    assert any(caption for caption, _, shown in plot.legend() if shown)
