"""Animations that are shown frame by frame. Each is a function that draws the moment t around the origin."""

from functools import partial

from PIL import Image

from ..figures import props
from ..kit import palette as p
from ..kit.canvas import render, scaled
from ..kit.motion import come_and_go, during, ease_out, wave
from ..kit.shapes import arc, box, circle, line, polar, star

COLUMNS = 4
TINY = 0.01  # cairo cannot scale to nothing


def around(c, count, radius, draw, scale=1, alpha=1, start=0, rise=0):
    with c.layer(alpha):
        for i in range(count):
            x, y = polar(radius, start + i * 360 / count)
            with c.at(x, y - rise, max(TINY, scale * (1 - 0.25 * (i % 2)))):
                draw(c)


def explosion(c, t, reach):
    out = ease_out(t)
    with c.at(scale=reach / 64):
        with c.layer(1 - during(t, 0.2, 0.7)):
            props.shock_ring(c, 14 + 47 * out)
        around(
            c,
            7,
            30 * out,
            partial(props.puff, radius=20, color=p.SLATE.light(0.2)),
            0.4 + 0.8 * out,
            0.8 * (1 - during(t, 0.4, 0.95)),
            25,
        )
        around(
            c, 7, 25 * out, partial(props.puff, radius=22, color=p.ORANGE), 0.5 + out - 0.6 * t, 1 - during(t, 0.4, 0.8)
        )
        with c.layer(1 - during(t, 0.3, 0.65)):
            props.puff(c, 16 + 20 * out - 20 * t, p.GOLD, 3)
        with c.layer(1 - during(t, 0.05, 0.3)):
            c.fill(star(0, 0, 34 + 60 * min(t, 0.3), 18, 9), p.GOLD.light(0.8))


def burst(c, t, draw, reach):
    around(c, 8, reach * ease_out(t), draw, 1 - 0.6 * t, 1 - during(t, 0.5, 0.95), 40 * t)


def flare(c, t, color, reach):
    with c.layer(1 - during(t, 0.2, 0.95)):
        props.shock_ring(c, reach * (0.3 + 0.7 * ease_out(t)), color)
    burst(c, t, partial(props.sparkle, color=color), reach - 10)


def gathering(c, t, reach):
    c.glow(0, 0, reach * (0.7 + 0.1 * wave(t, 2)), p.GOLD.light())
    around(c, 6, reach * 0.85 * (1 - t), partial(props.sparkle, radius=reach / 5), 1, come_and_go(t, 0.25), 60 * t)


def rising(c, t, draw, count, spread, height):
    for i in range(count):
        age = (t + i * 0.618) % 1
        with c.at(spread * (2 * i / max(1, count - 1) - 1), height * (0.5 - age)), c.layer(come_and_go(age, 0.3)):
            draw(c)


def orbit(c, t, radius, color):
    c.stroke(circle(0, 0, radius), color.fade(0.45 + 0.25 * wave(t)), 5)
    around(c, 4, radius, partial(props.sparkle, radius=12, color=color), start=180 * t)


def tap_ring(c, t):
    """The first battle places it below and to the left of the button that it marks."""
    with c.at(41, -35):
        orbit(c, t, 62, p.GOLD)


def aura(c, t):
    with c.at(scale=(1.5, 1)):
        c.glow(0, 0, 96, p.GOLD.fade(0.7 + 0.2 * wave(t)))
    rising(c, t, props.sparkle, 7, 110, 140)


def handle(c, t):
    c.glow(0, 0, 23 + 3 * wave(t), p.GOLD)
    c.solid(circle(0, 0, 14), p.GOLD, 2)
    c.stroke(line((-4, -3), (0, -7), (4, -3)) + line((-4, 3), (0, 7), (4, 3)), p.INK, 2.2)


def trail(c, t):
    with c.layer(1 - t):
        for x, y, radius in [(-8, 0, 7), (8, -8, 4.5), (3, -16, 3)]:
            with c.at(x * (1 + t), y - 10 * t):
                props.bubble(c, radius * (0.7 + 0.6 * t))


def shield(c, t):
    with c.at(scale=(1.25, 1)):
        props.bubble(c, 98 + 2 * wave(t))
        c.stroke(arc(0, 0, 90, 360 * t, 360 * t + 40), p.AQUA.fade(0.7), 4)


def ripple(c, t):
    with c.layer(1 - t):
        props.shock_ring(c, 10 + 34 * ease_out(t), p.LIME)
    props.crosshair(c)


def nudging_arrow(c, t):
    with c.at(0, 6 * wave(t), turn=90):
        props.arrow(c)


