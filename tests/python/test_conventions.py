"""The package as a Python library: its version, type stubs, docstrings, errors, the opt-in
exception hook, misspelt keywords and the interpreter it was built for."""

import ast
import builtins
import os
import pathlib
import re
import shutil
import subprocess
import sys
import textwrap

import pytest
from PyQt6.QtCore import pyqtSignal

import quorvel
from quorvel import _build_info

PACKAGE = pathlib.Path(quorvel.__file__).parent
SOURCES = pathlib.Path(__file__).resolve().parents[2] / "src"
DOCUMENTED = [*quorvel.CONTROL_CLASSES.values(), quorvel.WaferGallery]


def run_python(code, executable=sys.executable):
    env = dict(os.environ, PYTHONPATH=str(PACKAGE.parent))
    return subprocess.run([executable, "-c", textwrap.dedent(code)], env=env,
                          capture_output=True, text=True, timeout=120)


def test_the_version_is_the_tools(tool):
    answer = subprocess.run([tool, "--version"], capture_output=True, text=True, check=True)
    assert answer.stdout.split() == ["quorvel", quorvel.__version__]


def test_the_stubs_parse_and_name_every_export():
    assert (PACKAGE / "py.typed").is_file()
    stubs = {name: ast.parse((PACKAGE / name).read_text(), name)
             for name in ("__init__.pyi", "_quorvel.pyi", "errors.pyi")}
    declared = set()
    for node in ast.walk(stubs["__init__.pyi"]):
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            declared.add(node.name)
        elif isinstance(node, (ast.Assign, ast.AnnAssign)):
            targets = node.targets if isinstance(node, ast.Assign) else [node.target]
            declared.update(t.id for t in targets if isinstance(t, ast.Name))
        elif isinstance(node, ast.ImportFrom):
            declared.update(alias.asname for alias in node.names if alias.asname)
    assert set(quorvel.__all__) | {"__version__"} <= declared


# A script as a user writes it: each line marked "# error" must be reported, no other.
TYPED_SCRIPT = """\
import numpy as np
from PyQt6.QtWidgets import QApplication
import quorvel

app = QApplication([])
plot: quorvel.Plot2D = quorvel.Plot2D()
code: int = plot.loadSites(np.zeros(3), [0.0, 1.0, 2.0], (1.0, 2.0, 3.0))
plot.loadFile("sites.csv")
resolution: float = plot.Resolution()
size: quorvel.WaferSize = quorvel.wafer_size([0.0], [0.0])
standard: bool = size.standard
readout = plot.readoutAt(plot.rect().center().toPointF())
text: str = readout.text() if readout is not None else ""
data = quorvel.data_set([0.0], [0.0], [1.0], wafer_diameter=200.0)
dialog: quorvel.PropertyPageDialog = quorvel.PropertyPageDialog.forControl(plot)
quorvel.render("Plot2D", [0.0], [0.0], [1.0], "map.png", Resolution=2.0)
gallery = quorvel.WaferGallery()
gallery.save("lot.jpg", quality=90)
installed: bool = quorvel.install_exception_hook()
error: type[ValueError] = quorvel.InvalidArgumentError
plot.setResolution("fine")  # error
gallery.save("lot.png", quality="best")  # error
quorvel.render(2)  # error
quorvel.data_set([0.0], [0.0], [1.0], wafer="200")  # error
name: int = quorvel.__version__  # error
"""


def test_a_type_checker_checks_a_script_against_the_stubs(tmp_path):
    pytest.importorskip("mypy")
    script = tmp_path / "script.py"
    script.write_text(TYPED_SCRIPT)
    # As for an installed package, the package's own stubs are not what is checked: the
    # generated one has WaferGallery.render hide QWidget.render, as the C++ class does.
    config = tmp_path / "mypy.ini"
    config.write_text("[mypy]\n[mypy-quorvel.*]\nignore_errors = True\n")
    run = subprocess.run(
        [sys.executable, "-m", "mypy", "--config-file", str(config), "--cache-dir",
         str(tmp_path / "cache"), "--no-error-summary", str(script)],
        env=dict(os.environ, MYPYPATH=str(PACKAGE.parent)), capture_output=True, text=True,
        timeout=300)
    reported = sorted({int(line.split(":")[1]) for line in run.stdout.splitlines()
                       if line.startswith(str(script)) and ": error:" in line})
    expected = [number for number, line in enumerate(TYPED_SCRIPT.splitlines(), 1)
                if line.endswith("# error")]
    assert reported == expected, run.stdout + run.stderr


def documentation(obj):
    """The docstring of `obj` without the signature lines SIP puts first."""
    lines = (obj.__doc__ or "").splitlines()
    return "\n".join(line for line in lines
                     if not re.match(r"^(quorvel\.)?\w+\(.*\)( -> .+)?$", line)).strip()


def header_brief(header, declaration):
    """The text of the /*! \\brief ... */ comment right above `declaration` in `header`."""
    text = (SOURCES / header).read_text()
    match = re.search(r"/\*![\s*]*\\brief ((?:(?!\*/).)*?)\*/\s*" + re.escape(declaration),
                      text, re.S)
    return " ".join(re.sub(r"\n\s*\*", " ", match.group(1)).replace("\\a ", "").split())


@pytest.mark.parametrize("obj, header, declaration", [
    (quorvel.Plot2D.Plot, "controls/QuorvelPlots/plot_control.h", "Q_INVOKABLE qint16 Plot()"),
    (quorvel.WaferGallery.setColumns, "controls/QuorvelPlots/wafer_gallery.h",
     "void setColumns(int columns)"),
    (quorvel.Plot2D, "controls/QuorvelPlots/plot2d.h", "class QUORVEL_EXPORT Plot2D"),
])
def test_help_shows_the_cpp_brief(obj, header, declaration):
    import pydoc

    shown = " ".join(pydoc.render_doc(obj, renderer=pydoc.plaintext).replace("|", "").split())
    assert header_brief(header, declaration) in shown


