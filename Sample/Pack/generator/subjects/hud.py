"""The images of the battle's display. The client fixes their places, and with that most of their sizes."""

import random
from functools import partial

from ..figures import faces, items, props
from ..figures.panels import (
    bar,
    button,
    caption,
    dot,
    emblem_button,
    figure,
    panel,
    plate,
    pointer,
    rivet,
    round_button,
    speech_bubble,
    well,
    whole,
)
from ..kit import palette as p
from ..kit.canvas import linear, radial, scaled, vertical
from ..kit.shapes import arc, box, circle, line

GLASS = p.DEEP.fade(0.88)


def digits(c, cell_width, size, color, glyph_width, outline=None):
    """Ten digits, then plus and minus."""
    for i, sign in enumerate("0123456789+-"):
        c.text(sign, (i + 0.5) * cell_width, c.height / 2, size, color, outline, glyph_width)


def digit_row(name, cell_width, height, *style):
    return name, 12 * cell_width, height, digits, cell_width, *style


def console(c):
    """The panel on which the shot is shaped."""
    plate(c, box(4, 26, c.width - 8, c.height, 22), GLASS, rim_width=4)
    screen = box(78, 62, 524, 176, 10)
    c.fill(screen, p.INK.fade(0.6))
    with c.inside(screen):
        c.stroke(
            "".join(line((x, 62), (x, 238)) for x in range(94, 602, 41))
            + "".join(line((78, y), (602, y)) for y in range(80, 238, 30)),
            p.LAGOON.fade(0.16),
            1,
        )
    c.text("CURRENT", 146, 43, 12, p.AQUA, 0)
    c.text("Drag the handles to bend your shot", 340, 230, 12, p.SAND, 0)
    for x in (24, c.width - 24):
        rivet(c, x, 60, 4)
        rivet(c, x, 228, 4)


def ammunition_tab(c):
    plate(c, box(8, 3, c.width - 11, c.height - 18, 9), p.ABYSS, rim_width=2)
    c.text("AMMO", 28, 21, 10, p.GOLD, 0)


def console_tab(c, words):
    """That of the folded console is large enough to cover the current's row, which the screen's edge would cut."""
    panel(c, p.SEA, radius=7, rim_width=1.5)
    c.text(words, c.width / 2, min(c.height / 2, 16), 12, outline=0)


def current_sign(c, heading):
    if heading is None:
        c.wire(line((7, c.height / 2), (c.width - 7, c.height / 2)), p.STEEL, 4, 1.2)
    else:
        figure(c, partial(props.arrow, color=p.AQUA), 0.5, heading)


def hanging_panel(c):
    plate(c, box(4, -20, c.width - 8, c.height + 16, 16), GLASS)


def minimap(c):
    hanging_panel(c)
    x, y = c.width / 2, c.height / 2
    with c.inside(box(8, 0, c.width - 16, c.height - 8, 12)):
        c.stroke(
            "".join(circle(x, y, radius) for radius in (28, 60, 92, 124))
            + line((0, y), (c.width, y))
            + line((x, 0), (x, c.height)),
            p.KELP.fade(0.35),
            1,
        )


def ring(c, color):
    figure(c, partial(props.shock_ring, radius=c.width / 2 - 2, color=color))


def soft_dot(c, color):
    c.glow(c.width / 2, c.height / 2, c.width / 2, color)
    c.fill(circle(c.width / 2, c.height / 2, c.width / 4), color.light(0.7))


def empty_slot(c):
    well(c, p.INK.fade(0.7), p.SEA, 12)
    c.text("ITEM", c.width / 2, c.height / 2, 14, p.SEA, 0)


def bar_outline(c):
    c.stroke(whole(c, 0.5, 2), p.INK, 1)


def power_track(c):
    c.fill(whole(c, 0, 5), p.INK.fade(0.85))
    c.stroke("".join(line((2 + 49.8 * i, 6), (2 + 49.8 * i, c.height - 6)) for i in range(1, 10)), p.STEEL.fade(0.6), 1)
    c.stroke(whole(c, 1, 5), p.BRASS, 2)


def power_fill(c):
    c.cover(linear(0, 0, c.width, 0, p.KELP, p.LIME, p.GOLD, p.ORANGE, p.CORAL))
    c.cover(vertical(0, 19, p.WHITE.fade(0.5), p.WHITE.fade(0), p.INK.fade(0.15)))


