"""Renders one wafer map per data file as Dask tasks: a lot on a laptop, a fab's day on a cluster.

    python3 examples/python/fab_batch.py lot/*.csv --out maps               # local cluster
    python3 examples/python/fab_batch.py lot/*.csv --out maps --workers 4
    python3 examples/python/fab_batch.py lot/*.csv --out maps --scheduler tcp://host:8786

Each picture is what `quorvel render TYPE FILE -o OUT.png` draws, pixel for pixel: the control
at its design size (or --size), on the wafer the sites were measured on. DATA is a CSV site table
(.csv) or a binary data file (three blocks of little-endian doubles: all x, all y, all values),
whose site count is --sites N or, without it, what its size holds; a binary file whose size is
not 24 bytes a site is refused (the tool would draw the missing numbers as 0).

The pictures are DIR/<stem>.png. Files that share a stem get the names of their folders in
front, as many as tell them apart (lotA/w01.csv and lotB/w01.csv give lotA_w01.png and
lotB_w01.png); a name an earlier file already has (the same file given twice) gets -2, -3, ...

This process reads the files and writes the pictures; the workers get the bytes of a file and
send back the bytes of its picture, so they need the quorvel package but neither the data nor
the output folder. A file that fails is named on standard error with its reason, the others are
drawn; the exit status is then 2, otherwise 0.
"""

import argparse
import contextlib
import os
import pathlib
import sys
import tempfile

#: Bytes of one site in a binary data file: x, y and the value as 8-byte numbers.
BINARY_SITE_BYTES = 24

#: The largest picture side the tool draws.
LARGEST_SIDE = 16384


# --- On a worker ---------------------------------------------------------------------------
#
# A worker process draws in a thread of its own that makes the process's QApplication and
# owns every control: Dask runs tasks in threads of its pool, possibly several at once, and Qt
# widgets belong to the thread of the QApplication. Tasks reach the script's functions pickled
# by value, so the script's globals need not outlive a task; the drawing thread is kept in a
# module of its own in sys.modules, which lasts as long as the worker process.

_WORKER_STATE = "quorvel_fab_batch_worker"


def render_file(name, data, control_type, size, sites):
    """The task: draws the data file `name` whose bytes are `data`, as `quorvel render` draws
    it. Returns (PNG bytes, None), or (None, the reason) when the file does not draw."""
    return _drawing_thread().call(_draw, name, data, control_type, size, sites)


def control_names():
    """The task that checks a worker can draw: the control classes it knows."""
    return _drawing_thread().call(lambda state: sorted(sys.modules["quorvel"].CONTROL_CLASSES))


def _drawing_thread():
    """The drawing thread of this process, started by the first task that needs it."""
    import atexit
    import threading
    import types

    state = sys.modules.setdefault(_WORKER_STATE, types.ModuleType(_WORKER_STATE))
    with state.__dict__.setdefault("lock", threading.Lock()):
        if getattr(state, "thread", None) is None:
            thread = _DrawingThread()
            try:
                thread.call(_import_quorvel)
            except BaseException:
                thread.stop()
                raise
            # Registered after PyQt's own exit handler, so that it runs first: the
            # QApplication is deleted in its own thread.
            atexit.register(thread.stop)
            state.thread = thread
    return state.thread


class _DrawingThread:
    """A thread that runs one call after another, each one's result handed back to its caller;
    the calls make and own every Qt object of the process, and stop() ends them in the
    thread that made them."""

    def __init__(self):
        import queue
        import threading

        self._calls = queue.SimpleQueue()
        self._state = {}
        self._thread = threading.Thread(target=self._run, name="quorvel drawing", daemon=True)
        self._thread.start()

    def call(self, function, *arguments):
        """`function(state, *arguments)` in the thread; what it returns, or what it raises."""
        import concurrent.futures

        result = concurrent.futures.Future()
        self._calls.put((result, function, arguments))
        return result.result()

    def stop(self):
        """Deletes the QApplication and ends the thread, once the calls before are done."""
        self._calls.put(None)
        self._thread.join()

    def _run(self):
        while True:
            call = self._calls.get()
            if call is None:
                break
            result, function, arguments = call
            try:
                result.set_result(function(self._state, *arguments))
            except BaseException as error:  # handed to the caller, the thread goes on
                result.set_exception(error)
            _delete_dropped_objects()
        self._state.clear()


