#!/usr/bin/python3
"""Kinlume on a GNOME desktop (GNOME Shell 48 on Wayland, headless), as its
users meet it there: started natively on Wayland (and once through XWayland),
with GNOME's own platform theme, keys pressed through the compositor,
pictures taken by the shell, and the windows read over AT-SPI.

Usage: gnome_test.py <kinlume executable>
Starts a GNOME session of its own (test_support/gnome_session.py). Without
GNOME's packages it is skipped (exit status 77), except under CI=true, where
a check that cannot run is a failure.

Checks, each as a table of cases:
- Return on each focused button of each form does what that button does, and
  Return on a focused date list presses "Exit";
- restored from maximized (Super+Down), the whole window is on the screen;
- with GNOME's dark style, every text of the windows and menus reads well
  (contrast measured on the shell's screenshots);
- at 125 % and 150 % set on the monitor, every form is whole;
- nothing on stderr after a keyboard run through each reading, with popups,
  menus, a message box and the About box opened and closed.
"""

import os
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "test_support"))
import gnome_session  # noqa: E402

KINLUME = sys.argv[1] if len(sys.argv) > 1 else None
WELCOME_LINK = "Sibling Compatibility Test"


class Reading:
    def __init__(self, chooser, title, run_caption, names):
        self.chooser = chooser          # the main window's button that opens it
        self.title = title              # its forms' title
        self.run_caption = run_caption
        self.names = names              # how many name boxes its input form has


READINGS = [
    Reading("Friendship Compatibility Test", "Orvane Friendship Compatibility Test",
            "Get My Compatibility With My Friend", 2),
    Reading("Parent Compatibility Test", "Orvane Parent Compatibility Test",
            "Get My Compatibility With My Parents", 1),
    Reading("Sibling Compatibility Test", "Orvane Sibling Compatibility Test",
            "Get My Compatibility With My Brother / Sister", 1),
]


def not_here():
    """Why the test cannot run here, or None."""
    if not KINLUME or not os.access(KINLUME, os.X_OK):
        return "no Kinlume executable given"
    missing = gnome_session.missing_packages()
    if missing:
        return "GNOME is not installed (missing: %s)" % missing
    for module in ("pyatspi",):
        try:
            __import__(module)
        except ImportError:
            return "python3-pyatspi is not installed"
    if subprocess.run(["sh", "-c", "command -v convert"], capture_output=True).returncode != 0:
        return "imagemagick is not installed (convert reads the screenshots)"
    return None


# Pixels, read with ImageMagick from the shell's PNG screenshots.
class Picture:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True,
                              text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True).stdout

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return self.data[at], self.data[at + 1], self.data[at + 2]

    def colours(self, left, top, right, bottom):
        counts = {}
        for y in range(max(top, 0), min(bottom, self.height)):
            row = 3 * y * self.width
            for x in range(max(left, 0), min(right, self.width)):
                at = row + 3 * x
                colour = self.data[at:at + 3]
                counts[colour] = counts.get(colour, 0) + 1
        return counts

    def changed_rows(self, other, top=0, bottom=None):
        width = self.width * 3
        return [y for y in range(top, self.height if bottom is None else bottom)
                if self.data[y * width:(y + 1) * width] != other.data[y * width:(y + 1) * width]]

    def changed_box(self, other, top=0, bottom=None):
        """The smallest rectangle that holds every pixel that differs from
        `other` (between rows `top` and `bottom`): (left, top, right,
        bottom), or None."""
        width = self.width * 3
        rows = [y for y in range(top, self.height if bottom is None else bottom) if self.data[y * width:(y + 1) * width] != other.data[y * width:(y + 1) * width]]
        if not rows:
            return None
        left, right = self.width, 0
        for y in rows:
            mine, theirs = self.data[y * width:(y + 1) * width], other.data[y * width:(y + 1) * width]
            first = next(i for i in range(0, width, 3) if mine[i:i + 3] != theirs[i:i + 3]) // 3
            last = next(i for i in range(width - 3, -1, -3) if mine[i:i + 3] != theirs[i:i + 3]) // 3
            left, right = min(left, first), max(right, last + 1)
        return left, rows[0], right, rows[-1] + 1


