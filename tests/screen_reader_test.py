#!/usr/bin/python3
"""Kinlume as a screen reader meets it, from outside the program over AT-SPI.

Usage: screen_reader_test.py <kinlume executable>
Needs a session bus with the accessibility bus and an X display with a
window manager (test_support/accessibility-bus.sh and test_support/desktop-session.sh
set them up). Uses only what a screen reader such as Orca has: the tree of
accessible objects, their names, roles, states, relations, actions and
texts, the events the program sends, and keys pressed through the X server.
Each reading is done from the keyboard, and each check holds the program to
what Orca needs to speak it right: a focus event for every control the
focus reaches, before any news of its text; the entry a date list shows, as
its text, and each new one; text attributes that cover the text; result
lines that stand on their own in one window, on show; and no window
announced anew while the focus stays.
"""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test_support"))
from atspi_driver import (ALT, SHIFT, TITLE, WINDOW_ROLES, Program, Recorder, ancestors, application,  # noqa
                          check, children, dialog, find, find_all, finish, form, key, label_of, main_frame, press,
                          set_text, showing, text_of, wait_for, walk)

ONLY_LETTERS = "Please Enter Only Letters !"
# What users reach: these roles are operated or read, and need a name.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
}
# Where the Tab key may stop: controls, and a page tab list for its tabs.
TAB_STOP_ROLES = CONTROL_ROLES | {pyatspi.ROLE_PAGE_TAB_LIST}
TEXT_NEWS = ("object:text-caret-moved", "object:text-selection-changed")


class Reading:
    def __init__(self, opener, opener_role, title, run_caption, name_count, input_order, result_order,
                 result_lines):
        self.opener = opener                # chooser button or welcome link
        self.opener_role = opener_role
        self.title = title                  # the forms' title
        self.run_caption = run_caption
        self.name_count = name_count
        self.input_order = input_order      # the input form's Tab stops, from where it opens
        self.result_order = result_order    # the result form's
        self.result_lines = result_lines    # what the result lines hold, as their headings say


READINGS = [
    Reading("Friendship Compatibility Test", pyatspi.ROLE_PUSH_BUTTON, "Orvane Friendship Compatibility Test",
            "Get My Compatibility With My Friend", 2,
            ["Name", "Date Of Birth Date", "Date Of Birth Month", "Date Of Birth Year", "Name",
             "Friend's DOB Date", "Friend's DOB Month", "Friend's DOB Year", "Get My Compatibility With My Friend",
             "Exit"],
            ["Back", "Exit", "Friendship Profile", "Your Friendship Profile", "Your Friend's Friendship Profile"],
            ["Your Sun Sign", "Your Friend's Sun Sign"]),
    Reading("Parent Compatibility Test", pyatspi.ROLE_LINK, "Orvane Parent Compatibility Test",
            "Get My Compatibility With My Parents", 1,
            ["Name", "Date Of Birth Date", "Date Of Birth Month", "Date Of Birth Year", "Father's DOB Date",
             "Father's DOB Month", "Father's DOB Year", "Mother's DOB Date", "Mother's DOB Month",
             "Mother's DOB Year", "Get My Compatibility With My Parents", "Exit"],
            ["Back", "Exit", "Your Profile As A Child", "Your Father's Profile As A Parent",
             "Your Mother's Profile As A Parent"],
            ["Compatibility With Your Father", "Compatibility With Your Mother", "Your Father's Sun Sign",
             "Your Mother's Sun Sign", "Your Sun Sign"]),
    # This form opens on "Exit" and keeps an order of its own.
    Reading("Sibling Compatibility Test", pyatspi.ROLE_PUSH_BUTTON, "Orvane Sibling Compatibility Test",
            "Get My Compatibility With My Brother / Sister", 1,
            ["Exit", "Get My Compatibility With My Brother / Sister", "Date Of Birth Month", "Name",
             "Date Of Birth Date", "Date Of Birth Year", "Sibling's DOB Year", "Sibling's DOB Date",
             "Sibling's DOB Month"],
            ["Back", "Exit", "Your Profile", "Your Sibling's Profile"],
            ["Compatibility With Your Sibling", "About you and your sibling", "Your Sun Sign",
             "Your Sibling's Sun Sign"]),
]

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


