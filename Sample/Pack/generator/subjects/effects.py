"""The skeletons of effects on and around units."""

from functools import partial

from ..figures import monsters, props
from ..kit import palette as p
from ..kit.canvas import scaled
from ..kit.motion import come_and_go, during, ease_out, overshoot, wave
from ..kit.shapes import circle, line, polar, polygon, star
from ..kit.skeleton import IN_WIDGET, ON_MAP, Movement, Part, Pose, write_skeleton


def swarm(draw, count):
    return [Part(f"bit{i}", draw) for i in range(count)]


def each(count, pose):
    """Poses for a swarm, from pose(index, angle)."""
    return {f"bit{i}": pose(i, i * 360 / count) for i in range(count)}


def staggered(count, t, pose):
    """Poses for a swarm whose members take turns at living, from pose(index, angle, age)."""
    return each(count, lambda i, angle: pose(i, angle, (t + i / count) % 1))


def exhaust(name, size):
    """Bubbles behind a moving submarine."""

    def poses(t):
        return staggered(
            6, t, lambda i, _, age: Pose(30 - 70 * age, (i * 13 % 30) - 8 - 22 * age, 0, 0.5 + age, come_and_go(age))
        )

    return swarm(partial(props.bubble, radius=size), 6), [Movement(name, 0.7, poses)]


def turn_timer(name):
    def dial(c):
        """Small, and with its knob to the left, to keep clear of the gauge above it."""
        c.solid(circle(*polar(32, -135), 5), p.BRASS, 2)
        c.solid(circle(0, 0, 28), p.BRASS, 2)
        c.fill(circle(0, 0, 24), p.FOAM)
        c.stroke("".join(line(polar(21.5, angle), polar(24, angle)) for angle in range(0, 360, 30)), p.SLATE, 1.5)

    parts = [Part("dial", dial), Part("hand", lambda c: c.solid(circle(0, -26, 3.5), p.CORAL, 1.2))]
    return parts, [Movement(f"{name}_02", 4, lambda t: {"hand": Pose(turn=360 * t)})]


def gathering(name):
    def poses(t):
        return {"core": Pose(scale=1 + 0.2 * wave(t, 4), alpha=come_and_go(t))} | staggered(
            10,
            2 * t,
            lambda _, angle, age: Pose(*polar(190 * (1 - age), 3 * angle), 0, 1.4 - age, come_and_go(age, 0.25)),
        )

    return [Part("core", lambda c: c.glow(0, 0, 130, p.GOLD.fade(0.55))), *swarm(props.sparkle, 10)], [
        Movement(f"{name}_01", 1.6, poses)
    ]


def sheep(name):
    return [Part("body", monsters.sheep)], [
        Movement(f"{name}_01", 1.4, lambda t: {"body": Pose(y=6 * wave(t), turn=6 * wave(t, phase=0.25))})
    ]


def smoke(name):
    def poses(t):
        return each(
            7,
            lambda i, angle: Pose(
                *polar(70 * ease_out(t), angle), 40 * t, 0.7 + 0.7 * ease_out(t), 1 - during(t, 0.4, 1)
            ),
        )

    return swarm(partial(props.puff, color=p.PINK.light(0.6)), 7), [Movement(f"{name}_01", 0.7, poses, False)]


def ripples(name):
    def poses(t):
        return staggered(2, t, lambda i, _, age: Pose(scale=0.3 + age, alpha=come_and_go(age, 0.25)))

    return swarm(partial(props.shock_ring, radius=46, color=p.GOLD), 2), [Movement(f"{name}_01", 1.2, poses)]


def anchor(name):
    def draw(c):
        c.wire("".join(circle(0, y, 4) for y in range(0, 30, 9)), p.STEEL, 2, 1.2)
        with c.at(0, 66, 1.4):
            props.anchor(c)

    return [Part("body", draw)], [
        Movement(
            f"{name}_01", 0.5, lambda t: {"body": Pose(y=-140 * (1 - overshoot(t)), alpha=during(t, 0, 0.3))}, False
        ),
        Movement(f"{name}_02", 2, lambda t: {"body": Pose(turn=8 * wave(t))}),
    ]


def twinkle(name, radius, color):
    return [Part("body", partial(props.sparkle, radius=radius, color=color))], [
        Movement(f"{name}_01", 0.8, lambda t: {"body": Pose(turn=90 * t, scale=1 + 0.2 * wave(t))})
    ]


