"""The icons of items, submarines, torpedoes, monsters and players."""

from functools import partial

from ..figures import faces, items, props
from ..figures.cast import UNITS
from ..figures.panels import figure, strip, whole
from ..kit import palette as p
from ..kit.canvas import radial
from ..kit.skeleton import draw_at_rest

SIZE = 68

# icon: skeleton, scale
SUBMARINES = {1001: ("sub_001", 0.25), 1002: ("sub_002", 0.24), 1007: ("sub_007", 0.24)}
MONSTERS = {
    501: ("monster_002", 0.38),
    502: ("monster_003", 0.42),
    503: ("monster_004", 0.32),
    504: ("monster_005", 0.26),
    505: ("monster_001", 0.2),
    506: ("monster_006", 0.2),
    "laoda": ("sub_002", 0.24),
}
# icon: hull, nose
TORPEDOES = {2001: (p.FOAM, p.CORAL), 2002: (p.SLATE, p.ORANGE), 2003: (p.AQUA, p.VIOLET)}


def icon(c, color, emblem, scale=1, down=0):
    tile = whole(c, 2, 12)
    with c.inside(tile):
        c.cover(radial(c.width / 2, c.height * 0.4, c.width * 0.75, color.light(0.15), color.dark(0.55)))
        figure(c, emblem, scale, down=down)
    c.stroke(tile, p.INK, 4)
    c.stroke(tile, color.light(0.4), 1.5)


def unit(look):
    return partial(draw_at_rest, parts=UNITS[look])


IMAGES = [
    *((f"item/{number}", SIZE, SIZE, icon, color, emblem) for number, (color, emblem) in items.EMBLEMS.items()),
    *(
        (f"item/{number}", SIZE, SIZE, icon, p.SEA, unit(look), scale, 3)
        for number, (look, scale) in (SUBMARINES | MONSTERS).items()
    ),
    *(
        (f"item/{number}", SIZE, SIZE, icon, p.SEA, partial(items.torpedoes, hull=hull, nose=nose), 1.2)
        for number, (hull, nose) in TORPEDOES.items()
    ),
    *((f"img/sub{number}", 400, 240, figure, unit(look), 1.5, 0, 12) for number, (look, _) in SUBMARINES.items()),
    ("img/ItemTemp", SIZE, SIZE, icon, p.SLATE, props.chest, 0.5),
    ("faceicon/0", 88, 88, icon, p.SEA, faces.captain, 0.34, 70),
    ("faceicon/1", 88, 88, icon, p.SEA, faces.captain, 0.34, 70),
    ("faceicon/2", 88, 88, icon, p.LAGOON, faces.sonar_officer, 0.36, 66),
    ("img/coin", 36, 36, figure, props.coin, 0.7),
    ("img/diamond", 36, 36, figure, props.diamond, 0.66),
    ("img/star", 72, 72, figure, props.rating_star, 1.2),
    ("img/star_empty", 72, 72, figure, partial(props.rating_star, color=p.SLATE), 1.2),
    # The money widget's icons.
    ("img/img5041", 96, 32, strip, [props.rating_star, props.diamond, props.coin], 56),
]


def build(pack):
    pack.images(IMAGES)
