"""What the benchmark scripts share: the programs under test, a private desktop (Xvfb with a
notification area, private system and session buses), timing of the first mapped window,
readings from /proc, driving the program's main window, and the results files.

Every figure comes from a measurement taken while the script runs; nothing is filled in.
"""
import json
import os
import platform
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BENCH = Path(__file__).resolve().parent
ROOT = BENCH.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

import dbusmock  # noqa: E402
from Xlib import X, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

from desktop import Screen, wait_for  # noqa: E402,F401

OUT = Path(os.environ.get("BENCH_OUT", BENCH / "out"))
QUICK = os.environ.get("BENCH_QUICK") == "1"


def _sonvara():
    if os.environ.get("SONVARA"):
        return os.path.abspath(os.environ["SONVARA"])
    for candidate in (OUT / "sonvara-build" / "app" / "sonvara", ROOT / "build" / "app" / "sonvara",
                      ROOT / "build-lead" / "app" / "sonvara"):
        if candidate.is_file() and os.access(candidate, os.X_OK):
            return str(candidate)
    raise SystemExit("no sonvara binary: run bench/run.sh, which builds it, or set SONVARA=PATH")


# The programs compared. "title" is the name of the window that counts as the program's
# first visible window; the peers are Debian's packages, run as they are installed.
PROGRAMS = {
    "sonvara": {"argv": [_sonvara()], "title": "Sonvara 1.21"},
    "kshutdown": {"argv": ["/usr/bin/kshutdown"], "title": "KShutdown"},
    "qshutdown": {"argv": ["/usr/bin/qshutdown"], "title": "qshutdown"},
    "bare Qt floor": {"argv": [str(OUT / "floor" / "bare_qt_floor")], "title": "Bare Qt floor"},
}
# SONVARA_BEFORE=PATH: an earlier build measured in the same runs, in turn with the others,
# so that before and after share the machine's state.
if os.environ.get("SONVARA_BEFORE"):
    PROGRAMS["sonvara before"] = {"argv": [os.path.abspath(os.environ["SONVARA_BEFORE"])], "title": "Sonvara 1.21"}
ORDER = list(PROGRAMS)
# The builds of sonvara measured: this one, and the earlier one when given.
SONVARAS = [name for name in ORDER if name.startswith("sonvara")]

# Where things are in sonvara's main window, from its top-left corner (as the end-to-end
# tests find them): the two ways of giving the moment, their hour and minute fields, Start.
SHUT_DOWN_AT = (22, 22)
AT_HOURS = (129, 22)
AT_MINUTES = (162, 22)
SHUT_DOWN_AFTER = (22, 41)
DELAY_HOURS = (129, 41)
DELAY_MINUTES = (162, 41)
START = (146, 216)

MANAGER_IFACE = "org.freedesktop.login1.Manager"


class Desktop:
    """Xvfb with trayer, private system and session buses, and a home, runtime and
    configuration of the benchmark's own, so no program reads the user's settings."""

    def __init__(self):
        dbusmock.DBusTestCase.start_system_bus()
        dbusmock.DBusTestCase.start_session_bus()
        self.screen = Screen(tray=True)
        self.dir = Path(tempfile.mkdtemp(prefix="sonvara-bench-"))
        self.runtime = self.dir / "runtime"
        self.home = OUT / "home"
        self.runtime.mkdir(mode=0o700)
        self.home.mkdir(parents=True, exist_ok=True)
        self.x = display.Display(self.screen.name)

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DESKTOP_SESSION", "XDG_CURRENT_DESKTOP", "XDG_SESSION_ID", "SESSION_MANAGER")}
        env.update(DISPLAY=self.screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(self.runtime),
                   HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / ".config"),
                   XDG_CACHE_HOME=str(self.home / ".cache"), LANG="C.UTF-8", LC_ALL="C.UTF-8")
        return env

    def close(self):
        self.x.close()
        self.screen.close()
        dbusmock.DBusTestCase.tearDownClass()
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- windows -------------------------------------------------------------------------

    def window_of(self, pid, title):
        """The mapped top-level window of PID with that title, or None."""
        for w, name, _ in self.screen.windows():
            if name == title and pid in window_pids(self.screen.x, w):
                return w
        return None

    def origin(self, window):
        return self.screen.origin(window)[:2]

    def click(self, x, y):
        self.screen.click(x, y)

    def type_into(self, x, y, text):
        self.screen.click(x, y)
        self.screen.xdotool("key", "ctrl+a")
        self.screen.xdotool("type", text)

    def timed_click(self, x, y):
        """Click through XTest on a connection of our own and return the wall-clock moment
        the X server had taken the button's release (the moment the button was pressed,
        as the program sees it)."""
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        self.x.sync()
        time.sleep(0.05)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()
        self.last_click_monotonic = time.monotonic()
        return time.time()