def _import_quorvel(state):
    import quorvel  # noqa: F401  (and with it PyQt6)


def _application(state):
    """The process's QApplication, made in this thread and kept in `state`; offscreen like the
    tool's, so that a worker on a desktop draws the same pictures."""
    from PyQt6.QtCore import QThread
    from PyQt6.QtWidgets import QApplication

    app = QApplication.instance()
    if app is None:
        os.environ["QT_QPA_PLATFORM"] = "offscreen"
        app = state["application"] = QApplication(["fab_batch"])
    elif app.thread() is not QThread.currentThread():
        raise RuntimeError("this worker already runs a QApplication in another thread")
    return app


def _delete_dropped_objects():
    """Deletes the objects Qt was asked to delete later (the control that tells a type's design
    size among them): the thread runs no event loop, and a worker that kept such objects would
    grow with every task."""
    from PyQt6.QtCore import QCoreApplication, QEvent

    if QCoreApplication.instance() is not None:
        QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)


def _draw(state, name, data, control_type, size, sites):
    """Runs in the drawing thread: (PNG bytes, None) or (None, the reason)."""
    try:
        _application(state)
        import quorvel

        if size is None:
            size = _design_size(state, quorvel, control_type)
        with tempfile.TemporaryDirectory(prefix="fab-batch-") as folder:
            x, y, values = _sites_of(name, data, sites, pathlib.Path(folder))
            picture = pathlib.Path(folder, "picture.png")
            quorvel.render(control_type, x, y, values, picture, size=size)
            return picture.read_bytes(), None
    except Exception as error:  # every failure is the file's, reported by the client
        return None, str(error) or type(error).__name__


def _sites_of(name, data, sites, folder):
    """x, y and values of the file `name` with the bytes `data`; a CSV table is read from a
    copy in `folder`."""
    import quorvel

    if name.lower().endswith(".csv"):
        table = folder / "sites.csv"
        table.write_bytes(data)
        return quorvel.read_sites_csv(table)
    if sites is None:
        if not data or len(data) % BINARY_SITE_BYTES:
            raise ValueError("holds %d bytes, not three blocks of 8-byte numbers" % len(data))
        sites = len(data) // BINARY_SITE_BYTES
    elif len(data) != BINARY_SITE_BYTES * sites:
        raise ValueError("holds %d bytes; %d sites take %d"
                         % (len(data), sites, BINARY_SITE_BYTES * sites))
    import numpy

    blocks = numpy.frombuffer(data, dtype="<f8").reshape(3, sites)
    return blocks[0], blocks[1], blocks[2]


def _design_size(state, quorvel, control_type):
    """The size a newly made control of `control_type` has, which the tool draws it at."""
    sizes = state.setdefault("design sizes", {})
    key = str(control_type).lower()
    if key not in sizes:
        for class_name, cls in quorvel.CONTROL_CLASSES.items():
            if class_name.lower() == key:
                control = cls()
                sizes[key] = (control.width(), control.height())
                control.deleteLater()
                break
        else:
            raise ValueError("%r is not a control; use one of %s"
                             % (control_type, ", ".join(quorvel.CONTROL_CLASSES)))
    return sizes[key]


# --- In this process -------------------------------------------------------------------------


