"""Rock, sand and plants for a plan of a map, in which "#" is rock."""

import random

from ..kit import palette as p
from ..kit.canvas import vertical
from ..kit.shapes import box, lump
from . import seabed

# The size of one character of a plan.
STEP_X, STEP_Y = 32, 64


def terrain(c, plan, waters, seed):
    """The left and right edges match, so that the picture can be repeated."""
    width, height = len(plan[0]), len(plan)

    def is_rock(x, y):
        return plan[max(0, min(height - 1, y))][x % width] == "#"

    def chance_at(x, y):
        return random.Random(f"{seed} {x % width} {y}")

    def centre(x, y):
        return (x + 0.5) * STEP_X, (y + 0.5) * STEP_Y

    # Past each side, the far side's rock shows only where this side has rock too.
    rocks = [
        (x, y)
        for y in range(-1, height + 1)
        for x in range(-2, width + 2)
        if is_rock(x, y) and is_rock(max(0, min(width - 1, x)), y)
    ]
    tops = [(x, y) for x, y in rocks if not is_rock(x, y - 1)]

    for x, y in tops:
        chance = chance_at(x, y)
        if chance.random() < 0.42 and not (is_rock(x - 1, y - 1) or is_rock(x + 1, y - 1)):
            with c.at(centre(x, y)[0], y * STEP_Y + 4, chance.uniform(0.8, 1.15)):
                chance.choice(seabed.PLANTS)(c, chance.choice(waters.life), chance)

    outline = "".join(
        box(x * STEP_X - 1, y * STEP_Y - 1, STEP_X + 2, STEP_Y + 2)
        if all(is_rock(x + dx, y + dy) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
        else lump(*centre(x, y), 46, 38, chance_at(x, y), 0.14)
        for x, y in rocks
    )
    c.stroke(outline, p.INK, 6)
    with c.inside(outline):
        c.cover(waters.rock.dark(0.3))
        for x, y in reversed(rocks):
            chance = chance_at(x, y)
            if (x + y) % 2:
                stone_x, stone_y = centre(x, y)
                stone = lump(stone_x + chance.uniform(-9, 9), stone_y + chance.uniform(-12, 12), 38, 38, chance, 0.2, 6)
                c.stroke(stone, p.INK.fade(0.35), 4)
                tone = waters.rock.dark(chance.uniform(0, 0.2))
                c.fill(stone, vertical(stone_y - 40, stone_y + 40, tone.light(0.12), tone.dark(0.18)))
        for drop, color in ((13, p.INK.fade(0.35)), (6, waters.ground.dark(0.22)), (-3, waters.ground)):
            c.fill(
                "".join(lump(centre(x, y)[0], y * STEP_Y + drop, 48, 22, chance_at(x, y), 0.25) for x, y in tops), color
            )
        c.cover(vertical(c.height * 0.7, c.height, waters.below.fade(0), waters.below.fade(0.4)))

    for x, y in rocks:
        chance = chance_at(x, -y)
        if chance.random() < 0.025:
            with c.at(*centre(x, y)):
                seabed.starfish(c, chance.choice(waters.life).dark(0.15), chance)
