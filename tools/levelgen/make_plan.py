#!/usr/bin/env python3
"""Writes docs/levels/plan.json: the size, shape, elements and wanted casual loss band of every level.

The curve lives here, so a designer changes the campaign's growth in one place and regenerates:
    python3 tools/levelgen/make_plan.py > docs/levels/plan.json
Individual entries can still be edited by hand afterwards.

The generator sets each level's clock from its simulated players: fair for the planning player
(at most 85 % of the clock), and within that the clock that brings the casual player's losses
nearest the level's target. The targets rise by blocks, every tenth level is a boss well above
the nine before it, and from level 20 on a good share of the losses should be for space.
"""
import json
import sys

ROOM = 0.58
CAMPAIGN_LEVELS = 300
TRACK_LEVELS = 60

# The first levels teach one thing at a time; their boards are kept as they were made.
TUTORIAL = {1: ["NN"], 2: ["NNN"], 3: ["NN", "NN"], 4: ["NN", "NN"], 5: ["NNN", "NNN"],
            6: ["NNN", "NNN"], 7: ["NNN", "NNN"]}
TUTORIAL_REMARKS = {1: "tutorial: drag the third one across", 2: "tutorial: two merges", 3: "a layer behind"}
TUTORIAL_PARAMS = {1: {"hide": 0.0, "shuffles": 0, "minTime": 60, "attempts": 150, "pace": 10},
                   2: {"hide": 0.0, "shuffles": 1, "minTime": 60, "attempts": 150, "pace": 10},
                   3: {"kinds": 3, "hide": 0.3, "shuffles": 2, "minTime": 45, "pace": 6, "attempts": 150}}

# Elements and their variants, each built only from the board's own rules, with the level that
# introduces it on a board of its own. Later levels mix everything introduced so far.
FEATURES = [
    (8, "lock", "locks introduced"),
    (12, "single", "single shelves introduced"),
    (15, "movers", "moving shelves introduced"),
    (21, "oneslot", "one-slot shelves introduced"),
    (25, "drop", "drop columns introduced"),
    (35, "locks2", "two locks"),
    (46, "movers2", "two rows of movers, opposite ways"),
    (57, "dropstack", "a stack of three drop shelves"),
    (68, "oneslots", "a row of one-slot shelves"),
    (79, "locks3", "three locks"),
    (91, "fast", "fast movers"),
    (102, "singles", "a pair of single shelves"),
    (113, "deep", "deeper stacks behind"),
    (124, "movers2+locks2", "opposite movers with two locks"),
    (135, "dropstack+oneslots", "drop stack beside one-slot shelves"),
    (146, "fast+movers2", "fast opposite movers"),
    (157, "locks4", "four locks"),
    (168, "deep+dropstack", "deep stacks over drop shelves"),
    (179, "oneslots+movers", "one-slot row with movers"),
    (189, "singles+locks3", "single pair with three locks"),
    (201, "fast+dropstack", "fast movers beside a drop stack"),
    (212, "movers2+oneslots", "opposite movers with one-slot row"),
    (223, "deep+locks3", "deep stacks with three locks"),
    (234, "dropstack+singles", "drop stack beside single shelves"),
    (245, "fast+locks4", "fast movers with four locks"),
    (256, "movers2+deep", "opposite movers over deep stacks"),
    (267, "oneslots+dropstack+locks2", "one-slot row, drop stack and two locks"),
    (278, "singles+oneslots", "single pair beside one-slot row"),
    (289, "fast+movers2+locks3", "fast opposite movers with three locks"),
]
INTRODUCED = {level: name for level, name, _ in FEATURES}
REMARKS = {level: remark for level, _, remark in FEATURES}

# Plain boards by size, top row first; features are laid onto them.
BASES = [
    ["NNN", "NNN"],
    ["NN", "NNN", "NN"],
    ["NNN", "NNN", "NN"],
    ["NNN", "NNN", "NNN"],
    ["NNN", "NNNN", "NNN"],
    ["NNNN", "NNN", "NNNN"],
    ["NNNN", "NNNN", "NNNN"],
    ["NNN", "NNNN", "NNNN", "NNN"],
    ["NNNN", "NNNN", "NNN", "NNNN"],
    ["NNNN", "NNNN", "NNNN", "NNNN"],
    ["NNNN", "NNNNN", "NNNN", "NNNN"],
]


def tags(feature):
    return set(feature.split("+")) if feature else set()