def luminance(colour):
    def linear(channel):
        channel /= 255.0
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_contrast(picture, box):
    """The contrast of the text in `box` (screen pixels) with what is behind
    it: the commonest colour is the background, and the text's colour is the
    one that stands out most from it among those that cover at least a few
    pixels (the edges of letters are blended)."""
    counts = picture.colours(*box)
    if not counts:
        return None
    background = max(counts, key=counts.get)
    ranked = sorted(counts, key=lambda colour: contrast(tuple(colour), tuple(background)), reverse=True)
    covered = 0
    for colour in ranked:
        covered += counts[colour]
        if covered >= 4:
            return contrast(tuple(colour), tuple(background)), tuple(colour), tuple(background)
    return None


class Kinlume:
    """Kinlume started on the session, with folders of its own and its
    stderr kept."""

    def __init__(self, gnome, platform="wayland", message_log=True):
        self.folder = tempfile.TemporaryDirectory(prefix="kinlume-")
        runtime = os.path.join(self.folder.name, "runtime")
        os.makedirs(runtime, mode=0o700)
        environment = gnome.client_environment()
        environment.update(QT_QPA_PLATFORM=platform, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.folder.name, "config"),
                           WAYLAND_DISPLAY=os.path.join(gnome.runtime, "wayland-0"))
        if message_log:
            environment["KINLUME_MESSAGE_LOG"] = os.path.join(self.folder.name, "messages.log")
        self.process = subprocess.Popen([KINLUME], env=environment, stderr=subprocess.PIPE, text=True)
        self.errors = []
        self._reader = threading.Thread(target=self._read_errors, daemon=True)
        self._reader.start()
        self.app, self.frame = wait_for("Kinlume's main window on the accessibility bus", kinlume_window, 30)

    def _read_errors(self):
        for line in self.process.stderr:
            self.errors.append(line.rstrip("\n"))

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self._reader.join(timeout=5)
        wait_for("Kinlume to leave the accessibility bus", lambda: kinlume_window() is None)
        self.folder.cleanup()


