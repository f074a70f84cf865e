'''The tests' logind: python-dbusmock's logind template, and what it lacks for the timer.

ScheduledShutdown as logind has it, "(st)": the kind ("poweroff", "reboot", "halt", or their
"dry-" forms) and the moment in microseconds since the epoch, ("", 0) when none is set.

Inhibitor locks are added and dropped while the program runs through the mock interface:
AddLock(what, who, why, mode, uid, pid) and DropLock(who); ListInhibitors lists them with
those taken through Inhibit. ScheduleShutdown(kind, usec) sets or (usec 0) clears the schedule.
'''
import dbus

from dbusmock import MOCK_IFACE, mockobject
# Taken in so that they are part of this template too.
from dbusmock.templates.logind import (BUS_NAME, MAIN_IFACE, MAIN_OBJ, SYSTEM_BUS,  # noqa: F401
                                       Inhibit, ListInhibitors, ListSessions, ListUsers, AddSeat, AddUser,
                                       AddSession)
from dbusmock.templates import logind


def _schedule(kind, usec):
    return dbus.Struct((dbus.String(kind), dbus.UInt64(usec)), signature='st')


def load(mock, parameters):
    logind.load(mock, parameters)
    if not hasattr(mockobject, 'inhibitors'):
        mockobject.inhibitors = []
    mock.AddProperty(MAIN_IFACE, 'ScheduledShutdown', _schedule('', 0))


@dbus.service.method(MOCK_IFACE, in_signature='ssssuu', out_signature='')
def AddLock(_, what, who, why, mode, uid, pid):
    if not hasattr(mockobject, 'inhibitors'):
        mockobject.inhibitors = []
    mockobject.inhibitors.append((what, who, why, mode, dbus.UInt32(uid), dbus.UInt32(pid)))


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def DropLock(_, who):
    mockobject.inhibitors[:] = [lock for lock in getattr(mockobject, 'inhibitors', []) if lock[1] != who]


@dbus.service.method(MOCK_IFACE, in_signature='st', out_signature='')
def ScheduleShutdown(self, kind, usec):
    # Read when asked; no change is announced (the timer asks at each start).
    self.props[MAIN_IFACE]['ScheduledShutdown'] = _schedule(kind if usec else '', usec)
