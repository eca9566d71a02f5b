"""The skeletons of what lies about on a map: obstacles, machinery, pickups and floating items."""

import random
from functools import partial

from ..figures import props, seabed
from ..figures.items import EMBLEMS
from ..kit import palette as p
from ..kit.canvas import linear, scaled
from ..kit.motion import come_and_go, during, hump, wave
from ..kit.shapes import box, circle, line, lump
from ..kit.skeleton import Movement, Part, Pose, nothing, write_skeleton

# The client lets a shot break an object only if it has a bone of this name.
BREAKABLE = "yes"

# number of the movement of object_3001: the item that it shows
FLOATING_ITEMS = {1: 10001, 2: 10003, 3: 10002, 4: 10006, 5: 10005, 6: 10013, 7: 150001, 8: 150002}


def bob(t):
    return Pose(y=4 * wave(t), turn=3 * wave(t, phase=0.3))


def crate(c):
    c.solid(box(-36, -36, 72, 72, 5), p.WOOD)
    c.stroke("".join(line((x, -34), (x, 34)) for x in (-15, 0, 15)), p.INK.fade(0.35), 1.5)
    c.wire(line((-28, 28), (28, -28)), p.BRASS, 9, 1.5)
    c.wire(box(-31, -31, 62, 62, 1), p.BRASS, 8, 1.5)
    c.fill("".join(circle(x, y, 2) for x in (-31, 31) for y in (-31, 31)), p.INK)


def boulder(c):
    c.solid(lump(0, 0, 44, 56, random.Random(7), 0.14), p.SLATE.light(0.15), 3)
    for x, y, radius in [(-14, -18, 9), (16, 8, 7), (-8, 26, 5)]:
        c.solid(circle(x, y, radius), p.SLATE.dark(0.2), 0)
    with c.at(4, -48, 0.4):
        seabed.coral(c, p.PINK, random.Random(1))


def valve_housing(c):
    c.solid(box(-13, 0, 26, 74), p.STEEL)
    c.solid(box(-26, 66, 52, 13, 3), p.SLATE)
    c.solid(circle(0, 0, 22), p.SLATE)


def upwelling(c):
    c.fill(box(-45, -150, 90, 300, 45), linear(-45, 0, 45, 0, p.AQUA.fade(0), p.AQUA.fade(0.4), p.AQUA.fade(0)))


def write_simple(pack, name, draw, collider, bone="body"):
    write_skeleton(
        pack, name, [Part(bone, draw, sway=bob, collider=collider)], [Movement(f"{name}_0{n}", 2.4) for n in (1, 2, 3)]
    )


def write_chest(pack, name):
    """_01 is open, _02 opening, _03 shut."""
    parts = [Part(BREAKABLE, [props.chest, partial(props.chest, opened=True)], collider=(-48, -38, 96, 78))]
    write_skeleton(
        pack,
        name,
        parts,
        [
            Movement(f"{name}_01", 2, lambda t: {BREAKABLE: Pose(drawing=1)}),
            Movement(
                f"{name}_02",
                0.6,
                lambda t: {BREAKABLE: Pose(y=-20 * hump(t), turn=8 * wave(t, 2), drawing=int(t > 0.5))},
                False,
            ),
            Movement(f"{name}_03", 2, lambda t: {BREAKABLE: Pose(turn=3 * wave(during(t, 0.5, 1), 2))}),
        ],
    )


def write_flow_zone(pack, name):
    count = 8
    parts = [
        Part("water", upwelling, collider=(-40, -150, 80, 300)),
        *(Part(f"bubble{i}", props.bubble) for i in range(count)),
    ]

    def rising(t, strength):
        heights = [(t + i / count) % 1 for i in range(count)]
        return {"water": Pose(alpha=strength)} | {
            f"bubble{i}": Pose(
                (i * 23 % 56) - 28, 150 - 300 * height, 0, 0.6 + i % 3 * 0.25, strength * come_and_go(height)
            )
            for i, height in enumerate(heights)
        }

    write_skeleton(
        pack,
        name,
        parts,
        [
            Movement(f"{name}_01", 1.4, partial(rising, strength=1)),
            Movement(f"{name}_02", 3, partial(rising, strength=0.4)),
        ],
    )