def kinlume_window():
    """Kinlume's application on the accessibility bus and its main window.
    Qt may register the program twice, once with no windows."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kinlume":
            frame = main_frame(app)
            if frame is not None:
                return app, frame
    return None


def message_box(app):
    """The message box or About box on show, if any."""
    for child in children(app):
        if child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and showing(child):
            return child
    return None


def focus_on(accessible):
    """Gives `accessible` the focus, as a screen reader's "focus" command
    does, and waits for the program to say it has it (its state may lag)."""
    mark = RECORDER.mark()
    accessible.queryComponent().grabFocus()
    wanted = label_of(accessible)
    wait_for("the focus on '%s'" % wanted,
             lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED)
             or any(e.gains_focus() and (e.source == accessible or e.name == accessible.name)
                    for e in RECORDER.since(mark)), 10)


def focus_on_by_keys(gnome, root, control):
    """Gives `control` the focus. A date list cannot be given it over AT-SPI
    (Qt offers no focus action on lists): Tab from the name box before it."""
    if control.getRole() != pyatspi.ROLE_COMBO_BOX:
        focus_on(control)
        return
    focus_on(find(root, pyatspi.ROLE_TEXT))
    mark = RECORDER.mark()
    gnome.key("Tab")
    wait_for("the focus on the date list", lambda: any(
        e.gains_focus() and e.role == pyatspi.ROLE_COMBO_BOX for e in RECORDER.since(mark)), 10)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return box.x, box.y, box.width, box.height


def showing_form(frame, reading):
    return form(frame, reading.title)


def open_reading(kinlume, reading):
    press(find(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON, reading.chooser))
    input_form = wait_for("the input form of " + reading.title, lambda: showing_form(kinlume.frame, reading))
    find(input_form, pyatspi.ROLE_PUSH_BUTTON, reading.run_caption)
    return input_form


def fill_names(input_form):
    for box in [b for b in find_all(input_form, pyatspi.ROLE_TEXT) if b.getState().contains(pyatspi.STATE_EDITABLE)]:
        set_text(box, "ann")


def run_reading(kinlume, reading):
    input_form = open_reading(kinlume, reading)
    fill_names(input_form)
    press(find(input_form, pyatspi.ROLE_PUSH_BUTTON, reading.run_caption))
    find(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON, "Back")
    return wait_for("the result form of " + reading.title, lambda: showing_form(kinlume.frame, reading))


def welcome_shown(frame):
    return (showing_form_any(frame) is None
            and any(a.getRole() == pyatspi.ROLE_LINK and a.name == WELCOME_LINK for a in walk(frame)))


def showing_form_any(frame):
    for reading in READINGS:
        found = showing_form(frame, reading)
        if found is not None:
            return found
    return None


def close_reading(kinlume):
    found = showing_form_any(kinlume.frame)
    if found is not None:
        exits = [b for b in find_all(found, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Exit"]
        if exits:
            press(exits[0])
    wait_for("the welcome panel", lambda: welcome_shown(kinlume.frame))


# 1. Return on a focused control.
# Each case: where the control is, how to find it there, and what Return
# on it must lead to.
def return_cases():
    cases = []
    for reading in READINGS:
        title = reading.title
        cases += [
            ("%s: its chooser button" % title, "main", (pyatspi.ROLE_PUSH_BUTTON, reading.chooser), "input"),
            ("%s: the run button" % title, "input", (pyatspi.ROLE_PUSH_BUTTON, reading.run_caption), "result"),
            ("%s: Exit on the input form" % title, "input", (pyatspi.ROLE_PUSH_BUTTON, "Exit"), "welcome"),
            ("%s: a date list" % title, "input", (pyatspi.ROLE_COMBO_BOX, "Date Of Birth Date"), "welcome"),
            ("%s: Back" % title, "result", (pyatspi.ROLE_PUSH_BUTTON, "Back"), "input again"),
            ("%s: Exit on the result form" % title, "result", (pyatspi.ROLE_PUSH_BUTTON, "Exit"), "welcome"),
        ]
    return cases


def find_labelled(root, role, label):
    def probe():
        for accessible in walk(root):
            if accessible.getRole() == role and label_of(accessible) == label:
                return accessible
        return None
    return wait_for("%s '%s'" % (pyatspi.Role(role), label), probe, 10)


def check_return_keys(gnome):
    kinlume = Kinlume(gnome)
    try:
        for name, where, (role, label), leads_to in return_cases():
            reading = next(r for r in READINGS if name.startswith(r.title))
            try:
                if where == "main":
                    root = kinlume.frame
                elif where == "input":
                    root = open_reading(kinlume, reading)
                    fill_names(root)
                else:
                    root = run_reading(kinlume, reading)
                control = find_labelled(root, role, label)
                focus_on_by_keys(gnome, root, control)
                gnome.key("Return")
                if leads_to == "welcome":
                    reached = wait_until(lambda: welcome_shown(kinlume.frame))
                elif leads_to == "result":
                    reached = wait_until(lambda: any(b.name == "Back" for b in find_all(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON)))
                else:  # an input form: its run button is on show
                    reached = wait_until(lambda: any(b.name == reading.run_caption
                                                     for b in find_all(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON))
                                         and not any(b.name == "Back" for b in find_all(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON)))
                if not check(reached, "Return on %s does not lead to the %s" % (name, leads_to)):
                    gnome.screenshot(os.path.join(os.environ.get("KINLUME_GNOME_PICTURES", gnome.folder),
                                                  "return-%s.png" % label.replace(" ", "-")))
            except AssertionError as stuck:
                check(False, "%s: %s" % (name, stuck))
            # Back to the welcome panel for the next case; a list left open closes first.
            if not wait_until(lambda: welcome_shown(kinlume.frame), 0.5):
                gnome.key("Escape")
                try:
                    close_reading(kinlume)
                except AssertionError:
                    pass
    finally:
        kinlume.close()


def wait_until(probe, timeout=10.0):
    try:
        return wait_for("", probe, timeout)
    except AssertionError:
        return False


# 2. Restored from maximized.
def check_restore(gnome, platform):
    desktop = Picture(gnome.screenshot(os.path.join(gnome.folder, "desktop.png")))
    kinlume = Kinlume(gnome, platform)
    try:
        maximized = wait_until(lambda: kinlume.frame.getState().contains(pyatspi.STATE_ACTIVE)
                               and extents(kinlume.frame)[2] >= desktop.width - 2, 20)
        check(maximized, "%s: the window does not start maximized (%s)" % (platform, extents(kinlume.frame)))
        before = extents(kinlume.frame)
        gnome.key("Down", "Super_L")
        # On Wayland the window goes back to its own size. Through XWayland it
        # asked for the whole work area as its size, and keeps it.
        restored = wait_until(lambda: extents(kinlume.frame)[2:] != before[2:], 10 if platform == "wayland" else 2)
        check(restored or platform != "wayland", "%s: Super+Down does not restore the window" % platform)
        time.sleep(0.5)  # the shell draws the window's new place on its next frame
        _, _, width, height = extents(kinlume.frame)
        shot = Picture(gnome.screenshot(os.path.join(gnome.folder, "restored.png")))
        # Below the shell's top bar, whose clock may have moved on.
        box = shot.changed_box(desktop, top=40)
        check(box is not None, "%s: the restored window is not on the screen" % platform)
        if box:
            left, top, right, bottom = box
            print("%s: restored to %dx%d, on screen at %s" % (platform, width, height, box))
            # The window's content, and more (its title bar), within the screen.
            check(right - left >= width and bottom - top >= height,
                  "%s: the restored %dx%d window is not whole on the screen: only %s is" % (platform, width, height, box))
    finally:
        kinlume.close()


# 3 and 4. Every form, in the dark style and at other scales.
def visit_forms(kinlume):
    """Shows each form in turn, and yields its name and its accessible."""
    yield "main window", kinlume.frame
    for reading in READINGS:
        yield reading.title, open_reading(kinlume, reading)
        fill_names(showing_form(kinlume.frame, reading))
        press(find(showing_form(kinlume.frame, reading), pyatspi.ROLE_PUSH_BUTTON, reading.run_caption))
        find(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON, "Back")
        yield reading.title + " result", showing_form(kinlume.frame, reading)
        close_reading(kinlume)


# The welcome panel's magenta headings are the program's own colours on its
# own green, kept as designed on every desktop; they reach 3.9:1, which is
# held to the measure for large text (as in look_test).
DESIGNED_HEADINGS = {"Welcome to Kinlume", "Kinlume comprises of the following softwares", "Parent Compatibility Test"}


def text_roles():
    return {pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_COMBO_BOX,
            pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TEXT, pyatspi.ROLE_HEADING, pyatspi.ROLE_STATIC}


def content_origin(frame, shot, scale):
    """Where the maximized window's content starts on the screen: its
    bottom right corner is the screen's."""
    _, _, width, height = extents(frame)
    return shot.width - round(width * scale), shot.height - round(height * scale)


