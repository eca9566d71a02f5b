"""The seas that the game is set in, and the distant view of each."""

import math
import random
from typing import NamedTuple

from ..kit import palette as p
from ..kit.canvas import linear, vertical
from ..kit.shapes import blob, box, circle, ellipse, line, polygon
from . import seabed


class Waters(NamedTuple):
    above: p.Color
    below: p.Color
    sunlight: float
    rock: p.Color
    ground: p.Color
    life: tuple
    landmark: object


def wreck(c, color):
    with c.at(turn=-11):
        c.fill(
            "M -210 -70 L -150 -70 L -140 -44 L -20 -40 L 0 -10 L 22 -42 L 150 -52 L 240 -96 "
            "Q 190 40 110 60 L -150 60 Q -200 20 -210 -70 Z",
            color,
        )
        c.stroke(
            line((-80, -40), (-80, -250)) + line((-140, -190), (-20, -200)) + line((80, -40), (96, -170)), color, 9
        )
        c.fill("M -134 -186 L -28 -196 L -36 -130 L -56 -150 L -70 -104 L -96 -140 L -124 -118 Z", color.fade(0.6))
        c.stroke("M -80 -250 Q 60 -120 236 -94 M -80 -250 Q -130 -130 -206 -72", color, 2)


def ruins(c, color):
    for x, height in [(-210, 110), (-110, 220), (-10, 220), (90, 220), (200, 70)]:
        c.fill(box(x - 19, -height, 38, height + 80) + box(x - 28, -height, 56, 14), color)
    c.fill(polygon((-156, -222), (-156, -246), (-10, -310), (50, -284), (36, -262), (118, -250), (130, -222)), color)


def whale(c, color):
    with c.at(0, -200, turn=-6):
        c.fill(
            "M 220 -10 C 210 -70 60 -76 -40 -44 C -110 -22 -160 -4 -200 -30 "
            "Q -214 -62 -250 -70 Q -240 -44 -228 -26 Q -256 -16 -272 6 "
            "Q -230 8 -206 -8 C -150 40 -60 60 40 58 Q 20 96 -10 112 Q 60 104 92 54 C 160 48 226 30 220 -10 Z",
            color.fade(0.7),
        )


WATERS = {
    "shallows": Waters(
        above=p.AQUA.mix(p.LAGOON, 0.45),
        below=p.SEA.dark(0.22),
        sunlight=1.0,
        rock=p.WOOD.mix(p.SLATE, 0.6),
        ground=p.SAND,
        life=(p.PINK, p.ORANGE, p.GOLD, p.CORAL),
        landmark=whale,
    ),
    "reef": Waters(
        above=p.LAGOON.mix(p.KELP, 0.3),
        below=p.DEEP.dark(0.15),
        sunlight=0.8,
        rock=p.SLATE,
        ground=p.KELP.mix(p.SAND, 0.35),
        life=(p.ORANGE, p.GOLD, p.VIOLET),
        landmark=wreck,
    ),
    "abyss": Waters(
        above=p.SEA.mix(p.VIOLET, 0.45).dark(0.15),
        below=p.INK,
        sunlight=0.45,
        rock=p.SLATE.mix(p.VIOLET, 0.3).dark(0.3),
        ground=p.VIOLET.mix(p.STEEL, 0.4),
        life=(p.AQUA, p.PINK, p.LIME),
        landmark=ruins,
    ),
    "open sea": Waters(
        above=p.LAGOON.mix(p.SEA, 0.25),
        below=p.ABYSS,
        sunlight=0.8,
        rock=p.SLATE,
        ground=p.SAND.mix(p.STEEL, 0.4),
        life=(p.CORAL, p.PINK, p.GOLD),
        landmark=wreck,
    ),
    "lagoon": Waters(
        above=p.AQUA.mix(p.KELP, 0.2),
        below=p.SEA.dark(0.3),
        sunlight=1.0,
        rock=p.WOOD.dark(0.25),
        ground=p.GOLD.mix(p.SAND, 0.6),
        life=(p.PINK, p.VIOLET, p.CORAL),
        landmark=ruins,
    ),
}