def spinner(name):
    """Stands above its origin, on which the client centres the text."""
    rise = 95

    def bubble(i, angle, t):
        x, y = polar(58, angle)
        return Pose(x, y - rise, 0, 1 - 0.7 * ((t - i / 8) % 1))

    def poses(t):
        return {"wheel": Pose(0, -rise, 90 * t)} | each(8, partial(bubble, t=t))

    return [Part("wheel", scaled(props.wheel, 1.4)), *swarm(partial(props.bubble, radius=10), 8)], [
        Movement(f"{name}_01", 1, poses)
    ]


def impact(name):
    def poses(t):
        return {"flash": Pose(scale=0.5 + ease_out(t), alpha=1 - during(t, 0.2, 0.6))} | each(
            6, lambda i, angle: Pose(*polar(85 * ease_out(t), angle + 20), 180 * t, 1, 1 - during(t, 0.6, 1))
        )

    parts = [Part("flash", lambda c: c.fill(star(0, 0, 46, 16, 7), p.FOAM)), *swarm(scaled(props.rating_star, 0.42), 6)]
    return parts, [Movement(f"{name}_01", 0.45, poses, False)]


def aiming_marker(name):
    """Shows that the submarine can be pulled back. The client puts it 93 below the submarine."""

    def poses(t, alpha=1):
        return {"halo": Pose(scale=(1.6 + 0.05 * wave(t), 1 + 0.03 * wave(t)), alpha=alpha)}

    parts = [Part("halo", partial(props.shock_ring, radius=92, color=p.AQUA.fade(0.4)), (0, -93))]
    return parts, [Movement(f"{name}_01", 0.3, lambda t: poses(0, t), False), Movement(f"{name}_02", 1.4, poses)]


def three_phases(name, parts, poses):
    """_01 comes, _02 stays, _03 goes; poses(t, presence) is given how far it is there."""
    return parts, [
        Movement(f"{name}_01", 0.4, lambda t: poses(0, ease_out(t)), False),
        Movement(f"{name}_02", 2.5, lambda t: poses(t, 1)),
        Movement(f"{name}_03", 0.4, lambda t: poses(0, 1 - t), False),
    ]


def ink(name):
    def poses(t, presence):
        return each(
            7,
            lambda i, angle: Pose(
                *polar(85 * presence, angle), 12 * wave(t, phase=i / 7), 0.3 + 0.8 * presence, 0.9 * presence
            ),
        )

    return three_phases(name, swarm(partial(props.puff, radius=85, color=p.VIOLET.dark(0.85)), 7), poses)


def ice(name):
    def draw(c):
        block = polygon((-112, -40), (-70, -86), (40, -92), (116, -50), (122, 40), (70, 78), (-60, 80), (-118, 44))
        c.fill(block, p.AQUA.fade(0.5))
        c.fill(
            polygon((-70, -86), (-20, -89), (-118, 30), (-112, -40))
            + polygon((0, -90), (16, -91), (-100, 56), (-110, 49)),
            p.WHITE.fade(0.4),
        )
        c.stroke(block + line((116, -50), (84, -30), (70, 78)), p.FOAM, 3)

    return three_phases(
        name, [Part("body", draw)], lambda t, presence: {"body": Pose(scale=1.3 - 0.3 * presence, alpha=presence)}
    )


EFFECTS = [
    ("magic001", IN_WIDGET, exhaust, 11),
    ("magic002", IN_WIDGET, exhaust, 7),
    ("object_1002", IN_WIDGET, turn_timer),
    ("object_1007", IN_WIDGET, gathering),
    ("object_1011", IN_WIDGET, sheep),
    ("object_1012", ON_MAP, smoke),
    ("object_1020", IN_WIDGET, ripples),
    ("object_1028", IN_WIDGET, anchor),
    ("object_1032", IN_WIDGET, twinkle, 30, p.LIME),
    ("object_1040", IN_WIDGET, spinner),
    ("object_1041", IN_WIDGET, impact),
    ("object_1043", IN_WIDGET, aiming_marker),
    ("object_1045", ON_MAP, ink),
    ("object_1046", IN_WIDGET, ice),
    ("object_1048", IN_WIDGET, twinkle, 16, p.GOLD),
]


def build(pack):
    for name, rate, make, *arguments in EFFECTS:
        write_skeleton(pack, name, *make(name, *arguments), rate)