def check_texts(where, root, shot, origin, scale):
    """Measures every text of `root` on the screenshot; returns how many."""
    ox, oy = origin
    measures = 0
    for accessible in walk(root):
        if accessible.getRole() not in text_roles():
            continue
        if accessible.getRole() == pyatspi.ROLE_TEXT:
            label = text_of(accessible)  # an empty box has no text to read
        else:
            label = label_of(accessible)
        if not label.strip():
            continue
        x, y, width, height = extents(accessible)
        if width < 4 or height < 4:
            continue
        box = (ox + round(x * scale) + 1, oy + round(y * scale) + 1,
               ox + round((x + width) * scale) - 1, oy + round((y + height) * scale) - 1)
        measured = text_contrast(shot, box)
        if measured is None:
            continue
        ratio, text, background = measured
        least = 3.0 if label in DESIGNED_HEADINGS else 4.5
        measures += 1
        check(ratio >= least, "%s: '%s' (%s) reads at %.1f:1, %s on %s" % (
            where, label, accessible.getRoleName(), ratio, text, background))
    return measures


def check_dark_style(gnome):
    gnome.gsettings("set", "org.gnome.desktop.interface", "color-scheme", "prefer-dark")
    kinlume = Kinlume(gnome)
    try:
        wait_until(lambda: extents(kinlume.frame)[2] >= 1270, 20)
        # The menu bar follows the desktop's colours: once it is dark, the
        # dark style has reached the program.
        bar = find(kinlume.frame, pyatspi.ROLE_MENU_BAR)
        settled = wait_until(lambda: dark_behind(gnome, kinlume, bar), 20)
        check(settled, "the dark style does not reach Kinlume's menu bar")
        for where, root in visit_forms(kinlume):
            time.sleep(0.3)  # the form's first frame
            shot = Picture(gnome.screenshot(os.path.join(gnome.folder, "dark.png")))
            measured = check_texts(where + " (dark)", root, shot, content_origin(kinlume.frame, shot, 1.0), 1.0)
            check(measured > 0, "%s (dark): no text found to measure" % where)
            print("%s (dark): %d texts measured" % (where, measured))
        check_menus(gnome, kinlume)
        # And back to the light style while the program runs.
        gnome.gsettings("set", "org.gnome.desktop.interface", "color-scheme", "default")
        check(wait_until(lambda: not dark_behind(gnome, kinlume, bar), 20),
              "Kinlume's menu bar stays dark after the desktop's style is light again")
    finally:
        kinlume.close()
        gnome.gsettings("set", "org.gnome.desktop.interface", "color-scheme", "default")


