#!/usr/bin/python3
"""Kinlume on a Plasma desktop: KWin 6 with the Breeze style and Plasma's
platform theme, started natively on Wayland and through XWayland.

Usage: kwin_test.py <kinlume executable>
Run on a session bus of its own with the accessibility bus
(test_support/accessibility-bus.sh). Starts a KWin of its own for each case
(test_support/kwin_session.py), types keys through KWin's emulated keyboard
and reads the program over AT-SPI and from pictures of the screen:

- Enter on each focused button of each form does what the button does, and
  Enter on a focused date list presses "Exit";
- restored from maximized, the whole main window is on screen;
- with Breeze Dark the forms turn dark and every text reads well on them
  (as every form's close button does on its title bar, light and dark);
- at 125 % and 150 % every form is whole inside the main window, which is
  whole on screen;
- nothing is printed on stderr after a run through each reading from the
  keyboard.

Exits 77 (skipped) when KWin or the rest of a Plasma desktop is not
installed, except under CI=true, where that fails.
"""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "test_support"))
import kwin_session  # noqa: E402

TITLE = "Kinlume v1.25"
PLATFORMS = ("wayland", "xcb")
# Controls' marks are seen from 3:1, text reads well from 4.5:1.
TEXT_CONTRAST = 4.5
CONTROL_CONTRAST = 3.0


def skip_or_fail(reasons):
    for reason in reasons:
        print(("FAIL: " if os.environ.get("CI") == "true" else "SKIP: ") + reason)
    return 1 if os.environ.get("CI") == "true" else 77


try:
    import pyatspi  # noqa: E402
    from atspi_driver import (check, children, finish, find, form, main_frame, press, set_text,  # noqa: E402
                              showing, text_of, wait_for, walk)
except ImportError as missing:
    sys.exit(skip_or_fail(["%s (packages python3-pyatspi, python3-gi)" % missing]))


class Reading:
    def __init__(self, chooser, title, run_caption, names, empty_names_message):
        self.chooser = chooser            # the main window's chooser button
        self.title = title                # the forms' title
        self.run_caption = run_caption
        self.names = names                # the name boxes a run needs filled
        # What the run button says when only the first name box is filled
        # (or, with one box, none).
        self.empty_names_message = empty_names_message


READINGS = [
    Reading("Friendship Compatibility Test", "Orvane Friendship Compatibility Test",
            "Get My Compatibility With My Friend", 2, "Please Enter Your Friend's Name"),
    Reading("Parent Compatibility Test", "Orvane Parent Compatibility Test",
            "Get My Compatibility With My Parents", 1, "Please Enter Your Name"),
    Reading("Sibling Compatibility Test", "Orvane Sibling Compatibility Test",
            "Get My Compatibility With My Brother / Sister", 1, "Please Enter Your Name"),
]


def luminance(colour):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = colour
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast(a, b):
    first, second = luminance(a), luminance(b)
    return (max(first, second) + 0.05) / (min(first, second) + 0.05)


class Kinlume:
    """Kinlume started as a Plasma user starts it, on `platform`, with message
    boxes written to a log, accessibility on and stderr kept."""

    def __init__(self, session, executable, platform):
        self.session = session
        self.folder = tempfile.TemporaryDirectory()
        self.log = os.path.join(self.folder.name, "messages.log")
        self.stderr_path = os.path.join(self.folder.name, "stderr")
        environment = session.client_environment(platform, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                 KINLUME_MESSAGE_LOG=self.log)
        with open(self.stderr_path, "w") as stderr:
            self.process = subprocess.Popen([executable], env=environment, stderr=stderr)
        self.app = wait_for("Kinlume on AT-SPI", lambda: self._application())
        self.frame = wait_for("the main window", lambda: main_frame(self.app))
        wait_for("the main window on screen", lambda: session.windows(TITLE))

    def _application(self):
        # Another copy, just ended, may still be listed.
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.name == "kinlume" and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                pass
        return None

    def messages(self):
        try:
            with open(self.log, encoding="utf-8") as lines:
                return lines.read()
        except FileNotFoundError:
            return ""

    def stderr(self):
        with open(self.stderr_path, errors="replace") as stderr:
            return stderr.read()

    def window(self):
        return self.session.windows(TITLE)[0]

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.folder.cleanup()


