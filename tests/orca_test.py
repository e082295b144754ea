#!/usr/bin/python3
"""Kinlume with Orca: every reading done from the keyboard, and what Orca says.

Usage: orca_test.py <kinlume executable>
Runs on a desktop of its own with the accessibility bus (test_support/desktop-
session.sh and test_support/accessibility-bus.sh set them up). Orca runs without
a speech engine and writes what it would say to its debug log ("SPEECH
OUTPUT: '...'"); each key pressed here waits for what Orca has to say to
it, and the test holds Orca's words to what a user needs to hear, once and
in order. Orca runs once per user, so the test waits for any other run of
it to end, and skips (status 77) where the user's own Orca is running
rather than stop it.
"""

import fcntl
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test_support"))
from atspi_driver import ALT, SHIFT, Program, check, finish, key, pump  # noqa: E402

# The exit status for a skipped test (tests/CMakeLists.txt).
SKIPPED = 77
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\[?\{.*)?$", re.M)
# Words Orca says for a key itself ("tab ", "left shift "): not about the program.
KEY_ECHO = re.compile(r"^(tab|left shift|left alt|return|escape|space|down|up|home|end|page down|page up|dash|plus"
                      r"|f\d+|[a-z])\s*$")


class Orca:
    """Orca with a settings folder of its own, speaking into its log."""

    def __init__(self, work):
        self.log = os.path.join(work, "orca.log")
        # Without a sound device speech-dispatcher would hold Orca up at its
        # first word; without the module Orca runs with no speech engine.
        stub = os.path.join(work, "no-speech", "speechd")
        os.makedirs(stub)
        with open(os.path.join(stub, "__init__.py"), "w", encoding="utf-8") as module:
            module.write('raise ImportError("no speech engine for the test")\n')
        prefs = os.path.join(work, "prefs")
        os.makedirs(prefs)
        environment = dict(os.environ, PYTHONPATH=os.path.dirname(stub))
        # Through a pseudo-terminal the log is written line by line.
        self.process = subprocess.Popen(
            ["script", "-q", "-f", "-e", "-c", "orca -u %s --debug-file=/dev/stdout" % prefs, self.log],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pids = []

    def started(self):
        """Whether Orca is up; then it notes which processes are this Orca."""
        if "Screen reader on" not in self.text():
            return False
        self.pids = running_orcas()
        return True

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def tail(self, lines=60):
        return "\n".join(self.text().splitlines()[-lines:])

    def said_since(self, mark):
        return [s for s in SPEECH.findall(self.text()[mark:]) if s.strip() and not KEY_ECHO.match(s.strip())]

    def wait_quiet(self, quiet=0.7, limit=15.0):
        """Waits until Orca's log has stopped growing for `quiet` seconds."""
        end = time.monotonic() + limit
        size, since = len(self.text()), time.monotonic()
        while time.monotonic() < end:
            pump(0.1)
            now = len(self.text())
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        # Orca outlives the terminal it wrote to for a moment; the next test
        # may only start once it has gone.
        end = time.monotonic() + 10
        while any(pid in running_orcas() for pid in self.pids):
            for pid in self.pids:
                try:
                    os.kill(pid, signal.SIGTERM if time.monotonic() < end else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.2)


def running_orcas():
    """The Orca processes of this user, as Orca itself finds them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.PIPE, text=True)
    return [int(pid) for pid in found.stdout.split()]


def wait_for_turn():
    """Waits until no other Orca test of this user runs; the turn lasts as
    long as the file returned stays open. Orca runs once per user: a second
    one refuses to start, and with --replace it would kill the first, which
    may be the user's own screen reader."""
    lock = open(os.path.join(tempfile.gettempdir(), "kinlume-orca-test-%d.lock" % os.getuid()), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    return lock


class Session:
    def __init__(self, orca):
        self.orca = orca

    def press(self, name, expect=(), forbid=(), modifiers=0, timeout=15.0):
        """Presses a key, waits until Orca has said every phrase in `expect`
        (in this order) and has gone quiet; returns what it said."""
        mark = len(self.orca.text())
        key(name, modifiers)
        end = time.monotonic() + timeout
        said = []
        while time.monotonic() < end:
            pump(0.1)
            said = self.orca.said_since(mark)
            if in_order(" | ".join(said), expect):
                break
        self.orca.wait_quiet()
        said = self.orca.said_since(mark)
        joined = " | ".join(said)
        step = ("Shift+" if modifiers & SHIFT else "") + ("Alt+" if modifiers & ALT else "") + name
        print("%-12s %s" % (step, joined), flush=True)
        if expect and not said:
            # Orca has stopped answering: every later key would wait as long.
            raise AssertionError("after %s Orca says nothing; the end of its log:\n%s" % (step, self.orca.tail()))
        check(in_order(joined, expect), "after %s Orca says '%s', expected %s" % (step, joined, list(expect)))
        for phrase in forbid:
            check(phrase not in joined, "after %s Orca says '%s', which it should not" % (step, phrase))
        return said

    def type(self, text):
        for letter in text:
            self.press(letter)


def in_order(text, phrases):
    at = 0
    for phrase in phrases:
        found = text.find(phrase, at)
        if found < 0:
            return False
        at = found + len(phrase)
    return True


def once(said, phrases, where):
    joined = " | ".join(said)
    for phrase in phrases:
        check(joined.count(phrase) == 1, "%s: Orca says '%s' %d times: %s" % (where, phrase, joined.count(phrase), joined))


# Orca must not announce the main window again while the focus stays in it.
WINDOW = "Kinlume v1.25 frame"


def popups(s, date_list, entry, picked, caption):
    """A date list's popup and the Help menu leave the main window as it
    was, and the focus on the list (point 7)."""
    s.press("F4", ["List with"], forbid=[WINDOW])
    s.press("Down", [picked], forbid=[WINDOW])
    s.press("Return", [date_list, picked, caption], forbid=[WINDOW])
    s.press("h", ["Online Help"], forbid=[WINDOW], modifiers=ALT)
    s.press("Escape", ["Help"], forbid=[WINDOW])
    s.press("Escape", [date_list, picked, caption], forbid=[WINDOW])


def flat_review(s, wanted, headings, step="KP_Home"):
    """Flat review, line by line from the focus (upwards with keypad 7,
    downwards with keypad 9), reads `wanted`, and no heading on its own
    (point 1)."""
    s.press("KP_Subtract", ["Entering flat review"])
    review = []
    for _ in range(30):
        review += s.press(step)
        if any(wanted in line for line in review):
            break
    check(any(wanted in line for line in review), "flat review never reads '%s': %s" % (wanted, review))
    check(not any(line.strip() in headings for line in review), "flat review reads a heading on its own: %s" % review)
    s.press("KP_Subtract", ["Leaving flat review"])


def friendship(s):
    # Enter on a focused button of the main window (point 4).
    s.press("Return", ["Orvane Friendship Compatibility Test panel", "Name text"])
    s.type("ann")
    # A date list's entry on focus and on each change (point 2).
    s.press("Tab", ["Date combo box", "1", "Date Of Birth Date"])
    s.press("Down", ["2"], forbid=["Selection deleted"])
    s.press("End", ["31"])
    s.press("Home", ["1"])
    popups(s, "Date combo box", "1", "2", "Date Of Birth Date")
    s.press("Tab", ["Month combo box", "January"])
    s.press("Tab", ["Year combo box", "1900"])
    # The first Tab into the second name box (point 5).
    s.press("Tab", ["Enter Your Friend's Details panel", "Name text"])
    s.type("bob")
    # A name read once, whole (point 6).
    s.press("Tab", ["Date combo box", "1", "Friend's DOB Date"])
    s.press("Tab", ["Name text", "BOB", "selected"], forbid=["| BO |"], modifiers=SHIFT)
    # Tab goes round the form's controls, none unnamed, and Shift+Tab back
    # the same way (point 3).
    for expect in (["Date combo box", "1", "Friend's DOB Date"], ["Month combo box"], ["Year combo box"],
                   ["Get My Compatibility With My Friend push button"], ["Exit push button"], ["Name text", "ANN"]):
        s.press("Tab", expect, forbid=["frame"])
    s.press("Tab", ["Exit push button"], modifiers=SHIFT)
    s.press("Tab", ["Get My Compatibility With My Friend push button"], modifiers=SHIFT)
    # The result: each line once, in order, as the form opens (point 1).
    said = s.press("Return", ["Orvane Friendship Compatibility Test panel", "Your Sun Sign: Capricorn",
                              "Your Friend's Sun Sign: Capricorn", "Back push button"])
    once(said, ["Your Sun Sign", "Your Friend's Sun Sign"], "the friendship result")
    flat_review(s, "Your Sun Sign: Capricorn", ["Your Sun Sign", "Your Friend's Sun Sign"])
    s.press("Tab", ["Exit push button"])
    s.press("Tab", ["Friendship Profile page tab list"])
    # The verdict and the trait lines on the second page.
    s.press("Right", ["Friendship Compatibility page tab"])
    flat_review(s, "Friendship Compatibility: ", ["Friendship Compatibility", "Dependable"], step="KP_Page_Up")
    s.press("Left", ["Friendship Profile page tab"])
    s.press("Tab", ["Your Friendship Profile read only text", "In the realm of friendship"])
    # The first Tab into the second profile (point 5).
    s.press("Tab", ["Your Friend's Friendship Profile read only text", "In the realm of friendship"])
    s.press("Tab", ["Back push button"])
    # Back gives the focus back to the run button (point 8).
    s.press("Return", ["Get My Compatibility With My Friend push button"])
    # F10 opens the form's menu bar (point 9).
    s.press("F10", ["Get My Compatibility With My Friend"])
    s.press("Escape", ["File"])
    s.press("Escape", ["Get My Compatibility With My Friend push button"])
    s.press("Escape", ["Friendship Compatibility Test push button"])


def parent(s):
    s.press("Tab", ["Parent Compatibility Test push button"])
    s.press("Return", ["Orvane Parent Compatibility Test panel", "Name text"])
    s.type("ann")
    s.press("Tab", ["Date combo box", "1", "Date Of Birth Date"])
    s.press("Down", ["2"])
    s.press("Tab", ["Name text", "ANN", "selected"], forbid=["| AN |"], modifiers=SHIFT)
    s.press("Tab", ["Date combo box", "2", "Date Of Birth Date"])
    s.press("Tab", ["Month combo box", "January"])
    popups(s, "Month combo box", "January", "February", "Date Of Birth Month")
    s.press("Tab", ["Year combo box", "1900"])
    s.press("Tab", ["Enter Your Parent's Details panel", "Date combo box", "Father's DOB Date"])
    for expect in (["Father's DOB Month"], ["Father's DOB Year"], ["Mother's DOB Date"], ["Mother's DOB Month"],
                   ["Mother's DOB Year"], ["Get My Compatibility With My Parents push button"], ["Exit push button"],
                   ["Name text", "ANN"]):
        s.press("Tab", expect, forbid=["frame"])
    for expect in (["Exit push button"], ["Get My Compatibility With My Parents push button"], ["Mother's DOB Year"],
                   ["Mother's DOB Month"], ["Mother's DOB Date"], ["Father's DOB Year"], ["Father's DOB Month"],
                   ["Date combo box", "Father's DOB Date"]):
        s.press("Tab", expect, forbid=["frame"], modifiers=SHIFT)
    s.press("F10", ["Get My Compatibility With My Parents"])
    said = s.press("Return", ["Orvane Parent Compatibility Test panel",
                              "Compatibility With Your Father: ", "Compatibility With Your Mother: ",
                              "Your Father's Sun Sign: Capricorn", "Your Mother's Sun Sign: Capricorn",
                              "Your Sun Sign: Aquarius", "Back push button"])
    once(said, ["Compatibility With Your Father", "Compatibility With Your Mother", "Your Father's Sun Sign",
                "Your Mother's Sun Sign", "Your Sun Sign"], "the parent result")
    s.press("Tab", ["Exit push button"])
    s.press("Tab", ["Your Profile panel", "Your Sun Sign: Aquarius", "Your Profile As A Child read only text"])
    s.press("Tab", ["Parent Compatibility panel", "Your Father's Sun Sign: Capricorn",
                    "Your Father's Profile As A Parent read only text"])
    s.press("Tab", ["Your Mother's Profile As A Parent read only text"])
    flat_review(s, "Compatibility With Your Father: ",
                ["Your Sun Sign", "Your Father's Sun Sign", "Compatibility With Your Father"])
    s.press("Tab", ["Back push button"])
    # Back gives the focus back to the father's date list (point 8).
    s.press("Return", ["Date combo box", "1", "Father's DOB Date"])
    s.press("Escape", ["Parent Compatibility Test push button"])


def sibling(s):
    s.press("Tab", ["Sibling Compatibility Test push button"])
    s.press("Return", ["Orvane Sibling Compatibility Test panel", "Exit push button"])
    # The form's own order, and its exact reverse (point 3).
    order = [["Get My Compatibility With My Brother / Sister push button"], ["Month combo box", "Date Of Birth Month"],
             ["Name text"], ["Date combo box", "Date Of Birth Date"], ["Year combo box", "Date Of Birth Year"],
             ["Year combo box", "Sibling's DOB Year"], ["Date combo box", "Sibling's DOB Date"],
             ["Month combo box", "Sibling's DOB Month"], ["Exit push button"]]
    for expect in order:
        s.press("Tab", expect, forbid=["frame"])
    for expect in reversed(order[:-1]):
        s.press("Tab", expect, forbid=["frame"], modifiers=SHIFT)
    s.press("Tab", ["Month combo box", "Date Of Birth Month"])
    s.press("Down", ["February"])
    s.press("Up", ["January"])
    popups(s, "Month combo box", "January", "February", "Date Of Birth Month")
    s.press("Tab", ["Name text"])
    s.type("ann")
    s.press("Tab", ["Month combo box", "February", "Date Of Birth Month"], modifiers=SHIFT)
    s.press("Tab", ["Name text", "ANN", "selected"], forbid=["| AN |"])
    s.press("Tab", ["Month combo box", "February", "Date Of Birth Month"], modifiers=SHIFT)
    s.press("F10", ["Get My Compatibility With My Brother / Sister"])
    s.press("Escape", ["File"])
    s.press("Escape", ["Month combo box", "February"])
    s.press("Tab", ["Get My Compatibility With My Brother / Sister push button"], modifiers=SHIFT)
    said = s.press("Return", ["Orvane Sibling Compatibility Test panel", "Compatibility With Your Sibling: ",
                              "About you and your sibling: ", "Your Sun Sign: Aquarius",
                              "Your Sibling's Sun Sign: Capricorn", "Back push button"])
    once(said, ["Compatibility With Your Sibling", "Your Sun Sign", "Your Sibling's Sun Sign"], "the sibling result")
    flat_review(s, "Compatibility With Your Sibling: ", ["Your Sun Sign", "Compatibility With Your Sibling"])
    s.press("Tab", ["Exit push button"])
    s.press("Tab", ["Your Profile panel", "Your Sun Sign: Aquarius", "Your Profile read only text"])
    # The first Tab into the second profile (point 5).
    s.press("Tab", ["Sibling Profile panel", "Your Sibling's Sun Sign: Capricorn",
                    "Your Sibling's Profile read only text"])
    s.press("Tab", ["Back push button"])
    # Back gives the focus back to the run button, not the next control (point 8).
    s.press("Return", ["Get My Compatibility With My Brother / Sister push button"])
    s.press("Escape", ["Sibling Compatibility Test push button"])


def main():
    turn = wait_for_turn()
    if running_orcas():
        print("Orca is already running for this user, as a screen reader in use; this test needs one of its own "
              "and leaves that one alone: skipped")
        return SKIPPED
    with turn, tempfile.TemporaryDirectory() as work:
        orca = Orca(work)
        program = None
        try:
            deadline = time.monotonic() + 60
            while not orca.started():
                if time.monotonic() > deadline:
                    raise AssertionError("Orca did not start")
                time.sleep(0.2)
            orca.wait_quiet()
            mark = len(orca.text())
            program = Program(sys.argv[1])
            deadline = time.monotonic() + 60
            while not in_order(" | ".join(orca.said_since(mark)), ["Friendship Compatibility Test push button"]):
                if time.monotonic() > deadline:
                    raise AssertionError("Orca never read the main window: %s" % orca.said_since(mark))
                time.sleep(0.2)
            orca.wait_quiet(quiet=1.0)
            session = Session(orca)
            # F10 on the main window (point 9).
            session.press("F10", ["Exit"])
            session.press("Escape", ["File"])
            session.press("Escape", ["Friendship Compatibility Test push button"])
            friendship(session)
            parent(session)
            sibling(session)
        finally:
            if program is not None:
                program.close()
            orca.close()
    return finish("Orca reads every reading right")


if __name__ == "__main__":
    sys.exit(main())