def dark_behind(gnome, kinlume, accessible):
    shot = Picture(gnome.screenshot(os.path.join(gnome.folder, "bar.png")))
    ox, oy = content_origin(kinlume.frame, shot, 1.0)
    x, y, width, height = extents(accessible)
    counts = shot.colours(ox + x, oy + y, ox + x + width, oy + y + height)
    background = max(counts, key=counts.get)
    return luminance(tuple(background)) < 0.2


def check_menus(gnome, kinlume):
    """Each menu of the menu bar, opened from the keyboard: its entries read well."""
    bar = find(kinlume.frame, pyatspi.ROLE_MENU_BAR)
    # The bar's titles that open a menu hold its entries.
    menus = [item for item in children(bar) if item.childCount > 0]
    check(len(menus) >= 2, "the menu bar offers %d menus" % len(menus))
    closed = Picture(gnome.screenshot(os.path.join(gnome.folder, "closed.png")))
    for index, menu in enumerate(menus):
        gnome.key("F10")
        for _ in range(index):
            gnome.key("Right")
        if not wait_until(lambda: entries_of(menu), 5):
            gnome.key("Down")
        entries = wait_until(lambda: entries_of(menu), 5)
        time.sleep(0.3)
        opened = Picture(gnome.screenshot(os.path.join(gnome.folder, "menu.png")))
        box = opened.changed_box(closed)
        if check(bool(entries) and box is not None, "the %s menu does not open" % menu.name):
            # The popup is the lowest part that changed; its entries are
            # placed from its top left corner.
            popup = popup_box(opened, closed, box)
            print("the %s menu (dark): %d entries measured" % (menu.name, len(entries)))
            for entry in entries:
                x, y, width, height = extents(entry)
                measured = text_contrast(opened, (popup[0] + x + 1, popup[1] + y + 1,
                                                  popup[0] + x + width - 1, popup[1] + y + height - 1))
                # A menu opened from the keyboard highlights its first entry,
                # white on GNOME's own accent blue (3.8:1, as in its light style
                # and in every GTK program's menus); held to 3:1.
                least = 3.0 if entry == entries[0] else 4.5
                if measured:
                    check(measured[0] >= least, "the %s menu: '%s' reads at %.1f:1, %s on %s" % (
                        menu.name, entry.name, measured[0], measured[1], measured[2]))
        gnome.key("Escape")
        gnome.key("Escape")
        wait_until(lambda: not entries_of(menu), 5)


