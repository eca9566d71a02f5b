"""The crew, whose portraits stand on the origin, and the smileys."""

from ..kit import palette as p
from ..kit.shapes import arc, box, circle, ellipse, line, polygon, star
from . import props


def bright_eye(c, x, y, radius):
    c.fill(ellipse(x, y, radius, radius * 1.2), p.INK)
    c.fill(circle(x - radius * 0.3, y - radius * 0.45, radius * 0.38), p.WHITE)


def captain(c):
    """A walrus."""
    hide = p.WOOD.light(0.2)
    c.solid("M -132 10 C -134 -90 -90 -122 0 -124 C 90 -122 134 -90 132 10 Z", p.DEEP.light(0.08), 3.5)
    c.solid(polygon((-42, -110), (42, -110), (0, -10)), p.FOAM)
    for side in (-1, 1):
        c.solid(ellipse(side * 98, -88, 30, 13), p.GOLD)
        c.solid(circle(side * 40, -24, 8), p.GOLD, 2)
    c.solid("M -84 -150 C -96 -280 96 -280 84 -150 C 80 -84 -80 -84 -84 -150 Z", hide, 3.5)
    for side in (-1, 1):
        with c.at(scale=(side, 1)):
            c.solid("M 18 -130 Q 18 -80 34 -48 Q 46 -86 42 -130 Z", p.FOAM)
            c.solid("M 0 -168 C 30 -180 74 -160 68 -128 C 56 -106 8 -112 0 -134 Z", p.SAND)
            c.fill(circle(26, -146, 2) + circle(42, -144, 2) + circle(36, -132, 2), p.WOOD)
            c.wire("M 18 -210 Q 36 -218 56 -206", p.FOAM, 8)
        bright_eye(c, side * 35, -191, 8)
    c.solid(ellipse(0, -168, 18, 12), p.SLATE.dark())
    c.solid("M -72 -240 L -100 -282 C -70 -322 70 -322 100 -282 L 72 -240 Z", p.FOAM, 3.5)
    c.solid(box(-76, -258, 152, 22, 5), p.DEEP)
    c.solid("M -78 -238 L 78 -238 Q 0 -204 -78 -238 Z", p.SLATE.dark())
    with c.at(0, -280, 0.68):
        props.anchor(c, p.GOLD)


def sonar_officer(c):
    """A penguin in headphones."""
    feathers = p.SLATE.dark(0.25)
    c.solid("M -108 10 C -108 -80 -76 -126 0 -128 C 76 -126 108 -80 108 10 Z", feathers, 3.5)
    c.solid("M -68 10 C -70 -130 70 -130 68 10 Z", p.WHITE, 0)
    c.solid("M -70 -112 L 70 -112 L 0 -52 Z", p.LAGOON)
    c.solid(polygon((0, -62), (-22, -22), (0, -32), (22, -22)), p.CORAL)
    c.wire(arc(0, -190, 98, 180, 360), p.STEEL, 10)
    c.solid(circle(0, -186, 84), feathers, 3.5)
    c.fill("M 0 -206 C -22 -252 -74 -228 -68 -170 C -62 -96 62 -96 68 -170 C 74 -228 22 -252 0 -206 Z", p.WHITE)
    for side in (-1, 1):
        bright_eye(c, side * 32, -188, 11)
        c.fill(ellipse(side * 48, -158, 13, 8), p.PINK.fade(0.7))
        c.solid(box(side * 92 - 16, -220, 32, 68, 15), p.CORAL, 3)
    c.solid("M -22 -164 Q 0 -182 22 -164 Q 10 -136 0 -134 Q -10 -136 -22 -164 Z", p.ORANGE)
    c.stroke("M -18 -161 Q 0 -152 18 -161", p.INK, 2.5)
    c.wire("M 92 -156 Q 84 -120 44 -124", p.STEEL, 4)
    c.solid(circle(40, -124, 9), p.SLATE)


EYES = {
    "open": lambda c, x: bright_eye(c, x, -5, 3.4),
    "happy": lambda c, x: c.stroke(arc(x, -3, 4.5, 190, 350), p.INK, 2.6),
    "shut": lambda c, x: c.stroke(arc(x, -7, 4.5, 20, 160), p.INK, 2.6),
    "cross": lambda c, x: c.stroke(line((x * 1.6, -11), (x * 0.4, -6)) + circle(x, -3, 1.2), p.INK, 3),
    "stars": lambda c, x: c.fill(star(x, -5, 7.5, 3.2), p.CORAL),
    "shades": lambda c, x: c.fill(box(x - 8, -11, 16, 11, 4) + box(x - 12, -11, 24, 3), p.INK),
}
MOUTHS = {
    "smile": lambda c: c.stroke("M -10 7 Q 0 18 10 7", p.INK, 2.6),
    "grin": lambda c: c.solid("M -12 5 L 12 5 C 10 21 -10 21 -12 5 Z", p.WHITE, 1.6),
    "frown": lambda c: c.stroke("M -9 14 Q 0 4 9 14", p.INK, 2.6),
    "gasp": lambda c: c.fill(ellipse(0, 11, 5, 6), p.INK),
}
SMILEYS = [(eyes, mouth) for mouth in MOUTHS for eyes in EYES]


def smiley(c, eyes, mouth):
    c.solid(circle(0, 0, 24), p.CORAL.light(0.15) if eyes == "cross" else p.GOLD, 2)
    for x in (-9, 9):
        EYES[eyes](c, x)
    MOUTHS[mouth](c)
