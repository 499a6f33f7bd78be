"""Calls every method of one class of the package with bad values, one value at a time, each
call followed by Plot, a grab and a read of every property: run as a program by
test_bad_values.py, which reads on standard output which case was under way should the process
die.

    python bad_value_walk.py CLASS [FIRST]

CLASS is one of the nine controls or WaferGallery; the walk starts at case FIRST (0 by
default). Each case prints "case N<TAB>label" before it runs; the walk ends with "done N".
The methods are those the package's classes declare (SIP bindings, the package's Python
methods) and those the class's meta-object declares (Q_INVOKABLE methods and slots, which
PyQt would call through the meta-object were they not bound), with their parameters read from
their signatures; every writable property declared by the classes is also set through
setProperty. A modal window (a message box, an options dialog) is closed as soon as it opens.
"""

import inspect
import os
import re
import sys
import tempfile

import numpy as np
from PyQt6.QtCore import QBuffer, QIODevice, QMetaMethod, QPointF, QRectF, QSize, QTimer
from PyQt6.QtGui import QColor, QImage, QPainter, QPixmap
from PyQt6.QtWidgets import QApplication, QWidget

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

import quorvel  # noqa: E402

NAN = float("nan")
INF = float("inf")

#: Sites of the walk: a few dozen on a 200 mm wafer, so that every drawing is quick.
_COUNT = 60
_ANGLE = np.arange(_COUNT) * 2.399963
_RADIUS = 90.0 * np.sqrt((np.arange(_COUNT) + 0.5) / _COUNT)
X = _RADIUS * np.cos(_ANGLE)
Y = _RADIUS * np.sin(_ANGLE)
VALUES = 100.0 + 0.1 * X - 0.05 * Y


class Opaque:
    """An object of a type no binding takes."""

    def __repr__(self):
        return "Opaque()"


def _bad_numbers():
    return [NAN, INF, -INF, 1e300, -1e300, -1.0, 0.0, 2 ** 31, 2 ** 63, -2 ** 63, "1", None, [],
            Opaque()]


def _bad_integers():
    return [-1, 0, 32768, -32769, 2 ** 31, 2 ** 63, NAN, INF, 1.5, "1", None, [], Opaque()]


def _bad_sites():
    return [[], np.array([]), None, "abc", [NAN] * _COUNT, [INF] * _COUNT, [1e300] * _COUNT,
            np.zeros((2, _COUNT)), np.arange(_COUNT), [0.0] * 3, [None] * _COUNT, Opaque()]


#: What the walk's arguments draw on, kept alive while the walk runs.
_KEPT = []


def _painter(image=None):
    """A painter on an image, active unless the image is null; kept alive by the walk."""
    image = QImage(200, 150, QImage.Format.Format_RGB32) if image is None else image
    painter = QPainter()
    if not image.isNull():
        painter.begin(image)
    _KEPT.append((image, painter))
    return painter


def _printer_surface():
    image = QImage(1000, 800, QImage.Format.Format_RGB32)
    image.fill(QColor("white"))
    surface = quorvel.PainterSurface(image)
    _KEPT.append((image, surface))
    return surface


def _bag_of(value):
    """A property bag that holds `value` under every key a control of the walk writes."""
    bag = quorvel.MemoryPropertyBag()
    _WALKED.WriteProperties(bag)
    filled = quorvel.MemoryPropertyBag()
    for key in bag.keys():
        filled.write(key, value, bag.read(key, None))
    return filled


class RaisingBag(quorvel.PropertyBag):
    """A bag of the host's that fails on every key."""

    def read(self, key, default):
        raise KeyError(key)

    def write(self, key, value, default):
        raise KeyError(key)


class OpaqueBag(quorvel.PropertyBag):
    """A bag of the host's that holds objects of no type a property takes."""

    def read(self, key, default):
        return Opaque()

    def write(self, key, value, default):
        pass


_FOLDER = tempfile.TemporaryDirectory(prefix="quorvel-walk-")  # gone with the process