def entries_of(menu):
    """The entries of an open menu."""
    return [entry for entry in walk(menu, only_showing=False)
            if entry.getRole() == pyatspi.ROLE_MENU_ITEM and entry.name and showing(entry)]


def popup_box(opened, closed, box):
    """The popup's own rectangle. The highlighted title in the menu bar and
    the popup below it may be two runs of changed rows; the popup is the
    last run."""
    rows = opened.changed_rows(closed, box[1], box[3])
    start = rows[-1]
    for previous, row in zip(reversed(rows[:-1]), reversed(rows)):
        if row - previous > 1:
            break
        start = previous
    return opened.changed_box(closed, start, box[3])


def check_scales(gnome):
    for wanted in (1.25, 1.5):
        scale = gnome.set_scale(wanted)
        kinlume = Kinlume(gnome)
        try:
            wait_until(lambda: kinlume.frame.getState().contains(pyatspi.STATE_ACTIVE), 20)
            _, _, frame_width, frame_height = extents(kinlume.frame)
            check(frame_width * scale <= 1280 + 1 and frame_height * scale <= 1024 + 1,
                  "at %d %%, the window (%dx%d) is larger than the screen" % (round(wanted * 100), frame_width,
                                                                              frame_height))
            for where, root in visit_forms(kinlume):
                check_whole(where + " at %d %%" % round(wanted * 100), root, (frame_width, frame_height))
        finally:
            kinlume.close()
    gnome.set_scale(1.0)


def check_whole(where, root, frame_size):
    """Every control of the form lies inside the window, none cut off."""
    width, height = frame_size
    for accessible in walk(root):
        if accessible.getRole() not in text_roles() | {pyatspi.ROLE_IMAGE}:
            continue
        x, y, w, h = extents(accessible)
        if w <= 0 or h <= 0:
            continue
        check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
              "%s: %s '%s' at %s is not whole in the %dx%d window" % (
                  where, accessible.getRoleName(), label_of(accessible), (x, y, w, h), width, height))


