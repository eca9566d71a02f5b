"""The sea's monsters, as lists of parts. Movements know the parts "body", "face" and "jaw"."""

from functools import partial

from ..kit import palette as p
from ..kit.motion import wave
from ..kit.shapes import arc, box, circle, ellipse, limb, line, polar, polygon, star
from ..kit.skeleton import Part, Pose
from .props import puff

CALM, FIERCE, HURT = range(3)


def eye(c, x, y, radius, mood, side=1, iris=p.WHITE):
    """`side` is 1 when the nose lies to the right of this eye, -1 when to the left."""
    with c.at(x, y, (side * radius / 10, radius / 10)):
        c.stroke(circle(0, 0, 10), p.INK, 40 / radius)
        c.fill(circle(0, 0, 10), iris)
        if mood == HURT:
            c.stroke(line((-4.5, -4.5), (4.5, 4.5)) + line((4.5, -4.5), (-4.5, 4.5)), p.INK, 2.8)
            return
        c.fill(circle(3 * side, 1.5, 3.4 if mood == FIERCE else 5), p.INK)
        c.fill(circle(1.8 * side, -0.4, 1.6), p.WHITE)
        slope = 5.5 if mood == FIERCE else 2.5
        c.stroke(line((-10, -8 - slope), (11, -9 + slope)), p.INK, 4.5)


def face(eyes, mouth=None, iris=p.WHITE):
    """The part with one drawing for each mood. `mouth` is its x, y and width."""

    def draw(c, mood):
        for x, y, radius, side in eyes:
            eye(c, x, y, radius, mood, side, iris)
        if mouth:
            x, y, width = mouth
            if mood == CALM:
                c.stroke(f"M {x - width / 2} {y + 2} Q {x} {y - width / 3} {x + width / 2} {y + 2}", p.INK, 3.5)
            else:
                c.solid(ellipse(x, y, width * 0.42, width * 0.36), p.CORAL.dark(0.6), 2)

    return Part("face", [partial(draw, mood=mood) for mood in (CALM, FIERCE, HURT)], parent="body")


def waving(degrees, phase=0, cycles=1):
    return lambda t: Pose(turn=degrees * wave(t, cycles, phase))


def teeth(c, xs, base, length, width=11):
    """`base` gives the gum's height at an x."""
    for i, x in enumerate(xs):
        tip = base(x) + length * (1 if i % 2 else 0.7)
        c.solid(polygon((x - width / 2, base(x)), (x + 1, tip), (x + width / 2, base(x))), p.FOAM, 1.4)


def fin(c, color, size=1):
    with c.at(scale=size):
        c.solid(
            "M 4 0 C -8 -12 -22 -24 -34 -22 Q -26 -10 -33 0 Q -26 10 -34 22 C -22 24 -8 12 4 0 Z", color, 2.5 / size
        )
        c.stroke(
            line((-8, -3), (-24, -13)) + line((-10, 0), (-24, 0)) + line((-8, 3), (-24, 13)),
            p.INK.fade(0.35),
            1.5 / size,
        )


def puffer_body(c):
    c.solid(star(0, 0, 64, 44, 15), p.SAND, 2)
    c.solid(circle(0, 0, 50), p.ORANGE)
    with c.inside(circle(0, 0, 50)):
        c.solid(ellipse(8, 46, 58, 36), p.SAND.light(0.2), 0)
        c.fill(
            "".join(circle(*spot) for spot in [(-30, -18, 5), (-14, -34, 6), (-12, -16, 3.5), (-38, -2, 3.5)]),
            p.WOOD.fade(0.7),
        )
    c.stroke(arc(0, 0, 43, 240, 285), p.WHITE.fade(0.6), 4)


PUFFER = [
    Part("tail", partial(fin, color=p.GOLD, size=1.1), (-48, 0), "body", waving(16, cycles=2)),
    Part("body", puffer_body, collider=(-56, -56, 112, 112)),
    Part("fin", partial(fin, color=p.GOLD, size=0.65), (-10, 14), "body", waving(28, cycles=2)),
    face([(10, -12, 13, 1), (38, -13, 11, -1)], (28, 18, 18)),
]