def _csv_file():
    path = os.path.join(_FOLDER.name, "sites.csv")
    if not os.path.exists(path):
        np.savetxt(path, np.column_stack((X, Y, VALUES)), delimiter=",")
    return path


#: The kinds of parameter: a good value and the bad ones, by what a signature names.
KINDS = {
    "number": (lambda: 10.0, _bad_numbers),
    "integer": (lambda: 1, _bad_integers),
    "bool": (lambda: True, lambda: [None, NAN, "", [], Opaque(), 2]),
    "text": (lambda: "nm", lambda: ["", "\0", "x" * 100_000, "\u00e4\U0001F600", None, 1.5, [],
                                     Opaque()]),
    "path": (_csv_file, lambda: ["", "/nonexistent/sites.csv", "/", tempfile.gettempdir() +
                                 "/", None, 1.5, Opaque()]),
    "color": (lambda: QColor("red"),
              lambda: [QColor(), -1, 2 ** 32, NAN, None, "no color", [], Opaque()]),
    "colors": (lambda: [QColor("red")] * 3,
               lambda: [[], [QColor()] * 11, [QColor("red")] * 100, [None], None, "red",
                        Opaque()]),
    "point": (lambda: QPointF(50, 50),
              lambda: [QPointF(NAN, NAN), QPointF(INF, -INF), QPointF(1e300, -1e300),
                       QPointF(-1, -1), None, 0, Opaque()]),
    "size": (lambda: QSize(120, 90),
             lambda: [QSize(), QSize(0, 0), QSize(-1, -1), QSize(16385, 16385),
                      QSize(100000, 100000), QSize(2 ** 31 - 1, 1), None, Opaque()]),
    "rect": (lambda: QRectF(0, 0, 120, 90),
             lambda: [QRectF(NAN, NAN, NAN, NAN), QRectF(0, 0, INF, INF),
                      QRectF(0, 0, 1e300, 1e300), QRectF(-1e300, -1e300, 10, 10),
                      QRectF(0, 0, -10, -10), QRectF(), QRectF(0, 0, 1e6, 1e6), None, Opaque()]),
    "painter": (_painter, lambda: [QPainter(), _painter(QImage()), None, Opaque()]),
    "pixmap": (lambda: QPixmap(8, 8), lambda: [QPixmap(), None, Opaque()]),
    "dataset": (lambda: quorvel.data_set(X, Y, VALUES),
                lambda: [quorvel.wafer(), quorvel.data_set([0.0], [0.0], [1.0]), None,
                         Opaque()]),
    "surface": (_printer_surface,
                lambda: [None, quorvel.PainterSurface(QImage()), Opaque()]),
    "bag": (quorvel.MemoryPropertyBag,
            lambda: [_bag_of(v) for v in (NAN, INF, -1e300, -1, 2 ** 31, "x", "", None)] +
            [RaisingBag(), OpaqueBag(), None, Opaque()]),
    "mapkind": (lambda: quorvel.WaferGallery.MapKind.SigmaMap,
                lambda: [-1, 99, None, "SigmaMap", Opaque()]),
    "device": (lambda: _open_buffer(), lambda: [QBuffer(), None, Opaque()]),
    "variant": (lambda: 10.0,
                lambda: [NAN, INF, 1e300, None, "", "x", [], [1.0, NAN], {}, QPointF(), Opaque()]),
    "sites": (lambda: X.copy(), _bad_sites),
    "any": (lambda: 1.0, lambda: [NAN, INF, -1, 2 ** 63, "", None, [], Opaque()]),
}


def _open_buffer():
    buffer = QBuffer()
    buffer.open(QIODevice.OpenModeFlag.ReadWrite)
    _KEPT.append(buffer)
    return buffer


