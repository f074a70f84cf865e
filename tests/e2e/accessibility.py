"""A private accessibility bus and a screen reader's view of it: the at-spi2 bus with its
registry, on which Qt programs started with `env()` publish their windows, read through
pyatspi as an assistive technology reads them.

The bus is the test's own, found through the test's private session bus: never the
desktop's."""
import os
import shutil
import subprocess
import tempfile

import dbus

from desktop import stop, wait_for

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"


class AccessibilityBus:
    """at-spi2's bus launcher on the private session bus, as a desktop session starts it: it
    starts the accessibility bus (in a private runtime folder) and offers its address and
    the "enabled" status there, where Qt programs and the reader look for them; then the
    registry, which keeps the programs' registrations. Import pyatspi only after it is up."""

    def __init__(self, session_bus):
        """SESSION_BUS: the address of the test's private session bus."""
        self.session_bus = session_bus
        self.runtime = tempfile.mkdtemp(prefix="a11y-runtime-")
        os.chmod(self.runtime, 0o700)
        self.registry = None
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                         env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=session_bus,
                                                  XDG_RUNTIME_DIR=self.runtime, DISPLAY=""),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            session = dbus.bus.BusConnection(session_bus)
            try:
                self.address = wait_for(lambda: self._address(session), 15, "the accessibility bus")
            finally:
                session.close()
            # The bus would start the registry itself, told to join a desktop session that a
            # private session bus does not have, and it would end at once.
            self.registry = subprocess.Popen([REGISTRY], env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=session_bus,
                                                                  AT_SPI_BUS_ADDRESS=self.address), stdout=subprocess.DEVNULL,
                                             stderr=subprocess.DEVNULL)
            bus = dbus.bus.BusConnection(self.address)
            try:
                wait_for(lambda: bus.name_has_owner("org.a11y.atspi.Registry"), 15, "the accessibility registry")
            finally:
                bus.close()
        except BaseException:
            self.close()
            raise
        os.environ["AT_SPI_BUS_ADDRESS"] = self.address

    def registered_events(self):
        """The kinds of event that readers listen for, as the registry tells the programs."""
        bus = dbus.bus.BusConnection(self.address)
        try:
            registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", introspect=False)
            return {str(kind) for _, kind in registry.GetRegisteredEvents(dbus_interface="org.a11y.atspi.Registry")}
        finally:
            bus.close()

    @staticmethod
    def _address(session):
        try:
            launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus", introspect=False)
            return str(launcher.GetAddress(dbus_interface="org.a11y.Bus"))
        except dbus.exceptions.DBusException:
            return None

    def env(self, base):
        """A program's environment: it finds this bus through the private session bus, and
        publishes itself there whether or not a screen reader said it runs. (Not through
        AT_SPI_BUS_ADDRESS: Qt 6.4 then connects before it listens and never registers.)"""
        env = dict(base, DBUS_SESSION_BUS_ADDRESS=self.session_bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return env

    def close(self):
        # The launcher ends the bus it started.
        if self.registry:
            stop(self.registry)
        stop(self.launcher)
        shutil.rmtree(self.runtime, ignore_errors=True)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)


def pyatspi():
    import pyatspi as module  # noqa: E402  (needs the bus's address first)
    return module


def pump():
    """Lets the reader's main loop deliver what has come in (events)."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application(pid, timeout=20):
    """The accessible application of that process once it has published a window."""
    desktop = pyatspi().Registry.getDesktop(0)

    def find():
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # one that has just gone
                continue
        return None
    app = wait_for(find, timeout, f"process {pid}'s windows on the accessibility bus")
    # Read afresh each time: the reader's cache follows the program only through events,
    # which arrive while its main loop runs.
    from gi.repository import Atspi
    app.set_cache_mask(Atspi.Cache.NONE)
    app.clear_cache()
    pump()
    return app


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(root, role, name=None):
    """The first object below ROOT (depth first) with that role name and, if given, name."""
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def states(node):
    api = pyatspi()
    names = {api.STATE_CHECKED: "checked", api.STATE_FOCUSED: "focused", api.STATE_SENSITIVE: "sensitive",
             api.STATE_EDITABLE: "editable", api.STATE_READ_ONLY: "read-only", api.STATE_SELECTED: "selected",
             api.STATE_MODAL: "modal", api.STATE_CHECKABLE: "checkable"}
    held = node.getState()
    return {text for state, text in names.items() if held.contains(state)}


def relations(node):
    """(relation name, target names) of each relation the object has."""
    result = []
    for r in node.getRelationSet():
        kind = r.getRelationType().value_nick if hasattr(r.getRelationType(), "value_nick") else str(r.getRelationType())
        result.append((kind, [r.getTarget(i).name for i in range(r.getNTargets())]))
    return result


def describe(node):
    """One line, as a screen reader's developer reads the tree."""
    parts = [f"{node.getRoleName()} {node.name!r}"]
    shown = sorted(states(node) & {"checked", "read-only", "modal", "checkable"})
    if shown:
        parts.append(" ".join(shown))
    try:
        value = node.queryValue()
        parts.append(f"value={value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}")
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names:
            parts.append("actions=" + ",".join(names))
    except NotImplementedError:
        pass
    for kind, targets in relations(node):
        parts.append(f"{kind}=" + ",".join(repr(t) for t in targets))
    if node.description:
        parts.append(f"description={node.description!r}")
    return "  ".join(parts)


def tree(node, depth=0):
    lines = ["  " * depth + describe(node)]
    for child in children(node):
        lines += tree(child, depth + 1)
    return lines