def jelly_bell(c):
    bell = "M -54 16 C -62 -76 62 -76 54 16 Q 45 30 32 20 Q 22 32 11 21 Q 0 33 -11 21 Q -22 32 -32 20 Q -45 30 -54 16 Z"
    c.solid(bell, p.PINK)
    with c.inside(bell):
        c.glow(0, -12, 50, p.FOAM.fade(0.5))
        c.fill(circle(-34, -12, 6) + circle(-20, -32, 8) + circle(-42, 4, 3.5) + circle(8, -42, 4), p.VIOLET.fade(0.4))
    c.stroke("M 18 -42 Q 34 -37 40 -24", p.WHITE.fade(0.8), 4)


def arm(c, color, length, width, heading, curl, suckers=False):
    outline = limb(0, 0, length, width, heading, curl)
    c.solid(outline, color, 2.2)
    x = y = 0
    for i in range(8 if suckers else 0):
        direction = heading + curl * (i / 10) ** 2
        x, y = polar(length / 10, direction, x, y)
        size = width * (1 - i / 10) / 7
        c.fill(circle(*polar(size * 1.3, direction + (90 if curl > 0 else -90), x, y), size), p.PINK.light())


JELLY = [
    *(
        Part(
            f"arm{i}",
            partial(
                arm,
                color=p.VIOLET.light(0.25) if i % 2 else p.PINK,
                length=62,
                width=14,
                heading=100 - i * 5,
                curl=90 if i % 2 else -80,
            ),
            (-36 + i * 18, 12),
            "body",
            waving(14, i / 5),
        )
        for i in range(5)
    ),
    Part("body", jelly_bell, collider=(-54, -52, 108, 116)),
    face([(2, -10, 10, 1), (28, -10, 10, -1)], (16, 10, 13)),
]


def crab_shell(c):
    for side in (-1, 1):
        for i in range(3):
            c.wire(
                f"M {side * 34} {14 + i * 6} Q {side * (82 - i * 14)} {10 + i * 9} {side * (78 - i * 17)} 56",
                p.CORAL.dark(0.15),
                7,
            )
    c.wire(line((-10, -20), (-12, -42)) + line((20, -20), (23, -42)), p.CORAL, 7)
    shell = (
        "M -62 2 L -52 -8 L -54 -20 L -40 -20 C -20 -36 20 -36 40 -20 L 54 -20 L 52 -8 L 62 2 C 50 48 -50 48 -62 2 Z"
    )
    c.solid(shell, p.CORAL)
    with c.inside(shell):
        c.solid(ellipse(2, 44, 48, 22), p.SAND, 0)
    for x, y, radius in [(-36, -8, 5), (-26, -16, 3.5), (-42, 3, 3)]:
        c.solid(circle(x, y, radius), p.FOAM, 1)


def claw(c, side, size):
    with c.at(scale=(side * size, size)):
        c.wire("M 0 0 Q 22 2 26 -16", p.CORAL.dark(0.1), 10)
        c.solid("M 24 -12 C 0 -18 2 -52 22 -62 L 26 -36 L 42 -58 C 58 -40 48 -12 24 -12 Z", p.CORAL)
        c.stroke("M 13 -30 Q 11 -40 16 -48", p.WHITE.fade(0.6), 3)


CRAB = [
    Part("claw", partial(claw, side=-1, size=0.8), (-52, 0), "body", waving(10, 0.5)),
    Part("jaw", partial(claw, side=1, size=1.1), (52, 4), "body", waving(10)),
    Part("body", crab_shell, collider=(-70, -54, 160, 108)),
    face([(-12, -46, 11, 1), (23, -46, 11, -1)], (6, 8, 26)),
]

