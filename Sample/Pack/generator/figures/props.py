"""Small things that turn up all over the game."""

import random

from ..kit import palette as p
from ..kit.canvas import linear, radial
from ..kit.shapes import arc, box, circle, ellipse, line, lump, polar, polygon, star


def bubble(c, radius=12):
    c.fill(circle(0, 0, radius), radial(0, 0, radius, p.FOAM.fade(0.05), p.FOAM.fade(0.1), p.AQUA.fade(0.45)))
    c.stroke(circle(0, 0, radius), p.FOAM.fade(0.8), min(3, 0.6 + radius / 16))
    c.stroke(arc(0, 0, radius * 0.76, 195, 255), p.WHITE, min(5, 0.6 + radius / 9))


def sparkle(c, radius=16, color=p.GOLD):
    c.glow(0, 0, radius, color.fade(0.8))
    c.fill(star(0, 0, radius, radius * 0.22, 4), color.light(0.75))


def puff(c, radius=40, color=p.FOAM, seed=1):
    chance = random.Random(seed)
    lobes = [
        (*polar(radius * 0.52, i * 60 + chance.uniform(-15, 15)), radius * chance.uniform(0.38, 0.5)) for i in range(6)
    ]
    outline = "".join(circle(*lobe) for lobe in lobes) + circle(0, 0, radius * 0.6)
    c.fill(outline, radial(-radius * 0.2, -radius * 0.3, radius * 1.4, color.light(0.6), color, color.dark(0.3)))


def shock_ring(c, radius=60, color=p.FOAM):
    c.fill(circle(0, 0, radius), radial(0, 0, radius, *[color.fade(a) for a in (0, 0, 0, 0.05, 0.2, 0.7)]))
    c.stroke(circle(0, 0, radius), color, 2.5)


def flame(c, color=p.ORANGE):
    c.solid(
        "M 0 -28 C 4 -14 20 -6 18 10 C 16 28 -16 28 -18 10 C -19 2 -14 -4 -11 -10 L -7 -2 C -8 -12 -5 -20 0 -28 Z",
        color,
        1.5,
    )
    c.fill("M 1 -4 C 6 4 10 8 9 14 C 7 23 -8 23 -9 14 C -9 7 -2 4 1 -4 Z", p.GOLD.light())


def bolt(c):
    c.solid(polygon((6, -26), (-15, 4), (-2, 4), (-7, 26), (15, -6), (2, -6)), p.GOLD, 2)


def coin(c):
    c.solid(circle(0, 0, 22), p.GOLD, 2)
    c.stroke(circle(0, 0, 16.5), p.BRASS.dark(0.1), 2)
    c.fill(star(0, 2, 12, 5.5), p.BRASS.dark(0.2))
    c.fill(star(0, 0.5, 12, 5.5), p.GOLD.light(0.7))


def diamond(c):
    c.solid(polygon((-13, -17), (13, -17), (24, -4), (0, 22), (-24, -4)), p.AQUA, 2)
    c.fill(polygon((-9, -4), (9, -4), (0, 22)), p.WHITE.fade(0.45))
    c.stroke(line((-24, -4), (24, -4)) + line((-13, -17), (-9, -4), (0, -17), (9, -4), (13, -17)), p.SEA.fade(0.7), 1.3)


def rating_star(c, color=p.GOLD):
    c.solid(star(0, 2, 26, 12.5), color, 2.2)
    c.fill(star(-1, 0, 14, 6.5), p.WHITE.fade(0.25))


def torpedo(c, hull=p.STEEL, nose=p.CORAL):
    c.solid("M -26 0 L -40 -17 L -47 -17 L -44 0 L -47 17 L -40 17 Z", nose, 2)
    body = "M -44 -4 Q -32 -12 -18 -12 L 22 -12 C 52 -12 52 12 22 12 L -18 12 Q -32 12 -44 4 Z"
    c.solid(body, hull, 2)
    with c.inside(body):
        c.solid(box(20, -13, 40, 26), nose, 1)
        c.solid(box(-16, -13, 5, 26), p.BRASS, 0.7)
    c.stroke(line((-6, -7), (32, -7)), p.WHITE.fade(0.7), 2.5)


def mine(c, color=p.SLATE, lamp=p.CORAL):
    for angle in range(0, 360, 45):
        c.wire(line(polar(28, angle), polar(42, angle)), p.STEEL, 6)
        c.solid(circle(*polar(43, angle), 4.5), lamp, 1.5)
    c.solid(circle(0, 0, 33), color)
    c.stroke("M -32 4 Q 0 14 32 4", p.INK.fade(0.6), 2.5)
    c.stroke(arc(0, 0, 25, 205, 255), p.WHITE.fade(0.55), 4)
    c.solid(circle(0, -5, 8), lamp, 2)


