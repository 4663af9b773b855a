#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy over the engine's and the game's own code and
fails on any finding, except the member names listed in naming-breaches.txt (written by this
tool with --update; the mechanical rename empties it). A listed name that no longer breaches
fails too, so the list only ever shrinks with the code.

clang-tidy reads one translation unit that includes every header of these folders (the headers
declare nearly every member), plus each source file that declares a class with private or
protected parts of its own; the units run in parallel.
Usage: tidy_check.py [--update] [--jobs N] [ROOT]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

FOLDERS = ["engine", "common", "economy", "content", "services", "powerups", "guides", "board", "solver", "ui",
           "features", "dialogs", "play", "home", "app"]
LIST = "tools/house_rules/naming-breaches.txt"
FINDING = re.compile(r"^(/[^:]+):(\d+):\d+: (?:warning|error): (.*) \[([\w.,-]+)\]$")
NAME = re.compile(r"invalid case style for [\w ]+ '(\w+)'")


def clang_tidy():
    for name in ("clang-tidy", "clang-tidy-14"):
        if path := shutil.which(name):
            return path
    sys.exit("tidy_check: clang-tidy is missing (scripts/setup installs it)")


def units(root, scratch):
    headers = sorted(p for f in FOLDERS for p in (root / f).rglob("*.h"))
    every = scratch / "every_header.cpp"
    every.write_text("".join(f'#include "{h.relative_to(root)}"\n' for h in headers))
    own_classes = sorted(p for f in FOLDERS for p in (root / f).rglob("*.cpp")
                         if re.search(r"^\s*(private|protected):", p.read_text(errors="replace"), re.M))
    return [every] + own_classes


def run_unit(tidy, root, unit):
    flags = ["-std=c++20", f"-I{root}", "-isystem", "/usr/include/SDL2", "-DFMT_SHARED"]
    done = subprocess.run([tidy, "--quiet", f"--config-file={root / '.clang-tidy'}", str(unit), "--", *flags],
                          capture_output=True, text=True, cwd=root)
    findings = []
    for line in done.stdout.splitlines():
        if m := FINDING.match(line):
            findings.append((m.group(1), int(m.group(2)), m.group(3), m.group(4)))
    if done.returncode != 0 and not findings:
        sys.exit(f"tidy_check: clang-tidy failed on {unit}:\n{done.stdout}{done.stderr}")
    return findings


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--update", action="store_true", help="write today's naming breaches into the list")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("root", nargs="?", default=Path(__file__).resolve().parents[2])
    args = parser.parse_args()
    root = Path(args.root).resolve()
    tidy = clang_tidy()

    with tempfile.TemporaryDirectory() as scratch:
        todo = units(root, Path(scratch))
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            found = [f for unit in pool.map(lambda u: run_unit(tidy, root, u), todo) for f in unit]

    names, other = set(), set()
    for path, line, message, check in found:
        rel = os.path.relpath(path, root)
        if rel.startswith(".."):
            continue  # a system header
        m = NAME.search(message)
        if check == "readability-identifier-naming" and m:
            names.add(f"{rel} {m.group(1)}")
        else:
            other.add(f"{rel}:{line}: {message} [{check}]")

    list_path = root / LIST
    if args.update:
        list_path.write_text("".join(f"{n}\n" for n in sorted(names)))
        print(f"tidy_check: {len(names)} names written to {LIST}")
    listed = set(list_path.read_text().split("\n")) - {""} if list_path.exists() else set()

    failures = sorted(other)
    failures += [f"{n.replace(' ', ': member ', 1)} breaks the naming rule (private and protected members are "
                 f"_lowerCamel)" for n in sorted(names - listed)]
    failures += [f"{n}: listed in {LIST} but no longer breaks the rule; remove the line" for n in sorted(listed - names)
                 if not args.update]
    for f in failures:
        print(f)
    print(f"tidy_check: {len(todo)} units, {len(names)} listed names left, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
