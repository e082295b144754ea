"""Drives Kinlume from outside the program as a screen reader meets it, over
AT-SPI: the tree of accessible objects, the events the program sends, and
keys pressed through the X server.

Shared by the tests that read Kinlume as a screen reader does. Needs a
session bus with the accessibility bus (test_support/accessibility-bus.sh) and
an X display with a window manager (test_support/desktop-session.sh).
"""

import ctypes
import os
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

TITLE = "Kinlume v1.25"
# Roles that a screen reader takes for a window of its own.
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
# X keysyms of the keys the tests press.
KEYSYMS = {
    "Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "Home": 0xFF50, "Left": 0xFF51, "Up": 0xFF52,
    "Right": 0xFF53, "Down": 0xFF54, "End": 0xFF57, "F4": 0xFFC1, "F10": 0xFFC7, "KP_Home": 0xFF95,
    "KP_Page_Up": 0xFF9A, "KP_Subtract": 0xFFAD,
}
SHIFT = 1 << 0
ALT = 1 << 3  # Mod1


failures = []


def check(condition, message):
    """Notes a failure, and goes on."""
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def finish(verdict):
    """The exit status of a test: 0 with `verdict` when nothing failed."""
    if failures:
        print("%d problems" % len(failures))
        return 1
    print(verdict)
    return 0


def pump(seconds=0.0):
    """Lets the events that have arrived reach the listeners, for at least
    `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, probe, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # objects come and go while windows change
            found = None
        if found:
            return found
        pump(0.05)
    raise AssertionError("gave up waiting for " + what)


def children(accessible):
    """The children of `accessible` as they are now; objects that go while
    they are being read are left out."""
    try:
        return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    except Exception:
        return []


def showing(accessible):
    states = accessible.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(accessible, only_showing=True):
    """Every object under `accessible`; a list's entries and a closed menu's
    are left out, as a screen reader reads them only once they are open."""
    for child in children(accessible):
        try:
            if child is None or (only_showing and not showing(child)):
                continue
            inside = child.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU)
        except Exception:  # gone while the windows change
            continue
        yield child
        if inside:
            yield from walk(child, only_showing)


def ancestors(accessible):
    """From the parent of `accessible` up to its application, nearest first."""
    found = []
    parent = accessible.parent
    while parent is not None and parent.getRole() != pyatspi.ROLE_APPLICATION:
        found.append(parent)
        parent = parent.parent
    return found


def find(root, role, name=None, timeout=20.0):
    def probe():
        for accessible in walk(root):
            if accessible.getRole() == role and (name is None or accessible.name == name):
                return accessible
        return None
    return wait_for("%s '%s'" % (pyatspi.Role(role), name), probe, timeout)


def find_all(root, role):
    return [accessible for accessible in walk(root) if accessible.getRole() == role]


def press(accessible):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for wanted in ("Press", "press", "click", "Click"):
        if wanted in names:
            actions.doAction(names.index(wanted))
            return
    raise AssertionError("%s '%s' has no press action, only %s" % (accessible.getRoleName(), accessible.name, names))


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def set_text(accessible, value):
    accessible.queryEditableText().setTextContents(value)


def label_of(accessible):
    """What names a control for the user: a date list says what it is for
    in its description (its name is the entry it shows, or nothing)."""
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        return accessible.description
    return accessible.name


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kinlume":
            return app
    return None


def main_frame(app):
    for child in children(app):
        if child.getRole() == pyatspi.ROLE_FRAME and child.name == TITLE:
            return child
    return None


def dialog(app):
    for child in children(app):
        if child.getRole() == pyatspi.ROLE_DIALOG and showing(child):
            return child
    return None


def form(frame, title):
    """The reading form with this title that is on show."""
    for accessible in walk(frame):
        if accessible.name == title and accessible.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            return accessible
    return None


class Event:
    def __init__(self, event):
        self.type = event.type
        self.source = event.source
        self.detail1 = event.detail1
        self.any_data = event.any_data if isinstance(event.any_data, str) else None
        try:
            self.role = event.source.getRole()
            self.name = event.source.name
        except Exception:
            self.role, self.name = None, ""

    def __repr__(self):
        return "%s %s '%s' %s %r" % (self.type, self.role, self.name, self.detail1, self.any_data)

    def gains_focus(self):
        return self.type.startswith("object:state-changed:focused") and self.detail1 == 1


class Recorder:
    """Records the program's events. Like a screen reader it looks at each
    event's source as the event arrives, so that it keeps what it learns of
    the object as a screen reader does (its states stay in the AT-SPI
    library's cache until an event changes them)."""

    # Qt's bridge tells of a list's new entry (selection-changed) only to a
    # listener for value changes, as Orca is.
    TYPES = ("focus:", "object:state-changed:focused", "object:state-changed:active", "object:state-changed:showing",
             "object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
             "object:selection-changed", "object:property-change:accessible-name",
             "object:property-change:accessible-value", "window:activate", "window:deactivate")

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self._record, *self.TYPES)

    def _record(self, event):
        if event.host_application is None or event.host_application.name != "kinlume":
            return
        try:
            event.source.getState()
        except Exception:
            pass
        self.events.append(Event(event))

    def mark(self):
        return len(self.events)

    def since(self, mark):
        return self.events[mark:]

    def settle(self, quiet=0.3, limit=5.0):
        """Waits until no event has come for `quiet` seconds."""
        end = time.monotonic() + limit
        count = len(self.events)
        last_change = time.monotonic()
        while time.monotonic() < end:
            pump(0.05)
            if len(self.events) != count:
                count = len(self.events)
                last_change = time.monotonic()
            elif time.monotonic() - last_change >= quiet:
                return


