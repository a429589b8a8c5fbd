#!/usr/bin/env python3
"""Includes each class's moc output in a source of its own folder, so AUTOMOC compiles it with
that source, in parallel with the rest, instead of in the target's one mocs_compilation unit
(a long serial step on a two-core build). X.cpp takes moc_X.cpp where X.h has a moc macro; a
header with no source of its own goes to a source of its folder that includes it, else the first.
Run it after adding a class: scripts/include-moc-outputs.py [folder...] (default: Sources)."""
import pathlib
import re
import sys

macro = re.compile(r'^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_NAMESPACE_EXPORT|Q_GADGET_EXPORT)\b', re.M)


def append(source: pathlib.Path, line: str) -> bool:
    text = source.read_text().rstrip('\n')
    # The moc lines stand together at the end, after one blank line.
    source.write_text(text + ('\n' if text.endswith('.cpp"') else '\n\n') + line + '\n')
    return True


changed = 0
roots = sys.argv[1:] or [str(pathlib.Path(__file__).resolve().parent.parent / 'Sources')]
for root in roots:
    for header in sorted(pathlib.Path(root).rglob('*.h')):
        if not macro.search(header.read_text()):
            continue
        line = f'#include "moc_{header.stem}.cpp"'
        sources = sorted(header.parent.glob('*.cpp'))
        # Once in the folder: a second copy would define the class's meta-object twice.
        if any(line in s.read_text() for s in sources):
            continue
        source = header.with_suffix('.cpp')
        if not source.exists():
            if not sources:
                continue
            users = [s for s in sources if f'{header.name}"' in s.read_text()]
            source = (users or sources)[0]
        changed += append(source, line)
print(changed, 'sources changed')