def button(root, caption):
    return find(root, pyatspi.ROLE_PUSH_BUTTON, caption, timeout=10)


def shown_form(kinlume, reading):
    """The reading's form on show, and whether it is the result form."""
    shown = form(kinlume.frame, reading.title)
    if shown is None:
        return None, None
    captions = {accessible.name for accessible in walk(shown) if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    return shown, "Back" in captions


def focus(accessible):
    """Gives `accessible` the keyboard focus, as Tab would, and waits until
    the program says it has it."""
    accessible.queryComponent().grabFocus()
    wait_for("the focus on %s '%s'" % (accessible.getRoleName(), accessible.name),
             lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED), timeout=10)


def enter_on(kinlume, keyboard, accessible):
    focus(accessible)
    keyboard.press("Return")


def wait_for_forms(kinlume, reading, wanted, what):
    """Waits until the reading shows `wanted`: "input", "result" or None."""
    def shows():
        shown, result = shown_form(kinlume, reading)
        now = None if shown is None else ("result" if result else "input")
        return now == wanted
    try:
        wait_for(what, shows, timeout=10)
        return True
    except AssertionError:
        return check(False, what)


# Enter on each control in turn, from the main window: (what Enter is pressed
# on, what the name boxes hold, what follows: a form, a message or no form).
ENTER_CASES = [
    ("chooser", None, "input"),
    ("run", "first", "message"),
    ("run", "all", "result"),
    ("Back", None, "input"),
    ("date list", None, None),
    ("chooser", None, "input"),
    ("Exit", None, None),
    ("chooser", None, "input"),
    ("run", "all", "result"),
    ("Exit", None, None),
]


def enter_on_case(kinlume, keyboard, reading, target, names, wanted, what):
    """Presses Enter on one control; whether what followed was right."""
    shown, _ = shown_form(kinlume, reading)
    if target == "chooser":
        control = button(kinlume.frame, reading.chooser)
    elif target == "run":
        boxes = [box for box in walk(shown) if box.getRole() == pyatspi.ROLE_TEXT and box.name == "Name"]
        for number, box in enumerate(boxes):
            set_text(box, "ANN" if names == "all" or number == 0 and reading.names > 1 else "")
        control = button(shown, reading.run_caption)
    elif target == "date list":
        # A date list takes the focus from the keyboard only: Tab from the
        # name box before it.
        focus(next(box for box in walk(shown) if box.getRole() == pyatspi.ROLE_TEXT))
        keyboard.press("Tab")
        control = wait_for("the focus on the first date list", lambda: next(
            box for box in walk(shown) if box.getRole() == pyatspi.ROLE_COMBO_BOX
            and box.getState().contains(pyatspi.STATE_FOCUSED)), timeout=10)
    else:
        control = button(shown, target)
    before = kinlume.messages().count(reading.empty_names_message)
    if target == "date list":
        keyboard.press("Return")
    else:
        enter_on(kinlume, keyboard, control)
    if wanted != "message":
        return wait_for_forms(kinlume, reading, wanted, "%s shows %s" % (what, wanted or "no form"))
    try:
        wait_for(what, lambda: kinlume.messages().count(reading.empty_names_message) == before + 1, timeout=10)
    except AssertionError:
        return check(False, "%s gave no '%s'" % (what, reading.empty_names_message))
    if not check(shown_form(kinlume, reading)[1] is False, what + " left the input form"):
        return False
    box = next(box for box in walk(shown) if box.getRole() == pyatspi.ROLE_TEXT)
    return check(text_of(box) == ("ANN" if reading.names > 1 else ""), what + " lost what was typed")


