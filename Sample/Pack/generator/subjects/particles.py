"""The bursts of bubbles and sparks that follow a blast."""

from functools import partial

from ..figures import props
from ..figures.panels import figure
from ..kit import palette as p
from ..kit.canvas import render

# The client reads the last size from "rotationEnd".
BURST = {
    "emitterType": 0,
    "duration": 0.25,
    "particleLifespan": 0.4,
    "particleLifespanVariance": 0.05,
    "angle": 90,
    "angleVariance": 180,
    "gravityx": 0,
    "gravityy": 300,
}

# list, image, its drawing, colour, what differs
EMITTERS = [
    (
        "5003",
        "1000",
        partial(props.bubble, radius=14),
        p.FOAM,
        {
            "maxParticles": 50,
            "speed": 380,
            "speedVariance": 140,
            "startParticleSize": 14,
            "startParticleSizeVariance": 6,
            "rotationEnd": 30,
        },
    ),
    # Shown at a tenth of its size.
    (
        "5008",
        "5006",
        partial(props.sparkle, radius=15),
        p.GOLD.light(),
        {
            "maxParticles": 40,
            "speed": 4200,
            "speedVariance": 1500,
            "startParticleSize": 380,
            "startParticleSizeVariance": 120,
            "rotationEnd": 100,
        },
    ),
]


def color_keys(prefix, color):
    return {prefix + channel: round(value, 3) for channel, value in zip(("Red", "Green", "Blue", "Alpha"), color)}


def build(pack):
    for name, image, draw, color, settings in EMITTERS:
        pack.png(f"common/ani/img/{image}", render(32, 32, figure, draw))
        pack.plist(
            f"common/ani/plist/{name}.plist",
            BURST
            | settings
            | color_keys("startColor", color)
            | color_keys("finishColor", color.fade(0))
            | {"textureFileName": f"../img/{image}.pn"},
        )
