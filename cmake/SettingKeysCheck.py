#!/usr/bin/env python3
"""Fails when code names a settings key outside the settings table.

Every key the application stores is a row of one table (the table file below); code reads and
writes through its rows. Two faults are reported, each as file:line:
  - a string literal whose text is a key of the table, anywhere in the sources but the table;
  - a call on the settings store or reader whose key is written as a literal (a key missing
    from the table).

    SettingKeysCheck.py <table file> <allowed file> <folder>…

The allowed file lists "<path ending>: <text>" pairs, one a line ('#' starts a comment): texts
that equal a key but are not one there (a JSON member, a property name); "<path ending>: *"
passes a whole file still to be moved onto the table. Comments in the sources are not searched.
"""

import pathlib
import re
import sys

COMMENT = re.compile(r"//.*?$|/\*.*?\*/", re.S | re.M)
ROW = re.compile(r"\b\w*Setting(?:<.*?>)?\s+\w+\{\"([^\"]+)\"_L1")
LITERAL = re.compile(r"(?:u8|u|U|L)?\"((?:[^\"\\\n]|\\.)*)\"")
READS = ("set|value|remove|contains|string|stringList|integer|doubleValue|boolean|data|dateValue|map|"
         "noteDiscarded|number|nonZeroNumber|wholeNumber|flag|text|storedText|optionalText|enumeration|"
         "textList|enumerationSet|textMap|decoded|decodedKeepingUnreadable|identifier|fileLocation|"
         "optionalNumber|date")
CALL = re.compile(r"\b(?:defaults\(\)|settings|m_settings|m_defaults|m_store|store|read)\s*(?:\.|->)\s*(?:"
                  + READS + r")\s*(?:<[^;()]*>)?\(\s*(?:u\"|\"|QStringLiteral|QLatin1String|QString::fromLatin1)")


def strip_comments(text):
    # Keeps string literals holding "//" (addresses) intact: comments are cut only outside them.
    out, i = [], 0
    for m in re.finditer(r"\"(?:[^\"\\\n]|\\.)*\"|//[^\n]*|/\*.*?\*/", text, re.S):
        out.append(text[i:m.start()])
        token = m.group(0)
        out.append(token if token.startswith("\"") else "\n" * token.count("\n"))
        i = m.end()
    out.append(text[i:])
    return "".join(out)


def main(table, allowed_file, folders):
    table_path = pathlib.Path(table).resolve()
    keys = set(ROW.findall(table_path.read_text(encoding="utf-8")))
    if not keys:
        print(f"{table}: no rows found")
        return 1
    allowed = set()
    for line in pathlib.Path(allowed_file).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            path, _, text = line.partition(":")
            allowed.add((path.strip(), text.strip()))
    faults = []
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in {".h", ".cpp"} or path.resolve() == table_path:
                continue
            text = strip_comments(path.read_text(encoding="utf-8"))
            posix = path.as_posix()
            for number, line in enumerate(text.splitlines(), 1):
                for m in LITERAL.finditer(line):
                    if m.group(1) in keys and not any(posix.endswith(p) and t in (m.group(1), "*") for p, t in allowed):
                        faults.append(f"{path}:{number}: the settings key \"{m.group(1)}\" outside the "
                                      "settings table; name its row in SettingKeys")
                if CALL.search(line) and not any(posix.endswith(p) and t == "*" for p, t in allowed):
                    faults.append(f"{path}:{number}: a settings key written at the call; add a row to the "
                                  "settings table and name it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
