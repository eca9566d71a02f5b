"""Writes skeleton files (docs/formats.md) from drawn parts and from movements given as functions of time."""

import json
import math
from dataclasses import dataclass, replace
from typing import Callable

from .canvas import render_cropped
from .palette import WHITE, Color
from .shapes import circle
from .sheet import arrange

# On the map a skeleton is advanced twice a frame, in a widget once.
ON_MAP = 120
IN_WIDGET = 60
SAMPLES = 16


@dataclass(frozen=True)
class Pose:
    """A part's departure from its place. Children take over their parent's alpha and tint."""

    x: float = 0
    y: float = 0
    turn: float = 0
    scale: float | tuple = 1
    alpha: float = 1
    tint: Color = WHITE
    drawing: int = 0


@dataclass
class Part:
    name: str
    draw: Callable | list  # draws around the part's joint; with a list, a pose chooses the drawing
    at: tuple = (0, 0)  # the joint's place in the whole figure
    parent: str = ""
    sway: Callable | None = lambda t: Pose()  # its pose where a movement gives none; None hides it then
    collider: tuple | None = None  # x, y, width, height around the joint

    @property
    def drawings(self):
        return self.draw if isinstance(self.draw, list) else [self.draw]


@dataclass
class Movement:
    name: str
    seconds: float
    poses: Callable = lambda t: {}  # from time to {part name: Pose}
    loop: bool = True
    event_at: float | None = None


def nothing(c):
    """The drawing of a part that is only there for its collider or its place."""
    c.fill(circle(0, 0, 1), WHITE.fade(0.01))


def draw_at_rest(c, parts, poses=None):
    """The whole figure as a still picture. Poses do not pass from parents to children here."""
    for part in parts:
        pose = (poses or {}).get(part.name) or (part.sway and part.sway(0))
        if pose:
            with c.at(part.at[0] + pose.x, part.at[1] + pose.y, pose.scale, pose.turn):
                part.drawings[pose.drawing](c)


def write_skeleton(pack, name, parts, movements, rate=ON_MAP, sheets=1):
    """Parts are listed from back to front."""
    if rate == IN_WIDGET:
        # A widget centres the box around a skeleton's first pose; two far pins make that centre the origin.
        parts = parts + [Part(f"pin{side}", nothing, (side * 1500, side * 1500)) for side in (-1, 1)]
    frames, pictures, textures = {}, {}, []
    for part in parts:
        for draw in part.drawings:
            if (draw, part.collider) not in frames:
                frame = frames[draw, part.collider] = f"{name}-{len(frames)}"
                picture, left, top = render_cropped(draw)
                pictures[f"{frame}.png"] = picture
                textures.append(_texture(frame, picture, left, top, part.collider))

    folder = f"common/ani/armature/{name}"
    for number in range(sheets):
        sheet, places = arrange(dict(list(pictures.items())[number::sheets]))
        pack.png(f"{folder}/{name}{number}", sheet)
        pack.plist(f"{folder}/{name}{number}.plist", {"frames": places})
    by_name = {part.name: part for part in parts}
    pack.write(
        f"{folder}/{name}.ExportJson",
        json.dumps(
            {
                "armature_data": [
                    {
                        "name": name,
                        "version": 1.1,
                        "bone_data": [_bone(part, z, by_name, frames) for z, part in enumerate(parts)],
                    }
                ],
                "animation_data": [{"name": name, "mov_data": _movements(movements, by_name, rate)}],
                "texture_data": textures,
                "config_file_path": [f"{name}{number}.plist" for number in range(sheets)],
            },
            separators=(",", ":"),
        ),
    )


def _texture(frame, picture, left, top, collider):
    texture = {
        "name": frame,
        "width": picture.width,
        "height": picture.height,
        "pX": -left / picture.width,
        "pY": 1 + top / picture.height,
    }
    if collider:
        x, y, width, height = collider
        corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
        texture["contour_data"] = [{"vertex": [{"x": cx, "y": -cy} for cx, cy in corners]}]
    return texture


def _bone(part, z, by_name, frames):
    origin = by_name[part.parent].at if part.parent else (0, 0)
    displays = [
        {"name": f"{frames[draw, part.collider]}.png", "skin_data": [{"kX": 0, "kY": 0}]} for draw in part.drawings
    ]
    bone = {
        "name": part.name,
        "x": part.at[0] - origin[0],
        "y": origin[1] - part.at[1],
        "z": z,
        "display_data": displays,
    }
    return bone | ({"parent": part.parent} if part.parent else {})


def _pose_of(part, given, t, by_name):
    pose = given.get(part.name) or (part.sway and part.sway(t))
    if pose and part.parent:
        parent = _pose_of(by_name[part.parent], given, t, by_name)
        pose = replace(pose, alpha=pose.alpha * parent.alpha, tint=parent.tint)
    return pose


def _movements(movements, by_name, rate):
    times = [i / SAMPLES for i in range(SAMPLES + 1)]
    sampled = []
    for movement in movements:
        moments = [(t, movement.poses(t)) for t in times]
        tracks = {name: [_pose_of(part, given, t, by_name) for t, given in moments] for name, part in by_name.items()}
        sampled.append({name: poses for name, poses in tracks.items() if all(poses)})
    # A bone keeps its last colour, so one that is coloured anywhere states its colour everywhere.
    coloured = {
        name
        for tracks in sampled
        for name, poses in tracks.items()
        if any(pose.alpha != 1 or pose.tint != WHITE for pose in poses)
    }

    written = []
    for movement, tracks in zip(movements, sampled):
        last_frame = max(SAMPLES, round(movement.seconds * rate))
        bones = []
        for name, poses in tracks.items():
            keys = [_key(pose, name in coloured) for pose in poses]
            if movement.event_at is not None and not bones:
                keys[round(movement.event_at * SAMPLES)]["evt"] = "hit"
            needed = [i for i in range(len(keys)) if i in (0, SAMPLES) or not keys[i - 1] == keys[i] == keys[i + 1]]
            bones.append(
                {"name": name, "frame_data": [{"fi": round(times[i] * last_frame), **keys[i]} for i in needed]}
            )
        written.append({"name": movement.name, "lp": movement.loop, "dr": last_frame + 1, "mov_bone_data": bones})
    return written


def _key(pose, coloured):
    scale_x, scale_y = pose.scale if isinstance(pose.scale, tuple) else (pose.scale, pose.scale)
    turn = math.radians(pose.turn)
    values = [
        ("x", pose.x, 0),
        ("y", -pose.y, 0),
        ("kX", turn, 0),
        ("kY", -turn, 0),
        ("cX", scale_x, 1),
        ("cY", scale_y, 1),
        ("dI", pose.drawing, 0),
    ]
    key = {field: round(value, 3) for field, value, default in values if round(value, 3) != default}
    if coloured:
        channels = (round(255 * max(0, min(1, value))) for value in (*pose.tint[:3], pose.alpha))
        key["color"] = {field: value for field, value in zip("rgba", channels) if value != 255}
    return key
