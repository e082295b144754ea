#!/usr/bin/python3
"""Processes of this system root only.

Every system root on a machine (a container, a build root) shares one list
of processes, so pgrep also finds the processes of other roots: an Orca
started for another root's desktop and session, which is no concern of this
one. Run as a program, this is pgrep less those processes, for Orca itself,
which refuses to start beside another Orca that it finds with pgrep.
"""

import os
import subprocess
import sys


def same_root_pids(pgrep_arguments):
    """What pgrep finds with these arguments, in this system root."""
    found = subprocess.run(["/usr/bin/pgrep"] + pgrep_arguments, stdout=subprocess.PIPE, text=True)
    here = os.stat("/")
    pids = []
    for pid in found.stdout.split():
        try:
            root = os.stat("/proc/%s/root/" % pid)
        except OSError:
            continue
        if (root.st_dev, root.st_ino) == (here.st_dev, here.st_ino):
            pids.append(int(pid))
    return pids


if __name__ == "__main__":
    found = same_root_pids(sys.argv[1:])
    print("\n".join(map(str, found)))
    sys.exit(0 if found else 1)
