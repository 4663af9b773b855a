#!/usr/bin/env python3
"""The rename's last steps after clang-tidy's fixes (scripts/rename-members runs it):

- a unit clang cannot parse (a C++20 form it does not know yet) got no fixes, and comments got
  none either: the renames the other units made are read off the work tree's diff (old and new
  spelling side by side) and applied by whole word to every source file, for marked names only
  (`name_`, `m_name`), which after the fixes nothing but those spells;
- clang-tidy keeps an `m_` as a word (`m_placement` -> `_mPlacement`): such names lose it.

Usage: finish_rename.py RENAME_LOG
"""
import re
import subprocess
import sys
from pathlib import Path

IDENT = re.compile(r"[A-Za-z_]\w*")
# Texts are the system's own: a name inside a string or character literal is never renamed.
LITERAL = re.compile(r'R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def renames_in_diff():
    diff = subprocess.run(["git", "diff", "-U0", "--", "*.h", "*.cpp"], capture_output=True, text=True,
                          check=True).stdout
    pairs = {}
    old, new = [], []

    def flush():
        if len(old) == len(new):
            for a, b in zip(old, new):
                ta, tb = IDENT.findall(a), IDENT.findall(b)
                if len(ta) == len(tb):
                    pairs.update((x, y) for x, y in zip(ta, tb) if x != y)
        old.clear()
        new.clear()

    for line in diff.splitlines():
        if line.startswith("@@") or line.startswith("diff "):
            flush()
        elif line.startswith("-") and not line.startswith("---"):
            old.append(line[1:])
        elif line.startswith("+") and not line.startswith("+++"):
            new.append(line[1:])
    flush()
    return pairs


def replace_words(path, pairs):
    if not pairs:
        return
    text = path.read_text()
    words = re.compile(r"\b(" + "|".join(map(re.escape, pairs)) + r")\b")
    pieces, at = [], 0
    for literal in LITERAL.finditer(text):
        pieces.append(words.sub(lambda m: pairs[m.group(1)], text[at:literal.start()]))
        pieces.append(literal.group(0))
        at = literal.end()
    pieces.append(words.sub(lambda m: pairs[m.group(1)], text[at:]))
    changed = "".join(pieces)
    if changed != text:
        path.write_text(changed)
        print(f"finish_rename: {path}: renamed by word")


def main():
    log = Path(sys.argv[1]).read_text(errors="replace")
    for name in sorted(set(re.findall(r"Error while processing (\S+)\.$", log, re.M))):
        print(f"finish_rename: clang could not parse {name}")
    pairs = renames_in_diff()
    marked = {a: b for a, b in pairs.items() if a.endswith("_") or a.startswith("m_")}
    # m_placement: clang-tidy made it _mPlacement; the rule wants _placement.
    m_names = {b: "_" + a[2].lower() + a[3:] for a, b in pairs.items() if a.startswith("m_") and len(a) > 2}
    files = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], capture_output=True, text=True, check=True).stdout
    for f in files.split():
        replace_words(Path(f), marked)
        replace_words(Path(f), m_names)


if __name__ == "__main__":
    main()