class Keyboard:
    """Presses keys and reads what the focus does, as a screen reader hears it."""

    def __init__(self, recorder, frame):
        self.recorder = recorder
        self.frame = frame

    def press(self, name, modifiers=0, settle=True):
        """Presses a key; returns the events it caused."""
        mark = self.recorder.mark()
        key(name, modifiers)
        if settle:
            self.recorder.settle()
        return self.recorder.since(mark)

    def focus(self):
        """The control that the program last said has the focus."""
        gained = [e for e in self.recorder.events if e.gains_focus()]
        return gained[-1].source if gained else focused(self.frame)

    def press_until_focus(self, name, modifiers=0, timeout=30.0):
        """Presses a key and waits for the focus to move; returns the object
        that has it then (None if it stayed), and the events on the way. A
        form opened by the key may take a while on a slow or busy machine,
        and longer in the sanitizer build."""
        mark = self.recorder.mark()
        key(name, modifiers)
        try:
            wait_for("the focus to move",
                     lambda: any(e.gains_focus() for e in self.recorder.since(mark)), timeout)
        except AssertionError:
            return None, self.recorder.since(mark)
        self.recorder.settle()
        events = self.recorder.since(mark)
        return [e for e in events if e.gains_focus()][-1].source, events


def focus_problems(events, where):
    """What a screen reader would not hear right when the focus moves: each
    move reaches one control only, and that control's focus comes before
    any news of its text (Orca otherwise takes the control for the one it
    reads already and says nothing)."""
    problems = []
    lost = [e.source for e in events if e.type.startswith("object:state-changed:focused") and e.detail1 == 0]
    gained = [e for e in events if e.gains_focus()]
    # Qt tells again now and then that the control it leaves has the focus;
    # it is the same control, and the screen reader has read it already.
    passed = [e for e in gained[:-1] if e.source != gained[-1].source and not (lost and e.source == lost[0])]
    if passed:
        problems.append("%s: the focus passes %s on its way" % (where, [(str(e.role), e.name) for e in passed]))
    if gained:
        target = gained[-1].source
        for e in events:
            if e.source == target and e.gains_focus():
                break
            if e.source == target and e.type.startswith(TEXT_NEWS):
                problems.append("%s: %s '%s' tells of %s before it takes the focus"
                                % (where, e.role, e.name, e.type))
                break
    return problems


def walk_tab_order(keyboard, expected, where):
    """Tab from the control that opens the form round its stops and back,
    then Shift+Tab the same way back (points 3 and 5)."""
    tab, back = [], []
    for _ in expected:
        focus, events = keyboard.press_until_focus("Tab")
        for problem in focus_problems(events, where + ", Tab"):
            check(False, problem)
        tab.append(focus)
    for _ in expected:
        focus, events = keyboard.press_until_focus("Tab", SHIFT)
        for problem in focus_problems(events, where + ", Shift+Tab"):
            check(False, problem)
        back.append(focus)
    labels = [label_of(f) if f is not None else "<no focus>" for f in tab]
    for focus in tab:
        if focus is not None:
            check(focus.getRole() in TAB_STOP_ROLES and label_of(focus).strip(),
                  "%s: Tab stops on %s '%s'" % (where, focus.getRoleName(), label_of(focus)))
    check(labels == expected[1:] + expected[:1], "%s: Tab goes %s, expected %s" % (where, labels, expected[1:] + expected[:1]))
    back_labels = [label_of(f) if f is not None else "<no focus>" for f in back]
    reverse = list(reversed(expected))
    check(back_labels == reverse, "%s: Shift+Tab goes %s, expected %s" % (where, back_labels, reverse))