def enter_presses_the_focused_control(kinlume, keyboard, where):
    """Enter on each focused button does what the button does; on a date list
    it presses "Exit". After a wrong turn the reading's other cases are left
    out, and its form is closed."""
    for reading in READINGS:
        for target, names, wanted in ENTER_CASES:
            what = "%s, %s: Enter on %s" % (where, reading.chooser, target)
            if not enter_on_case(kinlume, keyboard, reading, target, names, wanted, what):
                shown, _ = shown_form(kinlume, reading)
                if shown is not None:
                    press(button(shown, "Exit"))
                    wait_for_forms(kinlume, reading, None, what + ": the form closes")
                break


def rectangle(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return extents.x, extents.y, extents.width, extents.height


def inside(inner, outer, slack=0):
    """Whether `inner` lies inside `outer` (x, y, width, height), give or take
    `slack` on each side."""
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack
            and inner[0] + inner[2] <= outer[0] + outer[2] + slack
            and inner[1] + inner[3] <= outer[1] + outer[3] + slack)


# At a fractional scale KWin's logical sizes have fractions that a window's
# whole logical pixels round up: less than one pixel over is still whole.
ROUNDING = 0.999


def each_form(kinlume):
    """Opens each reading's input form and result form in turn (pressing
    their buttons over AT-SPI), and yields (reading, kind, form) while each
    is on show."""
    for reading in READINGS:
        press(button(kinlume.frame, reading.chooser))
        if not wait_for_forms(kinlume, reading, "input", reading.title + " opens"):
            continue
        shown, _ = shown_form(kinlume, reading)
        yield reading, "input", shown
        for box in walk(shown):
            if box.getRole() == pyatspi.ROLE_TEXT and box.name == "Name":
                set_text(box, "ANN")
        press(button(shown, reading.run_caption))
        if wait_for_forms(kinlume, reading, "result", reading.title + " runs"):
            shown, _ = shown_form(kinlume, reading)
            yield reading, "result", shown
        press(button(shown, "Exit"))
        wait_for_forms(kinlume, reading, None, reading.title + " ends")


def forms_whole(kinlume, keyboard, where):
    """Every form and every control of it inside the main window, and the
    main window on screen."""
    window = kinlume.window()
    check(inside(window["frame"], window["screen"], ROUNDING),
          "%s: the main window %s is not whole on the screen %s"
          % (where, window["frame"], window["screen"]))
    frame = rectangle(kinlume.frame)
    for reading, kind, shown in each_form(kinlume):
        for accessible in [shown] + [a for a in walk(shown) if a.getRole() != pyatspi.ROLE_MENU_ITEM]:
            if not showing(accessible) or accessible.getRole() == pyatspi.ROLE_SCROLL_BAR:
                continue
            box = rectangle(accessible)
            if box[2] > 0 and box[3] > 0:
                check(inside(box, frame), "%s: %s %s form: %s '%s' at %s is outside the main window %s"
                      % (where, reading.chooser, kind, accessible.getRoleName(), accessible.name, box, frame))


def restore_from_maximized(kinlume, where):
    maximized = kinlume.window()
    kinlume.session.restore(TITLE)
    try:
        wait_for(where + ": the main window restored", lambda: kinlume.window() != maximized, timeout=10)
    except AssertionError:
        return check(False, where + ": the main window was not restored")
    window = kinlume.window()
    check(inside(window["frame"], window["screen"]), "%s: restored, the main window %s is not whole on the screen %s"
          % (where, window["frame"], window["screen"]))


def settled_screen(session):
    """A picture of the screen once two in a row are the same: the form's
    first frame has reached it."""
    pictures = [session.screenshot()]

    def settled():
        pictures.append(session.screenshot())
        return pictures[-1].same_as(pictures[-2])
    wait_for("the screen to settle", settled, timeout=10)
    return pictures[-1]


