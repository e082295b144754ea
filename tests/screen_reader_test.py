#!/usr/bin/python3
"""Kinlume as a screen reader meets it, from outside the program over AT-SPI.

Usage: screen_reader_test.py <kinlume executable>
Needs a session bus, the accessibility bus (at-spi-bus-launcher) and an X
display; screen_reader_test.sh sets them up. Starts the program with private
folders and message boxes written to a log, then uses only what a screen
reader has: the tree of accessible objects, their names, roles, states,
actions and texts.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

TITLE = "Kinlume v1.25"
ONLY_LETTERS = "Please Enter Only Letters !"
# What users reach: these roles are operated or read, and need a name.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
}
READINGS = [
    # chooser button or welcome link, the forms' title, the run button, the name boxes
    ("Friendship Compatibility Test", pyatspi.ROLE_PUSH_BUTTON, "Orvane Friendship Compatibility Test",
     "Get My Compatibility With My Friend", 2),
    ("Parent Compatibility Test", pyatspi.ROLE_LINK, "Orvane Parent Compatibility Test",
     "Get My Compatibility With My Parents", 1),
    ("Sibling Compatibility Test", pyatspi.ROLE_PUSH_BUTTON, "Orvane Sibling Compatibility Test",
     "Get My Compatibility With My Brother / Sister", 1),
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def wait_for(what, probe, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # objects come and go while windows change
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError("gave up waiting for " + what)


def children(accessible):
    try:
        count = accessible.childCount
    except Exception:
        return []
    return [accessible.getChildAtIndex(i) for i in range(count)]


def showing(accessible):
    states = accessible.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(accessible, only_showing=True):
    """Every object under `accessible`; a list's entries and a closed menu's
    are left out, as a screen reader reads them only once they are open."""
    for child in children(accessible):
        if child is None or (only_showing and not showing(child)):
            continue
        yield child
        if child.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU):
            yield from walk(child, only_showing)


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
    """The form window with this title that is showing."""
    for accessible in walk(frame):
        if accessible.name == title and accessible.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            return accessible
    return None


def check_named(root, where):
    """Every control that can be seen has a role and a name; a date list
    says what it is for in its name or description."""
    for accessible in walk(root):
        role = accessible.getRole()
        if role not in CONTROL_ROLES:
            continue
        label = "%s: %s '%s'" % (where, accessible.getRoleName(), accessible.name)
        check(role != pyatspi.ROLE_UNKNOWN, label + " has no role")
        if role == pyatspi.ROLE_COMBO_BOX:
            check(accessible.description.endswith(("Date", "Month", "Year")), label + " does not say what it holds: '%s'"
                  % accessible.description)
        else:
            check(accessible.name.strip() != "", label + " has no name")
        if role == pyatspi.ROLE_LINK:
            actions = accessible.queryAction()
            check("Press" in [actions.getName(i) for i in range(actions.nActions)], label + " cannot be pressed")


def messages(log):
    try:
        with open(log, encoding="utf-8") as lines:
            return lines.read()
    except FileNotFoundError:
        return ""


def run_reading(app, frame, log, opener, opener_role, title, run_caption, name_count):
    press(find(frame, opener_role, opener))
    input_form = wait_for("the input form " + title, lambda: form(frame, title))
    check_named(input_form, title)
    boxes = [box for box in find_all(input_form, pyatspi.ROLE_TEXT)
             if box.getState().contains(pyatspi.STATE_EDITABLE)]
    check(len(boxes) == name_count, "%s has %d name boxes" % (title, len(boxes)))
    for box in boxes:
        check(box.name == "Name", "%s: name box is called '%s'" % (title, box.name))
        before = messages(log).count(ONLY_LETTERS)
        set_text(box, "ann 2")
        wait_for("the name filter", lambda: text_of(box) == "ANN ")
        wait_for("the message for the digit", lambda: messages(log).count(ONLY_LETTERS) == before + 1)
        set_text(box, "ann")
        check(text_of(box) == "ANN", "%s: the name box holds '%s'" % (title, text_of(box)))

    press(find(input_form, pyatspi.ROLE_PUSH_BUTTON, run_caption))
    back = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Back")
    result = wait_for("the result form", lambda: form(frame, title))
    check_named(result, title + " result")
    labels = [label.name for label in find_all(result, pyatspi.ROLE_LABEL)]
    check(any(name.startswith("Your Sun Sign: ") and len(name) > len("Your Sun Sign: ") for name in labels),
          "%s result shows no sun sign: %s" % (title, labels))
    profiles = [text_of(box) for box in find_all(result, pyatspi.ROLE_TEXT)]
    check(profiles and all(len(profile) > 40 for profile in profiles),
          "%s result's profiles are empty: %s" % (title, [p[:20] for p in profiles]))

    press(back)
    wait_for("the result form to go",
             lambda: not any(button.name == "Back" for button in find_all(frame, pyatspi.ROLE_PUSH_BUTTON)))
    input_again = wait_for("the input form again", lambda: form(frame, title))
    names = [text_of(box) for box in find_all(input_again, pyatspi.ROLE_TEXT)
             if box.getState().contains(pyatspi.STATE_EDITABLE)]
    check(names == ["ANN"] * name_count, "%s after Back holds %s" % (title, names))
    press(find(input_again, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
    wait_for("the welcome panel", lambda: find(frame, pyatspi.ROLE_LINK, "Sibling Compatibility Test", 0.2))


def about_box(app, frame):
    bar = find(frame, pyatspi.ROLE_MENU_BAR)
    help_menu = next(item for item in children(bar) if item.name == "Help")
    about = next(item for item in walk(help_menu, only_showing=False) if item.name == "About Software")
    press(about)
    box = wait_for("the About box", lambda: dialog(app))
    check(box.name == TITLE, "the About box is called '%s'" % box.name)
    check_named(box, "About box")
    links = [link.name for link in find_all(box, pyatspi.ROLE_LINK)]
    check(len(links) == 2 and links[1] == "Click here for more details.", "the About box's links: %s" % links)
    press(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the About box to close", lambda: dialog(app) is None)


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory() as runtime, tempfile.TemporaryDirectory() as config:
        os.chmod(runtime, 0o700)
        log = os.path.join(config, "messages.log")
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config, KINLUME_MESSAGE_LOG=log)
        program = subprocess.Popen([executable], env=environment)
        try:
            app = wait_for("Kinlume on the accessibility bus", application)
            frame = wait_for("the main window", lambda: main_frame(app))
            check_named(frame, "main window")
            # Only the offer that is in front can be seen, so only it is read.
            offers = [link.name for link in find_all(frame, pyatspi.ROLE_LINK) if "Click here" in link.name]
            check(len(offers) == 1, "the main window shows %d offers: %s" % (len(offers), offers))
            for reading in READINGS:
                run_reading(app, frame, log, *reading)
            about_box(app, frame)
            check(program.poll() is None, "the program ended on its own")
        finally:
            program.terminate()
            program.wait(timeout=10)
    if failures:
        print("%d problems" % len(failures))
        return 1
    print("Kinlume reads well over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
