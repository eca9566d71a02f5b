"""What grows on the sea floor. Each stands on the origin and takes its particulars from `chance`."""

from ..kit import palette as p
from ..kit.shapes import box, circle, ellipse, limb, line, polar, star


def weed_outline(chance, height, blades=4):
    return "".join(
        limb(
            i * 9 - blades * 4,
            6,
            height * chance.uniform(0.55, 1),
            10 + height / 22,
            -90 + (i - blades / 2) * 9,
            chance.uniform(-70, 70),
        )
        for i in range(blades)
    )


def coral_outline(chance, length, x=0, y=6, heading=-90, depth=3):
    end = polar(length, heading, x, y)
    branches = (
        coral_outline(chance, length * 0.74, *end, heading + side * chance.uniform(20, 40), depth - 1)
        for side in (-1, 1)
        if depth
    )
    return line((x, y), end) + "".join(branches)


def weed(c, color, chance):
    for height, shade in ((chance.uniform(90, 150), 0.3), (chance.uniform(50, 90), 0)):
        c.solid(weed_outline(chance, height, 3), p.KELP.mix(color, 0.15).dark(shade), 1.8)


def coral(c, color, chance):
    branches = coral_outline(chance, chance.uniform(24, 34))
    c.wire(branches, color, 8)
    with c.at(-1.5, -1.5):
        c.stroke(branches, color.light(0.4), 2.5)


def sponges(c, color, chance):
    for x, turn in ((-14, -14), (14, 16), (0, 0)):
        height = chance.uniform(34, 70)
        with c.at(x, 8, turn=turn):
            c.solid(box(-10, -height, 20, height, 8), color, 2)
            c.fill(ellipse(0, 6 - height, 6, 3), color.dark(0.65))


def anemone(c, color, chance):
    c.solid(
        "".join(
            limb(0, 0, chance.uniform(30, 42), 10, angle, (angle + 90) * 0.6, 0.6) for angle in range(-160, -10, 20)
        ),
        color,
        1.8,
    )
    c.solid(ellipse(0, 2, 17, 10), color.dark(0.3), 1.8)


def starfish(c, color, chance):
    with c.at(turn=chance.uniform(0, 72)):
        c.solid(star(0, 0, 15, 6.5), color, 1.8)
        c.fill("".join(circle(*polar(6, angle), 1.2) for angle in range(-90, 270, 72)), p.FOAM)


PLANTS = [weed, weed, coral, coral, sponges, anemone]
