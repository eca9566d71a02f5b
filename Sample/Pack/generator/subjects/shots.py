"""The skeletons of torpedoes and of their blasts."""

from functools import partial

from ..figures import props
from ..kit import palette as p
from ..kit.canvas import linear
from ..kit.motion import during, ease_out, wave
from ..kit.shapes import polar, polygon, star
from ..kit.skeleton import Movement, Part, Pose, nothing, write_skeleton


def wake(c, color):
    c.fill("M 2 -9 Q -24 -13 -64 0 Q -24 13 2 9 Z", linear(0, 0, -64, 0, p.WHITE, color, color.fade(0)))


def spine(c):
    c.solid(polygon((44, 0), (-24, -11), (-38, -16), (-32, 0), (-38, 16), (-24, 11)), p.SAND, 2)
    c.solid(polygon((-6, -8), (-16, -10), (-16, 10), (-6, 8)), p.ORANGE, 0)


def ink_ball(c):
    c.glow(0, 0, 38, p.PINK.fade(0.8))
    props.ink_cloud(c, 20, p.VIOLET)


def urchin(c):
    c.solid(star(0, 0, 26, 13, 10), p.VIOLET, 2)
    c.glow(0, 0, 13, p.PINK)


# name, drawing, colour of the wake, turns a loop
TORPEDOES = [
    ("torpedo_001", partial(props.torpedo, hull=p.FOAM, nose=p.CORAL), p.AQUA, 0),
    ("torpedo_002", partial(props.torpedo, hull=p.SLATE, nose=p.ORANGE), p.ORANGE, 0),
    ("torpedo_003", partial(props.torpedo, hull=p.AQUA, nose=p.VIOLET), p.FOAM, 0),
    ("torpedo_004", urchin, None, 1),
    ("torpedo_005", partial(props.torpedo, hull=p.GOLD, nose=p.CORAL), p.GOLD, 0),
    ("torpedo_006", spine, p.AQUA, 0),
    ("torpedo_007", ink_ball, p.VIOLET, 0),
]

# name, reach, colours of the heart and of the rim
BLASTS = [
    ("boom01", 110, p.GOLD, p.ORANGE),
    ("boom02", 160, p.GOLD, p.CORAL),
    ("boom03", 110, p.FOAM, p.AQUA),
    ("boom04", 75, p.PINK, p.VIOLET),
]
LOBES = 7


def write_torpedo(pack, name, draw, wake_color, turns):
    """Movements _01 to _03 show one, two and three torpedoes."""
    parts = [Part("upper", draw, (-26, -26), sway=None), Part("lower", draw, (-26, 26), sway=None)]
    if wake_color:
        parts.append(
            Part(
                "wake", partial(wake, color=wake_color), (-30, 0), sway=lambda t: Pose(scale=(1 + 0.3 * wave(t, 4), 1))
            )
        )
    parts.append(Part("body", draw, collider=(-36, -14, 80, 28)))

    def flight(t, count):
        return {
            part: Pose(y=2 * wave(t, phase=i / 3), turn=360 * turns * t + 2 * wave(t))
            for i, part in enumerate(["body", "upper", "lower"][:count])
        }

    write_skeleton(
        pack, name, parts, [Movement(f"{name}_0{count}", 0.5, partial(flight, count=count)) for count in (1, 2, 3)]
    )


def write_blast(pack, name, reach, heart, rim):
    smoke = partial(props.puff, radius=reach * 0.42, color=p.SLATE.light(0.2), seed=2)
    fire = partial(props.puff, radius=reach * 0.45, color=rim)
    parts = [
        Part("reach", nothing, collider=(-reach, -reach, 2 * reach, 2 * reach)),
        Part("ring", partial(props.shock_ring, radius=reach)),
        *(Part(f"smoke{i}", smoke) for i in range(LOBES)),
        *(Part(f"fire{i}", fire) for i in range(LOBES)),
        Part("heart", partial(props.puff, radius=reach * 0.5, color=heart, seed=3)),
        Part("flash", lambda c: c.fill(star(0, 0, reach, reach * 0.4, 9), heart.light(0.8))),
        *(Part(f"bubble{i}", props.bubble) for i in range(LOBES)),
    ]

    def poses(t):
        out = ease_out(t)
        given = {
            "ring": Pose(scale=0.2 + 1.2 * out, alpha=1 - during(t, 0.2, 0.7)),
            "heart": Pose(scale=0.3 + ease_out(during(t, 0, 0.2)) - 1.2 * t, alpha=1 - during(t, 0.35, 0.65)),
            "flash": Pose(scale=0.4 + 4 * min(t, 0.2), alpha=1 - during(t, 0.06, 0.25)),
        }
        for i in range(LOBES):
            angle, size = i * 360 / LOBES, 0.8 + 0.2 * (i * 3 % 4) / 2
            given[f"fire{i}"] = Pose(
                *polar(reach * 0.6 * out, angle), 50 * t, size * (0.3 + out - 0.6 * t), 1 - during(t, 0.4, 0.75)
            )
            x, y = polar(reach * 0.72 * out, angle + 25)
            given[f"smoke{i}"] = Pose(x, y - 24 * t, -40 * t, size * (0.2 + 0.9 * out), 0.8 * (1 - during(t, 0.45, 1)))
            x, y = polar(reach * 1.1 * out, angle + 10)
            given[f"bubble{i}"] = Pose(x, y - 60 * t * t, 0, size * (0.4 + t), 1 - during(t, 0.7, 1))
        return given

    # The damage is dealt a tenth of a second after the event.
    damaging = Movement(f"{name}_01", 0.8, poses, loop=False, event_at=0.125)
    only_for_show = Movement(f"{name}_03", 0.6, poses, loop=False)
    write_skeleton(pack, name, parts, [damaging, only_for_show])


def build(pack):
    for row in TORPEDOES:
        write_torpedo(pack, *row)
    for row in BLASTS:
        write_blast(pack, *row)
