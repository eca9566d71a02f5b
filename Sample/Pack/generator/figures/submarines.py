"""The submarines, as lists of parts."""

from functools import partial

from ..kit import palette as p
from ..kit.canvas import radial
from ..kit.motion import wave
from ..kit.shapes import arc, box, circle, ellipse, polygon
from ..kit.skeleton import Part, Pose

ROUND_HULL = "M -100 4 C -85 -30 -40 -40 20 -40 C 80 -40 108 -22 108 4 C 108 30 80 46 20 46 C -40 46 -85 36 -100 4 Z"
SHARP_HULL = "M -102 4 C -85 -26 -40 -35 10 -35 C 65 -35 105 -16 124 0 C 108 28 70 42 10 42 C -40 42 -85 32 -102 4 Z"
LONG_HULL = (
    "M -104 4 C -92 -24 -70 -33 -30 -33 L 70 -35 C 104 -35 120 -22 120 0 "
    "C 118 28 92 42 50 42 L -30 42 C -70 42 -92 30 -104 4 Z"
)


def porthole(c, x, y, radius):
    c.solid(circle(x, y, radius + 3.5), p.BRASS, 1.5)
    c.solid(circle(x, y, radius), p.LAGOON, 1)
    c.stroke(arc(x, y, radius * 0.58, 190, 270), p.WHITE, 2.2)


def glass_nose(c):
    c.fill(circle(112, 0, 44), radial(92, -10, 44, p.FOAM, p.AQUA, p.SEA))
    c.wire(circle(112, 0, 45), p.BRASS, 6, 1.5)
    c.stroke("M 80 -14 Q 83 -21 88 -22", p.WHITE, 3.5)


def painted_grin(c):
    c.solid("M 124 6 Q 90 16 52 4 Q 62 36 112 26 Z", p.INK, 1)
    c.fill(
        "".join(polygon((x, 6 + (x - 56) / 12), (x + 6, 21), (x + 12, 8 + (x - 56) / 12)) for x in range(58, 116, 12)),
        p.WHITE,
    )
    c.solid("M 66 -20 L 90 -9 Q 70 0 66 -20 Z", p.WHITE, 1.5)
    c.fill(circle(78, -10, 3.5), p.INK)


def painted_number(c):
    c.solid(box(100, -40, 30, 90), p.GOLD, 1)
    c.text("517", 70, -2, 19)


def torpedo_pod(c):
    """Pale, because the client writes the captain's name here, in blue."""
    c.solid(box(58, 36, 18, 20, 4), p.BRASS, 1.5)
    c.solid(box(-68, 31, 136, 30, 14), p.FOAM, 2.5)


def hull(c, outline, color, trim, decorate):
    c.solid("M -68 -18 L -90 -46 L -104 -46 L -98 4 L -104 52 L -90 52 L -68 26 Z", trim)
    c.solid("M -24 -30 L -15 -60 Q -13 -66 -7 -66 L 28 -66 Q 35 -66 37 -60 L 46 -30 Z", color)
    c.solid(box(-17, -69, 56, 8, 4), trim, 2)
    porthole(c, 11, -50, 4)
    c.solid(outline, color, 3)
    with c.inside(outline):
        c.solid("M -110 14 Q 0 32 130 18 L 130 60 L -110 60 Z", trim, 1)
        for x in (-66, 44):
            c.stroke(f"M {x} -44 Q {x - 9} 4 {x} 50", p.INK.fade(0.35), 1.5)
            c.fill("".join(circle(x + 1 + abs(y - 3) / 9, y, 1.5) for y in range(-27, 20, 10)), p.INK.fade(0.45))
        c.stroke("M -62 -21 Q -20 -32 36 -29", p.WHITE.fade(0.6), 4)
        decorate(c)
    for x in (-44, -13, 18):
        porthole(c, x, 0, 8.5)
    torpedo_pod(c)


def periscope(c):
    c.wire("M 0 6 L 0 -14 Q 0 -20 6 -20 L 11 -20", p.STEEL, 6)
    c.solid(box(9, -26, 7, 12, 2), p.AQUA, 1.5)


def propeller(c):
    c.solid(ellipse(-5, -14, 6, 14) + ellipse(-5, 14, 6, 14), p.BRASS, 2)
    c.solid(ellipse(-2, 0, 11, 6), p.STEEL, 2)


def submarine(outline, color, trim, decorate):
    return [
        Part("propeller", propeller, (-107, 12), "body", lambda t: Pose(scale=(1, 0.6 + 0.4 * wave(t, 4, 0.25)))),
        Part("periscope", periscope, (14, -58), "body", lambda t: Pose(y=3 + 3 * wave(t))),
        Part(
            "body",
            partial(hull, outline=outline, color=color, trim=trim, decorate=decorate),
            (0, 8),
            collider=(-100, -48, 210, 94),
        ),
    ]


MINNOW = submarine(ROUND_HULL, p.GOLD, p.ORANGE, glass_nose)
BARRACUDA = submarine(SHARP_HULL, p.CORAL, p.SAND, painted_grin)
VETERAN = submarine(LONG_HULL, p.STEEL.mix(p.LAGOON, 0.25), p.CORAL.dark(0.15), painted_number)