def write_valve(pack, name):
    """_01 and _02 are its two states, _03 is the turn between them."""
    wheel = scaled(partial(props.wheel, color=p.CORAL), 1.4)
    write_skeleton(
        pack,
        name,
        [Part("housing", valve_housing), Part("wheel", wheel, collider=(-38, -38, 76, 76))],
        [
            Movement(f"{name}_01", 2, lambda t: {"wheel": Pose(turn=6 * wave(t))}),
            Movement(f"{name}_02", 2, lambda t: {"wheel": Pose(turn=22)}),
            Movement(f"{name}_03", 0.7, lambda t: {"wheel": Pose(turn=360 * t)}, False),
        ],
    )


def write_coral_tower(pack, name):
    """Each hit knocks off the piece that it touches."""

    def piece(c, color):
        c.solid(lump(0, 0, 38, 36, random.Random(3), 0.12, 10), color)
        c.stroke(
            "M -24 -8 Q -14 -24 -6 -8 Q 2 6 10 -10 Q 18 -22 25 -6 M -22 12 Q -12 2 -4 16 Q 4 26 10 12 Q 16 4 22 14",
            color.dark(0.4),
            3,
        )

    pieces = [
        Part(
            f"piece{i}", partial(piece, color=color), (6 * (-1) ** i, 60 - 60 * i), "root", collider=(-36, -30, 72, 60)
        )
        for i, color in enumerate([p.VIOLET.light(0.2), p.PINK, p.ORANGE])
    ]
    write_skeleton(pack, name, [Part("root", nothing), *pieces], [Movement(f"{name}_01", 2)])


def write_pickups(pack, name):
    parts = [Part("halo", lambda c: c.glow(0, 0, 38, p.GOLD.fade(0.55))), Part("body", [props.coin, props.diamond])]
    write_skeleton(
        pack,
        name,
        parts,
        [
            Movement(
                f"{name}_01", 1.6, lambda t: {"body": Pose(y=3 * wave(t), scale=(0.7 + 0.3 * wave(t, 1, 0.25), 1))}
            ),
            Movement(
                f"{name}_02", 1.6, lambda t: {"body": Pose(y=3 * wave(t), turn=8 * wave(t, phase=0.25), drawing=1)}
            ),
        ],
    )


def write_floating_items(pack, name):
    parts = [
        Part("emblem", [EMBLEMS[item][1] for item in FLOATING_ITEMS.values()], sway=None),
        Part(
            "bubble",
            partial(props.bubble, radius=42),
            collider=(-42, -42, 84, 84),
            sway=lambda t: Pose(scale=(1 + 0.05 * wave(t), 1 - 0.05 * wave(t))),
        ),
    ]
    movements = [
        Movement(f"{name}_{number:02}", 1.5, lambda t, i=i: {"emblem": Pose(turn=8 * wave(t), drawing=i)})
        for i, number in enumerate(FLOATING_ITEMS)
    ]
    burst = Movement(f"{name}_16", 0.3, lambda t: {"bubble": Pose(scale=1 + t, alpha=1 - t)}, False)
    write_skeleton(pack, name, parts, movements + [burst])


def write_treasure(pack, name):
    """The chests of the treasure run, from the plainest to the richest."""
    looks = {2: (p.WOOD, p.STEEL), 1: (p.SEA, p.FOAM), 6: (p.CORAL, p.GOLD)}
    parts = [
        Part(
            "body",
            [partial(props.chest, wood=wood, metal=metal) for wood, metal in looks.values()],
            collider=(-48, -38, 96, 78),
        )
    ]
    write_skeleton(
        pack,
        name,
        parts,
        [
            Movement(f"{name}_0{number}", 2, lambda t, i=i: {"body": Pose(turn=9 * wave(t), drawing=i)})
            for i, number in enumerate(looks)
        ],
    )


def build(pack):
    write_simple(pack, "object_2001", crate, (-36, -36, 72, 72), BREAKABLE)
    write_simple(pack, "object_2002", props.mine, (-38, -38, 76, 76), BREAKABLE)
    write_chest(pack, "object_2003")
    write_simple(pack, "object_2004", boulder, (-40, -52, 80, 104))
    write_flow_zone(pack, "object_2005")
    write_valve(pack, "object_2006")
    write_coral_tower(pack, "object_2007")
    write_pickups(pack, "object_3000")
    write_floating_items(pack, "object_3001")
    write_treasure(pack, "object_0078")