def pull_back_hint(c):
    """Points up; its foot is clear, because that lies over the submarine."""
    for i in range(3):
        with c.at(c.width / 2, 20 + 26 * i, 1 - 0.14 * i, -90), c.layer(1 - 0.22 * i):
            props.chevron(c, p.GOLD)


def turn_marker(c):
    """Its foot is clear, so that it floats above the unit's name."""
    with c.at(c.width / 2, 16, 0.6, 90):
        props.arrow(c)


def gauge_shadow(c):
    """Lies behind the gauge, and behind the button that takes its place."""
    c.glow(c.width / 2, c.height / 2, c.height / 2, p.INK.fade(0.6))


def gauge(c, full):
    """The client fills the whole image from its foot, and leaves its top 18 points off the screen."""
    x, y, radius = c.width / 2, c.height - 56, 43
    if not full:
        c.solid(circle(x, y, radius + 5), p.BRASS, 2)
    c.fill(
        circle(x, y, radius),
        radial(x, y + 10, radius * 1.2, *((p.GOLD.light(), p.ORANGE, p.CORAL) if full else (p.DEEP, p.ABYSS))),
    )
    with c.at(x, y - 8, 0.95), c.layer(veil=None if full else p.SEA.fade(0.75)):
        props.bolt(c)
    c.text("SPECIAL", x, y + 25, 13, p.FOAM if full else p.STEEL)
    c.stroke(arc(x, y, radius - 7, 200, 255), p.WHITE.fade(0.5), 4)


def order(c, emblem, words):
    figure(c, emblem, 0.9, down=-10)
    c.text(words, c.width / 2, c.height - 13, 17)


def tick(c):
    c.wire(line((-16, 0), (-5, 12), (17, -13)), p.LIME, 8)


def chat_button(c):
    round_button(c, p.SEA)
    figure(c, partial(faces.smiley, eyes="open", mouth="smile"), 0.8)


def dialogue_box(c):
    panel(c, p.DEEP.fade(0.96), radius=20, rim_width=4)
    c.text("tap to continue", c.width / 2 + 20, c.height - 28, 15, p.AQUA, 0)


def flowing_water(c):
    chance = random.Random(5)
    for _ in range(26):
        with c.at(chance.uniform(12, c.width - 12), chance.uniform(12, c.height - 12)), c.layer(0.45):
            props.bubble(c, chance.uniform(2, 7))


def beam(c):
    c.cover(vertical(0, c.height, p.PINK.fade(0), p.PINK, p.WHITE, p.PINK, p.PINK.fade(0)))


TAUNTS = [("happy", "grin"), ("shades", "smile"), ("open", "gasp"), ("cross", "frown"), ("shut", "frown")]