def readable(kinlume, keyboard, where, dark):
    """On a picture of the screen: each form follows the colour scheme, and
    every text on it stands out from what is behind it."""
    client = kinlume.window()["client"]
    for reading, kind, shown in each_form(kinlume):
        picture = settled_screen(kinlume.session)

        def pixels(box):
            x, y, width, height = box
            return [picture.pixel(client[0] + px, client[1] + py)
                    for py in range(max(y, 0), y + height) for px in range(max(x, 0), x + width)
                    if 0 <= client[0] + px < picture.width and 0 <= client[1] + py < picture.height]

        def most_common(colours):
            counts = {}
            for colour in colours:
                counts[colour] = counts.get(colour, 0) + 1
            return max(counts, key=counts.get)

        form_box = rectangle(shown)
        behind = most_common(pixels(form_box))
        check((luminance(behind) < 0.2) == dark, "%s: %s %s form: its colour %s does not follow the %s scheme"
              % (where, reading.chooser, kind, behind, "dark" if dark else "light"))
        for accessible in walk(shown):
            role = accessible.getRole()
            if role not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK) or not accessible.name:
                continue
            colours = pixels(rectangle(accessible))
            if not colours:
                continue
            background = most_common(colours)
            best = max(contrast(colour, background) for colour in colours)
            check(best >= TEXT_CONTRAST, "%s: %s %s form: %s '%s' reads at %.1f:1 on %s"
                  % (where, reading.chooser, kind, accessible.getRoleName(), accessible.name, best, background))
        # The close button, at the right end of the title bar: the form's
        # window (`shown`) above the form inside it, within the window's frame.
        inner = rectangle(children(shown)[0])
        strip = pixels((inner[0] + inner[2] - 28, form_box[1] + 3, 26, inner[1] - form_box[1] - 6))
        check(bool(strip), "%s: %s %s form: no title bar above the form" % (where, reading.chooser, kind))
        if strip:
            bar = most_common(strip)
            best = max(contrast(colour, bar) for colour in strip)
            check(best >= CONTROL_CONTRAST, "%s: %s %s form: its close button stands out %.1f:1 from the title bar %s"
                  % (where, reading.chooser, kind, best, bar))


def quiet(kinlume, keyboard, where):
    """Nothing on stderr so far. Checked after the keyboard run through the
    readings: afterwards the test reads whole forms over AT-SPI while they
    close, and Qt may then say that it was asked for an object that just
    went."""
    # Qt's AT-SPI bridge complains of objects that this test's reading asks
    # for after they have gone; that is the screen reader tests' matter, and
    # this test reads the windows as no user's program does.
    stderr = "\n".join(line for line in kinlume.stderr().splitlines()
                       if not line.startswith("qt.accessibility.atspi:"))
    check(stderr == "", "%s: Kinlume printed on stderr:\n%s" % (where, stderr))


def run(executable, platform, scheme, checks):
    """Runs the checks on one Kinlume in a KWin of its own."""
    started = time.monotonic()
    with kwin_session.KWinSession(colour_scheme=scheme) as session:
        keyboard = kwin_session.EisKeyboard()
        kinlume = Kinlume(session, executable, platform)
        try:
            where = "%s, %s" % (platform, scheme or "Breeze")
            for one in checks:
                one(kinlume, keyboard, where)
        finally:
            kinlume.close()
            keyboard.close()
    print("%s, %s: %.1f s" % (platform, scheme or "Breeze", time.monotonic() - started), flush=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    executable = sys.argv[1]
    missing = kwin_session.missing_parts()
    if missing:
        return skip_or_fail(missing)
    for platform in PLATFORMS:
        run(executable, platform, None, [
            enter_presses_the_focused_control,
            quiet,
            lambda kinlume, keyboard, where: readable(kinlume, keyboard, where, dark=False),
            lambda kinlume, keyboard, where: restore_from_maximized(kinlume, where),
        ])
        run(executable, platform, "BreezeDark", [
            lambda kinlume, keyboard, where: readable(kinlume, keyboard, where, dark=True),
        ])
        for scale in (1.25, 1.5):
            def scaled(kinlume, keyboard, where, scale=scale):
                kinlume.session.set_scale(scale)
                forms_whole(kinlume, keyboard, "%s at %d %%" % (where, scale * 100))
            run(executable, platform, None, [scaled])
    return finish("Kinlume works from the keyboard, reads well and fits on a Plasma desktop")


if __name__ == "__main__":
    sys.exit(main())
