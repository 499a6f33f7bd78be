"""Calls that draw without a window: they keep no control behind, never wait on a window, and
raise what a control would show; controls made in an application still show it."""

import io
import os

import pytest
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication, QDialog, QMessageBox

import quorvel


def resident_bytes():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def test_a_loop_of_renders_figures_and_data_sets_stays_flat(qapp, sites):
    def draw(k):
        form = ("png", "pdf", "svg")[k % 3]
        quorvel.render("Plot2D", *sites, io.BytesIO(), size=(600, 600), format=form)
        if k % 10 == 0:
            quorvel.figure("Histo", *sites, size=(600, 600)).png()
            quorvel.data_set(*sites)

    for k in range(30):  # warm-up: fonts, caches and the allocator's pools settle
        draw(k)
    before = resident_bytes()
    for k in range(300):
        draw(k)
    growth = resident_bytes() - before
    # A control kept per call holds its 600 x 600 pictures, about 1 MB: 300 MB in all.
    assert growth < 32 * 2**20, "grew by %.1f MB" % (growth / 2**20)


# Each row: what the control is given, and the error it ends with.
MESSAGES = [
    pytest.param("Plot2D", {"Resolution": float("nan")}, quorvel.QuorvelError,
                 "^Standard resolution to high: Maximal possible resolution is 48.5 mm$",
                 id="map resolution not a number"),
    pytest.param("Plot2DS", {"Resolution": float("nan")}, quorvel.QuorvelError,
                 "^Standard resolution to high: Maximal possible resolution is 48.5 mm$",
                 id="sigma map resolution not a number"),
    pytest.param("Plot2DC", {"Interval": 1e-6}, quorvel.QuorvelError,
                 "^No Contour Plot possible: Difference of Mean, Maximum, and Minimum too small$",
                 id="contour lines too close"),
    pytest.param("LineScan", {"angle": 400}, quorvel.QuorvelError,
                 "^Input Error: Angle value must be between 0 and 359$", id="angle above 359"),
    pytest.param("LineScan", {"angle": -1}, quorvel.QuorvelError,
                 "^Input Error: Angle value must be between 0 and 359$", id="negative angle"),
    pytest.param("LineScan", {"RotationPointX": 500.0}, quorvel.InvalidArgumentError,
                 r"section through \(500, 0\) at 0 degrees does not cross the test circle",
                 id="section beside the test circle"),
    pytest.param("LineScan", {"angle": 400, "RotationPointX": 500.0}, quorvel.QuorvelError,
                 "^Input Error: Angle value", id="the first message before the section"),
    pytest.param("Plot2D", {"limits": (5.0, 4.0)}, quorvel.InvalidArgumentError,
                 "the lower limit 5.0 must lie below the upper limit 4.0",
                 id="limits the wrong way round"),
    pytest.param("Plot2D", {"limits": (1.0, 1.00000001)}, quorvel.InvalidArgumentError,
                 "must lie below", id="limits equal in single precision"),
    pytest.param("Plot2D", {"limits": (-1e39, 0.0)}, quorvel.InvalidArgumentError,
                 "do not fit single precision", id="limits beyond single precision"),
    pytest.param("Plot2D", {"limits": (float("nan"), 1.0)}, quorvel.InvalidArgumentError,
                 "must be finite", id="limits not a number"),
]


@pytest.mark.parametrize("form", ["png", "pdf"])
@pytest.mark.parametrize("name, given, error, words", MESSAGES)
def test_a_message_the_control_would_show_is_raised_without_a_window(qapp, sites, name, given,
                                                                     error, words, form):
    target = io.BytesIO()
    with pytest.raises(error, match=words):
        quorvel.render(name, *sites, target, format=form, **given)
    assert target.getvalue() == b""
    with pytest.raises(error, match=words):
        quorvel.figure(name, *sites, **given)


def test_a_headless_host_records_the_messages_of_a_control_in_order(qtbot):
    control = quorvel.LineScan()
    qtbot.addWidget(control)
    host = quorvel.HeadlessHost()
    host.installOn(control)
    control.setAngle(400)
    control.setAngle(45)
    control.setAngle(-3)
    quorvel.HeadlessHost.deliverPostponed(control)
    assert host.messageLines() == ["Input Error: Angle value must be between 0 and 359"] * 2
    assert control.angle() == 45
    host.clearMessages()
    assert host.messageLines() == []
    del host  # the control keeps its share of the host
    control.setAngle(400)


def test_a_control_made_in_an_application_shows_its_messages_and_dialog(qtbot, sites):
    plot = quorvel.Plot2D()
    qtbot.addWidget(plot)
    assert plot.loadSites(*sites) == 0
    plot.setProperty("Resolution", float("nan"))
    shown = []

    def close_the_modal_window():
        window = QApplication.activeModalWidget()
        if window is None:
            return
        if isinstance(window, QMessageBox):
            shown.append(("message", window.windowTitle(), window.text()))
            window.done(0)
        elif isinstance(window, QDialog):
            shown.append(("dialog",))
            window.reject()

    closer = QTimer()
    closer.timeout.connect(close_the_modal_window)
    closer.start(0)
    try:
        assert plot.Plot() == 0
    finally:
        closer.stop()
    assert shown == [("message", "Standard resolution to high ",
                      "Maximal possible resolution is 48.5 mm"), ("dialog",)]