#: Words of a type name (a signature's hint or a C++ type) and the kind they stand for; the
#: first that matches counts.
_TYPE_WORDS = [
    ("Iterable[float]", "sites"), ("Iterable[", "colors"), ("QList<QColor>", "colors"),
    ("QColor", "colors"),
    ("QPointF", "point"), ("QRectF", "rect"), ("QSize", "size"), ("QPainter", "painter"),
    ("QPixmap", "pixmap"), ("wafer", "dataset"), ("PlotSurface", "surface"),
    ("PropertyBag", "bag"), ("MapKind", "mapkind"), ("QIODevice", "device"),
    ("QVariant", "variant"), ("Any", "variant"), ("object", "sites"), ("str", "text"),
    ("QString", "text"), ("bool", "bool"), ("float", "number"), ("double", "number"),
    ("int", "integer"), ("short", "integer"),
]
_SINGLE_COLOR = re.compile(r"^(Union\[QColor|QColor$)")
#: Parameters of the package's own Python methods, by name.
_PARAMETER_NAMES = {"x": "sites", "y": "sites", "values": "sites", "path": "path",
                    "sites": "integer"}


def kind_of(type_name):
    if _SINGLE_COLOR.match(type_name):
        return "color"
    for word, kind in _TYPE_WORDS:
        if word in type_name:
            return kind
    return "any"


_SIGNATURE = re.compile(r"^(\w+)\((.*?)\)(?:\s*->.*)?$")


def sip_signatures(name, method):
    """The parameter kinds of each overload SIP's docstring of `method` lists."""
    overloads = []
    for line in (method.__doc__ or "").splitlines():
        match = _SIGNATURE.match(line.strip())
        if not match or match.group(1) != name:
            continue
        kinds = []
        for parameter in _split_parameters(match.group(2)):
            if parameter in ("self", "") or parameter.startswith("*"):
                continue
            hint = parameter.split(":", 1)[1].split("=", 1)[0].strip() if ":" in parameter \
                else "any"
            kinds.append(kind_of(hint))
        overloads.append(kinds)
    return overloads


def _split_parameters(text):
    """The parameters of a signature, split at the commas outside brackets."""
    parts, depth, current = [], 0, ""
    for c in text:
        depth += c in "[(<"
        depth -= c in "])>"
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
    parts.append(current.strip())
    return parts


def python_signature(function):
    parameters = list(inspect.signature(function).parameters.values())[1:]
    return [[_PARAMETER_NAMES.get(p.name, "any") for p in parameters
             if p.kind in (p.POSITIONAL_ONLY, p.POSITIONAL_OR_KEYWORD)]]


def _declaring_classes(cls):
    """The classes of the package `cls` derives from, itself first."""
    return [c for c in cls.__mro__ if c.__module__.startswith("quorvel")]


def bound_methods(cls):
    """(name, overloads) of every method the package's classes of `cls` declare."""
    found = {}
    for declaring in _declaring_classes(cls):
        for name, member in vars(declaring).items():
            if name.startswith("__") or name in found or name == "staticMetaObject":
                continue
            if type(member).__name__ == "methoddescriptor":
                found[name] = sip_signatures(name, getattr(cls, name))
            elif inspect.isfunction(member):
                found[name] = python_signature(member)
    return sorted(found.items())


def meta_methods(cls, instance):
    """(name, overloads) of the methods and slots the meta-object of `instance` declares
    beyond QWidget's, with the kinds of their C++ parameter types."""
    meta = instance.metaObject()
    found = {}
    for index in range(QWidget.staticMetaObject.methodCount(), meta.methodCount()):
        method = meta.method(index)
        if method.methodType() not in (QMetaMethod.MethodType.Method,
                                       QMetaMethod.MethodType.Slot):
            continue
        name = bytes(method.name()).decode()
        kinds = [kind_of(bytes(t).decode()) for t in method.parameterTypes()]
        found.setdefault(name, []).append(kinds)
    return sorted(found.items())


def writable_properties(instance):
    """(name, kind) of every writable property the classes of the package declare."""
    meta = instance.metaObject()
    properties = []
    for index in range(QWidget.staticMetaObject.propertyCount(), meta.propertyCount()):
        prop = meta.property(index)
        if prop.isWritable():
            properties.append((prop.name(), kind_of(prop.typeName())))
    return properties


