"""The splash, the updater, and the backdrops and large buttons of the scripts' screens."""

from functools import partial

from ..figures import faces, items, monsters, props, submarines
from ..figures.panels import bar, button, emblem_button, figure, ribbon, round_button, well
from ..figures.terrain import STEP_X, STEP_Y, terrain
from ..figures.waters import WATERS, distant_view
from ..kit import palette as p
from ..kit.canvas import render, scaled
from ..kit.pack import INTERFACE
from ..kit.shapes import box
from ..kit.skeleton import draw_at_rest

SEA_FLOOR = """
####....................................####
#######.............................########
############################################
""".split()
# Large enough to cover the tallest design screen; the middle stays clear for windows.
HALL_SIZE = len(SEA_FLOOR[0]) * STEP_X, 800


def title(c):
    c.text("SUBMARINE", 0, 0, 92, p.GOLD, 7)
    c.text("Torpedoes away!", 0, 70, 30, p.AQUA)


def sea(c):
    waters = WATERS["shallows"]
    distant_view(c, waters, 3)
    plan = ["." * len(SEA_FLOOR[0])] * 10 + SEA_FLOOR
    with c.at(0, c.height - len(plan) * STEP_Y + 20):
        terrain(c, plan, waters, 3)


def title_scene(c):
    """The updater's bar and its text take the foot of the picture."""
    with c.shrunk(HALL_SIZE[0] / c.width):
        sea(c)
    with c.at(c.width / 2, 110):
        title(c)
    for i in range(9):
        with c.at(500 + i * 17 if i > 4 else 130 - i * 20, 335 + (i * 29 % 36) - 18):
            props.bubble(c, 5 + i * 5 % 8)
    with c.at(690, 328, 1.1, -3):
        props.torpedo(c, p.FOAM)
    for parts, x, y, scale in [
        (submarines.MINNOW, 320, 330, 1.35),
        (monsters.ANGLER, 930, 330, -0.95),
        (monsters.JELLY, 1040, 150, -0.6),
    ]:
        with c.at(x, y, (scale, abs(scale)), -3):
            draw_at_rest(c, parts)
    c.fill(box(c.width / 2 - 180, 516, 360, 80, 18), p.ABYSS.fade(0.8))


def splash(c):
    figure(c, partial(draw_at_rest, parts=submarines.MINNOW), 1.2, down=-70)
    figure(c, title, 0.8, down=70)


HALL_BUTTONS = [
    ("dive", p.KELP, props.anchor, "DIVE"),
    ("treasure", p.ORANGE, props.diamond, "TREASURE"),
    ("duel", p.CORAL, partial(items.torpedoes, count=2), "DUEL"),
    ("bag", p.SEA, scaled(props.chest, 0.52), "BAG"),
    ("shop", p.VIOLET, props.coin, "SHOP"),
    ("chat", p.LAGOON, partial(faces.smiley, eyes="open", mouth="smile"), "CHAT"),
    ("dock", p.SLATE, items.cog, "DOCK"),
]

IMAGES = [
    ("LOGO", 600, 380, splash),
    ("img/img1035", 1138, 640, title_scene),
    ("img/img1039", 180, 23, well, p.INK, p.BRASS, 5),
    ("img/img1038", 172, 15, bar, p.LIME, 2),
    ("img/img1037", 25, 23, round_button, p.LAGOON),
    ("tips/tips02", 150, 60, button, p.KELP, "Update"),
    ("img/title", 640, 200, figure, title, 1, 0, -30),
    *(
        (f"img/{name}", 460, 110, figure, partial(ribbon, words=words, color=color, size=48), 1, 0, -6)
        for name, words, color in [("victory", "VICTORY", p.KELP), ("defeat", "DEFEAT", p.CORAL)]
    ),
    *(
        (f"img/hall_{name}", 132, 132, emblem_button, color, emblem, words)
        for name, color, emblem, words in HALL_BUTTONS
    ),
    *(
        (f"img/button_{name}{ending}", 220, 68, button, color, "", None, pressed)
        for name, color in [("green", p.KELP.dark(0.15)), ("red", p.CORAL.dark(0.1)), ("blue", p.SEA)]
        for ending, pressed in [("", False), ("_down", True)]
    ),
]


def build(pack):
    pack.images(IMAGES)
    pack.jpeg(f"{INTERFACE}/img/hall", render(*HALL_SIZE, sea))