SHARK_SKIN = p.STEEL.mix(p.SEA, 0.35)


def shark_body(c):
    c.solid("M -22 -36 Q -22 -60 -36 -74 Q 6 -68 24 -38 Z", SHARK_SKIN.dark(0.15))
    c.fill("M 20 6 L 88 4 L 74 30 L 20 28 Z", p.CORAL.dark(0.65))
    teeth(c, range(38, 90, 10), lambda x: 13 - (x - 38) / 7, 13, 9)
    body = (
        "M -84 -4 C -50 -34 -10 -46 30 -42 C 66 -38 96 -22 104 -8 Q 100 6 84 7 L 26 16 L 30 40 C -20 46 -56 26 -84 8 Z"
    )
    c.solid(body, SHARK_SKIN)
    with c.inside(body):
        c.solid("M -90 8 Q -20 16 26 8 Q 70 0 110 -6 L 110 60 L -90 60 Z", p.FOAM, 0)
        c.stroke("".join(f"M {x} -16 Q {x - 6} -4 {x} 7 " for x in (-4, 5, 14)), p.INK.fade(0.6), 2.2)
        c.stroke(line((-46, -20), (-26, -8)) + line((-42, -11), (-36, -21)) + line((-35, -7), (-29, -17)), p.PINK, 2)
    c.fill(circle(90, -12, 2), p.INK)


def shark_jaw(c):
    teeth(c, range(18, 60, 10), lambda x: 6 + x / 12, -12, 9)
    c.solid("M -2 -2 Q 20 9 62 8 Q 56 26 2 22 Z", p.FOAM)


SHARK = [
    Part(
        "tail",
        lambda c: c.solid("M 8 -8 Q -10 -38 -38 -50 Q -26 -20 -20 0 Q -24 18 -32 36 Q -8 28 8 8 Z", SHARK_SKIN),
        (-80, 2),
        "body",
        waving(12, cycles=2),
    ),
    Part("body", shark_body, collider=(-90, -46, 192, 92)),
    Part("jaw", shark_jaw, (26, 18), "body", waving(4)),
    Part("fin", lambda c: c.solid("M 12 -2 Q 2 26 -26 34 Q -14 16 -14 -2 Z", SHARK_SKIN), (-8, 22), "body", waving(12)),
    face([(52, -19, 10, 1)], iris=p.GOLD),
]

ANGLER_SKIN = p.KELP.mix(p.SEA, 0.5).dark(0.15)


def angler_body(c):
    c.solid("M -84 -36 L -98 -72 L -66 -62 L -68 -98 L -38 -78 L -30 -110 L -4 -80 Z", p.VIOLET)
    c.fill("M 0 0 L 106 -20 L 112 40 L 10 60 Z", p.CORAL.dark(0.7))
    teeth(c, range(34, 112, 15), lambda x: 8 - (x - 20) / 3.4, 30, 12)
    body = "M -108 0 C -90 -70 -30 -96 30 -86 C 76 -78 108 -50 116 -20 Q 60 -2 8 16 L 24 80 C -40 88 -92 56 -108 14 Z"
    c.solid(body, ANGLER_SKIN, 3)
    with c.inside(body):
        c.fill(ellipse(-10, 92, 96, 46), p.SAND.fade(0.35))
        for x, y, radius in [(-70, -18, 6), (-52, -42, 8), (-26, -58, 6), (-42, -14, 4), (-84, 4, 4), (-18, -34, 4)]:
            c.glow(x, y, radius * 2.2, p.AQUA.fade(0.7))
            c.fill(circle(x, y, radius * 0.6), p.FOAM)
    c.stroke("M -6 -76 Q 16 -81 36 -76", p.WHITE.fade(0.45), 5)