def _short(value):
    if isinstance(value, np.ndarray):
        return "array(%s, shape=%s)" % (value.dtype, value.shape)
    if isinstance(value, (list, str)) and len(value) > 8:
        return "%s of %d" % (type(value).__name__, len(value))
    if isinstance(value, quorvel.MemoryPropertyBag):
        return "bag(%s)" % ", ".join(_short(value.read(k, None)) for k in value.keys()[:1])
    if isinstance(value, quorvel.PropertyBag):
        return type(value).__name__ + "()"
    return repr(value)


def calls_of(name, overloads):
    """(label, arguments) of the calls of one method: the good values, then each bad value in
    each position with good values in the others."""
    for kinds in overloads or [[]]:
        good = [KINDS[k][0]() for k in kinds]
        yield "%s(%s)" % (name, ", ".join(_short(v) for v in good)), good
        for position, kind in enumerate(kinds):
            for bad in KINDS[kind][1]():
                arguments = list(good)
                arguments[position] = bad
                yield "%s(%s)" % (name, ", ".join(_short(v) for v in arguments)), arguments


def make(class_name):
    """A control of `class_name` with the sites, plotted and printing on an image; or a gallery
    of two wafers and a failed one."""
    if class_name == "WaferGallery":
        gallery = quorvel.WaferGallery()
        gallery.addWafer("W01", quorvel.data_set(X, Y, VALUES))
        gallery.addWafer("W02", quorvel.data_set(X, Y, VALUES[::-1].copy()))
        gallery.addFailedWafer("W03", "not measured")
        gallery.resize(320, 240)
        return gallery
    control = quorvel.CONTROL_CLASSES[class_name]()
    control.resize(320, 240)
    control.setPrinterObj(_printer_surface())
    control.loadSites(X, Y, VALUES)
    control.Plot()
    return control


def close_modal_windows():
    """Closes the modal window open now (a message box, an options dialog), as a user would."""
    window = QApplication.activeModalWidget()
    if window is None:
        return
    if hasattr(window, "reject"):
        window.reject()
    else:
        window.close()


_WALKED = None


def walk(class_name, first):
    """Runs the cases of `class_name` from number `first` on, each followed by Plot, a grab and
    a read of every property the package's classes declare."""
    global _WALKED
    app = QApplication.instance() or QApplication([sys.argv[0]])
    closer = QTimer()
    closer.timeout.connect(close_modal_windows)
    closer.start(0)
    cls = (quorvel.WaferGallery if class_name == "WaferGallery"
           else quorvel.CONTROL_CLASSES[class_name])
    probe = make(class_name)
    _WALKED = probe
    methods = dict(meta_methods(cls, probe))
    methods.update(bound_methods(cls))  # the bound form where there is one
    cases = [(label, name, arguments)
             for name, overloads in sorted(methods.items())
             for label, arguments in calls_of(name, overloads)]
    cases += [("setProperty(%r, %s)" % (prop, _short(value)), "setProperty", [prop, value])
              for prop, kind in writable_properties(probe)
              for value in [KINDS[kind][0]()] + KINDS[kind][1]()]
    meta = probe.metaObject()
    readable = [meta.property(i).name()
                for i in range(QWidget.staticMetaObject.propertyCount(), meta.propertyCount())]
    current, control = None, None
    for number, (label, name, arguments) in enumerate(cases):
        if number < first:
            continue
        if name != current:
            control = None  # the last method's control goes before the next is made
            current, control = name, make(class_name)
        print("case\t%d\t%s" % (number, label), flush=True)
        try:
            getattr(control, name)(*arguments)
        except Exception:  # noqa: BLE001 - any Python exception is an answer
            pass
        try:
            if hasattr(control, "Plot"):
                control.Plot()
            control.grab()
        except Exception:  # noqa: BLE001
            pass
        for prop in readable:
            try:
                control.property(prop)
            except Exception:  # noqa: BLE001
                pass
        app.sendPostedEvents()
    print("done\t%d" % len(cases), flush=True)


if __name__ == "__main__":
    walk(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0)
