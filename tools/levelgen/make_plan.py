#!/usr/bin/env python3
"""Writes docs/levels/plan.json: the size, shape, elements and wanted stuck band of every level.

The curve lives here, so a designer changes the campaign's growth in one place and regenerates:
    python3 tools/levelgen/make_plan.py > docs/levels/plan.json
Individual entries can still be edited by hand afterwards.
"""
import json
import sys

# Shapes, top row first (letters as in docs/levels/README.md). Each names the elements it uses.
TUTORIAL = {1: ["NN"], 2: ["NNN"], 3: ["NN", "NN"], 4: ["NN", "NN"], 5: ["NNN", "NNN"],
            6: ["NNN", "NNN"], 7: ["NNN", "NNN"]}
TUTORIAL_REMARKS = {1: "tutorial: drag the third one across", 2: "tutorial: two merges", 3: "a layer behind"}
TUTORIAL_PARAMS = {1: {"hide": 0.0, "shuffles": 0, "minTime": 60, "attempts": 150},
                   2: {"hide": 0.0, "shuffles": 1, "minTime": 60, "attempts": 150},
                   3: {"kinds": 3, "hide": 0.3, "shuffles": 2, "minTime": 45, "pace": 6, "attempts": 150}}
# Levels that introduce an element get a shape of their own that shows it plainly.
INTRODUCTIONS = {
    8: (["NNN", "NNN"], "locks introduced"),
    12: (["NSN", "NSN", "NNN"], "single shelves introduced"),
    15: (["MMMMM", "NNN"], "moving shelves introduced"),
    21: (["NON", "NNN"], "one-slot shelves introduced"),
    25: (["DND", "DND", "NNN"], "drop columns introduced"),
}
FIRST_USE = {"lock": 8, "S": 12, "M": 15, "O": 21, "D": 25}
# Shapes by size (shelves grow with the goods), cycled so that neighbouring levels differ.
SHAPES = [
    ["NNN", "NN"],
    ["NN", "NNN"],
    ["NSN", "NNN"],
    ["NNN", "NNN"],
    ["MMMMM", "NNN", "NN"],
    ["NON", "NNN", "N.N"],
    ["DND", "DND", "NNN"],
    ["NN", "NNN", "NNN"],
    ["NNN", "NSN", "NNN"],
    ["MMMMM", "NSN", "NNN"],
    ["NNN", "N.N", "NNN", "NN"],
    ["DDD", "DND", "NNN"],
    ["NN", "NNN", "NNN", "NN"],
    ["NON", "NNN", "NNN", "NNN"],
    ["MMMMM", "NNN", "NON", "NNN"],
    ["DND", "NSN", "NNN", "MMMMM"],
    ["NNN", "NNN", "NNN", "NNN"],
    ["NSN", "NNN", "NON", "NNN", "NN"],
    ["MMMMM", "NNN", "NNN", "NSN", "NN"],
    ["DDD", "DND", "NNN", "NNN", "MMMMMM"],
    ["NN", "NNN", "NNN", "NNN", "NNN"],
    # The widest boards: rows of four, gaps and stacks of drop shelves beside the movers.
    ["NNN", "NNNN", "N.N", "NNNN", "NNN"],
    ["MMMMMM", "NNNN", "NSN", "NNNN", "NN"],
    ["DNND", "DNND", "NNNN", "NON", "NNN"],
    ["NNNN", "NSSN", "NNN", "NNNN", "MMMMMM"],
]


def capacity(grid, layers):
    slots = {"N": 3, "D": 3, "M": 3, "S": 1, "O": 1, ".": 0}
    return sum(slots[c] * (1 if c == "O" else layers) for row in grid for c in row)


def uses(grid, level):
    """Whether every element of the shape has had its introduction by this level."""
    letters = {c for row in grid for c in row}
    return all(level >= FIRST_USE.get(c, 0) for c in letters)


def pick_shape(level, goods, layers):
    # Boards beyond 90 goods leave more room: the casual player's way out grows with the board.
    room = 0.5 if goods <= 90 else 0.45
    fitting = [g for g in SHAPES if uses(g, level) and goods <= room * capacity(g, layers)]
    if not fitting:
        fitting = [max(SHAPES, key=lambda g: capacity(g, layers))]
    # The smallest shapes that fit, taken in turn.
    fitting.sort(key=lambda g: capacity(g, layers))
    choices = fitting[:4]
    return choices[level % len(choices)]


def merges_at(level):
    """Campaign merges: 1 at level 1, 30 (90 goods) by level 60, 44 (132 goods) by level 150."""
    if level < 10:
        return [1, 2, 4, 5, 7, 8, 10, 9, 11][level - 1]
    if level <= 60:
        return round(12 + 18 * (level - 10) / 50)
    return round(30 + 14 * (level - 60) / 90)


def centre_at(position, track_offset):
    """The wanted share of casual play-throughs that get stuck: it rises along a track."""
    return min(0.6, 0.05 + 0.4 * position / 150 + track_offset)