def angler_jaw(c):
    teeth(c, range(32, 124, 16), lambda x: 24 - (x - 60) ** 2 / 330, -36, 13)
    c.solid("M -6 -6 C 30 26 90 30 126 4 C 126 56 60 76 4 60 Q -12 30 -6 -6 Z", ANGLER_SKIN.light(0.1), 3)
    c.stroke("M 22 24 C 50 36 90 34 114 22", p.WHITE.fade(0.25), 4)


def lantern(c):
    c.wire("M 0 4 C 10 -46 76 -52 92 -8", ANGLER_SKIN, 6)
    c.glow(94, 6, 44, p.GOLD)
    c.solid(circle(94, 6, 13), p.GOLD.light(0.5), 2)


ANGLER = [
    Part("tail", partial(fin, color=p.VIOLET, size=1.8), (-98, 6), "body", waving(11)),
    Part("lantern", lantern, (44, -80), "body", waving(7, 0.3)),
    Part("body", angler_body, collider=(-108, -88, 236, 172)),
    Part("jaw", angler_jaw, (8, 20), "body", waving(4)),
    Part("fin", partial(fin, color=p.VIOLET, size=1.05), (-30, 26), "body", waving(18, cycles=2)),
    face([(50, -42, 18, 1)], iris=p.GOLD.light()),
]


def kraken_head(c):
    head = "M -62 46 C -72 20 -100 -10 -96 -56 C -90 -128 40 -136 72 -70 C 86 -38 70 10 72 44 C 50 74 -40 74 -62 46 Z"
    c.solid(head, p.VIOLET, 3)
    with c.inside(head):
        c.fill(
            "".join(circle(*spot) for spot in [(-66, -56, 12), (-40, -82, 9), (-72, -22, 7), (-42, -50, 6)]),
            p.PINK.fade(0.45),
        )
    c.stroke("M 30 -96 Q 52 -84 60 -64", p.WHITE.fade(0.5), 6)
    with c.at(-14, -108, turn=-8):
        c.solid("M -34 4 L -42 -34 L -19 -16 L 0 -42 L 19 -16 L 42 -34 L 34 4 Q 0 -4 -34 4 Z", p.GOLD)
        c.solid(circle(0, -13, 6), p.CORAL, 1.5)


KRAKEN = [
    *(
        Part(
            f"arm{i}",
            partial(arm, color=p.VIOLET.dark(shade), length=length, width=38, heading=heading, curl=curl, suckers=True),
            (x, 42),
            "body",
            waving(9, i * 0.37),
        )
        for i, (x, length, heading, curl, shade) in enumerate(
            [
                (-48, 140, 175, 170, 0.25),
                (56, 150, 5, -180, 0.25),
                (-40, 120, 130, 170, 0.1),
                (46, 125, 48, -170, 0.1),
                (-14, 100, 102, 150, 0),
                (20, 100, 78, -150, 0),
            ]
        )
    ),
    Part("body", kraken_head, collider=(-100, -120, 190, 230)),
    face([(-8, -14, 21, 1), (46, -14, 18, -1)], (22, 32, 32), p.GOLD.light()),
]


def sheep(c):
    """What the charm turns a monster into; it has been given a diving mask."""
    for x in (-28, -12, 14, 28):
        c.wire(line((x, 22), (x - 3, 46)), p.SLATE, 7)
    c.solid(
        "".join(circle(x * 1.25, y, 19) for x, y in (polar(26, a) for a in range(0, 360, 40))) + circle(0, 0, 30),
        p.WHITE,
    )
    c.wire("M 56 2 Q 30 4 32 -26 L 32 -52", p.ORANGE, 5)
    c.solid(ellipse(28, -16, 13, 6), p.SLATE, 2)
    c.solid(ellipse(52, -10, 20, 22), p.SLATE)
    with c.at(50, -32):
        puff(c, 14, p.WHITE)
    c.solid(box(36, -24, 38, 19, 9), p.AQUA, 2.5)
    c.fill(circle(49, -14, 3) + circle(64, -14, 3), p.INK)
    c.stroke("M 52 3 Q 58 7 64 2", p.FOAM, 2)
