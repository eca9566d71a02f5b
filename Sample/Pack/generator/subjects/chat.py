"""The images of the chat window and of what chat lines can hold."""

from functools import partial

from ..figures import faces, props
from ..figures.items import EMBLEMS
from ..figures.panels import caption, figure, panel, pointer, round_button, strip, tab, well
from ..kit import palette as p
from ..kit.canvas import render, vertical
from ..kit.pack import INTERFACE
from ..kit.shapes import box

SMILEYS = [partial(faces.smiley, eyes=eyes, mouth=mouth) for eyes, mouth in faces.SMILEYS]
LINK_EMBLEMS = [emblem for _, emblem in EMBLEMS.values()][:11]
RANKS = [partial(props.rating_star, color=p.STEEL.mix(p.GOLD, i / 10)) for i in range(11)]
TABS = ["World", "Private", "Fleet", "System"]


def title_bar(c):
    c.cover(vertical(0, c.height, p.SEA, p.DEEP))
    c.fill(box(0, c.height - 3, c.width, 3), p.BRASS)


def tab_title(c, words, color):
    c.text(words, c.width / 2, c.height / 2 + 2, 23, color)


def badge(c):
    round_button(c, p.CORAL, p.FOAM)
    c.text("!", c.width / 2, c.height / 2, c.height * 0.55)


def smiley_button(c, pressed):
    figure(c, SMILEYS[1 if pressed else 0], 0.8)


def partner(c, draw):
    c.cover(p.SEA)
    with c.at(c.width / 2, c.height + 70, 0.88):
        draw(c)


IMAGES = [
    ("img/2555", 960, 58, title_bar),
    ("img/2581", 200, 58, caption, "Chat", p.GOLD),
    ("img/2519", 180, 54, tab, p.DEEP, p.SEA),
    ("img/2518", 180, 54, tab, p.AQUA.fade(0.25), p.GOLD),
    *(
        (f"img/{2561 + 2 * i + j}", 180, 54, tab_title, words, color)
        for i, words in enumerate(TABS)
        for j, color in enumerate([p.GOLD, p.STEEL])
    ),
    ("img/2506", 130, 54, panel, p.BLACK, p.ORANGE),
    ("img/2505", 130, 54, panel, p.DEEP, p.GOLD),
    ("img/2571", 46, 44, smiley_button, False),
    ("img/2572", 46, 44, smiley_button, True),
    ("img/2587", 160, 36, panel, p.INK, p.SEA, 6, 1),
    ("img/2588", 160, 36, panel, p.ABYSS, p.LAGOON, 6, 1),
    ("img/2509", 76, 76, well),
    ("img/2579", 220, 88, panel, p.GOLD.fade(0.12), p.GOLD, 10, 2),
    ("img/2629", 30, 30, badge),
    (
        "img/new0056",
        38,
        19,
        strip,
        [partial(props.rating_star, color=p.STEEL), partial(props.rating_star, color=p.CORAL)],
        56,
    ),
    ("img/img8012", 36, 36, pointer, p.GOLD, 90),
    ("img/img8013", 36, 36, pointer, p.GOLD, -90),
    ("img/img8031", 32, 32, figure, props.arrow, 0.56),
    ("img/img8039", 32, 32, figure, props.crosshair, 0.56),
    ("img/5861616", 384, 32, strip, SMILEYS[:12], 54),
    ("img/5871616", 384, 32, strip, SMILEYS[12:], 54),
    ("item/5662020", 440, 40, strip, LINK_EMBLEMS, 60),
    ("item/2791010", 220, 20, strip, RANKS, 58),
    ("item/2781010", 220, 20, strip, RANKS, 58),
]


def build(pack):
    pack.images(IMAGES)
    for number, draw in [(0, faces.sonar_officer), (4804, faces.captain), (4805, faces.sonar_officer)]:
        pack.jpeg(f"{INTERFACE}/img/{number}", render(220, 220, partner, draw))
