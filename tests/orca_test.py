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
rather than stop it; under CI=true that is a failure, which says why.
Orcas of other system roots on the same machine (containers, build roots)
share the process list but not the session, and are no concern of this one.
"""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TEST_SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test_support")
sys.path.insert(0, TEST_SUPPORT)
from atspi_driver import ALT, SHIFT, HeldKey, Program, check, failures, finish, key, pump  # noqa: E402
from same_root import same_root_pids  # noqa: E402

# The exit status for a skipped test (tests/CMakeLists.txt).
SKIPPED = 77
# Under CI a test that cannot run has failed: a check skipped there is lost.
IN_CI = os.environ.get("CI") == "true"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\[?\{.*)?$", re.M)
# Words Orca says for a key itself ("tab ", "left shift "): not about the program.
KEY_ECHO = re.compile(r"^(tab|left shift|left alt|return|escape|space|down|up|home|end|page down|page up|dash|plus"
                      r"|f\d+|[a-z])\s*$", re.I)
# The keys that reach a control, which Orca 51 adds after it ("Alt+Down" for
# a list, "Alt+F" for a menu or button, "Enter" for a form's run button):
# Orca's help, not the program's.
KEY_HINT = re.compile(r"^(?:(?:(?:Alt|Ctrl|Shift|Super)\+)+\S+|Enter)$")


class Orca:
    """Orca with a settings folder of its own, speaking into its log."""

    def __init__(self, work):
        self.log = os.path.join(work, "orca.log")
        prefs = os.path.join(work, "prefs")
        os.makedirs(prefs)
        # Orca started through a launcher of its own that keeps speech-
        # dispatcher out of Orca's process: without a sound device it stops
        # answering after a few words, and Orca's main thread waits for it
        # for good. Named orca, the launcher is the process that Orca (and
        # this test) find as Orca.
        launcher = os.path.join(work, "launcher", "orca")
        os.makedirs(os.path.dirname(launcher))
        # Orca refuses to start beside another Orca of the same user, which
        # it looks for with pgrep; it is given one that sees only this root's.
        os.symlink(os.path.join(TEST_SUPPORT, "same_root.py"), os.path.join(work, "launcher", "pgrep"))
        with open(launcher, "w", encoding="utf-8") as script:
            script.write("#!/usr/bin/python3\n"
                         "import runpy, sys\n"
                         "sys.modules['speechd'] = None\n"
                         "sys.argv[0] = %r\n"
                         "runpy.run_path(sys.argv[0], run_name='__main__')\n" % shutil.which("orca"))
        os.chmod(launcher, 0o755)
        # Through a pseudo-terminal the log is written line by line.
        environment = dict(os.environ, PATH=os.path.dirname(launcher) + os.pathsep + os.environ.get("PATH", ""))
        self.process = subprocess.Popen(
            ["script", "-q", "-f", "-e", "-c", "%s -u %s --debug-file=/dev/stdout" % (launcher, prefs), self.log],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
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

    def check_no_speech_server(self):
        """Orca must speak to no speech server here: one with no sound
        device stops answering, and Orca with it."""
        if "SPEECH DISPATCHER:" in self.text():
            raise AssertionError("Orca speaks through speech-dispatcher, which the launcher should have kept out; "
                                 "the end of its log:\n%s" % self.tail())

    def tail(self, lines=60):
        return "\n".join(self.text().splitlines()[-lines:])

    def said_since(self, mark):
        return [in_common_words(s) for s in SPEECH.findall(self.text()[mark:])
                if s.strip() and not KEY_ECHO.match(s.strip()) and not KEY_HINT.match(s.strip())]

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


# Orca's versions put some things in other words: 43 says "push button"
# where 48 says "button", and 48 ends what it says of a control with a full
# stop. The test holds both to one set of words, the newer version's, and
# compares what is said, not how.
COMMON_WORDS = [(re.compile(r"\bpush button\b"), "button"), (re.compile(r"(?<=\S)\.$"), "")]
# An object name as the program's code knows it ("lblVerdict", "txtName"),
# never meant to be heard.
PLACEHOLDER = re.compile(r"\b(?:lbl|txt|cmd|cbo|frm|fra|mnu|pic|opt|chk|img|tab)[A-Z]\w*")


def in_common_words(utterance):
    for words, common in COMMON_WORDS:
        utterance = words.sub(common, utterance)
    return utterance


def panel(name):
    """A panel named `name`: Orca 43 says "NAME panel", Orca 48 says the
    result lines the panel holds between its name and its role ("NAME Your
    Sun Sign: Leo panel"); the lines are then expected on their own."""
    return re.compile(re.escape(name) + r"(?=(?: [^|]*)? panel\b)")


def date_list(label, entry=None, purpose=None):
    """A date list headed `label`, showing `entry`, for `purpose`: Orca 43
    says "Date combo box | 1 | Date Of Birth Date", Orca 48 says "Date Date
    Of Birth Date combo box 1", and Orca 51 leaves out a heading that the
    purpose already names ("Date Of Birth Date combo box 1")."""
    entry_pattern = r"\b%s\b" % re.escape(entry) if entry else ""
    older = re.escape(label) + " combo box"
    heading = re.escape(label) + " "
    if purpose and re.search(r"\b%s\b" % re.escape(label), purpose):
        heading = "(?:%s)?" % heading
    newer = (heading + re.escape(purpose) if purpose else re.escape(label) + r"(?: [^|]*?)?") + " combo box"
    if entry:
        older += ".*?" + entry_pattern
        newer += " " + entry_pattern
    if purpose:
        older += ".*?" + re.escape(purpose)
    return re.compile("(?:%s)|(?:%s)" % (older, newer))


def running_orcas():
    """The Orca processes of this user in this system root, as Orca itself
    finds them."""
    return same_root_pids(["-u", str(os.getuid()), "-x", "orca"])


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

    def press(self, name, expect=(), forbid=(), modifiers=0, timeout=15.0, hold=False):
        """Presses a key, waits until Orca has said every phrase in `expect`
        (in this order) and has gone quiet; returns what it said. With
        `hold` the key stays down until Orca has answered it."""
        mark = len(self.orca.text())
        held = HeldKey(name) if hold else None
        if not hold:
            key(name, modifiers)
        end = time.monotonic() + timeout
        said = []
        while time.monotonic() < end:
            pump(0.1)
            said = self.orca.said_since(mark)
            if in_order(" | ".join(said), expect) and (held is None or said):
                break
        if held:
            held.release()
        self.orca.wait_quiet()
        said = self.orca.said_since(mark)
        joined = " | ".join(said)
        step = ("Shift+" if modifiers & SHIFT else "") + ("Alt+" if modifiers & ALT else "") + name
        print("%-12s %s" % (step, joined), flush=True)
        self.orca.check_no_speech_server()
        if expect and not said:
            # Orca has stopped answering: every later key would wait as long.
            raise AssertionError("after %s Orca falls silent while the focus moves; the end of its log:\n%s"
                                 % (step, self.orca.tail()))
        check(in_order(joined, expect), "after %s Orca says '%s', expected %s"
              % (step, joined, [getattr(phrase, "pattern", phrase) for phrase in expect]))
        for placeholder in PLACEHOLDER.findall(joined):
            check(False, "after %s Orca speaks the object name '%s': %s" % (step, placeholder, joined))
        for phrase in forbid:
            check(phrase not in joined, "after %s Orca says '%s', which it should not" % (step, phrase))
        return said

    def type(self, text):
        for letter in text:
            self.press(letter)


def in_order(text, phrases):
    """Whether `text` holds each phrase (a string, or a pattern) in order."""
    at = 0
    for phrase in phrases:
        pattern = phrase if isinstance(phrase, re.Pattern) else re.compile(re.escape(phrase))
        found = pattern.search(text, at)
        if not found:
            return False
        at = found.end()
    return True


def once(said, phrases, where):
    joined = " | ".join(said)
    for phrase in phrases:
        check(joined.count(phrase) == 1, "%s: Orca says '%s' %d times: %s" % (where, phrase, joined.count(phrase), joined))


# Orca must not announce the main window again while the focus stays in it.
WINDOW = "Kinlume v1.25 frame"


def popups(s, label, picked, purpose):
    """A date list's popup and the Help menu leave the main window as it
    was, and the focus on the list (point 7)."""
    # Orca 48 with Qt 6.8 says nothing here: the popup opens on the entry it
    # has just read, where an entry read as it changed left its focus.
    s.press("F4", forbid=[WINDOW])
    s.press("Down", [picked], forbid=[WINDOW])
    s.press("Return", [date_list(label, picked, purpose)], forbid=[WINDOW])
    s.press("h", ["Online Help"], forbid=[WINDOW], modifiers=ALT)
    s.press("Escape", ["Help"], forbid=[WINDOW])
    s.press("Escape", [date_list(label, picked, purpose)], forbid=[WINDOW])


def flat_review(s, wanted, headings, step="KP_Home"):
    """Flat review, line by line from the focus (upwards with keypad 7,
    downwards with keypad 9), reads `wanted`, and no heading on its own
    (point 1)."""
    s.press("KP_Subtract", ["Entering flat review"])
    review = []
    for _ in range(30):
        # Held until Orca has read the line, as a person's key is. Orca 51
        # acts on a key a moment after its press and goes on from the line
        # it read only if the key event before that press was the previous
        # review key or its release; a key tapped so quickly that its own
        # release comes first makes it start again at the focus each time,
        # and read the same line over and over.
        review += s.press(step, hold=True)
        if any(wanted in line for line in review):
            break
    check(any(wanted in line for line in review), "flat review never reads '%s': %s" % (wanted, review))
    check(not any(line.strip() in headings for line in review), "flat review reads a heading on its own: %s" % review)
    s.press("KP_Subtract", ["Leaving flat review"])


def friendship(s):
    # Enter on a focused button of the main window (point 4).
    s.press("Return", [panel("Orvane Friendship Compatibility Test"), "Name text"])
    s.type("ann")
    # A date list's entry on focus and on each change (point 2).
    s.press("Tab", [date_list("Date", "1", "Date Of Birth Date")])
    s.press("Down", ["2"], forbid=["Selection deleted"])
    s.press("End", ["31"])
    s.press("Home", ["1"])
    popups(s, "Date", "2", "Date Of Birth Date")
    s.press("Tab", [date_list("Month", "January")])
    s.press("Tab", [date_list("Year", "1900")])
    # The first Tab into the second name box (point 5).
    s.press("Tab", [panel("Enter Your Friend's Details"), "Name text"])
    s.type("bob")
    # A name read once, whole (point 6).
    s.press("Tab", [date_list("Date", "1", "Friend's DOB Date")])
    s.press("Tab", ["Name text", "BOB", "selected"], forbid=["| BO |"], modifiers=SHIFT)
    # Tab goes round the form's controls, none unnamed, and Shift+Tab back
    # the same way (point 3).
    for expect in ([date_list("Date", "1", "Friend's DOB Date")], [date_list("Month")], [date_list("Year")],
                   ["Get My Compatibility With My Friend button"], ["Exit button"], ["Name text", "ANN"]):
        s.press("Tab", expect, forbid=["frame"])
    s.press("Tab", ["Exit button"], modifiers=SHIFT)
    s.press("Tab", ["Get My Compatibility With My Friend button"], modifiers=SHIFT)
    # The result: each line once, in order, as the form opens (point 1).
    said = s.press("Return", [panel("Orvane Friendship Compatibility Test"), "Your Sun Sign: Capricorn",
                              "Your Friend's Sun Sign: Capricorn", "Back button"])
    once(said, ["Your Sun Sign", "Your Friend's Sun Sign"], "the friendship result")
    flat_review(s, "Your Sun Sign: Capricorn", ["Your Sun Sign", "Your Friend's Sun Sign"])
    s.press("Tab", ["Exit button"])
    s.press("Tab", ["Friendship Profile page tab"])
    # The verdict and the trait lines on the second page.
    s.press("Right", ["Friendship Compatibility page tab"])
    flat_review(s, "Friendship Compatibility: ", ["Friendship Compatibility", "Dependable"], step="KP_Page_Up")
    s.press("Left", ["Friendship Profile page tab"])
    s.press("Tab", ["Your Friendship Profile read only text", "In the realm of friendship"])
    # The first Tab into the second profile (point 5).
    s.press("Tab", ["Your Friend's Friendship Profile read only text", "In the realm of friendship"])
    s.press("Tab", ["Back button"])
    # Back gives the focus back to the run button (point 8).
    s.press("Return", ["Get My Compatibility With My Friend button"])
    # F10 opens the form's menu bar (point 9).
    s.press("F10", ["Get My Compatibility With My Friend"])
    s.press("Escape", ["File"])
    s.press("Escape", ["Get My Compatibility With My Friend button"])
    s.press("Escape", ["Friendship Compatibility Test button"])


def parent(s):
    s.press("Tab", ["Parent Compatibility Test button"])
    s.press("Return", [panel("Orvane Parent Compatibility Test"), "Name text"])
    s.type("ann")
    s.press("Tab", [date_list("Date", "1", "Date Of Birth Date")])
    s.press("Down", ["2"])
    s.press("Tab", ["Name text", "ANN", "selected"], forbid=["| AN |"], modifiers=SHIFT)
    s.press("Tab", [date_list("Date", "2", "Date Of Birth Date")])
    s.press("Tab", [date_list("Month", "January")])
    popups(s, "Month", "February", "Date Of Birth Month")
    s.press("Tab", [date_list("Year", "1900")])
    # Orca 43 names the parents' panel here; Orca 48 names no panel when the
    # focus goes from one list to another, and the list's purpose says whose
    # date it is.
    s.press("Tab", [date_list("Date", purpose="Father's DOB Date")])
    for expect in (["Father's DOB Month"], ["Father's DOB Year"], ["Mother's DOB Date"], ["Mother's DOB Month"],
                   ["Mother's DOB Year"], ["Get My Compatibility With My Parents button"], ["Exit button"],
                   ["Name text", "ANN"]):
        s.press("Tab", expect, forbid=["frame"])
    for expect in (["Exit button"], ["Get My Compatibility With My Parents button"], ["Mother's DOB Year"],
                   ["Mother's DOB Month"], ["Mother's DOB Date"], ["Father's DOB Year"], ["Father's DOB Month"],
                   [date_list("Date", purpose="Father's DOB Date")]):
        s.press("Tab", expect, forbid=["frame"], modifiers=SHIFT)
    s.press("F10", ["Get My Compatibility With My Parents"])
    said = s.press("Return", [panel("Orvane Parent Compatibility Test"),
                              "Compatibility With Your Father: ", "Compatibility With Your Mother: ",
                              "Your Father's Sun Sign: Capricorn", "Your Mother's Sun Sign: Capricorn",
                              "Your Sun Sign: Aquarius", "Back button"])
    once(said, ["Compatibility With Your Father", "Compatibility With Your Mother", "Your Father's Sun Sign",
                "Your Mother's Sun Sign", "Your Sun Sign"], "the parent result")
    s.press("Tab", ["Exit button"])
    s.press("Tab", [panel("Your Profile"), "Your Sun Sign: Aquarius", "Your Profile As A Child read only text"])
    s.press("Tab", [panel("Parent Compatibility"), "Your Father's Sun Sign: Capricorn",
                    "Your Father's Profile As A Parent read only text"])
    s.press("Tab", ["Your Mother's Profile As A Parent read only text"])
    flat_review(s, "Compatibility With Your Father: ",
                ["Your Sun Sign", "Your Father's Sun Sign", "Compatibility With Your Father"])
    s.press("Tab", ["Back button"])
    # Back gives the focus back to the father's date list (point 8).
    s.press("Return", [date_list("Date", "1", "Father's DOB Date")])
    s.press("Escape", ["Parent Compatibility Test button"])


def sibling(s):
    s.press("Tab", ["Sibling Compatibility Test button"])
    s.press("Return", [panel("Orvane Sibling Compatibility Test"), "Exit button"])
    # The form's own order, and its exact reverse (point 3).
    order = [["Get My Compatibility With My Brother / Sister button"], [date_list("Month", purpose="Date Of Birth Month")],
             ["Name text"], [date_list("Date", purpose="Date Of Birth Date")], [date_list("Year", purpose="Date Of Birth Year")],
             [date_list("Year", purpose="Sibling's DOB Year")], [date_list("Date", purpose="Sibling's DOB Date")],
             [date_list("Month", purpose="Sibling's DOB Month")], ["Exit button"]]
    for expect in order:
        s.press("Tab", expect, forbid=["frame"])
    for expect in reversed(order[:-1]):
        s.press("Tab", expect, forbid=["frame"], modifiers=SHIFT)
    s.press("Tab", [date_list("Month", purpose="Date Of Birth Month")])
    s.press("Down", ["February"])
    s.press("Up", ["January"])
    popups(s, "Month", "February", "Date Of Birth Month")
    s.press("Tab", ["Name text"])
    s.type("ann")
    s.press("Tab", [date_list("Month", "February", "Date Of Birth Month")], modifiers=SHIFT)
    s.press("Tab", ["Name text", "ANN", "selected"], forbid=["| AN |"])
    s.press("Tab", [date_list("Month", "February", "Date Of Birth Month")], modifiers=SHIFT)
    s.press("F10", ["Get My Compatibility With My Brother / Sister"])
    s.press("Escape", ["File"])
    s.press("Escape", [date_list("Month", "February")])
    s.press("Tab", ["Get My Compatibility With My Brother / Sister button"], modifiers=SHIFT)
    said = s.press("Return", [panel("Orvane Sibling Compatibility Test"), "Compatibility With Your Sibling: ",
                              "About you and your sibling: ", "Your Sun Sign: Aquarius",
                              "Your Sibling's Sun Sign: Capricorn", "Back button"])
    once(said, ["Compatibility With Your Sibling", "Your Sun Sign", "Your Sibling's Sun Sign"], "the sibling result")
    flat_review(s, "Compatibility With Your Sibling: ", ["Your Sun Sign", "Compatibility With Your Sibling"])
    s.press("Tab", ["Exit button"])
    # Orca 48 leaves out the panel's name, "Your Profile", which the profile
    # it holds says next.
    s.press("Tab", ["Your Sun Sign: Aquarius", "Your Profile read only text"])
    # The first Tab into the second profile (point 5).
    s.press("Tab", [panel("Sibling Profile"), "Your Sibling's Sun Sign: Capricorn",
                    "Your Sibling's Profile read only text"])
    s.press("Tab", ["Back button"])
    # Back gives the focus back to the run button, not the next control (point 8).
    s.press("Return", ["Get My Compatibility With My Brother / Sister button"])
    s.press("Escape", ["Sibling Compatibility Test button"])


def main():
    turn = wait_for_turn()
    if running_orcas():
        print("Orca is already running for this user, as a screen reader in use; this test needs one of its own "
              "and leaves that one alone: " + ("a failure under CI, where nothing else may run Orca" if IN_CI
                                               else "skipped"))
        return 1 if IN_CI else SKIPPED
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
            while not in_order(" | ".join(orca.said_since(mark)), ["Friendship Compatibility Test button"]):
                if time.monotonic() > deadline:
                    raise AssertionError("Orca never read the main window: %s" % orca.said_since(mark))
                time.sleep(0.2)
            orca.wait_quiet(quiet=1.0)
            session = Session(orca)
            # F10 on the main window (point 9).
            session.press("F10", ["Exit"])
            session.press("Escape", ["File"])
            session.press("Escape", ["Friendship Compatibility Test button"])
            friendship(session)
            parent(session)
            sibling(session)
        finally:
            if program is not None:
                program.close()
            orca.close()
            # Orca's whole log, for a run that failed.
            if failures or sys.exc_info()[0]:
                shutil.copy(orca.log, "orca_test.log")
                print("Orca's log: %s" % os.path.abspath("orca_test.log"))
    return finish("Orca reads every reading right")


if __name__ == "__main__":
    sys.exit(main())
