#!/usr/bin/env python3
"""Checks three house rules over the game's own sources and fails on any breach:

1. no mutable state outside objects: namespace-scope variables, static data members and static
   locals of game code are constants;
2. a raw pointer kept as a member points into its own object's subtree: it names a node or a
   component (what a subtree holds), and nothing assigns it a singleton, a search of the whole
   tree or a pointer handed in from outside;
3. game code includes nothing from tools/ and links no tool's library;
4. layers point down: a folder includes only from itself and the folders below it, in the order
   of the modules in the top CMakeLists.txt.

The sources are read as tokens (comments and literals blanked), with a stack of scopes, so the
formatting does not matter. What the tool cannot see (a component pointer taken from a sibling's
subtree through a local) is left to review.
Usage: house_rules.py [ROOT]; prints one line per breach and exits 1 when there is any.
"""
import bisect
import re
import sys
from pathlib import Path

# Game folders, everything above the engine, from the bottom up (the top CMakeLists.txt builds
# them in this order, then the app).
GAME = ["common", "economy", "content", "services", "powerups", "guides", "board", "solver", "ui", "features", "dialogs", "play", "home", "app"]
# The engine's own base types: a subtree holds nodes and components.
SUBTREE_BASES = {"Node", "Component", "Behaviour"}
# Calls whose answer lies anywhere in the tree, not in the caller's subtree.
OUTSIDE_SOURCES = re.compile(r"\b(Instance|FindObjectOfType|FindSingleton|FindRoot|FindByName|Current)\s*\(")

TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|[{}()\[\];,<>=*&:~!?.+\-/%|^#]")


def blank(text):
    """Comments, string and character literals and preprocessor lines become spaces (lines kept)."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = text.find("\n", i)
            while j != -1 and text[j - 1] == "\\":
                j = text.find("\n", j + 1)
            j = n if j == -1 else j
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j == -1 else j
            out.append(" " * (j - i))
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j == -1 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        raw = re.match(r'R"([^(]*)\(', text[i:i + 20])
        if raw:
            end = text.find(")" + raw.group(1) + '"', i)
            j = n if end == -1 else end + len(raw.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
            continue
        out.append(c)
        line_start = c == "\n" or (line_start and c in " \t")
        i += 1
    return "".join(out)


def tokens(text):
    lines = [0]
    for m in re.finditer("\n", text):
        lines.append(m.end())
    for m in TOKEN.finditer(text):
        yield m.group(), bisect.bisect_right(lines, m.start())


def depth0(stmt, stop=("=",)):
    """The statement's tokens before the first `stop` token outside brackets and angle brackets."""
    out, depth = [], 0
    for tok, line in stmt:
        if depth == 0 and tok in stop:
            break
        if tok in "([<":
            depth += 1
        elif tok in ")]>" and depth > 0:
            depth -= 1
        out.append((tok, line, depth))
    return out


def is_function(stmt):
    """A declaration with a parameter list before any initialiser declares a function."""
    depth = 0
    for tok, _ in stmt:
        if tok == "=" and depth == 0:
            return False
        if tok == "<":
            depth += 1
        elif tok == ">" and depth > 0:
            depth -= 1
        elif tok == "(" and depth == 0:
            return True
    return False


def is_constant(stmt):
    """const or constexpr on the variable itself (a pointer to const is still a variable)."""
    head = [t for t, _, _ in depth0(stmt)]
    if "constexpr" in head:
        return True
    if "const" not in head:
        return False
    stars = [i for i, t in enumerate(head) if t in ("*", "&")]
    return not stars or "const" in head[stars[-1]:]


SKIP_HEADS = {"using", "typedef", "static_assert", "friend", "namespace", "enum", "template", "return", "extern",
              "public", "private", "protected", "operator", "case", "default", "goto", "break", "continue",
              "throw", "delete", "co_return", "co_await", "co_yield", "if", "for", "while", "switch", "do", "else"}


def declared_name(stmt):
    names = [t for t, _, d in depth0(stmt) if d == 0 and re.match(r"[A-Za-z_]\w*$", t)]
    return names[-1] if names else "?"


class Scanner:
    def __init__(self, root):
        self.root = root
        self.breaches = []
        self.pointer_members = []  # (file, line, class, member, pointee)
        self.bases = {}  # class name -> base names
        self.defined = set()  # classes the project defines

    def breach(self, path, line, what):
        self.breaches.append(f"{path.relative_to(self.root)}:{line}: {what}")

    def scan(self, path):
        toks = list(tokens(blank(path.read_text(encoding="utf-8", errors="replace"))))
        scopes = [("namespace", None)]
        stmt = []
        i = 0
        while i < len(toks):
            tok, line = toks[i]
            kind, name = scopes[-1]
            if tok == "{":
                head = [t for t, _ in stmt]
                if kind in ("namespace", "class") and not head:
                    scopes.append(("block", None))
                elif head and head[0] == "namespace" or head[:2] == ["extern", "C"]:
                    scopes.append(("namespace", None))
                elif kind in ("namespace", "class") and self.opens_class(head):
                    cls = self.class_name(head)
                    self.note_bases(head, cls)
                    self.defined.add(cls)
                    scopes.append(("class", cls))
                elif "enum" in head and kind in ("namespace", "class"):
                    scopes.append(("enum", None))
                elif kind in ("namespace", "class") and not is_function(stmt) and "operator" not in head:
                    # A braced initialiser: skip it and the declaration goes on.
                    i = self.matching(toks, i)
                    stmt.append(("{}", line))
                    i += 1
                    continue
                else:
                    scopes.append(("block", None))
                stmt = []
            elif tok == "}":
                if len(scopes) > 1:
                    scopes.pop()
                stmt = []
            elif tok == ";":
                self.statement(path, kind, name, stmt)
                stmt = []
            elif tok == ":" and kind == "class" and len(stmt) == 1 and stmt[0][0] in ("public", "private", "protected"):
                stmt = []
            else:
                stmt.append((tok, line))
            i += 1

    @staticmethod
    def matching(toks, i):
        depth = 0
        for j in range(i, len(toks)):
            if toks[j][0] == "{":
                depth += 1
            elif toks[j][0] == "}":
                depth -= 1
                if depth == 0:
                    return j
        return len(toks) - 1

    @staticmethod
    def opens_class(head):
        while head and head[0] == "template":
            # template <...> before a class
            depth, j = 0, 1
            for j in range(1, len(head)):
                if head[j] == "<":
                    depth += 1
                elif head[j] == ">":
                    depth -= 1
                    if depth == 0:
                        break
            head = head[j + 1:]
        return bool(head) and head[0] in ("class", "struct", "union") and "(" not in head and "=" not in head

    @staticmethod
    def class_name(head):
        start = max(i for i, t in enumerate(head) if t in ("class", "struct", "union"))
        cut = head.index(":", start) if ":" in head[start:] else len(head)
        names = [t for t in head[start + 1:cut] if re.match(r"[A-Za-z_]\w*$", t) and t not in ("final",)]
        return names[-1] if names else None

    def note_bases(self, head, cls):
        if cls is None or ":" not in head:
            return
        bases = head[head.index(":") + 1:]
        self.bases.setdefault(cls, set()).update(
            t for t in bases if re.match(r"[A-Z]\w*$", t) and t not in ("public", "private", "protected", "virtual"))

    def statement(self, path, kind, cls, stmt):
        if not stmt:
            return
        head = [t for t, _ in stmt]
        line = stmt[0][1]
        if head[0] == "using" and len(head) >= 4 and head[2] == "=":
            self.bases.setdefault(head[1], set()).add(head[-1])  # an alias counts as its type
        if head[0] in SKIP_HEADS or head[0] in ("class", "struct", "union") and len(head) <= 3:
            return
        static = head[0] in ("static", "thread_local") or head[:2] == ["inline", "static"]
        if kind == "block":
            if static and not is_function(stmt) and not is_constant(stmt):
                self.breach(path, line, f"static local '{declared_name(stmt)}' keeps state across calls")
            return
        if is_function(stmt) or "(" in head and "=" not in head:
            return
        if kind == "namespace":
            if not is_constant(stmt):
                self.breach(path, line, f"mutable global '{declared_name(stmt)}'")
        elif kind == "class":
            if static:
                if not is_constant(stmt):
                    self.breach(path, line, f"mutable static member '{cls}::{declared_name(stmt)}'")
                return
            decl = depth0(stmt)
            stars = [k for k, (t, _, d) in enumerate(decl) if t == "*" and d == 0]
            if not stars or any(t == "::" and k + 1 in stars for k, (t, _, _) in enumerate(decl)):
                return  # no pointer, or a pointer to member
            pointee = [t for t, _, _ in decl[:stars[0]] if re.match(r"[A-Za-z_]\w*$", t) and t != "const"]
            if not pointee or pointee[-1] in ("char", "wchar_t"):
                return  # texts
            self.pointer_members.append((path, line, cls, declared_name(stmt), pointee[-1]))

    def is_subtree_type(self, name, seen=()):
        if name in SUBTREE_BASES:
            return True
        return any(b not in seen and self.is_subtree_type(b, seen + (name,)) for b in self.bases.get(name, ()))

    def judge_pointers(self, sources):
        bodies = {p: blank(p.read_text(encoding="utf-8", errors="replace")) for p in sources}
        for path, line, cls, member, pointee in self.pointer_members:
            where = f"'{cls}::{member}' ({pointee}*)"
            if pointee not in self.defined and pointee not in self.bases:
                continue  # a library's own object (a physics body, a window): its library owns it
            if not self.is_subtree_type(pointee):
                self.breach(path, line, f"raw pointer member {where} names no node or component, so no part of its "
                                        "own subtree: keep an engine::Ref, a handle or a reference")
                continue
            if not (member.startswith("_") or member.endswith("_")):
                continue  # a plain record's field: whoever fills it is judged where it keeps it
            for src in (path, path.with_suffix(".cpp")):
                text = bodies.get(src)
                if text is None:
                    continue
                for m in re.finditer(rf"(?<![\w.>]){re.escape(member)}\s*=\s*([^;=][^;]*);", text):
                    rhs = m.group(1)
                    if OUTSIDE_SOURCES.search(rhs):
                        at = text.count("\n", 0, m.start()) + 1
                        self.breach(path, line, f"raw pointer member {where} is given an object outside its "
                                                f"subtree at {src.relative_to(self.root)}:{at}: keep an engine::Ref")
                        break


def tool_libraries(root):
    names = set()
    for cmake in (root / "tools").rglob("CMakeLists.txt"):
        names.update(re.findall(r"add_library\(\s*([\w-]+)", cmake.read_text()))
    return names


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]).resolve()
    scanner = Scanner(root)
    game_files = sorted(p for folder in GAME for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp"))
    # The engine's headers tell which of its types are nodes and components.
    engine = Scanner(root)
    for path in sorted((root / "engine").rglob("*.h")):
        engine.scan(path)
    scanner.bases.update(engine.bases)
    for path in game_files:
        scanner.scan(path)
    scanner.defined |= engine.defined
    scanner.judge_pointers(game_files)
    for folder in GAME + ["engine"]:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for n, row in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                    if re.match(r'\s*#\s*include\s*[<"]tools/', row):
                        scanner.breach(path, n, "game code includes from tools/")
    layers = ["engine"] + GAME
    modules = re.search(r"set\(SHELFTRIO_MODULES ([^)]*)\)", (root / "CMakeLists.txt").read_text()) \
        if (root / "CMakeLists.txt").exists() else None
    if modules and modules.group(1).split() != layers[:-1]:
        scanner.breach(root / "CMakeLists.txt", 1, f"SHELFTRIO_MODULES is not the layer order {layers[:-1]}")
    for below, folder in enumerate(layers):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for n, row in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                    m = re.match(r'\s*#\s*include\s*"(\w+)/', row)
                    if m and m.group(1) in layers[below + 1:]:
                        scanner.breach(path, n, f"{folder}/ includes from the higher layer {m.group(1)}/")
    tools = tool_libraries(root)
    for folder in GAME + ["engine"]:
        cmake = root / folder / "CMakeLists.txt"
        if cmake.exists():
            for m in re.finditer(r"target_link_libraries\(([^)]*)\)", cmake.read_text()):
                for lib in set(m.group(1).split()) & tools:
                    line = cmake.read_text().count("\n", 0, m.start()) + 1
                    scanner.breach(cmake, line, f"game code links the tool library '{lib}'")
    for b in scanner.breaches:
        print(b)
    print(f"house rules: {len(game_files)} files, {len(scanner.breaches)} breaches")
    return 1 if scanner.breaches else 0


if __name__ == "__main__":
    sys.exit(main())