def test_every_bound_class_method_and_signal_of_the_controls_is_documented(qtbot):
    undocumented = []
    for cls in DOCUMENTED:
        instance = cls()
        qtbot.addWidget(instance)
        if not documentation(cls):
            undocumented.append(cls.__name__)
        for owner in cls.__mro__:
            if not owner.__module__.startswith("quorvel"):
                continue
            for name in list(vars(owner)):
                if name.startswith("_"):
                    continue
                member = getattr(owner, name)
                if isinstance(member, pyqtSignal):
                    # A signal keeps its docstring on the instance's bound signal.
                    member = getattr(instance, name)
                if not documentation(member):
                    undocumented.append("%s.%s" % (owner.__name__, name))
    assert not undocumented
    assert "Resolution : float" in quorvel.Plot2D.__doc__, "the class lists its properties"
    assert "ResolutionChanged(value: float)" in quorvel.Plot2D.__doc__, "and its signals"
    for cls in (quorvel.PlotControl, quorvel.WaferGallery):
        # The style's properties come from a base the bindings do not show on its own.
        assert "FigureStyle : quorvel.FigureStyle" in cls.__doc__, cls.__name__
        assert "ColorMapChanged(" in cls.__doc__, cls.__name__


BUILT_IN = {
    quorvel.InvalidArgumentError: ValueError,
    quorvel.SubscriptError: IndexError,
    quorvel.TypeMismatchError: TypeError,
    quorvel.FileError: OSError,
    quorvel.NumericOverflowError: OverflowError,
    quorvel.DivisionByZeroError: ZeroDivisionError,
}


def test_each_error_is_also_the_matching_built_in_and_no_export_shadows_one():
    for error, built_in in BUILT_IN.items():
        assert issubclass(error, quorvel.QuorvelError) and issubclass(error, built_in), error
        assert isinstance(error("text"), built_in) and str(error("text")) == "text"
    assert issubclass(quorvel.NumericOverflowError, ArithmeticError)
    assert [name for name in quorvel.__all__ if hasattr(builtins, name)] == []
    for module in (quorvel, quorvel.errors):
        with pytest.warns(DeprecationWarning, match="NumericOverflowError"):
            assert module.OverflowError is quorvel.NumericOverflowError
    with pytest.raises(AttributeError):
        quorvel.NoSuchName


@pytest.mark.filterwarnings("error")
@pytest.mark.parametrize("call, built_in", [
    (lambda: quorvel.data_set([0.0], [0.0], [1e39]), OverflowError),
    (lambda: quorvel.WaferGallery().setColumns(-1), ValueError),
    (lambda: quorvel.read_sites_csv("/no/such/file.csv"), OSError),
])
def test_the_librarys_errors_are_caught_as_the_built_in(qtbot, call, built_in):
    with pytest.raises(built_in) as caught:
        call()
    assert isinstance(caught.value, quorvel.QuorvelError)


def test_importing_changes_no_hook_and_the_hook_is_an_opt_in_call():
    run = run_python("""
        import sys
        before = sys.excepthook
        import quorvel
        assert sys.excepthook is before is sys.__excepthook__
        assert quorvel.install_exception_hook() and sys.excepthook is not before
    """)
    assert run.returncode == 0, run.stderr


@pytest.mark.parametrize("replace, kept", [(False, True), (True, False)])
def test_the_hook_leaves_an_applications_own_hook_unless_asked(monkeypatch, replace, kept):
    def own(*info):
        pass

    monkeypatch.setattr(sys, "excepthook", own)
    assert quorvel.install_exception_hook(replace=replace) is not kept
    assert (sys.excepthook is own) is kept


@pytest.mark.parametrize("control, keyword, close", [
    ("Plot2D", "resolution", "did you mean 'Resolution'?"),
    ("Plot2D", "Resolutoin", "did you mean 'Resolution'?"),
    ("Plot3D", "xresolution", "did you mean 'XResolution'"),
    ("Histo", "nothingLikeIt", r"help\(quorvel.Histo\) lists its properties"),
])
def test_a_misspelt_keyword_names_the_close_properties(sites, tmp_path, control, keyword, close):
    with pytest.raises(ValueError, match="%s is not a property of %s; %s" % (keyword, control,
                                                                            close)):
        quorvel.render(control, *sites, tmp_path / "x.png", **{keyword: 2})
    assert not (tmp_path / "x.png").exists()


def test_an_import_without_pyqt6_says_what_to_install():
    run = run_python("""
        import sys
        sys.modules["PyQt6"] = None
        import quorvel
    """)
    assert run.returncode != 0
    last = run.stderr.strip().splitlines()[-1]
    assert last.startswith("ImportError: quorvel cannot be imported by %s" % sys.executable)
    assert "Install PyQt6 for this interpreter" in last


def test_another_interpreter_is_told_the_one_the_package_was_built_for():
    other = shutil.which("python3")
    if not other or os.path.realpath(other) == os.path.realpath(_build_info.python_executable):
        pytest.skip("no other python3 on PATH")
    if subprocess.run([other, "-c", "import PyQt6.QtWidgets"],
                      stderr=subprocess.DEVNULL).returncode == 0:
        pytest.skip("the other python3 has PyQt6")
    run = run_python("import quorvel", executable=other)
    assert run.returncode != 0
    assert ("The package was built for %s: run it with %s, or install PyQt6 for this "
            "interpreter." % ((_build_info.python_executable,) * 2)) in run.stderr
