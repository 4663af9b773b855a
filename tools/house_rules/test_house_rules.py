#!/usr/bin/env python3
"""The house rules checker on small trees: each case lays out a few files and names the breaches
the checker must report (by file and kind), no more and no fewer."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).with_name("house_rules.py")

ENGINE = {
    "engine/Component.h": "namespace engine { class Component {}; class Behaviour : public Component {}; }",
    "engine/Node.h": "namespace engine { class Node {}; }",
    "engine/Button.h": "namespace engine { class Button : public Behaviour {}; }",
}

CASES = [
    ("constants are no state", {
        "board/A.cpp": """namespace game { namespace {
            constexpr int kA = 1; const std::string kName = "x"; const char* const kText = "y";
            const auto kPick = [](int a) { static constexpr int k = 2; return a + k; };
            int Helper(int a);
            } }""",
    }, []),
    ("namespace variables, static members and static locals are state", {
        "board/A.cpp": """namespace game { namespace { std::string region; } uint64_t order = 0;
            const char* label = "x";
            int Count() { static int calls = 0; return ++calls; } }""",
        "board/A.h": "namespace game { class A { public: static int shared; static constexpr int kMax = 3; "
                     "static A* Make(); }; }",
    }, [("board/A.cpp", "mutable global 'region'"), ("board/A.cpp", "mutable global 'order'"),
        ("board/A.cpp", "mutable global 'label'"), ("board/A.cpp", "static local 'calls'"),
        ("board/A.h", "mutable static member 'A::shared'")]),
    ("pointer members: own components pass, interfaces and singletons do not", {
        "board/Source.h": "namespace game { class Source { public: virtual ~Source() = default; }; }",
        "board/Panel.h": """namespace game {
            class Panel : public engine::Behaviour {
             private:
              engine::Button* _close = nullptr;   // made under the panel
              Source* _source = nullptr;           // someone else's
              Panel* _other = nullptr;             // a singleton
              struct Part { engine::Node* node = nullptr; } _part;
              void (*_callback)(int) = nullptr;
              const char* _label = nullptr;
              b2Body* _body = nullptr;             // the physics library's
            }; }""",
        "board/Panel.cpp": "namespace game { void Panel::Awake() { _other = Panel::Instance(); _close = Find(); } }",
    }, [("board/Panel.h", "'Panel::_source' (Source*)"), ("board/Panel.h", "'Panel::_other' (Panel*) is given")]),
    ("includes from tools and tool libraries", {
        "tools/levelcheck/CMakeLists.txt": "add_library(levelcheck STATIC Check.cpp)",
        "play/Hint.cpp": '#include "tools/levelcheck/Check.h"\n#include "solver/PlayBoard.h"\n',
        "play/CMakeLists.txt": "target_link_libraries(play PUBLIC board levelcheck)",
        "engine/World.cpp": '#include <tools/x.h>\n',
    }, [("play/Hint.cpp", "includes from tools/"), ("play/CMakeLists.txt", "links the tool library 'levelcheck'"),
        ("engine/World.cpp", "includes from tools/")]),
    ("layers point down", {
        "board/Rules.cpp": '#include "board/Item.h"\n#include "engine/Node.h"\n#include "play/GameManager.h"\n',
        "engine/Tween.h": '#include "common/Easing.h"\n',
        "dialogs/PausePanel.cpp": '#include "ui/BasePanel.h"\n#include "home/HomeLayout.h"\n',
        "CMakeLists.txt": "set(SHELFTRIO_MODULES engine board common)",
    }, [("board/Rules.cpp", "higher layer play/"), ("engine/Tween.h", "higher layer common/"),
        ("dialogs/PausePanel.cpp", "higher layer home/"), ("CMakeLists.txt", "not the layer order")]),
    ("comments and texts do not count", {
        "board/A.cpp": """// int notAVariable = 0;
            /* static int neither = 1; */
            namespace game { const char* const kText = "int fake = 0; static int nope;";
            const std::string kRaw = R"(x; int y = 2;)"; }""",
    }, []),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in {**ENGINE, **files}.items():
            path = Path(root, rel)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(TOOL), root], capture_output=True, text=True)
        lines = [line for line in done.stdout.splitlines() if not line.startswith("house rules:")]
        return done.returncode, lines


class HouseRulesTest(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name):
                code, lines = run(files)
                self.assertEqual(code, 1 if expected else 0, lines)
                self.assertEqual(len(lines), len(expected), lines)
                for path, what in expected:
                    self.assertTrue(any(line.startswith(path + ":") and what in line for line in lines),
                                    f"{path}: {what} not in {lines}")


if __name__ == "__main__":
    unittest.main()
