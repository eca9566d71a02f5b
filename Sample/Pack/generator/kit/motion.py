"""Curves for animating. Time t runs from 0 to 1 over a movement."""

import math


def wave(t, cycles=1, phase=0):
    return math.sin(2 * math.pi * (t * cycles + phase))


def hump(t):
    """From 0 up to 1 and back."""
    return math.sin(math.pi * t)


def ease_out(t):
    return 1 - (1 - t) ** 3


def overshoot(t):
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def during(t, start, end):
    """The share of the stretch from `start` to `end` that has passed."""
    return max(0, min(1, (t - start) / (end - start)))


def come_and_go(t, edge=0.15):
    return during(t, 0, edge) * (1 - during(t, 1 - edge, 1))