def chest(c, wood=p.WOOD, metal=p.GOLD, opened=False):
    if opened:
        c.solid("M -46 -4 L -40 -48 Q 0 -58 40 -48 L 46 -4 Z", wood.dark(0.45))
        c.glow(0, -14, 46, p.GOLD)
        c.solid("M -40 0 Q 0 -36 40 0 Z", p.GOLD, 1.5)
    else:
        c.solid("M -48 -2 C -50 -50 50 -50 48 -2 Z", wood)
        for x in (-1, 1):
            c.wire(f"M {x * 32} -3 Q {x * 32} -22 {x * 25} -33", metal, 7, 1.5)
    c.solid(box(-48, -4, 96, 44, 5), wood)
    c.stroke(line((-46, 14), (46, 14)) + line((-46, 27), (46, 27)), p.INK.fade(0.35), 1.5)
    for x in (-36, 28):
        c.solid(box(x, -3, 8, 42), metal, 1.3)
    c.solid(box(-50, -6, 100, 8, 3), metal, 1.5)
    c.solid(box(-9, -9, 18, 24, 5), metal, 1.8)
    c.fill(circle(0, 0, 3) + box(-1.3, 0, 2.6, 9), p.INK)


def anchor(c, color=p.STEEL):
    c.wire(
        circle(0, -22, 5) + line((0, -16), (0, 24)) + line((-11, -9), (11, -9)) + "M -20 8 Q -16 25 0 25 Q 16 25 20 8",
        color,
        5,
    )
    for x in (-1, 1):
        c.solid(polygon((x * 22, 0), (x * 26, 14), (x * 13, 11)), color, 1.5)


def shield(c, color=p.AQUA):
    outline = "M 0 -25 Q 10 -17 22 -18 C 23 6 16 18 0 26 C -16 18 -23 6 -22 -18 Q -10 -17 0 -25 Z"
    c.solid(outline, color, 2)
    with c.inside(outline):
        c.fill(box(0, -30, 30, 60), p.INK.fade(0.18))


def cross(c, color=p.LIME):
    c.solid(box(-6, -17, 12, 34, 3) + box(-17, -6, 34, 12, 3), color, 2)


def snowflake(c):
    for angle in range(0, 360, 60):
        with c.at(turn=angle):
            c.wire(line((0, -3), (0, -24)) + line((-6, -20), (0, -13), (6, -20)), p.FOAM, 3, 1.2)


def whirl(c, color=p.AQUA, radius=25):
    for start in (0, 120, 240):
        c.wire(line(*(polar(radius * i / 20, start + i * 13) for i in range(1, 21))), color, radius / 7, 1)


def ink_cloud(c, radius=24, color=p.VIOLET.dark(0.7)):
    c.solid(lump(0, 0, radius, radius * 0.9, random.Random(4), 0.28, 12), color, 1.5)
    c.fill(ellipse(-radius * 0.3, -radius * 0.35, radius * 0.22, radius * 0.12), p.WHITE.fade(0.4))


def arrow(c, color=p.GOLD):
    c.solid(polygon((-22, -8), (2, -8), (2, -20), (24, 0), (2, 20), (2, 8), (-22, 8)), color, 2)


def chevron(c, color=p.AQUA):
    c.solid(polygon((-14, -22), (0, -22), (16, 0), (0, 22), (-14, 22), (2, 0)), color, 1.5)


def crosshair(c, color=p.LIME):
    ticks = "".join(line(polar(10, angle), polar(25, angle)) for angle in range(0, 360, 90))
    c.wire(circle(0, 0, 18) + ticks, color, 3.5, 1.5)
    c.solid(circle(0, 0, 3), p.CORAL, 1)


def wheel(c, color=p.BRASS):
    c.wire("".join(line((0, 0), polar(26, angle)) for angle in range(0, 360, 45)), color, 4, 1.5)
    c.wire(circle(0, 0, 17), color, 5, 1.5)
    c.solid(circle(0, 0, 6), color, 1.5)


def hand(c):
    """A glove whose finger points up."""
    c.solid(
        box(-17, -36, 15, 50, 7.5) + box(-17, -8, 46, 38, 13) + "M -14 26 L -30 4 C -35 -5 -25 -10 -19 -3 L -8 10 Z ",
        p.WHITE,
        2.2,
    )
    c.stroke(line((-2, -8), (-2, 2)) + line((8, -7), (8, 3)) + line((18, -6), (18, 4)), p.INK.fade(0.6), 1.8)
    c.solid(box(-14, 27, 39, 10, 3), p.ORANGE, 2)


def streak(c, length, color, width=6):
    c.fill(
        ellipse(0, 0, length / 2, width / 2), linear(-length / 2, 0, length / 2, 0, color.fade(0), color, color.fade(0))
    )
