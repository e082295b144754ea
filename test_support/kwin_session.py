"""A Plasma desktop of its own for a test: KWin 6 on Wayland with XWayland,
drawing into an Xvfb of its own (so that the screen can be photographed) or
into memory, with the settings folder of a Plasma user, keys typed through
KWin's emulated-input socket (libei), the screen's scale set as the display
settings do, and pictures of the screen.

Run inside a session bus of its own (dbus-run-session, or
test_support/accessibility-bus.sh); everything started here ends with
KWinSession.close(), whatever the test's outcome.
"""

import ctypes
import glob
import json
import os
import shutil
import subprocess
import tempfile
import time

# What a Plasma session gives the programs started in it.
PLASMA_CLIENT = {
    "XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true", "KDE_SESSION_VERSION": "6",
    "QT_QPA_PLATFORMTHEME": "kde",
}
# Programs and libraries the session needs, by the Debian package that holds them.
NEEDED = {
    "kwin_wayland": "kwin-wayland", "Xvfb": "xvfb", "kscreen-doctor": "libkscreen-bin", "Xwayland": "xwayland",
    "import": "imagemagick",
}
EIS_PLUGIN_PACKAGE = "kwin-common"
# Linux input key codes (evdev) of the keys the tests press.
KEY_CODES = {
    "Escape": 1, "Tab": 15, "Return": 28, "Control": 29, "Shift": 42, "Alt": 56, "space": 57, "Meta": 125,
    "Up": 103, "Page_Up": 104, "Left": 105, "Right": 106, "Down": 108, "Page_Down": 109, "F10": 68,
}


def missing_parts():
    """What a KWin session cannot do without here, as reasons; empty when
    everything is installed."""
    reasons = ["%s is not installed (package %s)" % (program, package)
               for program, package in NEEDED.items()
               if not shutil.which(program)]
    try:
        ctypes.CDLL("libei.so.1")
    except OSError:
        reasons.append("libei is not installed (package libei1)")
    if not glob.glob("/usr/lib/*/qt6/plugins/kwin/plugins/eis.so"):
        reasons.append("KWin's emulated-input plugin is not installed (package %s)" % EIS_PLUGIN_PACKAGE)
    return reasons