IMAGES = [
    digit_row("img/img0056", 41, 57, 50, p.GOLD, 27, 3.5),
    digit_row("img/img0057", 41, 57, 50, p.CORAL, 27, 3.5),
    digit_row("img/img0060", 73, 101, 96, p.ORANGE, 56),
    digit_row("img/img0062", 34, 41, 38, p.LIME, 24),
    digit_row("img/img0065", 17, 25, 23, p.GOLD, 12.5, 1.6),
    digit_row("battle/bat11", 9, 11, 13.5, p.WHITE, 6.4, 0),
    # On the units
    ("img/img1147", 80, 8, bar, p.LIME),
    ("img/img1264", 80, 8, bar, p.AQUA),
    ("img/img1148", 80, 8, bar_outline),
    ("img/img1052", 36, 100, turn_marker),
    ("img/img1392", 56, 250, pull_back_hint),
    ("img/img1395", 22, 22, soft_dot, p.WHITE),
    ("img/img1220", 36, 36, soft_dot, p.GOLD),
    ("img/img1199", 24, 12, beam),
    ("newimg/img1864", 221, 40, figure, partial(props.streak, length=220, color=p.GOLD, width=24)),
    # The power bar
    ("newimg/img1870", 502, 23, power_track),
    ("newimg/img1871", 498, 27, power_fill),
    ("newimg/img1872", 498, 19, bar, p.STEEL.fade(0.45)),
    ("newimg/img1873", 12, 28, button, p.FOAM),
    # The console
    ("img/img1003", 690, 250, console),
    ("img/img1032", 24, 24, dot, p.SLATE),
    ("img/img1396", 44, 44, soft_dot, p.GOLD),
    ("battle/bat09", 100, 17, well, p.INK, p.SEA, 3),
    ("battle/bat10", 98, 15, bar, p.AQUA),
    ("battle/bat12", 14, 12, lambda c: c.text("%", 7, 6.5, 13, p.WHITE, 0)),
    *((f"img/img{1490 + i}", 28, 28, current_sign, heading) for i, heading in enumerate([-90, 0, 90, 180, None])),
    ("battle/bat06", 72, 20, console_tab, "HIDE"),
    ("battle/bat07", 256, 52, console_tab, "SHOW"),
    ("battle/bat14", 26, 24, pointer, p.GOLD, 90),
    ("battle/bat13", 26, 24, pointer, p.GOLD, -90),
    ("battle/bat08", 88, 56, ammunition_tab),
    ("img/img1432", 34, 13, figure, partial(props.torpedo, hull=p.FOAM), 0.33),
    ("battle/bat05", 12, 16, pointer, p.BRASS),
    # Along the top
    ("battle/bat01", 342, 120, hanging_panel),
    ("img/img1512", 76, 76, empty_slot),
    ("newimg/littlemap1", 258, 120, minimap),
    ("newimg/littlemap2", 14, 14, dot, p.GOLD),
    ("newimg/littlemap3", 44, 44, ring, p.CORAL),
    ("newimg/littlemap4", 14, 14, dot, p.CORAL),
    ("battle/bat02", 88, 50, button, p.CORAL, "Quit"),
    # The special attack and the autopilot
    ("img/img1240", 184, 134, gauge_shadow),
    ("img/img1570", 146, 132, gauge, False),
    ("img/img1571", 146, 132, gauge, True),
    ("img/img1230", 112, 112, emblem_button, p.CORAL, items.EMBLEMS[30001][1], "FIRE!"),
    ("img/img1241", 36, 36, figure, props.sparkle),
    ("newimg/img1868", 80, 80, emblem_button, p.SEA, props.wheel, "AUTO"),
    ("newimg/img1869", 80, 80, emblem_button, p.KELP, props.wheel, "STOP"),
    # Duels
    ("battle/bat03", 72, 72, chat_button),
    ("battle/bat04", 107, 98, button, p.SEA),
    ("img/img1288", 76, 76, order, props.arrow, "MOVE"),
    ("img/img1533", 76, 76, order, tick, "DONE"),
    ("battle/bat15", 75, 75, panel),
    ("battle/bat16", 28, 24, pointer, p.GOLD, -90),
    *(
        (f"battle/bat{17 + i}", 60, 60, figure, partial(faces.smiley, eyes=eyes, mouth=mouth), 1.1)
        for i, (eyes, mouth) in enumerate(TAUNTS)
    ),
    # The treasure run
    ("newimg/money1", 92, 92, figure, props.coin, 1.85),
    ("img/img1062", 50, 50, figure, props.coin),
    ("img/img1518", 108, 92, figure, props.chest),
    ("img/img1497", 60, 80, lambda c: c.text("TIME", 30, 36, 22, p.FOAM, fit=54)),
    ("img/img1566", 124, 124, emblem_button, p.CORAL, scaled(props.hand, 0.7), "RAID"),
    # Hints and dialogues
    ("kernal/duihuakuang", 540, 226, dialogue_box),
    ("img/img1394", 72, 80, figure, props.hand),
    ("img/img1393", 88, 88, ring, p.GOLD),
    ("img/img1079", 140, 140, ring, p.GOLD),
    ("img/img1080", 400, 160, speech_bubble, p.LAGOON),
    ("img/img1056", 560, 190, speech_bubble, p.SEA, 0.6),
    ("img/img1267", 210, 80, panel),
    ("img/img1307", 150, 56, button, p.GOLD),
    ("img/img1482", 406, 256, flowing_water),
    # Leaving a battle
    ("newimg/world14", 166, 40, caption, "Retreat", p.GOLD),
    ("newimg/img1616", 150, 60, button, p.CORAL, "Quit"),
    ("img/but1007", 150, 60, button, p.KELP, "Stay"),
]


def build(pack):
    pack.images(IMAGES)
