"""The skeletons that play across the screen: the logo, the story, banners and cut-ins."""

from functools import partial

from ..figures import items, monsters, props, submarines
from ..figures.panels import ribbon
from ..kit import palette as p
from ..kit.canvas import linear, scaled, vertical
from ..kit.motion import come_and_go, during, ease_out, overshoot, wave
from ..kit.shapes import box, polar
from ..kit.skeleton import IN_WIDGET, Movement, Part, Pose, draw_at_rest, write_skeleton

BAND_STRETCH = 48


def pop(t, leaves):
    return Pose(scale=max(0.01, overshoot(during(t, 0, 0.19))), alpha=1 - during(t, 0.85, 1) if leaves else 1)


def ribbons(name, rows):
    """Rows of: number of the movement, words, colour, size, seconds, whether it fades in the end."""
    parts = [
        Part(f"ribbon{number}", partial(ribbon, words=words, color=color, size=size), sway=None)
        for number, words, color, size, _, _ in rows
    ]
    return parts, [
        Movement(f"{name}_0{number}", seconds, lambda t, n=number, leaves=leaves: {f"ribbon{n}": pop(t, leaves)}, False)
        for number, _, _, _, seconds, leaves in rows
    ]


def logo(name):
    """The client puts it 100 left of and 100 above the middle of the screen."""
    parts = [
        Part("boat", partial(draw_at_rest, parts=submarines.MINNOW), (100, 60)),
        Part("word", lambda c: c.text("SUBMARINE", 0, 0, 56, p.LAGOON), (100, 170)),
    ]
    return parts, [
        Movement(
            name,
            1.4,
            lambda t: {
                "boat": Pose(x=-420 * (1 - ease_out(during(t, 0, 0.5))), y=5 * wave(t), alpha=during(t, 0, 0.2)),
                "word": Pose(scale=max(0.01, overshoot(during(t, 0.3, 0.6)))),
            },
            False,
        )
    ]


def waking(name):
    """A light in the dark turns out to be a lure."""
    parts = [
        Part("beast", partial(draw_at_rest, parts=monsters.ANGLER), (-30, -170)),
        Part("lure", lambda c: c.glow(0, 0, 90, p.GOLD.light()), (108, -244)),
    ]
    return parts, [
        Movement(
            f"{name}_01",
            3,
            lambda t: {
                "beast": Pose(tint=p.BLACK.mix(p.WHITE, during(t, 0.25, 0.7)), alpha=come_and_go(t)),
                "lure": Pose(scale=0.8 + 0.15 * wave(t, 3), alpha=come_and_go(t)),
            },
            False,
        )
    ]


def rising_foam(name):
    places = [(column * 250 + row % 2 * 125 - 810, row * 210 - 420) for row in range(5) for column in range(7)]
    foam = partial(props.puff, radius=110, color=p.FOAM)
    return [Part(f"foam{i}", foam, place) for i, place in enumerate(places)], [
        Movement(
            f"{name}_01",
            1.1,
            lambda t: {
                f"foam{i}": Pose(y=(1000 + i * 37 % 160) * (1 - t) ** 2, turn=i * 50 + 30 * t, scale=2)
                for i in range(len(places))
            },
            False,
        )
    ]


def current(name):
    """One movement for each way that the water can run."""
    parts = [
        Part("word", lambda c: c.text("CURRENT", 0, 0, 40, p.AQUA), (0, -150)),
        *(Part(f"arrow{i}", props.chevron, (0, -60)) for i in range(3)),
    ]

    def poses(t, heading):
        return {"word": Pose(alpha=come_and_go(t))} | {
            f"arrow{i}": Pose(*polar((i - 1) * 34 + 60 * (t - 0.5), heading), heading, 1.3, come_and_go(t))
            for i in range(3)
        }

    return parts, [
        Movement(f"{name}_0{number}", 1.7, partial(poses, heading=heading), False)
        for number, heading in [(4, 0), (2, 180), (5, -90), (3, 90)]
    ]


def sonar_sweep(name):
    return [Part("screen", scaled(items.sonar, 5))], [
        Movement(f"{name}_01", 1.3, lambda t: {"screen": Pose(turn=540 * t, alpha=come_and_go(t))}, False)
    ]


def band(c):
    c.fill(box(-16, -120, 32, 240), vertical(-120, 120, p.CORAL.dark(0.5), p.ORANGE, p.CORAL.dark(0.5)))
    c.fill(box(-16, -124, 32, 6) + box(-16, 118, 32, 6), p.GOLD)


def speeding_band():
    line = partial(props.streak, length=320, color=p.FOAM)
    return [Part("band", band), *(Part(f"line{i}", line, (0, i * 28 - 98)) for i in range(8))]


def band_poses(t, height):
    return {"band": Pose(scale=(BAND_STRETCH, max(0.01, height)))} | {
        f"line{i}": Pose(x=1200 + i * 410 % 900 - 3000 * t - 300, alpha=0.7 * height) for i in range(8)
    }


def cut_in_opening(name):
    return speeding_band(), [Movement(f"{name}_01", 0.5, lambda t: band_poses(t, ease_out(during(t, 0, 0.5))), False)]


def cut_in(name):
    def torpedo(c):
        c.fill("M -100 -34 L -420 0 L -100 34 Z", linear(-100, 0, -420, 0, p.WHITE, p.GOLD.fade(0)))
        with c.at(scale=3.2):
            props.torpedo(c, p.GOLD)

    def poses(t):
        away = 1100 * (during(t, 0.8, 1) - (1 - ease_out(during(t, 0, 0.25))))
        return band_poses(t, 1 - during(t, 0.88, 1)) | {"torpedo": Pose(x=away + 40 * t), "word": Pose(x=-away)}

    parts = speeding_band() + [
        Part("torpedo", torpedo, (-260, 0)),
        Part("word", lambda c: c.text("FULL SALVO!", 0, 0, 68, p.GOLD), (220, 0)),
    ]
    return parts, [Movement(f"{name}_01", 1.3, poses, False)]


BANNERS = [
    ("LOGO", logo),
    ("object_0022", rising_foam),
    ("object_0047", waking),
    ("object_1000", ribbons, [(1, "GET READY", p.SEA, 44, 1.5, True)]),
    ("object_1025", current),
    ("object_1027", ribbons, [(1, "TAP THE TREASURE!", p.ORANGE, 44, 3, True)]),
    ("object_1031", sonar_sweep),
    (
        "object_1033",
        ribbons,
        [
            (2, "BATTLE STATIONS", p.CORAL, 52, 2.4, True),
            (3, "YOUR TURN", p.KELP, 30, 1.5, False),
            (4, "THEIR TURN", p.CORAL, 30, 1.5, False),
        ],
    ),
    ("object_1047", cut_in_opening),
]


def build(pack):
    for name, make, *arguments in BANNERS:
        write_skeleton(pack, name, *make(name, *arguments), IN_WIDGET)
    # The first battle preloads five sheets of this one by name.
    write_skeleton(pack, "object_1042", *cut_in("object_1042"), IN_WIDGET, sheets=5)