def wait_until(what, probe, timeout=20.0, step=0.02):
    """Waits until probe() gives something true, and returns it."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(step)
    raise AssertionError("gave up waiting for " + what)


class KWinSession:
    """KWin with XWayland on a screen of `width` by `height`. With
    `photographed`, KWin draws into an Xvfb of its own whose screen can be
    taken as a picture; without, it draws into memory."""

    def __init__(self, width=1280, height=1024, photographed=True, colour_scheme=None):
        self._processes = []
        self.home = tempfile.mkdtemp(prefix="kinlume-kwin-")
        self.runtime = os.path.join(self.home, "runtime")
        self.config = os.path.join(self.home, "config")
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.config)
        if colour_scheme:
            self.use_colour_scheme(colour_scheme)
        # XWayland's sockets live here; a fresh /tmp may not have it yet.
        os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
        self.socket = "kinlume-kwin-%d" % os.getpid()
        self.xvfb_display = None
        self.log = os.path.join(self.home, "kwin.log")
        try:
            self._start(width, height, photographed)
        except BaseException:
            self.close()
            raise

    def _start(self, width, height, photographed):
        base = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=self.config, HOME=self.home,
                    KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", QT_QPA_PLATFORM="",
                    # What KWin's scripts print reaches the log, where run_script reads it.
                    QT_LOGGING_RULES="kwin_scripting.debug=true")
        base.pop("DISPLAY", None)
        base.pop("WAYLAND_DISPLAY", None)
        command = ["kwin_wayland", "--width", str(width), "--height", str(height), "--xwayland", "--no-lockscreen",
                   "--no-global-shortcuts", "--socket", self.socket]
        if photographed:
            # Xvfb picks a free display number itself, whatever other desktops run.
            read, write = os.pipe()
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
                                     "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
            self._processes.append(xvfb)
            os.close(write)
            with os.fdopen(read) as numbers:
                number = numbers.readline().strip()
            if not number:
                raise AssertionError("Xvfb did not start")
            self.xvfb_display = ":" + number
            command += ["--x11-display", self.xvfb_display]
        else:
            command += ["--virtual"]
        # KWin starts this once Wayland and XWayland are up: it tells the
        # session their displays.
        displays = os.path.join(self.runtime, "displays")
        command.append("sh -c 'echo \"$WAYLAND_DISPLAY $DISPLAY\" > %s.new && mv %s.new %s'"
                       % (displays, displays, displays))
        with open(self.log, "w") as log:
            kwin = subprocess.Popen(command, env=base, stdout=log, stderr=subprocess.STDOUT)
        self._processes.append(kwin)

        def ready():
            if kwin.poll() is not None:
                raise AssertionError("KWin ended at start (%s):\n%s" % (kwin.returncode, self.kwin_log()))
            if not os.path.exists(displays):
                return None
            with open(displays) as names:
                return names.read().split()
        wayland, x11 = wait_until("KWin with XWayland", ready, timeout=30)
        self.wayland_display = wayland
        self.x11_display = x11

    def run_script(self, source):
        """Runs a KWin script and returns the lines it printed, once it has
        printed "done"."""
        self._scripts = getattr(self, "_scripts", 0) + 1
        name = "kinlume-test-%d" % self._scripts
        path = os.path.join(self.home, name + ".js")
        marker = "KINLUME-SCRIPT-%d" % self._scripts
        with open(path, "w") as script:
            script.write("function say(text) { print(%r + ' ' + text); }\n%s\nsay('done');\n" % (marker, source))
        from gi.repository import Gio, GLib
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def call(path, method, arguments, answer):
            interface, _, name = method.rpartition(".")
            return bus.call_sync("org.kde.KWin", path, interface, name, arguments, GLib.VariantType(answer),
                                 Gio.DBusCallFlags.NONE, 30000, None).unpack()
        number = call("/Scripting", "org.kde.kwin.Scripting.loadScript", GLib.Variant("(ss)", (path, name)), "(i)")[0]
        call("/Scripting/Script%d" % number, "org.kde.kwin.Script.run", None, "()")

        def printed():
            lines = [line.split(marker + " ", 1)[1] for line in self.kwin_log().splitlines() if marker + " " in line]
            return lines if "done" in lines else None
        lines = wait_until("KWin's script " + name, printed, timeout=10)
        call("/Scripting", "org.kde.kwin.Scripting.unloadScript", GLib.Variant("(s)", (name,)), "(b)")
        return lines[:-1]

    def windows(self, caption):
        """The windows with this caption as KWin has them: their frame and
        client areas (x, y, width, height) in logical pixels, and the
        screen's."""
        lines = self.run_script("""
            for (const w of workspace.windowList()) {
                if (w.caption != %r || !w.normalWindow) continue;
                const f = w.frameGeometry, c = w.clientGeometry;
                const s = workspace.clientArea(KWin.ScreenArea, w);
                say(JSON.stringify({caption: w.caption, frame: [f.x, f.y, f.width, f.height],
                                    client: [c.x, c.y, c.width, c.height], screen: [s.x, s.y, s.width, s.height]}));
            }""" % caption)
        return [json.loads(line) for line in lines]

    def restore(self, caption):
        """Restores the maximized windows with this caption, as their title
        bar's button does."""
        self.run_script("""
            for (const w of workspace.windowList())
                if (w.caption == %r && w.normalWindow) w.setMaximize(false, false);""" % caption)

    def kwin_log(self):
        with open(self.log, errors="replace") as log:
            return log.read()

    def use_colour_scheme(self, name):
        """Makes `name` (Breeze, BreezeDark, ...) the colour scheme of the
        programs started from now on, as Plasma's colour settings write it."""
        scheme = "/usr/share/color-schemes/%s.colors" % name
        with open(scheme, encoding="utf-8") as source:
            colours = source.read()
        with open(os.path.join(self.config, "kdeglobals"), "w", encoding="utf-8") as target:
            target.write(colours)
            target.write("\n[General]\nColorScheme=%s\n\n[KDE]\nwidgetStyle=Breeze\n" % name)

    def client_environment(self, platform, **extra):
        """The environment of a program a Plasma user starts: natively on
        Wayland (`platform` "wayland") or through XWayland ("xcb")."""
        environment = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=self.config, HOME=self.home,
                           WAYLAND_DISPLAY=self.wayland_display, DISPLAY=self.x11_display, QT_QPA_PLATFORM=platform,
                           **PLASMA_CLIENT)
        environment.update(extra)
        return environment

    def _kscreen(self, *arguments):
        return subprocess.run(["kscreen-doctor", *arguments], env=self.client_environment("wayland"),
                              capture_output=True, text=True, timeout=30)

    def output(self):
        """The screen's output as the display settings know it: its name,
        scale and size in logical pixels."""
        answer = self._kscreen("-j")
        outputs = json.loads(answer.stdout)["outputs"]
        return next(output for output in outputs if output.get("enabled", True))

    def set_scale(self, scale):
        """Sets the screen's scale (1.25 for 125 %) as Plasma's display
        settings do, and waits until KWin has it."""
        name = self.output()["name"]
        answer = self._kscreen("output.%s.scale.%s" % (name, scale))
        if answer.returncode != 0:
            raise AssertionError("kscreen-doctor: " + answer.stderr)
        wait_until("scale %s" % scale, lambda: abs(float(self.output()["scale"]) - scale) < 0.01)

    def screenshot(self):
        """The screen as it is now: (width, height, rows of (r, g, b))."""
        if not self.xvfb_display:
            raise AssertionError("a session drawing into memory has no pictures")
        picture = subprocess.run(["import", "-display", self.xvfb_display, "-window", "root", "-depth", "8", "ppm:-"],
                                 capture_output=True, check=True, timeout=30).stdout
        return Picture(picture)

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes = []
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