def lay(base, feature_tags, level):
    """The base board with the features laid on: special shelves in the top rows, movers at the bottom."""
    grid = [list(row) for row in base]
    width = max(len(r) for r in grid)
    if "single" in feature_tags:
        row = grid[0]
        row[len(row) // 2] = "S"
    if "singles" in feature_tags:
        row = grid[min(1, len(grid) - 1)]
        row[0], row[-1] = "S", "S"
    if "oneslot" in feature_tags:
        row = grid[-1]
        row[len(row) // 2] = "O"
    # Drop shelves stand in rows of the board's full width, so what falls lands in its own column.
    if "drop" in feature_tags or "dropstack" in feature_tags:
        for r in range(min(3, len(grid))):
            grid[r] = grid[r] + ["N"] * (width - len(grid[r]))
    if "drop" in feature_tags:
        for r in range(min(2, len(grid) - 1)):
            grid[r][0], grid[r][-1] = "D", "D"
    if "dropstack" in feature_tags:
        for r in range(min(3, len(grid))):
            grid[r][-1] = "D"
    rows = ["".join(r) for r in grid]
    if "oneslots" in feature_tags:
        rows.insert(0, "O" * min(4, width))
    movers = []
    mover_rows = 2 if "movers2" in feature_tags else 1 if ("movers" in feature_tags or "fast" in feature_tags) else 0
    speed = round(0.5 + 0.25 * min(1, level / 300) + (0.35 if "fast" in feature_tags else 0), 2)
    for m in range(mover_rows):
        rows.append("M" * (5 if width <= 3 else 6))  # a row as long as the board: its shelves show together
        movers.append({"row": len(rows) - 1, "move": "left" if (level + m) % 2 else "right", "speed": speed})
    return rows, movers


def capacity(grid, layers):
    slots = {"N": 3, "D": 3, "M": 3, "S": 1, "O": 1, ".": 0}
    return sum(slots[c] * (1 if c == "O" else layers) for row in grid for c in row)


MOST_LOCK_LINES = 120  # every ordered choice of locked shelves is proved: their number stays small


def lock_lines(normals, locks):
    lines = 1
    for i in range(locks):
        lines *= normals - i
    return lines


def locks_for(feature_tags, normals):
    wanted = 1
    for n in (2, 3, 4):
        if "locks%d" % n in feature_tags:
            wanted = n
    wanted = max(0, min(wanted, normals - 1))
    while wanted > 1 and lock_lines(normals, wanted) > MOST_LOCK_LINES:
        wanted -= 1
    return wanted


def merges_at(level):
    """Campaign merges: gentle to level 10, 30 (90 goods) by level 60, 50 (150 goods) by level 300."""
    if level < 10:
        return [1, 2, 4, 5, 7, 8, 10, 9, 11][level - 1]
    if level <= 60:
        return round(12 + 18 * (level - 10) / 50)
    return round(30 + 20 * (level - 60) / 240)


def loss_target(position):
    """The wanted casual loss share of an ordinary level at this depth of the campaign."""
    if position <= 10:
        return 0.04
    if position <= 30:
        return 0.12 + 0.10 * (position - 11) / 19
    if position <= 100:
        return 0.25 + 0.12 * (position - 31) / 69
    return 0.36 + 0.16 * (position - 101) / 199


def band(position):
    if position <= 10:
        return 0.0, 0.10
    if position <= 30:
        return 0.10, 0.25
    if position <= 100:
        return 0.20, 0.40
    return 0.30, 0.55


def boss_target(position):
    nine = [loss_target(p) for p in range(position - 9, position)]
    return min(0.85, sum(nine) / 9 + 0.22)


def normals_of(grid):
    return sum(row.count("N") + row.count("D") for row in grid)


def wanted_locks(feature_tags):
    return max([n for n in (2, 3, 4) if "locks%d" % n in feature_tags], default=0)


def entry(name, level, position, merges, feature, boss, offset=0.0, grid=None, movers=None, layers=None):
    ftags = tags(feature)
    layers = layers or (4 if merges < 16 else 5 if merges < 30 else 6)
    if "deep" in ftags:
        layers += 2
    room = 0.5 if position <= 30 else ROOM
    if grid is None:
        fitting = []
        shapes = [lay(base, ftags, level) for base in BASES]
        if level in INTRODUCED and wanted_locks(ftags):
            # Introducing a number of locks: a board with few enough shelves that every placement
            # is proved, holding as many goods as it has room for.
            shapes = [lay(["NN", "NNN"], ftags, level)] + shapes
            shapes = [s for s in shapes if lock_lines(normals_of(s[0]), wanted_locks(ftags)) <= MOST_LOCK_LINES]
            merges = min(merges, int(room * capacity(shapes[-1][0], layers) / 3))
        goods = merges * 3
        for shaped, shaped_movers in shapes:
            if goods <= room * capacity(shaped, layers):
                fitting.append((shaped, shaped_movers))
        if not fitting:
            fitting = [shapes[-1]]
        # The smallest boards that hold the goods, taken in turn so that neighbours differ.
        choices = fitting[:3]
        grid, movers = choices[(level + (7 if boss else 0)) % len(choices)]
    normals = normals_of(grid)
    kinds = max(1, min(merges, round(2 + merges * 0.72), 60))
    if boss:
        kinds = max(1, min(merges, kinds + (level // 10) % 5 - 2))  # bosses differ in their kinds too
    lo, hi = band(position)
    target = loss_target(position) + offset
    if boss:
        target = boss_target(position) + offset
        lo, hi = max(0.0, target - 0.05), min(0.95, target + 0.2)
    else:
        lo, hi = min(lo + offset, 0.9), min(hi + offset, 0.95)
        target = min(max(target, lo), hi)
    plan = {"name": name, "seed": name * 7919 % 100003, "grid": grid, "kinds": kinds, "merges": merges,
            "shuffles": merges, "hide": 0.0 if position > 30 else 0.3, "maxLayers": layers,
            "locks": locks_for(ftags, normals) if any(t.startswith("lock") for t in ftags) else 0,
            "pace": 3.0, "minTime": 30, "minLoss": round(lo, 3), "maxLoss": round(hi, 3), "loss": round(target, 3),
            "minSpace": 0.4 if position >= 20 else 0.0, "minFill": 0.75 if position > 30 else 0.0,
            "minClockUse": 0.35, "boss": boss, "attempts": 30, "maxProof": 120000}
    if position >= 20:
        # Three free front slots over full layers: a careless move that empties a front can fill the
        # rest. Clocks may be generous enough that a slow player runs out of room before time.
        plan.update({"freeSlots": 3, "fullLayers": True, "minClockUse": 0.25})
    if movers:
        plan["movers"] = movers
    return plan


def feature_at(level):
    """The level's features: its own introduction, or a mix of what came before."""
    if level in INTRODUCED:
        return INTRODUCED[level]
    known = [name for first, name, _ in FEATURES if first < level]
    if not known:
        return ""
    # Mostly the recent variants, now and then an older one, and locks from level 8 on.
    recent = known[-4:]
    pick = recent[level % len(recent)] if level % 3 else known[(level * 7) % len(known)]
    ftags = tags(pick)
    if level > 8 and not any(t.startswith("lock") for t in ftags) and level % 2 == 0:
        ftags.add("lock")
    return "+".join(sorted(ftags))


def campaign():
    levels = []
    for level in range(1, CAMPAIGN_LEVELS + 1):
        boss = 0 if level % 10 else (2 if level % 30 == 0 or level % 50 == 0 else 1)
        merges = merges_at(level)
        if boss:
            merges = min(round(merges * 1.3) + 1 + (level // 10) % 4, 66)
        feature = feature_at(level)
        grid = None
        if level in TUTORIAL:
            grid, feature = TUTORIAL[level], ""
        if level in INTRODUCED and level > 20:  # an introduction shows its element on a smaller board
            merges = min(merges, merges_at(level - 5))
        plan = entry(level, level, level, merges, feature, boss, grid=grid, layers=4 if level in TUTORIAL else None)
        if level in TUTORIAL:
            plan["locks"] = 0
            plan.pop("movers", None)
            plan["remark"] = TUTORIAL_REMARKS.get(level, "")
            if not plan["remark"]:
                del plan["remark"]
            plan["hide"], plan["minFill"], plan["minSpace"] = 0.5, 0.0, 0.0
            plan["attempts"], plan["maxProof"] = 80, 40000
        if level in TUTORIAL_PARAMS:
            plan.update(TUTORIAL_PARAMS[level])
            del plan["maxProof"]
        if level in REMARKS:
            plan["remark"] = REMARKS[level]
        if boss:
            plan["remark"] = "boss"
        levels.append(plan)
    return levels


def challenge(base, offset, size_bonus, open_type, unlock_base, unlock_step, reward_base, reward_step,
              prize_boosters):
    """A challenge track of 60 levels, each level k as deep as campaign level 5k and harder there:
    bigger boards, more kinds and a higher loss target. Every third level is unlocked by the one
    before (unlock type 2), the others by stars; every fifth pays a booster on top of its coins."""
    levels = []
    for k in range(1, TRACK_LEVELS + 1):
        depth = 5 * k
        merges = min(66, merges_at(depth) + size_bonus + k // 10)
        feature = feature_at(depth if depth not in INTRODUCED else depth + 1)
        plan = entry(base + k, depth, depth, merges, feature, 0, offset)
        plan["minSpace"] = 0.4
        plan["minFill"] = 0.75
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
            "hard": challenge(1000, 0.12, 2, 1, 100, 20, 40, 10, [9]),
            "superhard": challenge(2000, 0.24, 5, 2, 300, 30, 100, 20, [18, 24, 11])}
    json.dump(plan, sys.stdout, indent=1)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