def window_pids(x, window):
    atom = x.intern_atom("_NET_WM_PID")
    try:
        prop = window.get_full_property(atom, X.AnyPropertyType)
    except Exception:
        return []
    return list(prop.value) if prop else []


class MapWatch:
    """Watches the root window of the desktop for top-level windows being mapped, so the
    first one of a process is timed by the X server's own notice, not by polling."""

    def __init__(self, desktop):
        self.x = display.Display(desktop.screen.name)
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()
        self.pid_atom = self.x.intern_atom("_NET_WM_PID")
        self.x.damage_query_version()
        self.damage_notify = self.x.extension_event.DamageNotify

    def drain(self):
        while self.x.pending_events():
            self.x.next_event()

    def first_window(self, pid, timeout=30, turn=None):
        """Blocks until a window of PID is mapped on the root; returns (monotonic time of
        the notice, its name, width, height). With turn (a dict), also watches the window's
        contents from the moment it is mapped (the X DAMAGE extension): the program draws
        them from its event loop, so turn["ms"] is how long after the map it first drew."""
        import select
        deadline = time.monotonic() + timeout
        while True:
            while self.x.pending_events():
                event = self.x.next_event()
                now = time.monotonic()
                if event.type != X.MapNotify:
                    continue
                w = event.window
                try:
                    prop = w.get_full_property(self.pid_atom, X.AnyPropertyType)
                    if not prop or pid not in list(prop.value):
                        continue
                    g = w.get_geometry()
                    name = w.get_wm_name() or ""
                except Exception:
                    continue
                if g.width < 40 or g.height < 40:  # a notification-area icon, not a window
                    continue
                if turn is not None:
                    turn["ms"] = self._first_drawing(w, now, min(deadline, now + 2))
                return now, name, g.width, g.height
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"no window of process {pid} was mapped")
            select.select([self.x.fileno()], [], [], left)

    def _first_drawing(self, window, mapped, deadline):
        """ms from the map's notice to the first drawing into window, or None if none came
        by deadline (or it came before the watch was set)."""
        import select
        damage = window.damage_create(1)  # report every change
        self.x.flush()
        try:
            while time.monotonic() < deadline:
                while self.x.pending_events():
                    event = self.x.next_event()
                    if event.type == self.damage_notify and event.drawable.id == window.id:
                        return (time.monotonic() - mapped) * 1000
                select.select([self.x.fileno()], [], [], max(0.0, deadline - time.monotonic()))
            return None
        finally:
            self.x.damage_destroy(damage)
            self.x.flush()

    def close(self):
        self.x.close()


def loadavg():
    """The load average now (1, 5 and 15 minutes), as the figures are quoted with it."""
    return open("/proc/loadavg").read().split()[:3]


# --- processes -------------------------------------------------------------------------------


def spawn(name, desktop, extra_args=(), log=None, env=None):
    argv = PROGRAMS[name]["argv"] + list(extra_args)
    out = open(log, "ab") if log else subprocess.DEVNULL
    return subprocess.Popen(argv, env=dict(desktop.env(), **(env or {})), stdout=out, stderr=out,
                            start_new_session=True)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(5)


def smaps_rollup(pid):
    """Rss and Pss of the process in kB."""
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 3 and fields[0].endswith(":"):
                values[fields[0][:-1]] = int(fields[1])
    return values


