"""The emblem of every item, about 52 pixels across."""

from functools import partial

from ..kit import palette as p
from ..kit.canvas import scaled
from ..kit.shapes import arc, box, circle, ellipse, line, polygon, star
from . import monsters, props


def torpedoes(c, count=1, hull=p.FOAM, nose=p.CORAL):
    for i in range(count):
        offset = (i - (count - 1) / 2) * 10
        with c.at(offset, offset, 0.62 - 0.06 * count, -45):
            props.torpedo(c, hull, nose)


def marked_torpedo(c, mark, hull=p.FOAM, nose=p.CORAL):
    with c.at(-4, -4):
        torpedoes(c, 1, hull, nose)
    with c.at(12, 12, 0.58):
        mark(c)


def repair_kit(c):
    c.wire("M -9 -15 L -9 -22 L 9 -22 L 9 -15", p.STEEL, 3)
    c.solid(box(-24, -15, 48, 37, 6), p.FOAM, 2)
    with c.at(0, 3, 0.68):
        props.cross(c, p.KELP)


def sheep(c):
    with c.at(-7, 2, 0.42):
        monsters.sheep(c)


def magnet(c):
    c.wire("M -14 -12 L -14 4 C -14 23 14 23 14 4 L 14 -12", p.CORAL, 12)
    c.solid(box(-20, -22, 12, 11) + box(8, -22, 12, 11), p.FOAM, 2)


def drill(c):
    c.solid(polygon((24, 0), (-16, -17), (-16, 17)), p.STEEL, 2)
    c.stroke(line((-12, -15), (-4, 12)) + line((-1, -10), (5, 8)) + line((10, -6), (14, 4)), p.INK, 2)


def ghost(c):
    c.solid("M -18 22 L -18 -4 C -18 -30 18 -30 18 -4 L 18 22 L 9 15 L 0 22 L -9 15 Z", p.FOAM, 2)
    c.fill(ellipse(-7, -4, 3.5, 5) + ellipse(7, -4, 3.5, 5), p.INK)


def warp(c):
    c.wire(ellipse(12, 0, 9, 22), p.AQUA, 4)
    with c.at(-6, 0, 0.75):
        props.arrow(c, p.FOAM)


def pearl(c):
    for turn in (-56, 56, -28, 28, 0):
        with c.at(0, 16, turn=turn):
            c.solid("M 0 0 L -8 -29 Q 0 -43 8 -29 Z", p.PINK, 1.5)
    c.solid(ellipse(0, 18, 21, 6), p.PINK.dark(0.2), 1.5)
    c.solid(circle(0, 9, 10), p.WHITE, 1.5)


def cog(c):
    c.solid(star(0, 0, 24, 17, 9), p.STEEL, 2)
    c.solid(circle(0, 0, 7), p.SLATE, 2)


def sonar(c):
    c.solid(circle(0, 0, 23), p.KELP.dark(0.55), 2)
    c.fill(arc(0, 0, 22, -90, -20) + "L 0 0 Z", p.LIME.fade(0.6))
    c.stroke(circle(0, 0, 21) + circle(0, 0, 11) + line((0, 0), (20, -8)), p.LIME, 1.5)
    c.fill(circle(8, -13, 3), p.CORAL)


def blast(c, color=p.ORANGE):
    c.solid(star(0, 0, 27, 14, 8), color, 2)
    c.fill(star(0, 0, 15, 8, 8), p.GOLD.light())


def special(c, mark):
    blast(c)
    with c.at(scale=0.7):
        mark(c)


# item id: colour behind the emblem, emblem
EMBLEMS = {
    10001: (p.KELP, repair_kit),
    10002: (p.SEA, partial(torpedoes, count=2)),
    10003: (p.VIOLET, partial(torpedoes, count=3)),
    10004: (p.SEA, props.bolt),
    10005: (p.CORAL, blast),
    10006: (p.SEA, props.shield),
    10007: (p.PINK, sheep),
    10008: (p.LAGOON, props.snowflake),
    10009: (p.VIOLET, props.whirl),
    10010: (p.SLATE, magnet),
    10011: (p.VIOLET, warp),
    10012: (p.SLATE, props.crosshair),
    10013: (p.SEA, props.chevron),
    30001: (p.GOLD, partial(special, mark=torpedoes)),
    30002: (p.GOLD, partial(special, mark=sonar)),
    30003: (p.GOLD, partial(special, mark=props.bolt)),
    30004: (p.GOLD, partial(special, mark=ghost)),
    30005: (p.GOLD, partial(special, mark=drill)),
    30006: (p.GOLD, partial(special, mark=scaled(props.mine, 0.55))),
    40001: (p.LAGOON, pearl),
    40002: (p.WOOD, cog),
    150001: (p.CORAL, partial(marked_torpedo, mark=props.flame)),
    150002: (p.ORANGE, partial(marked_torpedo, mark=drill)),
    150003: (p.LAGOON, partial(marked_torpedo, mark=scaled(props.mine, 0.55))),
    150004: (p.SLATE, partial(marked_torpedo, mark=ghost)),
    150005: (p.SEA, partial(marked_torpedo, mark=props.anchor)),
    150006: (p.PINK, partial(marked_torpedo, mark=props.ink_cloud)),
    200005: (p.SEA, props.wheel),
}