def check_date_list(keyboard, date_list, where):
    """A date list offers the entry it shows as its text, selected, and
    tells of each new one (point 2): with Qt 6.4 as text that arrives in
    the old one's place, the list named by its entry; with a Qt that has
    the selection interface, as the entry it selects, and the list no
    longer named by its entry, which a screen reader would read twice."""
    interfaces = pyatspi.listInterfaces(date_list)
    if not check("Text" in interfaces, "%s: the date list '%s' has no text for its entry" % (where, date_list.description)):
        return
    text = date_list.queryText()
    check(text.getNSelections() == 1 and tuple(text.getSelection(0)) == (0, text.characterCount),
          "%s: the date list's entry is not selected" % where)
    by_selection = "Selection" in interfaces
    if by_selection:
        check(date_list.name != text_of(date_list), "%s: the date list is named by its entry '%s', which is read "
              "again as its value" % (where, date_list.name))
    else:
        check(text_of(date_list) == date_list.name, "%s: the date list reads '%s' but shows '%s'"
              % (where, text_of(date_list), date_list.name))
    for name, entry in (("Down", "2"), ("End", "31"), ("Home", "1")):
        events = keyboard.press(name)
        if by_selection:
            told = [e.type for e in events if e.type.startswith("object:selection-changed") and e.source == date_list]
            selection = date_list.querySelection()
            selected = [selection.getSelectedChild(i).name for i in range(selection.nSelectedChildren)]
            check(len(told) == 1 and selected == [entry] and text_of(date_list) == entry,
                  "%s: after %s the date list tells %s, selects %s and reads '%s', expected '%s'"
                  % (where, name, told, selected, text_of(date_list), entry))
        else:
            told = [e.any_data for e in events
                    if e.type.startswith("object:text-changed:insert") and e.source == date_list]
            check(told == [entry], "%s: %s in the date list tells of %s, expected '%s'" % (where, name, told, entry))


def check_text_runs(box, where):
    """The name box's text attributes come in runs that cover the text
    (point 6)."""
    text = box.queryText()
    for offset in range(text.characterCount):
        _, start, end = text.getAttributeRun(offset, False)
        check(start <= offset < end, "%s: the text attributes at %d run from %d to %d" % (where, offset, start, end))


def check_one_window(accessible, where):
    """Between a control and the application there is one window, the main
    window; a screen reader that finds another takes the control's part of
    the screen for a window of its own (points 1 and 7)."""
    windows = [a for a in ancestors(accessible) if a.getRole() in WINDOW_ROLES]
    check(len(windows) == 1 and windows[0].name == TITLE,
          "%s: %s '%s' lies in the windows %s" % (where, accessible.getRoleName(), accessible.name,
                                                   [(w.getRoleName(), w.name) for w in windows]))


def check_popups_keep_the_window(keyboard, date_list, where):
    """A date list's popup and the Help menu open and close with the focus
    back where it was, and no window announced as newly active (point 7)."""
    events = []
    for name, modifiers in (("F4", 0), ("Down", 0), ("Return", 0), ("h", ALT), ("Escape", 0), ("Escape", 0)):
        events += keyboard.press(name, modifiers)
    activations = [e for e in events if e.type.startswith(("window:", "object:state-changed:active"))]
    check(not activations, "%s: a popup makes the program announce %s" % (where, activations))
    focus = [e for e in events if e.gains_focus()]
    check(focus and focus[-1].source == date_list, "%s: after the popups the focus is on %s" % (where, focus[-1:]))
    check_one_window(date_list, where)


def check_menu_key(keyboard, first_entry, back_to, where):
    """F10 opens the menu bar of the window in use on its first entry; Esc
    twice comes back (point 9)."""
    focus, _ = keyboard.press_until_focus("F10")
    if not check(focus is not None and focus.getRole() == pyatspi.ROLE_MENU_ITEM and focus.name == first_entry,
                 "%s: F10 gives the focus to %s, expected the menu entry '%s'"
                 % (where, None if focus is None else (focus.getRoleName(), focus.name), first_entry)):
        return
    keyboard.press("Escape")
    focus, _ = keyboard.press_until_focus("Escape")
    check(focus == back_to, "%s: after the menu the focus is on %s" % (where, focus and focus.name))


def check_result_lines(result, reading):
    """The result lines are read once each, on their own (no group box or
    heading claims them), and are on show in the one main window (point 1)."""
    where = reading.title + " result"
    labels = [a for a in walk(result) if a.getRole() == pyatspi.ROLE_LABEL]
    for heading in reading.result_lines:
        lines = [a for a in labels if a.name.startswith(heading + ": ") and len(a.name) > len(heading) + 2]
        if not check(len(lines) == 1, "%s: %d lines read '%s: ...'" % (where, len(lines), heading)):
            continue
        line = lines[0]
        check(not line.getRelationSet(), "%s: '%s' is claimed as a caption (%s)"
              % (where, line.name, [str(r.getRelationType()) for r in line.getRelationSet()]))
        check(not any(a.name == heading for a in labels), "%s: the heading '%s' is read on its own" % (where, heading))
        for part in [line] + ancestors(line)[:-1]:
            check(showing(part), "%s: %s '%s' around '%s' is not on show to a screen reader"
                  % (where, part.getRoleName(), part.name, line.name))
        check_one_window(line, where)
    profiles = [text_of(box) for box in find_all(result, pyatspi.ROLE_TEXT)]
    check(profiles and all(len(profile) > 40 for profile in profiles),
          "%s: the profiles are empty: %s" % (where, [p[:20] for p in profiles]))