class Picture:
    """A picture of the screen, read from a binary PPM (P6, 8 bits)."""

    def __init__(self, ppm):
        fields = []
        at = 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            if ppm[at:at + 1] == b"#":
                at = ppm.index(b"\n", at) + 1
                continue
            end = at
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[at:end])
            at = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise AssertionError("not an 8-bit PPM picture")
        self.width, self.height = int(fields[1]), int(fields[2])
        self._pixels = ppm[at + 1:]

    def same_as(self, other):
        return (self.width, self.height, self._pixels) == (other.width, other.height, other._pixels)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self._pixels[at:at + 3])


class EisKeyboard:
    """Types keys as a keyboard of KWin's own would, through its
    emulated-input socket (org.kde.KWin.EIS.RemoteDesktop, libei)."""

    CONNECT, DISCONNECT, SEAT_ADDED, DEVICE_ADDED, DEVICE_RESUMED = 1, 2, 3, 5, 8
    CAP_KEYBOARD = 1 << 2
    # What KWin is asked to offer, in its own terms (keyboard 1, pointer 2).
    KWIN_KEYBOARD_AND_POINTER = 3

    def __init__(self):
        from gi.repository import Gio, GLib
        # KWin keeps the socket open while this connection to the bus lasts.
        self._bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        answer, fds = self._bus.call_with_unix_fd_list_sync(
            "org.kde.KWin", "/org/kde/KWin/EIS/RemoteDesktop", "org.kde.KWin.EIS.RemoteDesktop", "connectToEIS",
            GLib.Variant("(i)", (self.KWIN_KEYBOARD_AND_POINTER,)), GLib.VariantType("(hi)"), Gio.DBusCallFlags.NONE, 10000,
            None, None)
        fd = fds.get(answer.unpack()[0])
        self._lib = lib = ctypes.CDLL("libei.so.1")
        for name, result, arguments in (
                ("ei_new_sender", ctypes.c_void_p, [ctypes.c_void_p]),
                ("ei_configure_name", None, [ctypes.c_void_p, ctypes.c_char_p]),
                ("ei_setup_backend_fd", ctypes.c_int, [ctypes.c_void_p, ctypes.c_int]),
                ("ei_dispatch", None, [ctypes.c_void_p]),
                ("ei_get_event", ctypes.c_void_p, [ctypes.c_void_p]),
                ("ei_event_get_type", ctypes.c_int, [ctypes.c_void_p]),
                ("ei_event_get_seat", ctypes.c_void_p, [ctypes.c_void_p]),
                ("ei_event_get_device", ctypes.c_void_p, [ctypes.c_void_p]),
                ("ei_event_unref", ctypes.c_void_p, [ctypes.c_void_p]),
                ("ei_device_ref", ctypes.c_void_p, [ctypes.c_void_p]),
                ("ei_device_unref", ctypes.c_void_p, [ctypes.c_void_p]),
                ("ei_device_has_capability", ctypes.c_bool, [ctypes.c_void_p, ctypes.c_int]),
                ("ei_device_start_emulating", None, [ctypes.c_void_p, ctypes.c_uint32]),
                ("ei_device_keyboard_key", None, [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_bool]),
                ("ei_device_frame", None, [ctypes.c_void_p, ctypes.c_uint64]),
                ("ei_now", ctypes.c_uint64, [ctypes.c_void_p]),
                ("ei_unref", ctypes.c_void_p, [ctypes.c_void_p])):
            function = getattr(lib, name)
            function.restype = result
            function.argtypes = arguments
        self._ei = lib.ei_new_sender(None)
        lib.ei_configure_name(self._ei, b"kinlume test keyboard")
        if lib.ei_setup_backend_fd(self._ei, fd) != 0:
            raise AssertionError("libei could not use KWin's socket")
        self._device = None
        self._sequence = 0
        wait_until("KWin's emulated keyboard", self._resumed_keyboard, timeout=10)
        self._sequence += 1
        lib.ei_device_start_emulating(self._device, self._sequence)
        self._dispatch()

    def _dispatch(self):
        self._lib.ei_dispatch(self._ei)
        resumed = False
        while True:
            event = self._lib.ei_get_event(self._ei)
            if not event:
                return resumed
            kind = self._lib.ei_event_get_type(event)
            if kind == self.SEAT_ADDED:
                # Variadic: the capabilities, then a null pointer.
                self._lib.ei_seat_bind_capabilities(ctypes.c_void_p(self._lib.ei_event_get_seat(event)),
                                                    ctypes.c_int(self.CAP_KEYBOARD), ctypes.c_void_p(None))
            elif kind == self.DEVICE_ADDED:
                device = self._lib.ei_event_get_device(event)
                if self._device is None and self._lib.ei_device_has_capability(device, self.CAP_KEYBOARD):
                    self._device = self._lib.ei_device_ref(device)
            elif kind == self.DEVICE_RESUMED and self._lib.ei_event_get_device(event) == self._device:
                resumed = True
            elif kind == self.DISCONNECT:
                raise AssertionError("KWin closed the emulated-input socket")
            self._lib.ei_event_unref(event)

    def _resumed_keyboard(self):
        return self._dispatch() and self._device is not None

    def _key(self, name, pressed):
        self._lib.ei_device_keyboard_key(self._device, KEY_CODES[name], pressed)
        self._lib.ei_device_frame(self._device, self._lib.ei_now(self._ei))
        self._dispatch()

    def press(self, name, *held):
        """Presses and releases a key with the named modifiers held."""
        for modifier in held:
            self._key(modifier, True)
        self._key(name, True)
        self._key(name, False)
        for modifier in reversed(held):
            self._key(modifier, False)

    def close(self):
        if self._device:
            self._lib.ei_device_unref(self._device)
            self._device = None
        if self._ei:
            self._lib.ei_unref(self._ei)
            self._ei = None