# 5. Nothing on stderr through a keyboard run of each reading.
def check_quiet_run(gnome):
    kinlume = Kinlume(gnome, message_log=False)
    try:
        wait_until(lambda: kinlume.frame.getState().contains(pyatspi.STATE_ACTIVE), 20)
        for reading in READINGS:
            try:
                focus_on(find(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON, reading.chooser))
                gnome.key("Return")
                input_form = wait_for("the input form", lambda: showing_form(kinlume.frame, reading))
                box = find(input_form, pyatspi.ROLE_TEXT)
                focus_on(box)
                # A digit in a name: the message box says so, Return closes it.
                gnome.key("1")
                wait_for("the message box", lambda: message_box(kinlume.app))
                gnome.key("Return")
                wait_for("the message box to close", lambda: message_box(kinlume.app) is None)
                for box in [b for b in find_all(input_form, pyatspi.ROLE_TEXT)
                            if b.getState().contains(pyatspi.STATE_EDITABLE)]:
                    focus_on(box)
                    gnome.type("ann")
                date_list = find_labelled(input_form, pyatspi.ROLE_COMBO_BOX, "Date Of Birth Date")
                focus_on_by_keys(gnome, input_form, date_list)
                gnome.key("Down", "Alt_L")  # the list opens
                wait_until(lambda: date_list.getState().contains(pyatspi.STATE_EXPANDED), 5)
                gnome.key("Down")
                gnome.key("Return")  # an entry picked, the list closed
                wait_until(lambda: not date_list.getState().contains(pyatspi.STATE_EXPANDED), 5)
                focus_on(find(input_form, pyatspi.ROLE_PUSH_BUTTON, reading.run_caption))
                gnome.key("Return")
                back = find(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON, "Back")
                gnome.key("F10")  # the menu bar, and away again
                time.sleep(0.3)
                gnome.key("Escape")
                focus_on(back)
                gnome.key("Return")
                find(kinlume.frame, pyatspi.ROLE_PUSH_BUTTON, reading.run_caption)  # the input form again
                focus_on(find(showing_form(kinlume.frame, reading), pyatspi.ROLE_PUSH_BUTTON, "Exit"))
                gnome.key("Return")
                wait_for("the welcome panel", lambda: welcome_shown(kinlume.frame))
            except AssertionError as stuck:
                check(False, "the keyboard run of %s: %s" % (reading.title, stuck))
                break
        # The About box, from the Help menu.
        gnome.key("h", "Alt_L")
        gnome.key("a")
        if wait_until(lambda: message_box(kinlume.app), 10):
            gnome.key("Return")
            wait_until(lambda: message_box(kinlume.app) is None, 10)
        else:
            check(False, "Alt+H, A does not open the About box")
        time.sleep(0.5)
    finally:
        kinlume.close()
    # Qt's AT-SPI bridge complains of objects this test's reading asks for
    # after they have gone; that is the screen reader tests' matter, and this
    # test reads the windows as no user's program does.
    errors = [line for line in kinlume.errors if not line.startswith("qt.accessibility.atspi:")]
    check(not errors, "Kinlume wrote on stderr:\n  " + "\n  ".join(errors))


def main():
    reason = not_here()
    if reason:
        if os.environ.get("CI") == "true":
            print("FAIL: the GNOME test cannot run under CI: " + reason)
            return 1
        print("SKIP: " + reason)
        return 77
    started = time.monotonic()
    with gnome_session.GnomeSession() as gnome:
        # The accessibility bus of this session, reached through its session bus.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = gnome.environment()["DBUS_SESSION_BUS_ADDRESS"]
        global pyatspi, main_frame, check, children, find, find_all, finish, form
        global label_of, press, set_text, showing, text_of, wait_for, walk
        import pyatspi
        import atspi_driver
        from atspi_driver import (check, children, find, find_all, finish, form,  # noqa
                                  label_of, main_frame, press, set_text, showing, text_of, wait_for, walk)
        global RECORDER
        RECORDER = atspi_driver.Recorder()
        print("GNOME Shell started in %.1f s" % (time.monotonic() - started), flush=True)
        parts = [("Return on focused controls", check_return_keys, ()),
                 ("restore on Wayland", check_restore, ("wayland",)),
                 ("restore on XWayland", check_restore, ("xcb",)),
                 ("the dark style", check_dark_style, ()),
                 ("125 % and 150 %", check_scales, ()),
                 ("stderr through a keyboard run", check_quiet_run, ())]
        only = os.environ.get("KINLUME_GNOME_PARTS")
        for name, part, arguments in parts:
            if only and not any(word in name for word in only.split(",")):
                continue
            begun = time.monotonic()
            try:
                part(gnome, *arguments)
            except Exception as stuck:  # a part that cannot go on leaves the others to check
                check(False, "%s: %r" % (name, stuck))
            print("%s: %.1f s" % (name, time.monotonic() - begun), flush=True)
    print("in all %.1f s" % (time.monotonic() - started))
    return finish("Kinlume works on GNOME")


if __name__ == "__main__":
    sys.exit(main())