def check_name_boxes(program, input_form, reading):
    """Names are filtered however they arrive, a screen reader's way too."""
    boxes = [box for box in find_all(input_form, pyatspi.ROLE_TEXT) if box.getState().contains(pyatspi.STATE_EDITABLE)]
    check(len(boxes) == reading.name_count, "%s has %d name boxes" % (reading.title, len(boxes)))
    for box in boxes:
        check(box.name == "Name", "%s: name box is called '%s'" % (reading.title, box.name))
        before = program.messages().count(ONLY_LETTERS)
        set_text(box, "ann 2")
        wait_for("the name filter", lambda: text_of(box) == "ANN ")
        wait_for("the message for the digit", lambda: program.messages().count(ONLY_LETTERS) == before + 1)
        set_text(box, "ann")
        check(text_of(box) == "ANN", "%s: the name box holds '%s'" % (reading.title, text_of(box)))
        check_text_runs(box, reading.title)
    return boxes


def check_back_returns_focus(keyboard, input_form, reading):
    """A run started with the mouse, and "Back" from the keyboard: the focus
    goes back to the control that had it (point 8)."""
    had_focus = keyboard.focus()
    press(find(input_form, pyatspi.ROLE_PUSH_BUTTON, reading.run_caption))
    back = wait_for("the focus on Back", lambda: (lambda f: f if f is not None and f.name == "Back" else None)(
        keyboard.focus()))
    focus, events = keyboard.press_until_focus("Return")
    for problem in focus_problems(events, reading.title + ", Back"):
        check(False, problem)
    check(back is not None and focus == had_focus, "%s: Back gives the focus to %s, not to '%s' that had it"
          % (reading.title, str(focus and (focus.getRoleName(), label_of(focus))), label_of(had_focus)))


