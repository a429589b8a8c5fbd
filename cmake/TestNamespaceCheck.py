#!/usr/bin/env python3
"""Fails when a test file declares something at file scope outside its own namespace.

The tests are compiled two dozen files to a unit, and which files share a unit shifts whenever a
file is added: a helper at file scope (an anonymous namespace included) then meets another
file's helper of the same name and breaks a build that has nothing to do with it. So every
tst_X.cpp keeps its code in `namespace XTest`. Outside it stand only what must be there: using-
directives, Qt Test's registration and metatype macros, `toString` printers (Qt Test finds them
beside the printed type) and explicit specialisations of the libraries' templates; two files of
one folder that both make one of these for the same type could still meet, so that fails too.

    TestNamespaceCheck.py <folder>...
"""

import pathlib
import re
import sys

ALLOWED_MACROS = re.compile(
    r"\b(QTEST_MAIN|QTEST_GUILESS_MAIN|QTEST_APPLESS_MAIN|CORVANE_REGISTER_TEST|Q_DECLARE_METATYPE|Q_DECLARE_TYPEINFO)\s*\((?:[^()]|\([^()]*\))*\)\s*;?")


# A preprocessor line's start.
DIRECTIVE = re.compile(r"[ \t]*#")
# What code_only looks at; the text between is kept as it stands. A raw string's prefix counts
# only where no identifier ends just before it.
SPECIAL = re.compile(r'\n|//|/\*|["\']|(?<!\w)(?:u8|u|U|L)?R"([^(\s]*)\(')


def code_only(text):
    """The text with comments, string and character literals and preprocessor lines blanked
    (newlines kept, so that line numbers stay right)."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        if line_start and DIRECTIVE.match(text, i):
            # A directive, with its continuation lines.
            while True:
                end = text.find("\n", i)
                if end < 0:
                    i = n
                    break
                if end > i and text[end - 1] == "\\":
                    out.append("\n")
                    i = end + 1
                    continue
                i = end
                break
            continue
        found = SPECIAL.search(text, i)
        if not found:
            out.append(text[i:])
            break
        start = found.start()
        if start > i:
            plain = text[i:start]
            out.append(plain)
            if plain.strip(" \t"):
                line_start = False
            i = start
        token = found.group(0)
        if token == "\n":
            out.append(token)
            line_start = True
            i += 1
            continue
        line_start = False
        if token == "//":
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        if token == "/*":
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        if token.endswith("("):
            if found.end() - i > 40:
                # Too long a delimiter to be one: the prefix is plain text, the quote a string's.
                prefix = token[:token.index('"')]
                out.append(prefix)
                i += len(prefix)
                continue
            delimiter = found.group(1)
            end = text.find(")" + delimiter + '"', i)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        c = token
        if c == "'":
            # A digit separator (30'000) belongs to the number before it.
            j = i
            while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "_.'"):
                j -= 1
            if j < i and text[j].isdigit():
                i += 1
                continue
        j = i + 1
        while j < n and text[j] != c and text[j] != "\n":
            j += 2 if text[j] == "\\" else 1
        out.append(c + c)
        i = j + 1
    return "".join(out)


def problems(path, shared):
    """Reports of `path`; adds to `shared` (line, key) for each declaration it may make outside
    its namespace that another file could make as well."""
    name = path.stem
    if not name.startswith("tst_"):
        return []
    own = name[len("tst_"):] + "Test"
    code = code_only(path.read_text(errors="replace"))
    for macro in ALLOWED_MACROS.finditer(code):
        if macro.group(1).startswith("Q_DECLARE"):
            shared.append((code.count("\n", 0, macro.start()) + 1, "".join(macro.group(0).rstrip(";").split())))
    code = ALLOWED_MACROS.sub(lambda m: "\n" * m.group(0).count("\n"), code)
    found = []
    # The file's scopes; at the top level, a statement is gathered until ';' or its '{…}' ends.
    depth = 0            # braces opened outside the own namespace, at file scope
    own_depth = []       # for each open brace at file scope: whether it opened the own namespace
    statement = ""
    statement_line = 1
    line = 1
    i = 0
    while i < len(code):
        c = code[i]
        if c == "\n":
            line += 1
        inside_own = any(own_depth)
        if inside_own:
            if c == "{":
                own_depth.append(False)
            elif c == "}":
                own_depth.pop()
            i += 1
            continue
        if depth == 0:
            if not statement.strip() and not c.isspace():
                statement_line = line
            if c == "{":
                head = " ".join(statement.split())
                if re.fullmatch(r"namespace\s+" + re.escape(own), head):
                    own_depth.append(True)
                    statement = ""
                    i += 1
                    continue
                depth = 1
                statement += c
            elif c == ";":
                judge(statement, statement_line, found, shared)
                statement = ""
            elif c == "}":
                found.append((line, "a '}' without its '{'"))
            else:
                statement += c
        else:
            statement += c
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
                if depth == 0:
                    # A function or namespace ends with its brace; a class or a braced initialiser
                    # goes on to its ';'.
                    head = " ".join(statement.split("{", 1)[0].split())
                    if not re.match(r"(class|struct|union|enum)\b|.*=\s*$", head) or head.startswith("template"):
                        if not re.match(r"template\s*<>\s*(class|struct)", head):
                            judge(statement, statement_line, found, shared)
                            statement = ""
        i += 1
    if statement.strip():
        judge(statement, statement_line, found, shared)
    return [f"{path}:{line}: {what}" for line, what in found]


def signature(head):
    """The declaration without its parameters' names, the same in every file that makes it."""
    head = re.sub(r"\s*=[^,()]*(?=[,)])", "", head)
    return re.sub(r"\s*\b[A-Za-z_]\w*\s*(?=[,)])", lambda m: "" if not re.search(r"[(,]\s*$", head[:m.start()]) else m.group(0), head)


def judge(statement, line, found, shared):
    head = " ".join(statement.split("{", 1)[0].split())
    if not head:
        return
    if re.match(r"using\s+namespace\b", head):
        return
    if re.match(r"template\s*<\s*>", head):
        # An explicit specialisation must stand where its template lives.
        shared.append((line, head))
        return
    if re.search(r"\btoString\s*\(", head) and not re.match(r"(static|namespace)\b", head):
        # Qt Test's printer, found beside the printed type.
        shared.append((line, signature(head)))
        return
    what = "an anonymous namespace" if head == "namespace" else f"'{head[:70]}'"
    found.append((line, f"{what} is outside the file's own namespace"))


def main(folders):
    files = sorted(f for folder in folders for f in pathlib.Path(folder).rglob("tst_*.cpp"))
    if not files:
        print("TestNamespaceCheck: no test files under " + " ".join(folders), file=sys.stderr)
        return 2
    reports = []
    made = {}  # (folder, declaration) -> the first file that makes it outside its namespace
    for f in files:
        shared = []
        reports += problems(f, shared)
        for line, key in shared:
            first = made.setdefault((f.parent, key), (f, line))
            if first[0] != f:
                reports.append(f"{f}:{line}: '{key[:70]}' is made outside the namespace by "
                               f"{first[0].name} too: the two may share a unit")
    for report in reports:
        print(report)
    if reports:
        print(f"{len(reports)} declarations outside their file's namespace: test files are compiled "
              "two dozen to a unit, so keep each file's code in namespace <Name>Test (tst_<Name>.cpp).")
        return 1
    print(f"{len(files)} test files keep their code in their own namespace")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
