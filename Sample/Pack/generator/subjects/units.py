"""The skeletons of submarines and monsters. They all move in the same ways."""

from ..figures.cast import UNITS
from ..figures.monsters import FIERCE, HURT
from ..kit import palette as p
from ..kit.motion import during, ease_out, hump, wave
from ..kit.skeleton import Movement, Pose, write_skeleton

BOSSES = {"monster_001", "monster_006"}


def stand(t, number):
    # A boss stands with the higher numbers once it is wounded.
    return {
        "body": Pose(y=5 * wave(t), turn=1.5 * wave(t, phase=0.25)),
        "face": Pose(drawing=FIERCE if number > 2 else 0),
    }


def move(t, number):
    return {"body": Pose(y=3 * wave(t), turn=3 + wave(t))}


def launch(t, number):
    back, snap = hump(during(t, 0, 0.7)), hump(during(t, 0.6, 1))
    return {
        "body": Pose(x=14 * snap - 20 * back, turn=-4 * back, scale=(1 - 0.08 * back + 0.06 * snap, 1 + 0.08 * back)),
        "face": Pose(drawing=FIERCE),
        "jaw": Pose(turn=20 * hump(t)),
    }


def charge(t, number):
    return {
        "body": Pose(x=-5 * number, y=number * 0.8 * wave(t, 4), scale=(1 - 0.025 * number, 1 + 0.02 * number)),
        "face": Pose(drawing=FIERCE),
    }


def hit(t, number):
    shock = (1 - t) * during(t, 0, 0.06)
    return {
        "body": Pose(x=-24 * shock, turn=-12 * shock * wave(t, 2, 0.25), tint=p.WHITE.mix(p.CORAL, shock)),
        "face": Pose(drawing=HURT if t < 1 else 0),
        "jaw": Pose(turn=16 * shock),
    }


def cheer(t, number):
    return {"body": Pose(y=-22 * abs(wave(t)), turn=7 * wave(t)), "jaw": Pose(turn=12 * abs(wave(t, 2)))}


def swell(t, number):
    return {
        "body": Pose(scale=1 + 0.1 * hump(t), tint=p.WHITE.mix(p.GOLD, hump(t) * 0.6)),
        "face": Pose(drawing=FIERCE),
    }


def droop(t, number):
    return {"body": Pose(y=8 + 3 * wave(t), turn=8, tint=p.STEEL.light()), "face": Pose(drawing=HURT)}


def sink(t, number):
    return {
        "body": Pose(y=70 * t * t, turn=-50 * ease_out(t), alpha=1 - during(t, 0.5, 1), tint=p.WHITE.mix(p.SLATE, t)),
        "face": Pose(drawing=HURT),
        "jaw": Pose(turn=20),
    }


# stem of the names, how many a unit has, how many a boss has, seconds, loops, poses
MOVEMENTS = [
    ("stand", 4, 6, 2.0, True, stand),
    ("move", 2, 2, 0.8, True, move),
    ("launch", 1, 6, 0.55, False, launch),
    ("storage", 3, 3, 0.4, True, charge),
    ("hit", 1, 6, 0.45, False, hit),
    ("win", 1, 1, 0.9, True, cheer),
    ("laugh", 3, 3, 0.7, True, cheer),
    ("buff", 4, 6, 0.6, True, swell),
    ("debuff", 4, 4, 1.2, True, droop),
    ("danger", 1, 1, 1.2, True, droop),
    ("lose", 1, 1, 1.6, True, droop),
    # Short, because the window that offers a revival looks for the wreck to be gone two seconds after the hit.
    ("dead", 2, 2, 0.5, False, sink),
]


def movements(is_boss):
    for stem, for_unit, for_boss, seconds, loop, poses in MOVEMENTS:
        for number in range(1, (for_boss if is_boss else for_unit) + 1):
            yield Movement(f"{stem}{number:02}", seconds, lambda t, poses=poses, number=number: poses(t, number), loop)


def build(pack):
    for name, parts in UNITS.items():
        write_skeleton(pack, name, parts, list(movements(name in BOSSES)))