def cpu_and_switches(pid):
    """(CPU seconds, per-thread {tid: (name, voluntary, involuntary switches, CPU ns)}) of
    the process now. CPU is the scheduler's running time of all its threads, to the
    nanosecond (/proc/PID/task/TID/schedstat); utime+stime in /proc/PID/stat count only
    whole clock ticks, too coarse for a program that hardly runs."""
    threads = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                comm = f.read().strip()
            status = {}
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    key, _, value = line.partition(":")
                    status[key] = value.strip()
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ns = int(f.read().split()[0])
            threads[int(tid)] = (comm, int(status["voluntary_ctxt_switches"]),
                                 int(status["nonvoluntary_ctxt_switches"]), ns)
        except (FileNotFoundError, ProcessLookupError, KeyError):
            continue
    return sum(t[3] for t in threads.values()) / 1e9, threads


class BusyLoops:
    """Keeps every core busy with plain spinning processes while it is open."""

    def __init__(self, count=None):
        self.count = count or os.cpu_count()
        self.processes = []

    def __enter__(self):
        for _ in range(self.count):
            self.processes.append(subprocess.Popen(["/usr/bin/python3", "-c", "while 1: pass"]))
        time.sleep(1)
        return self

    def __exit__(self, *exc):
        for p in self.processes:
            p.kill()
            p.wait(5)


class LogindStandIn:
    """The logind stand-in of the end-to-end tests on the private system bus, its log kept:
    dbusmock writes each call with the wall-clock moment it took it, to the millisecond."""

    def __init__(self, log, env=None):
        """ENV: variables for the stand-in's process besides this one's (a preloaded aid)."""
        self.log = Path(log)
        self.file = open(self.log, "w")
        # The stand-in inherits this process's environment, so the aid's variables are set
        # for its spawning only.
        saved = {name: os.environ.get(name) for name in env or {}}
        os.environ.update(env or {})
        try:
            self.process, self.obj = dbusmock.DBusTestCase.spawn_server_template("logind", {}, stdout=self.file)
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        self.mock = dbus_interface(self.obj)
        self.obj.AddSession("c1", "seat0", dbus_uint32(os.getuid()), "bench", True)

    def calls(self, method):
        """Wall-clock moments of the calls of METHOD so far."""
        moments = []
        for line in self.log.read_text().splitlines():
            fields = line.split(" ", 1)
            if len(fields) == 2 and fields[1].startswith(method + " ") or (len(fields) == 2 and fields[1] == method):
                moments.append(float(fields[0]))
        return moments

    def latency_ms(self, count=5):
        """The stand-in's own share of any figure: how long after a call leaves a client
        (this script, with the bus library already connected) the stand-in writes it down.
        Median of COUNT calls of CanPowerOff, which goes the same way as PowerOff."""
        import dbus
        bus = dbus.bus.BusConnection(os.environ["DBUS_SYSTEM_BUS_ADDRESS"])
        manager = dbus.Interface(bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1"), MANAGER_IFACE)
        manager.CanPowerOff()  # the first call also fetches the interface description; not counted
        sent = []
        for _ in range(count):
            time.sleep(0.05)
            sent.append(time.time())
            manager.CanPowerOff()
        logged = self.calls("CanPowerOff")[-count:]
        bus.close()
        return median([(b - a) * 1000 for a, b in zip(sent, logged)])

    def latency_after_idle_ms(self, idle_s=60):
        """The same for one call made after IDLE_S seconds in which nothing ran on the buses,
        as the program's request comes after a minute of countdown: waking the bus daemon
        and the stand-in from idle costs a few milliseconds more on some machines (virtual
        ones above all), and that share is not the program's either."""
        import dbus
        bus = dbus.bus.BusConnection(os.environ["DBUS_SYSTEM_BUS_ADDRESS"])
        manager = dbus.Interface(bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1"), MANAGER_IFACE)
        manager.CanPowerOff()  # connected and introspected before the idle starts
        time.sleep(idle_s)
        sent = time.time()
        manager.CanPowerOff()
        logged = self.calls("CanPowerOff")[-1]
        bus.close()
        return (logged - sent) * 1000

    def stop(self):
        self.process.terminate()
        self.process.wait(5)
        self.file.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def dbus_interface(obj):
    import dbus
    return dbus.Interface(obj, dbusmock.MOCK_IFACE)


def dbus_uint32(value):
    import dbus
    return dbus.UInt32(value)


# --- results ---------------------------------------------------------------------------------


def machine():
    model = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem_kb = int(f.readline().split()[1])
    qt = subprocess.run(["pkg-config", "--modversion", "Qt6Core"], capture_output=True, text=True).stdout.strip()
    git = lambda *a: subprocess.run(["git", "-C", str(ROOT), *a], capture_output=True, text=True).stdout.strip()  # noqa: E731
    program = PROGRAMS["sonvara"]["argv"][0]
    built = time.strftime("%Y-%m-%d %H:%M", time.localtime(os.path.getmtime(program)))
    return {"nproc": os.cpu_count(), "cpu": model, "memory_gib": round(mem_kb / 1048576, 1),
            "date": time.strftime("%Y-%m-%d %H:%M %Z"), "kernel": platform.release(),
            "qt6": qt, "quick": QUICK, "loadavg": open("/proc/loadavg").read().split()[:3],
            "commit": git("rev-parse", "--short", "HEAD") + (" (with changes)" if git("status", "--porcelain",
                                                                                  "--", "app", "platform",
                                                                                  "controls", "resources") else ""),
            "sonvara": f"{program} (built {built})"}


def save(figure, data):
    OUT.mkdir(parents=True, exist_ok=True)
    data = dict(data, machine=machine())
    (OUT / f"{figure}.json").write_text(json.dumps(data, indent=2))


def load(figure):
    path = OUT / f"{figure}.json"
    return json.loads(path.read_text()) if path.exists() else None


def median(values):
    return statistics.median(values) if values else None


def table(title, header, rows):
    """A plain text table; also returned as Markdown for the results file."""
    widths = [max(len(str(c)) for c in col) for col in zip(header, *rows)]
    line = lambda cells: "  ".join(str(c).ljust(w) for c, w in zip(cells, widths))  # noqa: E731
    print(f"\n{title}")
    print(line(header))
    print(line(["-" * w for w in widths]))
    for r in rows:
        print(line(r))
    md = [f"| {' | '.join(map(str, header))} |", f"|{'|'.join('---' for _ in header)}|"]
    md += [f"| {' | '.join(map(str, r))} |" for r in rows]
    return "\n".join(md)


def ratio(a, b):
    return f"{a / b:.2f}" if a is not None and b else "n/a"


def verdict(ok):
    return "met" if ok else "MISSED"


signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))