def key(name, modifiers=0):
    """Presses and releases a key (a name from KEYSYMS, or a letter) through
    the X server, with `modifiers` (SHIFT, ALT) held."""
    keysym = KEYSYMS[name] if len(name) > 1 else ord(name)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)


class HeldKey:
    """A key pressed and held, as a person holds it, until `release()`.
    Keys are found by their keysym on the X server of the test's own desktop,
    whose key repeat is turned off: a held key is pressed once."""

    _x11 = None
    _display = None

    def __init__(self, name):
        if HeldKey._display is None:
            HeldKey._x11 = ctypes.CDLL("libX11.so.6")
            HeldKey._x11.XOpenDisplay.restype = ctypes.c_void_p
            HeldKey._x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
            HeldKey._x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
            HeldKey._x11.XFlush.argtypes = [ctypes.c_void_p]
            HeldKey._display = HeldKey._x11.XOpenDisplay(None)
            if not HeldKey._display:
                raise AssertionError("cannot reach the X server at DISPLAY=%s" % os.environ.get("DISPLAY"))
            HeldKey._x11.XAutoRepeatOff(HeldKey._display)
            HeldKey._x11.XFlush(HeldKey._display)
        self.keycode = HeldKey._x11.XKeysymToKeycode(HeldKey._display, KEYSYMS[name] if len(name) > 1 else ord(name))
        if not self.keycode:
            raise AssertionError("the X server has no key for %s" % name)
        pyatspi.Registry.generateKeyboardEvent(self.keycode, None, pyatspi.KEY_PRESS)

    def release(self):
        pyatspi.Registry.generateKeyboardEvent(self.keycode, None, pyatspi.KEY_RELEASE)


class Program:
    """Kinlume started with folders of its own and message boxes written to
    a log, with accessibility on."""

    def __init__(self, executable):
        self._runtime = tempfile.TemporaryDirectory()
        self._config = tempfile.TemporaryDirectory()
        os.chmod(self._runtime.name, 0o700)
        self.log = os.path.join(self._config.name, "messages.log")
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           XDG_RUNTIME_DIR=self._runtime.name, XDG_CONFIG_HOME=self._config.name,
                           KINLUME_MESSAGE_LOG=self.log)
        self.process = subprocess.Popen([executable], env=environment)

    def messages(self):
        try:
            with open(self.log, encoding="utf-8") as lines:
                return lines.read()
        except FileNotFoundError:
            return ""

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self._runtime.cleanup()
        self._config.cleanup()
