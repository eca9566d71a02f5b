"""The images of the first battle: portraits, the alarm and the special attack's flourishes."""

import random

from ..figures import faces, monsters, submarines
from ..figures.panels import bar, figure, panel, pointer
from ..kit import palette as p
from ..kit.canvas import radial
from ..kit.shapes import box, circle, polar, polygon
from ..kit.skeleton import Pose, draw_at_rest

PORTRAIT = 280, 330


def portrait(c, draw):
    with c.at(c.width / 2, c.height):
        draw(c)


def angry_angler(c):
    draw_at_rest(c, monsters.ANGLER, {"face": Pose(drawing=monsters.FIERCE), "jaw": Pose(turn=12)})


def alarm(c):
    """Stretched over the whole screen."""
    with c.centred((1.5, 1)):
        c.cover(radial(0, 0, 125, *(p.CORAL.fade(alpha) for alpha in (0, 0, 0.05, 0.3, 0.7))))
    with c.at(c.width / 2, 82, (0.85, 1)):
        c.glow(0, 0, 42, p.CORAL.fade(0.6))
        c.wire(polygon((0, -20), (22, 17), (-22, 17)), p.CORAL, 4, 0)
        c.fill(box(-2, -7, 4, 13, 2) + circle(0, 10.5, 2.3), p.GOLD)


def iris(c):
    c.cover(radial(c.width / 2, c.height / 2, 250, *[p.BLACK.fade(0)] * 5, p.BLACK))


def speed_lines(c):
    chance = random.Random(2)
    with c.centred((1.5, 1)):
        c.cover(radial(0, 0, 460, *[p.ORANGE.fade(0)] * 3, p.ORANGE.fade(0.55)))
        for i in range(72):
            angle, width = i * 5 + chance.uniform(-2, 2), chance.uniform(0.3, 1.1)
            c.fill(
                polygon(polar(chance.uniform(210, 300), angle), polar(470, angle - width), polar(470, angle + width)),
                p.FOAM.fade(0.75),
            )


def diving_escort(c):
    with c.centred((-0.8, 0.8), -30):
        draw_at_rest(c, submarines.BARRACUDA)


IMAGES = [
    ("img/people1001", *PORTRAIT, portrait, faces.captain),
    ("img/img1169", *PORTRAIT, portrait, faces.sonar_officer),
    ("PlotPhoto/1000006", *PORTRAIT, portrait, faces.sonar_officer),
    ("img/people1004", 420, 330, figure, angry_angler, (-1.15, 1.15), 0, 20),
    ("img/people1003", 300, 270, figure, monsters.sheep, (-1.9, 1.9)),
    ("img/img2103", 256, 171, alarm),
    ("img/img1082", 540, 540, iris),
    ("newimg/img1619", 960, 640, speed_lines),
    ("newimg/img1618", 220, 170, diving_escort),
    ("img/img1399", 340, 72, panel),
    ("img/img1400", 198, 87, bar, p.GOLD),
    ("img/img1036", 28, 24, pointer, p.CORAL, 90),
]


def build(pack):
    pack.images(IMAGES)
