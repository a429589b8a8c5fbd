#!/usr/bin/env python3
"""Fails when code outside a concern's one owner names what that owner alone should use.

Some concerns have one owner, and a second one written by hand drifts from it:
  - background work: the application's pool (ApplicationPool), through BackgroundJobs or directly.
    A pool of a file's own, or Qt's global one, keeps threads beside it and ends on its own schedule.
  - the tests' waits: TestWait (Tests/TestKit/ScaledWaits.h), which scales a wait's limit with the
    build's slowdown. Qt's own qWaitFor keeps its limit, which runs out under the sanitizers.

    OnlyOneOwnerCheck.py <pattern> <owner file>[,<owner file>…] <message> <folder>…

Comments are not searched; string literals are.
"""

import pathlib
import re
import sys

COMMENT = re.compile(r"//.*?$|/\*.*?\*/", re.S | re.M)


def main(pattern, owners, message, folders):
    name = re.compile(pattern)
    allowed = set(owners.split(","))
    faults = []
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in {".h", ".cpp"} or path.name in allowed:
                continue
            text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), path.read_text(encoding="utf-8"))
            for number, line in enumerate(text.splitlines(), 1):
                if name.search(line):
                    faults.append(f"{path}:{number}: {message}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