def sunbeams(c, chance, strength):
    source = c.width * 0.36
    c.glow(source, -60, c.height * 0.9, p.FOAM.fade(0.55 * strength))
    for i in range(15):
        x, width, reach = (
            c.width * (i + chance.random()) / 15,
            chance.uniform(14, 60),
            c.height * chance.uniform(0.6, 1),
        )
        foot = x + (x - source) * 0.45 + 90
        for spread in (1, 0.65, 0.3):
            half = width * spread
            c.fill(
                polygon((x - half / 2, 0), (x + half / 2, 0), (foot + half * 1.4, reach), (foot - half * 1.4, reach)),
                vertical(0, reach, p.FOAM.fade(0.075 * strength), p.FOAM.fade(0)),
            )


def ridge(c, chance, level, swell, color, fog, plant_size):
    phase = chance.uniform(0, 6)
    crest = [
        (x, level + swell * (math.sin(x / 210 + phase) * 0.7 + chance.uniform(-0.4, 0.4)))
        for x in range(-140, c.width + 210, 70)
    ]
    for x, y in crest:
        with c.at(x, y + 8):
            if (kind := chance.random()) < 0.35:
                c.fill(seabed.weed_outline(chance, plant_size * chance.uniform(0.8, 2)), color)
            elif kind < 0.55:
                c.stroke(seabed.coral_outline(chance, plant_size * 0.28), color, plant_size / 14)
    c.fill(
        blob(*crest, (c.width + 200, c.height + 300), (-200, c.height + 300)), vertical(level, level + 220, color, fog)
    )


def shoal(c, chance, x, y, color):
    for _ in range(16):
        with c.at(x + chance.gauss(0, 62), y + chance.gauss(0, 22), chance.uniform(0.6, 1.1), -10):
            c.fill(ellipse(0, 0, 10, 4) + polygon((-7, 0), (-15, 5), (-15, -5)), color)


def distant_view(c, waters, seed):
    """Fills the canvas with water, light and far-off land."""
    chance = random.Random(seed)
    middle = waters.above.mix(waters.below, 0.55)
    far = middle.mix(waters.below, 0.6)
    c.cover(vertical(0, c.height, waters.above, waters.above.mix(middle, 0.55), middle, far, waters.below))
    ridge(c, chance, c.height * 0.63, 70, far.mix(waters.below, 0.25), far.mix(waters.below, 0.4), 50)
    for share, height in ((0.14, 0.4), (0.52, 0.3), (0.86, 0.48)):
        shoal(c, chance, c.width * share, c.height * height, waters.below.fade(0.3))
    with c.at(c.width * 0.52, c.height * 0.69):
        waters.landmark(c, far.mix(waters.below, 0.75).dark(0.06))
    ridge(c, chance, c.height * 0.77, 44, waters.below.dark(0.06), waters.below, 80)
    sunbeams(c, chance, waters.sunlight)
    ridge(c, chance, c.height * 0.9, 30, waters.below.dark(0.3), waters.below.dark(0.4), 110)

    for _ in range(130):
        c.fill(
            circle(chance.uniform(0, c.width), chance.uniform(0, c.height), chance.uniform(0.7, 2)),
            p.FOAM.fade(chance.uniform(0.1, 0.4)),
        )
    for _ in range(5):
        x, y = chance.uniform(0, c.width), c.height * chance.uniform(0.55, 0.8)
        for i in range(7):
            with c.at(x + chance.uniform(-14, 14), y - i * 38, 0.3 + i * 0.07):
                c.stroke(circle(0, 0, 12), p.FOAM.fade(0.3), 2.5)
    shade = waters.below.dark()
    c.cover(linear(0, 0, c.width, 0, shade.fade(0.3), *[shade.fade(0)] * 4, shade.fade(0.3)))