def picture_names(files):
    """The picture name of each file, in order: <stem>.png, made unique as the module's
    documentation says."""
    paths = [pathlib.Path(f).absolute() for f in files]
    names = []
    for path in paths:
        peers = [p for p in paths if p.stem == path.stem]
        distinct = len(set(peers))
        depth = 0
        while len({_with_folders(p, depth) for p in peers}) < distinct:
            depth += 1
        names.append(_with_folders(path, depth))
    taken = set()
    unique = []
    for name in names:
        candidate, number = name, 1
        while candidate in taken:
            number += 1
            candidate = "%s-%d" % (name, number)
        taken.add(candidate)
        unique.append(candidate + ".png")
    return unique


def _with_folders(path, depth):
    """The stem of `path` with the names of its `depth` innermost folders in front."""
    folders = path.parent.parts[len(path.parent.parts) - depth:] if depth else ()
    return "_".join(folders + (path.stem,))


def _size(text):
    parts = text.lower().split("x")
    try:
        width, height = (int(part) for part in parts)
    except ValueError:
        width = height = 0
    if not (1 <= width <= LARGEST_SIDE and 1 <= height <= LARGEST_SIDE) or len(parts) != 2:
        raise argparse.ArgumentTypeError("must be WIDTHxHEIGHT in pixels, each 1 to %d, not %r"
                                         % (LARGEST_SIDE, text))
    return width, height


def _positive(text):
    try:
        number = int(text)
    except ValueError:
        number = 0
    if number < 1:
        raise argparse.ArgumentTypeError("must be a whole number of at least 1, not %r" % text)
    return number


def _arguments(argv):
    parser = argparse.ArgumentParser(
        description="Renders one picture per data file as Dask tasks, each the picture "
                    "'quorvel render TYPE FILE -o OUT.png' draws.")
    parser.add_argument("data", nargs="+", metavar="DATA",
                        help="a .csv site table or a binary data file")
    parser.add_argument("--out", required=True, metavar="DIR", type=pathlib.Path,
                        help="the folder of the pictures, DIR/<stem>.png (made when missing)")
    parser.add_argument("--workers", type=_positive, metavar="N",
                        help="worker processes of the local cluster (default: the CPUs this "
                             "process may run on, at most one per file)")
    parser.add_argument("--scheduler", metavar="ADDRESS",
                        help="an existing Dask cluster's scheduler, e.g. tcp://host:8786, "
                             "instead of a local cluster")
    parser.add_argument("--type", default="Plot2D", metavar="T",
                        help="the control class (default Plot2D)")
    parser.add_argument("--size", type=_size, metavar="WxH",
                        help="the size of the control in pixels (default: its design size)")
    parser.add_argument("--sites", type=_positive, metavar="N",
                        help="the site count of the binary data files (default: what each "
                             "one's size holds)")
    arguments = parser.parse_args(argv)
    if arguments.scheduler and arguments.workers:
        parser.error("--workers applies to the local cluster; the scheduler's cluster has its "
                     "own workers")
    return arguments


class _Stop(Exception):
    """Ends the run before any file is drawn, with the one line that says why."""


def _connect(arguments, folder, stack):
    """A client of the cluster the arguments name, or of a local one with its worker files in
    `folder`; closed by `stack`. Returns the client and the words for its workers."""
    import logging

    from distributed import Client, LocalCluster

    if arguments.scheduler:
        try:
            client = stack.enter_context(Client(arguments.scheduler))
        except OSError as error:
            raise _Stop("cannot reach the scheduler at %s: %s" % (arguments.scheduler, error))
        workers = len(client.scheduler_info()["workers"])
        return client, "%s at %s" % (_count(workers, "worker"), arguments.scheduler)
    workers = arguments.workers or min(len(os.sched_getaffinity(0)), len(arguments.data))
    # Single-threaded worker processes, one per core, reachable on the loopback only.
    cluster = stack.enter_context(LocalCluster(
        n_workers=workers, threads_per_worker=1, processes=True, host="127.0.0.1",
        dashboard_address=None, local_directory=folder, silence_logs=logging.ERROR))
    return stack.enter_context(Client(cluster)), _count(workers, "local worker")