def medal(c, t, color):
    with c.at(scale=0.8 + 0.06 * wave(t)):
        props.rating_star(c, color)


def ribbon(c, t):
    """Two of these meet behind a notice, which is too light to be read on its own."""
    c.fill(box(-190, -36, 380, 72), p.INK.fade(0.8))
    for y in (-34, 34):
        c.stroke(line((-190, y), (190, y)), p.GOLD.fade(0.75 + 0.25 * wave(t)), 3)


# group, width, height, frames, frames a second, drawing, what else that takes
ANIMATIONS = [
    (1100, 72, 96, 8, 10, rising, props.bubble, 3, 18, 60),  # for a look that has no animation
    (200401, 56, 72, 8, 12, nudging_arrow),
    (200501, 240, 230, 8, 12, tap_ring),
    (201201, 128, 128, 10, 18, explosion, 64),
    (201301, 96, 96, 8, 12, orbit, 34, p.AQUA),  # an item's own effect
    (201401, 128, 128, 8, 16, gathering, 60),  # at the muzzle
    (201501, 128, 140, 8, 14, rising, props.flame, 4, 36, 70),  # burning
    (201701, 180, 160, 6, 10, rising, scaled(props.cross, 0.8), 5, 68, 110),  # mending
    (202001, 150, 150, 8, 12, orbit, 60, p.ORANGE),  # around the special attack's button
    (202201, 56, 56, 8, 15, handle),
    (202901, 96, 96, 8, 12, orbit, 34, p.LIME),  # a crate that weakens a current
    (203301, 128, 128, 8, 18, burst, scaled(props.rating_star, 0.4), 52),  # a chest is struck
    (203401, 112, 112, 8, 18, burst, props.sparkle, 42),  # a coin is collected
    (203501, 200, 200, 10, 15, flare, p.AQUA, 94),  # an item is used
    (203701, 380, 72, 8, 15, ribbon),  # behind a notice
    (204001, 128, 128, 8, 14, burst, props.bubble, 50),
    (204201, 128, 128, 12, 17, explosion, 56),
    (204301, 160, 160, 12, 17, explosion, 80),
    (204501, 56, 56, 8, 10, rising, partial(props.sparkle, radius=6), 3, 14, 14),  # the top of the special gauge's fill
    (204701, 150, 150, 12, 8, rising, partial(props.bubble, radius=4), 2, 66, 60),  # beside the special gauge
    (204801, 300, 200, 8, 10, aura),  # the special attack is ready
    (205101, 96, 96, 8, 16, gathering, 46),  # the special attack charges
    (205601, 64, 72, 8, 18, trail),
    (206701, 96, 96, 8, 15, ripple),  # where the submarine is sent
    (206901, 64, 72, 6, 18, trail),
    (500401, 80, 80, 4, 30, burst, props.sparkle, 22),  # under a sweeping finger
    (600001, 110, 110, 8, 12, flare, p.GOLD, 50),  # a torpedo is loaded
    (600201, 200, 200, 12, 20, flare, p.ORANGE, 94),  # the special attack is chosen
    (600501, 260, 210, 10, 10, shield),
    # Titles, by the player's level.
    *(
        (7001 + i, 56, 56, 6, 8, medal, color)
        for i, color in enumerate([p.STEEL, p.KELP, p.CORAL, p.LAGOON, p.ORANGE, p.GOLD, p.VIOLET])
    ),
]
# Where the client asks for an animation under a number other than its group's.
OTHER_INDEX = {1100: 1118, 200401: 2004, 202001: 202101}


def frame(c, t, draw, arguments):
    with c.centred():
        draw(c, t, *arguments)


def build(pack):
    for group, width, height, count, fps, draw, *arguments in ANIMATIONS:
        sheet = Image.new("RGBA", (COLUMNS * width, -(-count // COLUMNS) * height))
        for i in range(count):
            sheet.paste(
                render(width, height, frame, (i + 0.5) / count, draw, arguments),
                (i % COLUMNS * width, i // COLUMNS * height),
            )
        pack.png(f"common/ani/img/{group}", sheet)
        animation = {"frameWidth": width, "frameHeight": height, "frameCount": count, "fps": fps}
        pack.plist(
            f"common/ani/plist/{group}.plist",
            {
                "image": f"../img/{group}.pn",
                "animations": {str(index): animation for index in (group, OTHER_INDEX.get(group, group))},
            },
        )

    pack.plist("common/ani/dat/LookFace.plist", {"800001": {"0": "1118_1100", "1": "1118_1100"}})
    pack.plist("common/ani/dat/specialAniCfg.plist", {"203501": {"offset": "0", "FPS": "15", "960scacle": "1_1"}})