def run_reading(program, keyboard, reading):
    frame = keyboard.frame
    press(find(frame, reading.opener_role, reading.opener))
    input_form = wait_for("the input form " + reading.title, lambda: form(frame, reading.title))
    check_named(input_form, reading.title)
    check_name_boxes(program, input_form, reading)
    first = wait_for("the focus in the input form", lambda: focused(input_form))
    check(label_of(first) == reading.input_order[0], "%s opens on '%s'" % (reading.title, label_of(first)))

    walk_tab_order(keyboard, reading.input_order, reading.title)
    check_back_returns_focus(keyboard, input_form, reading)
    date_list = tab_to(keyboard, "Date Of Birth Date", reading.title)
    if date_list is not None:
        check_date_list(keyboard, date_list, reading.title)
        check_popups_keep_the_window(keyboard, date_list, reading.title)

    # The run from its button, and back (points 1, 5 and 8).
    run_button = tab_to(keyboard, reading.run_caption, reading.title)
    if run_button is None:
        run_button = find(input_form, pyatspi.ROLE_PUSH_BUTTON, reading.run_caption)
        press(run_button)
    else:
        focus, events = keyboard.press_until_focus("Return")
        for problem in focus_problems(events, reading.title + ", the run"):
            check(False, problem)
        check(focus is not None and focus.name == "Back", "%s: the result form opens on %s"
              % (reading.title, focus and focus.name))
    find(frame, pyatspi.ROLE_PUSH_BUTTON, "Back")
    result = wait_for("the result form", lambda: form(frame, reading.title))
    check_named(result, reading.title + " result")
    check_result_lines(result, reading)
    walk_tab_order(keyboard, reading.result_order, reading.title + " result")

    back = tab_to(keyboard, "Back", reading.title + " result")
    if back is None:
        press(find(result, pyatspi.ROLE_PUSH_BUTTON, "Back"))
    else:
        focus, events = keyboard.press_until_focus("Return")
        for problem in focus_problems(events, reading.title + ", Back"):
            check(False, problem)
        check(focus == run_button, "%s: Back gives the focus to %s, not to the run button it had"
              % (reading.title, str(focus and (focus.getRoleName(), label_of(focus)))))
    input_again = wait_for("the input form again", lambda: form(frame, reading.title))
    names = [text_of(box) for box in find_all(input_again, pyatspi.ROLE_TEXT)
             if box.getState().contains(pyatspi.STATE_EDITABLE)]
    check(names == ["ANN"] * reading.name_count, "%s after Back holds %s" % (reading.title, names))
    check_menu_key(keyboard, reading.run_caption, run_button, reading.title)
    press(find(input_again, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
    wait_for("the welcome panel", lambda: find(frame, pyatspi.ROLE_LINK, "Sibling Compatibility Test", 0.2))


def focused(root):
    return next((a for a in walk(root) if a.getState().contains(pyatspi.STATE_FOCUSED)), None)


def tab_to(keyboard, wanted, where, limit=20):
    """Tabs until the control called `wanted` has the focus; None if it never does."""
    for _ in range(limit):
        focus = keyboard.focus()
        if focus is not None and label_of(focus) == wanted:
            return focus
        keyboard.press_until_focus("Tab")
    check(False, "%s: Tab never reaches '%s'" % (where, wanted))
    return None


def main_window(keyboard):
    """F10 and Enter on the main window (points 9 and 4)."""
    frame = keyboard.frame
    chooser = wait_for("the focus on the first reading's button",
                       lambda: (lambda f: f if f is not None and f.name == "Friendship Compatibility Test" else None)(
                           focused(frame)))
    check_menu_key(keyboard, "Exit", chooser, "main window")
    focus, _ = keyboard.press_until_focus("Return")
    check(focus is not None and focus.name == "Name", "Enter on the focused reading button gives the focus to %s"
          % str(focus and (focus.getRoleName(), focus.name)))
    opened = form(frame, READINGS[0].title)
    if check(opened is not None, "Enter on the focused reading button opens no reading"):
        press(find(opened, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
        wait_for("the welcome panel", lambda: find(frame, pyatspi.ROLE_LINK, "Sibling Compatibility Test", 0.2))


def about_box(app, keyboard):
    bar = find(keyboard.frame, pyatspi.ROLE_MENU_BAR)
    help_menu = next(item for item in children(bar) if item.name == "Help")
    about = next(item for item in walk(help_menu, only_showing=False) if item.name == "About Software")
    press(about)
    box = wait_for("the About box", lambda: dialog(app))
    check(box.name == TITLE, "the About box is called '%s'" % box.name)
    check_named(box, "About box")
    links = [link.name for link in find_all(box, pyatspi.ROLE_LINK)]
    check(len(links) == 2 and links[1] == "Click here for more details.", "the About box's links: %s" % links)
    # Enter presses the focused button there too.
    wait_for("the focus on OK", lambda: (lambda f: f if f is not None and f.name == "OK" else None)(focused(box)))
    keyboard.press("Return", settle=False)
    wait_for("the About box to close", lambda: dialog(app) is None)


def main():
    program = Program(sys.argv[1])
    try:
        recorder = Recorder()
        app = wait_for("Kinlume on the accessibility bus", application)
        frame = wait_for("the main window", lambda: main_frame(app))
        check_named(frame, "main window")
        # Only the offer that is in front can be seen, so only it is read.
        offers = [link.name for link in find_all(frame, pyatspi.ROLE_LINK) if "Click here" in link.name]
        check(len(offers) == 1, "the main window shows %d offers: %s" % (len(offers), offers))
        keyboard = Keyboard(recorder, frame)
        main_window(keyboard)
        for reading in READINGS:
            try:
                run_reading(program, keyboard, reading)
            except Exception as stuck:  # a reading that cannot go on leaves the others to check
                check(False, "%s: %s" % (reading.title, stuck))
                for exit_button in [b for b in find_all(frame, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Exit"][:-1]:
                    press(exit_button)
        about_box(app, keyboard)
        check(program.process.poll() is None, "the program ended on its own")
    finally:
        program.close()
    return finish("Kinlume reads well over AT-SPI")


if __name__ == "__main__":
    sys.exit(main())