def _count(number, thing):
    return "%d %s%s" % (number, thing, "" if number == 1 else "s")


def _control_type(client, wanted):
    """The class name of the control `wanted` names (case does not matter), asked of a worker,
    which shows that the workers can draw at all."""
    try:
        names = client.submit(control_names, pure=False).result()
    except Exception as error:
        raise _Stop("the workers cannot draw: %s: %s" % (type(error).__name__, error))
    for name in names:
        if name.lower() == wanted.lower():
            return name
    raise _Stop("%r is not a control; use one of %s" % (wanted, ", ".join(names)))


def _write(path, data):
    """Writes `data` to `path` through a temporary file beside it, so that a picture is
    either complete or not there."""
    temporary = path.with_name(".%s.%d.part" % (path.name, os.getpid()))
    try:
        with open(temporary, "wb") as file:
            file.write(data)
        os.replace(temporary, path)
    except BaseException:
        temporary.unlink(missing_ok=True)
        raise


def _task_failure(error):
    """The reason of a task that raised instead of returning one."""
    from distributed import KilledWorker

    if isinstance(error, KilledWorker):
        return "every worker that drew it died"
    return "%s: %s" % (type(error).__name__, error)


def render_lot(client, files, out, control_type, size, sites):
    """Renders every file on the cluster of `client` into `out`; returns the failures as
    (file, reason) in the order of `files`. A few tasks per worker thread are in flight at a
    time, so that neither this process nor the scheduler holds a whole day's files."""
    from distributed import as_completed

    names = picture_names(files)
    failures = {}
    window = max(2, 2 * sum(client.nthreads().values()))
    pending = iter(enumerate(files))
    running = as_completed()
    index_of = {}

    def submit_next():
        for index, file in pending:
            try:
                data = pathlib.Path(file).read_bytes()
            except OSError as error:
                failures[index] = "cannot read it: %s" % (error.strerror or error)
                continue
            future = client.submit(render_file, str(file), data, control_type, size, sites,
                                   pure=False)
            index_of[future] = index
            running.add(future)
            return

    for _ in range(window):
        submit_next()
    for future in running:
        try:
            picture, reason = future.result()
        except Exception as error:
            picture, reason = None, _task_failure(error)
        index = index_of.pop(future)
        if picture is not None:
            try:
                _write(out / names[index], picture)
            except OSError as error:
                reason = "cannot write %s: %s" % (out / names[index], error.strerror or error)
        if reason is not None:
            failures[index] = reason
        future.release()
        submit_next()
    return [(files[index], failures[index]) for index in sorted(failures)]


def main(argv=None):
    arguments = _arguments(argv)
    program = pathlib.Path(sys.argv[0]).name
    try:
        import distributed  # noqa: F401
    except ImportError as error:
        print("%s: needs Dask (Debian: python3-dask and python3-distributed): %s"
              % (program, error), file=sys.stderr)
        return 2
    try:
        arguments.out.mkdir(parents=True, exist_ok=True)
    except OSError as error:
        print("%s: cannot make %s: %s" % (program, arguments.out, error.strerror or error),
              file=sys.stderr)
        return 2
    try:
        with contextlib.ExitStack() as stack:
            folder = stack.enter_context(tempfile.TemporaryDirectory(prefix="fab-batch-"))
            client, workers = _connect(arguments, folder, stack)
            control_type = _control_type(client, arguments.type)
            failures = render_lot(client, arguments.data, arguments.out, control_type,
                                  arguments.size, arguments.sites)
    except _Stop as stop:
        print("%s: %s" % (program, stop), file=sys.stderr)
        return 2

    for file, reason in failures:
        print("%s: %s: %s" % (program, file, reason), file=sys.stderr)
    print("%d of %d pictures in %s (%s)%s" % (
        len(arguments.data) - len(failures), len(arguments.data), arguments.out, workers,
        "; %d failed" % len(failures) if failures else ""))
    return 2 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
