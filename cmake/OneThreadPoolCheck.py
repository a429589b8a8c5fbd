#!/usr/bin/env python3
"""Fails when code outside BackgroundJobs makes or names a thread pool.

Background work has one owner: Qt's shared pool, which the application's end waits for.
QtConcurrent::run without a pool goes there; an owner that must wait for its own jobs or run
them one at a time gives them to a BackgroundJobs. A pool of a file's own would keep threads
of its own beside the shared ones and end on its own schedule.

    OneThreadPoolCheck.py <Sources folder>
"""

import pathlib
import re
import sys

ALLOWED = {"BackgroundJobs.h", "BackgroundJobs.cpp"}
POOL = re.compile(r"\bQThreadPool\b")
COMMENT = re.compile(r"//.*?$|/\*.*?\*/", re.S | re.M)


def main(folders):
    faults = []
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in {".h", ".cpp"} or path.name in ALLOWED:
                continue
            text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), path.read_text(encoding="utf-8"))
            for number, line in enumerate(text.splitlines(), 1):
                if POOL.search(line):
                    faults.append(f"{path}:{number}: a thread pool of its own; give the work to BackgroundJobs")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
