"""A headless GNOME session of its own for a test, and what a test does on it:
keys pressed through mutter's remote desktop, screenshots taken by the
shell, the desktop's settings and the monitor's scale.

GNOME Shell needs logind on a system bus: a private bus with python-dbusmock's
logind stands in for it. The shell runs with --headless on one virtual
monitor, on a session bus of its own, in a runtime folder of its own; close()
ends everything started here. Wait on events (bus names, the shell's "GNOME
Shell started"), never on fixed sleeps.

    with GnomeSession() as gnome:
        process = subprocess.Popen([...], env=gnome.client_environment())
        gnome.key("Tab")
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from gi.repository import Gio, GLib

# The packages a GNOME session needs here, by the commands they bring.
NEEDED = ("gnome-shell", "Xwayland", "dbus-daemon", "gsettings")
KEYSYMS = {
    "Tab": 0xFF09, "Return": 0xFF0D, "KP_Enter": 0xFF8D, "Escape": 0xFF1B, "space": 0x20, "Left": 0xFF51,
    "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "F4": 0xFFC1, "F10": 0xFFC7, "Shift_L": 0xFFE1,
    "Alt_L": 0xFFE9, "Super_L": 0xFFEB, "Control_L": 0xFFE3, "Home": 0xFF50, "End": 0xFF57,
}


def missing_packages():
    """What keeps a GNOME session from starting here, or None."""
    lacking = [command for command in NEEDED if shutil.which(command) is None]
    try:
        import dbusmock  # noqa: F401
    except ImportError:
        lacking.append("python3-dbusmock")
    return ", ".join(lacking) or None


def wait_for(what, probe, timeout=30.0, watched=()):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        for process in watched:
            if process.poll() is not None:
                raise RuntimeError("%s ended (status %s) while waiting for %s" % (process.args[0], process.returncode, what))
        time.sleep(0.05)
    raise TimeoutError("gave up waiting for " + what)


class GnomeSession:
    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self._processes = []
        self._folder = tempfile.TemporaryDirectory(prefix="kinlume-gnome-")
        self.folder = self._folder.name
        self.runtime = os.path.join(self.folder, "runtime")
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.home)
        self.shell_log = os.path.join(self.folder, "shell.log")
        self.bus = None
        self._remote = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *unused):
        self.close()

    # The environment every process of the session runs in.
    def environment(self):
        keep = {name: os.environ[name] for name in ("PATH", "LANG", "TERM") if name in os.environ}
        return dict(keep, HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                    XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                    XDG_DATA_HOME=os.path.join(self.home, ".local/share"),
                    XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                    DBUS_SYSTEM_BUS_ADDRESS="unix:path=%s/system_bus_socket" % self.runtime,
                    DBUS_SESSION_BUS_ADDRESS="unix:path=%s/bus" % self.runtime,
                    XDG_SESSION_ID="c1", XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="GNOME",
                    XDG_SESSION_DESKTOP="gnome", DESKTOP_SESSION="gnome", GSETTINGS_BACKEND="dconf",
                    NO_AT_BRIDGE="0")

    def client_environment(self):
        """For a program of the session: the shell's Wayland and X displays."""
        environment = self.environment()
        environment["WAYLAND_DISPLAY"] = "wayland-0"
        display = self._x_display()
        if display:
            environment["DISPLAY"] = display
            # XWayland lets in only clients with the cookie mutter writes.
            cookies = [name for name in os.listdir(self.runtime) if name.startswith(".mutter-Xwaylandauth")]
            if cookies:
                environment["XAUTHORITY"] = os.path.join(self.runtime, cookies[0])
        return environment

    def _x_display(self):
        try:
            with open(self.shell_log, encoding="utf-8", errors="replace") as log:
                for line in log:
                    if "Using public X11 display" in line:
                        return line.split("display")[-1].split(",")[0].strip()
        except FileNotFoundError:
            pass
        return None

    def _spawn(self, arguments, log=None, environment=None):
        output = open(log, "wb") if log else subprocess.DEVNULL
        process = subprocess.Popen(arguments, env=environment or self.environment(), stdout=output,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self._processes.append(process)
        return process

    def start(self):
        environment = self.environment()
        uid = os.getuid()
        system_bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                  "--address=" + environment["DBUS_SYSTEM_BUS_ADDRESS"]])
        wait_for("the system bus", lambda: os.path.exists(os.path.join(self.runtime, "system_bus_socket")),
                 watched=[system_bus])
        session_bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                   "--address=" + environment["DBUS_SESSION_BUS_ADDRESS"]])
        wait_for("the session bus", lambda: os.path.exists(os.path.join(self.runtime, "bus")),
                 watched=[session_bus])
        logind = self._spawn(["python3", "-m", "dbusmock", "--system", "--template", "logind"],
                             log=os.path.join(self.folder, "logind.log"))
        system = Gio.DBusConnection.new_for_address_sync(
            environment["DBUS_SYSTEM_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        wait_for("logind", lambda: _has_name(system, "org.freedesktop.login1"), watched=[logind])
        user = os.environ.get("USER") or "user"
        mock = ("org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.DBus.Mock")
        _call(system, *mock, "AddSession", GLib.Variant("(ssusb)", ("c1", "seat0", uid, user, True)))
        # The template's own GetUser and GetSessionByPID fail with a TypeError.
        for method, argument, answer in (("GetUser", "u", "/org/freedesktop/login1/user/%d" % uid),
                                         ("GetSessionByPID", "u", "/org/freedesktop/login1/session/c1")):
            _call(system, *mock, "AddMethod", GLib.Variant(
                "(sssss)", ("org.freedesktop.login1.Manager", method, argument, "o", "ret = '%s'" % answer)))
        system.close_sync(None)

        # XWayland's sockets; shared with every other X server on the machine.
        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        os.chmod("/tmp/.X11-unix", 0o1777)
        self.bus = Gio.DBusConnection.new_for_address_sync(
            environment["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        # Owning this name lets the shell take screenshots for us.
        _call(self.bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
              GLib.Variant("(su)", ("org.gnome.Screenshot", 4)))
        # Reduced motion: windows and the overview take no time to appear.
        self.gsettings("set", "org.gnome.desktop.interface", "enable-animations", "false")
        # No banners over the windows (run as root, the shell warns of it in one).
        self.gsettings("set", "org.gnome.desktop.notifications", "show-banners", "false")
        shell = self._spawn(["gnome-shell", "--headless", "--wayland", "--virtual-monitor",
                             "%dx%d" % self.size], log=self.shell_log)
        self.shell = shell
        wait_for("GNOME Shell started", lambda: self._logged("GNOME Shell started"), timeout=60, watched=[shell])
        wait_for("the shell's bus names", lambda: all(_has_name(self.bus, name) for name in (
            "org.gnome.Shell", "org.gnome.Mutter.RemoteDesktop", "org.gnome.Mutter.DisplayConfig")),
            watched=[shell])
        # The shell starts in the overview, where a new window gets no focus.
        self._set_property("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "OverviewActive",
                           GLib.Variant("b", False))
        wait_for("the overview to close", lambda: not self._get_property(
            "org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "OverviewActive"), watched=[shell])

    def _logged(self, text):
        try:
            with open(self.shell_log, encoding="utf-8", errors="replace") as log:
                return text in log.read()
        except FileNotFoundError:
            return False

    def log(self):
        with open(self.shell_log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def close(self):
        if self._remote is not None:
            try:
                _call(self.bus, "org.gnome.Mutter.RemoteDesktop", self._remote,
                      "org.gnome.Mutter.RemoteDesktop.Session", "Stop")
            except GLib.Error:
                pass
            self._remote = None
        if self.bus is not None:
            self.bus.close_sync(None)
            self.bus = None
        # The shell first (it owns XWayland and its helpers), then the buses.
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        self._processes = []
        self._folder.cleanup()

    # Settings and the monitor.
    def gsettings(self, *arguments):
        return subprocess.run(["gsettings", *arguments], env=self.environment(), check=True,
                              capture_output=True, text=True).stdout.strip()

    def set_scale(self, scale):
        """Sets the monitor's scale as the Displays settings do: the nearest
        scale mutter offers for the mode. Returns the scale set."""
        self.gsettings("set", "org.gnome.mutter", "experimental-features", "['scale-monitor-framebuffer']")
        display = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                   "org.gnome.Mutter.DisplayConfig")

        def offered():
            serial, monitors, _, _ = _call(self.bus, *display, "GetCurrentState").unpack()
            (connector, vendor, product, monitor_serial), modes, _ = monitors[0]
            mode = next(m for m in modes if m[6].get("is-current"))
            return serial, connector, mode, mode[5]
        chosen = wait_for("scales without whole-number steps", lambda: (lambda s: s if len(s[3]) > 3 else None)(
            offered()))
        serial, connector, mode, scales = chosen
        best = min(scales, key=lambda offer: abs(offer - scale))
        config = GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (
            serial, 1, [(0, 0, best, 0, True, [(connector, mode[0], {})])], {}))
        _call(self.bus, *display, "ApplyMonitorsConfig", config)
        return best

    # Keys.
    def _remote_session(self):
        if self._remote is None:
            path = _call(self.bus, "org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                         "org.gnome.Mutter.RemoteDesktop", "CreateSession").unpack()[0]
            _call(self.bus, "org.gnome.Mutter.RemoteDesktop", path, "org.gnome.Mutter.RemoteDesktop.Session",
                  "Start")
            self._remote = path
            # The first key of a new session is lost.
            self._keysym(KEYSYMS["Shift_L"], True)
            self._keysym(KEYSYMS["Shift_L"], False)
        return self._remote

    def _keysym(self, keysym, pressed):
        _call(self.bus, "org.gnome.Mutter.RemoteDesktop", self._remote, "org.gnome.Mutter.RemoteDesktop.Session",
              "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, pressed)))
        # Keys closer together than this are sometimes taken twice.
        time.sleep(0.03)

    def key(self, name, *modifiers):
        """Presses and releases a key (a name from KEYSYMS, or a character)
        with `modifiers` (names from KEYSYMS) held."""
        self._remote_session()
        codes = [KEYSYMS[name] if name in KEYSYMS else ord(name) for name in (*modifiers, name)]
        for code in codes:
            self._keysym(code, True)
        for code in reversed(codes):
            self._keysym(code, False)

    def type(self, text):
        for character in text:
            self.key(character)

    # Pictures.
    def screenshot(self, path):
        """The whole screen as the shell draws it, in a PNG file."""
        success, _ = _call(self.bus, "org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                           "org.gnome.Shell.Screenshot", "Screenshot",
                           GLib.Variant("(bbs)", (False, False, path))).unpack()
        if not success:
            raise RuntimeError("the shell took no screenshot")
        return path

    def _get_property(self, name, path, interface, prop):
        return _call(self.bus, name, path, "org.freedesktop.DBus.Properties", "Get",
                     GLib.Variant("(ss)", (interface, prop))).unpack()[0]

    def _set_property(self, name, path, interface, prop, value):
        _call(self.bus, name, path, "org.freedesktop.DBus.Properties", "Set",
              GLib.Variant("(ssv)", (interface, prop, value)))


def _call(bus, name, path, interface, method, parameters=None):
    return bus.call_sync(name, path, interface, method, parameters, None, Gio.DBusCallFlags.NONE, 20000, None)


def _has_name(bus, name):
    return _call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                 GLib.Variant("(s)", (name,))).unpack()[0]
