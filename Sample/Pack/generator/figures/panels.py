"""The plates, buttons and bars that the interface is built from. These fill their canvas."""

from ..kit import palette as p
from ..kit.canvas import radial, vertical
from ..kit.shapes import box, circle, line, polygon


def whole(c, inset=0, radius=0):
    return box(inset, inset, c.width - 2 * inset, c.height - 2 * inset, radius)


def rivet(c, x, y, radius=3):
    c.fill(circle(x, y + 0.6, radius + 0.8), p.INK.fade(0.7))
    c.fill(circle(x, y, radius), radial(x - 1, y - 1, radius * 1.6, p.SAND.light(), p.BRASS, p.WOOD))


def plate(c, path, face=p.DEEP, rim=p.BRASS, rim_width=3):
    """A dark plate in a metal rim."""
    c.fill(path, vertical(0, c.height, face, face.dark(0.5)))
    c.stroke(path, p.INK.fade(rim.alpha), rim_width + 3)
    c.stroke(path, vertical(0, c.height, rim.light(), rim, rim.dark(0.2)), rim_width)


def panel(c, face=p.DEEP, rim=p.BRASS, radius=12, rim_width=3):
    plate(c, whole(c, rim_width / 2 + 1.5, radius), face, rim, rim_width)


def well(c, face=p.ABYSS, rim=p.SEA, radius=8):
    """A sunken area."""
    c.fill(whole(c, 1, radius), face)
    c.stroke(whole(c, 1, radius), vertical(0, c.height, rim.dark(0.4), rim), 2)


def button(c, color, words="", size=None, pressed=False):
    radius = min(14, c.height / 3)
    sink = 2 if pressed else 0
    face = color.dark(0.25) if pressed else color
    c.fill(box(0, sink, c.width, c.height - sink, radius + 2), p.INK)
    c.fill(box(2, 2 + sink, c.width - 4, c.height - 4 - sink, radius), face.dark(0.45))
    top = box(2, 2 + sink, c.width - 4, c.height - 8, radius)
    c.fill(top, vertical(0, c.height, face.light(0.28), face, face.dark(0.2)))
    with c.inside(top):
        c.stroke(top, vertical(0, c.height * 0.5, p.WHITE.fade(0.55), p.WHITE.fade(0)), 4)
    if words:
        c.text(words, c.width / 2, c.height / 2 - 2 + sink, size or c.height * 0.42, fit=c.width - 20)


def round_button(c, color, rim=p.BRASS):
    x, y, radius = c.width / 2, c.height / 2, min(c.width, c.height) / 2 - 3
    c.solid(circle(x, y, radius), rim, 2)
    c.solid(circle(x, y, radius * 0.8), color, 1.5)


def close_button(c, color=p.CORAL):
    round_button(c, color)
    with c.centred(c.width / 48):
        c.wire(line((-7, -7), (7, 7)) + line((7, -7), (-7, 7)), p.FOAM, 4.5, 1.2)


def bar(c, color, radius=0):
    c.fill(whole(c, 0, radius), vertical(0, c.height, color.light(0.55), color, color, color.dark(0.3)))


def caption(c, words, color=p.FOAM):
    c.text(words, c.width / 2, c.height / 2, c.height * 0.7, color, fit=c.width - 8)


def pointer(c, color, turn=0):
    """A triangle that points right."""
    with c.centred((min(c.width, c.height) - 5) / 20, turn):
        c.solid(polygon((-7, -9), (9, 0), (-7, 9)), color, 1.4)


def speech_bubble(c, face=p.FOAM, tail_at=0.5):
    x, foot = c.width * tail_at, c.height - 16
    outline = box(3, 3, c.width - 6, foot - 3, 18) + polygon((x + 12, foot - 2), (x, c.height - 3), (x - 12, foot - 2))
    c.stroke(outline, p.INK, 5)
    c.fill(outline, vertical(0, c.height, face, face.mix(p.LAGOON, 0.2)))


def figure(c, draw, scale=1, turn=0, down=0):
    """A figure in the middle of the canvas."""
    with c.at(c.width / 2, c.height / 2 + down, scale, turn):
        draw(c)


def emblem_button(c, color, emblem, words):
    """A round button with a word across its foot."""
    round_button(c, color)
    figure(c, emblem, c.width / 104, down=-c.height * 0.07)
    c.text(words, c.width / 2, c.height * 0.8, c.height * 0.2, fit=c.width - 8)


def strip(c, drawings, size):
    """Square cells side by side, from figures that are `size` across."""
    for i, draw in enumerate(drawings):
        with c.at((i + 0.5) * c.height, c.height / 2, c.height / size):
            draw(c)


def tab(c, face, rim):
    plate(c, box(3, 3, c.width - 6, c.height + 20, 14), face, rim, 2)


def dot(c, color):
    c.solid(circle(c.width / 2, c.height / 2, c.width / 2 - 2), color, 1.5)


def ribbon(c, words, color, size):
    half, height = len(words) * size * 0.33 + size * 0.8, size * 1.5
    for side in (-1, 1):
        c.solid(
            polygon(
                (side * (half - 10), -height * 0.3),
                (side * (half + size * 1.2), -height * 0.3),
                (side * (half + size * 0.75), height * 0.18),
                (side * (half + size * 1.2), height * 0.66),
                (side * (half - 10), height * 0.66),
            ),
            color.dark(0.3),
        )
    c.solid(box(-half, -height / 2, 2 * half, height, 8), color, 3)
    c.stroke(box(5 - half, 5 - height / 2, 2 * half - 10, height - 10, 5), p.WHITE.fade(0.35), 1.5)
    c.text(words, 0, 0, size)