def band_at(centre, position):
    """The stuck band around its centre. From position 100 on, the largest boards may trap a casual
    player more often: the ceiling opens up to 1.0 by position 150."""
    hi = min(1.0, centre + 0.35)
    hi += (1.0 - hi) * min(1.0, max(0.0, (position - 100) / 50))
    return round(max(0.0, centre - 0.2), 3), round(hi, 3)


def target_at(merges, locks, centre, boss):
    """The difficulty score aimed at: the checker's formula at the band's centre, a third on top
    for the clock, and a quarter more for a boss."""
    return round((merges + 2 * locks) * (1 + 2 * centre) * 1.33 * (1.25 if boss else 1), 1)


def movers_for(grid, level):
    rows = [r for r, row in enumerate(grid) if "M" in row]
    direction = "left" if level % 2 else "right"
    return [{"row": r, "move": direction, "speed": round(0.5 + 0.25 * min(1, level / 150), 2)} for r in rows]


def entry(name, level, position, merges, locks, track_offset, boss, pace, remark="", grid=None):
    layers = 4 if merges < 30 else (5 if merges <= 40 else 6)
    goods = merges * 3
    if grid is None:
        grid = pick_shape(level, goods, layers)
    normals = sum(row.count("N") + row.count("D") for row in grid)
    kinds = max(1, min(merges, round(2 + merges * 0.75), 40))
    centre = centre_at(position, track_offset + (0.1 if boss else 0))
    lo, hi = band_at(centre, position)
    if boss:
        hi = 1.0  # a boss may trap a casual player as often as it likes
    plan = {"name": name, "seed": name * 7919 % 100003, "grid": grid, "kinds": kinds, "merges": merges,
            "shuffles": merges, "hide": 0.5, "maxLayers": layers, "locks": min(locks, normals - 1), "difficulty": target_at(merges, min(locks, normals - 1), centre, boss),
            "pace": pace, "minTime": 30, "minStuck": lo, "maxStuck": hi, "boss": boss,
            "attempts": 80, "maxProof": 120000 if boss or locks > 1 else 40000}
    movers = movers_for(grid, level)
    if movers:
        plan["movers"] = movers
    if remark:
        plan["remark"] = remark
    return plan


def campaign():
    levels = []
    for level in range(1, 151):
        boss = 0 if level % 10 else (2 if level % 30 == 0 or level % 50 == 0 else 1)
        merges = merges_at(level)
        locks = 0 if level < 8 else 1
        if boss:
            merges = min(round(merges * 1.35) + 1, 52)
            locks = 1
        grid, remark = None, ""
        if level in TUTORIAL:
            grid, remark = TUTORIAL[level], TUTORIAL_REMARKS.get(level, "")
        if level in INTRODUCTIONS:
            grid, remark = INTRODUCTIONS[level]
            locks = 1 if level == 8 else 0
        if boss:
            remark = "boss"
        plan = entry(level, level, level, merges, locks, 0.0, boss, 10 if level <= 2 else 3.0, remark, grid)
        if level <= 7:
            plan["minStuck"], plan["maxStuck"] = 0.0, 1.0
            del plan["difficulty"]
        # The first boards are the level guides' and the first element introduction's: kept as made.
        if level in TUTORIAL_PARAMS:
            plan.update(TUTORIAL_PARAMS[level])
            del plan["maxProof"]
        levels.append(plan)
    return levels


def challenge(base, first_merges, locks, offset, pace, open_type, unlock_base, unlock_step, reward_base,
              reward_step, prize_boosters):
    """A challenge track of 30 levels: every third level is unlocked by the one before (unlock type 2),
    the others by stars; every fifth level pays a booster on top of its coins, the boosters in turn."""
    levels = []
    for k in range(1, 31):
        merges = round(first_merges + 12 * (k - 1) / 29)
        plan = entry(base + k, 60 + 3 * k, 60 + 3 * k, merges, locks, offset, 0, pace)
        plan["group"] = (k - 1) // 10 + 1
        plan["open"] = [1, 9 + k] if open_type == 1 else [2, k]
        plan["unlock"] = [0, 0] if k == 1 else ([2, 1] if k % 3 == 0 else [1, unlock_base + unlock_step * k])
        rewards = "1:" + str(reward_base + reward_step * k)
        if k % 5 == 0:
            rewards += ",{}:1".format(prize_boosters[(k // 5 - 1) % len(prize_boosters)])
        plan["rewards"] = rewards
        levels.append(plan)
    return levels


def main():
    plan = {"campaign": campaign(),
            "hard": challenge(1000, 22, 1, 0.08, 2.5, 1, 100, 20, 40, 10, [9]),
            "superhard": challenge(2000, 28, 1, 0.16, 2.0, 2, 300, 30, 100, 20, [18, 24, 11])}
    json.dump(plan, sys.stdout, indent=1)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