def start_sonvara(desktop, name="sonvara", log=None, env=None):
    """Starts sonvara (this build, or "sonvara before") and waits for its main window;
    returns (process, window origin)."""
    process = spawn(name, desktop, log=log, env=env)
    window = wait_for(lambda: desktop.window_of(process.pid, PROGRAMS[name]["title"]), 15, "sonvara's window")
    time.sleep(0.3)
    return process, desktop.origin(window)


def sonvara_countdown(desktop, origin, mode, hours, minutes):
    """Fills in the moment ("after": a delay, "at": a clock time) and presses Start; returns
    the wall-clock moment of the press."""
    ox, oy = origin
    if mode == "after":
        desktop.click(ox + SHUT_DOWN_AFTER[0], oy + SHUT_DOWN_AFTER[1])
        fields = (DELAY_HOURS, DELAY_MINUTES)
    else:
        desktop.click(ox + SHUT_DOWN_AT[0], oy + SHUT_DOWN_AT[1])
        fields = (AT_HOURS, AT_MINUTES)
    desktop.type_into(ox + fields[0][0], oy + fields[0][1], str(hours))
    desktop.type_into(ox + fields[1][0], oy + fields[1][1], str(minutes))
    return desktop.timed_click(ox + START[0], oy + START[1])


def window_names_of(desktop, pid):
    """The names (_NET_WM_NAME, else WM_NAME) of every top-level window of PID, mapped or not."""
    x = desktop.screen.x
    net_name = x.intern_atom("_NET_WM_NAME")
    names = []
    for w in x.screen().root.query_tree().children:
        if pid not in window_pids(x, w):
            continue
        try:
            prop = w.get_full_property(net_name, X.AnyPropertyType)
            name = prop.value.decode("utf-8", "replace") if prop else (w.get_wm_name() or "")
        except Exception:
            continue
        names.append(name)
    return names
