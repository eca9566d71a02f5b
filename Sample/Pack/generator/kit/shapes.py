"""Outlines, as SVG path text with absolute M, L, Q, C and Z commands. Add two to join them. y grows downward."""

import math

_ARC = 0.5523  # how far a cubic's handles reach to follow a quarter circle


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def line(*points):
    return "M " + " L ".join(f"{x} {y}" for x, y in points) + " "


def polygon(*points):
    return line(*points) + "Z "


def ellipse(x, y, rx, ry):
    kx, ky = rx * _ARC, ry * _ARC
    return (
        f"M {x + rx} {y} C {x + rx} {y + ky} {x + kx} {y + ry} {x} {y + ry} "
        f"C {x - kx} {y + ry} {x - rx} {y + ky} {x - rx} {y} C {x - rx} {y - ky} {x - kx} {y - ry} {x} {y - ry} "
        f"C {x + kx} {y - ry} {x + rx} {y - ky} {x + rx} {y} Z "
    )


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    k, right, bottom = r * (1 - _ARC), x + width, y + height
    return (
        f"M {x + r} {y} L {right - r} {y} C {right - k} {y} {right} {y + k} {right} {y + r} "
        f"L {right} {bottom - r} C {right} {bottom - k} {right - k} {bottom} {right - r} {bottom} "
        f"L {x + r} {bottom} C {x + k} {bottom} {x} {bottom - k} {x} {bottom - r} "
        f"L {x} {y + r} C {x} {y + k} {x + k} {y} {x + r} {y} Z "
    )


def arc(x, y, radius, start, end):
    """Clockwise, in degrees from three o'clock."""
    return line(*(polar(radius, start + (end - start) * i / 24, x, y) for i in range(25)))


def star(x, y, outer, inner, points=5, turn=-90):
    return polygon(*(polar(inner if i % 2 else outer, turn + i * 180 / points, x, y) for i in range(points * 2)))


def blob(*points):
    """A closed, smooth curve through the points."""
    path = "M {} {} ".format(*points[0])
    for i in range(len(points)):
        a, b, c, d = (points[(i + step) % len(points)] for step in (-1, 0, 1, 2))
        path += (
            f"C {b[0] + (c[0] - a[0]) / 6} {b[1] + (c[1] - a[1]) / 6} "
            f"{c[0] - (d[0] - b[0]) / 6} {c[1] - (d[1] - b[1]) / 6} {c[0]} {c[1]} "
        )
    return path + "Z "


def lump(x, y, rx, ry, chance, roughness=0.18, corners=8):
    """An irregular round shape, such as a stone or a puff of smoke."""
    spokes = (polar(1 + chance.uniform(-roughness, roughness), i * 360 / corners) for i in range(corners))
    return blob(*((x + dx * rx, y + dy * ry) for dx, dy in spokes))


def limb(x, y, length, width, heading, curl, tip=0.15):
    """A tapering arm that sets out towards `heading` and has turned by `curl` degrees at its tip."""
    left, right, steps = [], [], 10
    for i in range(steps + 1):
        t = i / steps
        direction = heading + curl * t * t
        half = width / 2 * (1 - t * (1 - tip))
        left.append(polar(half, direction - 90, x, y))
        right.append(polar(half, direction + 90, x, y))
        x, y = polar(length / steps, direction, x, y)
    return blob(*left, *reversed(right))
