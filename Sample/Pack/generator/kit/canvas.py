"""A thin layer over cairo that gives everything the same inked, top-lit look."""

import math
from contextlib import contextmanager

import cairo
from PIL import Image

from .palette import FOAM, INK, WHITE, Color
from .shapes import circle

FONT = "DejaVu Sans"
FONT_SQUEEZE = 0.88


def _with_stops(gradient, colors):
    for i, color in enumerate(colors):
        gradient.add_color_stop_rgba(i / (len(colors) - 1), *color)
    return gradient


def linear(x0, y0, x1, y1, *colors):
    return _with_stops(cairo.LinearGradient(x0, y0, x1, y1), colors)


def vertical(top, bottom, *colors):
    return linear(0, top, 0, bottom, *colors)


def radial(x, y, radius, *colors):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), colors)


class Canvas:
    """Wherever a method takes `paint`, that is a Color or a gradient."""

    def __init__(self, surface, width=0, height=0):
        self.surface, self.width, self.height = surface, width, height
        self.context = cairo.Context(surface)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)

    @staticmethod
    def sized(width, height):
        return Canvas(cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height), width, height)

    def picture(self):
        size = self.width, self.height
        return Image.frombytes("RGBA", size, bytes(self.surface.get_data()), "raw", "BGRa", self.surface.get_stride())

    def fill(self, path, paint):
        self._trace(path)
        self._use(paint)
        self.context.fill()

    def cover(self, paint):
        self._use(paint)
        self.context.paint()

    def stroke(self, path, paint=INK, width=3):
        self._trace(path)
        self._use(paint)
        self.context.set_line_width(width)
        self.context.stroke()

    def solid(self, path, color, outline=2.5):
        """A body lit from above, with an ink outline around it."""
        if outline:
            self.stroke(path, INK.fade(color.alpha), outline * 2)
        self._trace(path)
        _, top, _, bottom = self.context.path_extents()
        self.fill(path, vertical(top, bottom, color.light(0.38), color, color.dark(0.32)))

    def wire(self, path, color, width, outline=2):
        """A line with an ink outline."""
        self.stroke(path, INK.fade(color.alpha), width + outline * 2)
        self.stroke(path, color, width)

    def glow(self, x, y, radius, color):
        if radius > 0:
            self.fill(
                circle(x, y, radius), radial(x, y, radius, color, color.fade(0.5), color.fade(0.15), color.fade(0))
            )

    def text(self, words, x, y, size, color=FOAM, outline=None, fit=None):
        """Bold lettering centred on (x, y), squeezed if it is wider than `fit`."""
        context = self.context
        context.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        context.set_font_size(size)
        extents = context.text_extents(words)
        context.new_path()
        with self.at(x, y, (min(FONT_SQUEEZE, fit / extents.width) if fit else FONT_SQUEEZE, 1)):
            context.move_to(-extents.x_bearing - extents.width / 2, size * 0.365)
            context.text_path(words)
        self._use(INK.fade(color.alpha))
        context.set_line_width(2 * (size / 11 + 0.5 if outline is None else outline))
        context.stroke_preserve()
        self._use(vertical(y - size * 0.4, y + size * 0.4, color.mix(WHITE, 0.55), color))
        context.fill()

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0):
        """Moves the origin. `scale` may be a pair; `turn` is clockwise, in degrees."""
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(turn))
        self.context.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))
        yield
        self.context.restore()

    def centred(self, scale=1, turn=0):
        return self.at(self.width / 2, self.height / 2, scale, turn)

    @contextmanager
    def shrunk(self, factor):
        """Within, the canvas seems `factor` times as large."""
        size = self.width, self.height
        self.width, self.height = round(self.width * factor), round(self.height * factor)
        with self.at(scale=1 / factor):
            yield
        self.width, self.height = size

    @contextmanager
    def inside(self, path):
        self.context.save()
        self._trace(path)
        self.context.clip()
        yield
        self.context.restore()

    @contextmanager
    def layer(self, alpha=1, veil=None):
        """What is drawn within is faded as a whole, after `veil` was laid over it."""
        self.context.push_group()
        yield
        if veil:
            self.context.set_operator(cairo.OPERATOR_ATOP)
            self.cover(veil)
        self.context.pop_group_to_source()
        self.context.paint_with_alpha(alpha)

    def _use(self, paint):
        if isinstance(paint, Color):
            self.context.set_source_rgba(*paint)
        else:
            self.context.set_source(paint)

    def _trace(self, path):
        context = self.context
        context.new_path()
        words = iter(path.split())

        def numbers(count):
            return [float(next(words)) for _ in range(count)]

        for command in words:
            if command == "M":
                context.move_to(*numbers(2))
            elif command == "L":
                context.line_to(*numbers(2))
            elif command == "C":
                context.curve_to(*numbers(6))
            elif command == "Q":
                (x0, y0), (cx, cy, x, y) = context.get_current_point(), numbers(4)
                context.curve_to((x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y)
            elif command == "Z":
                context.close_path()
            else:
                raise ValueError(f"unknown command {command} in path {path}")


def render(width, height, draw, *arguments):
    """The picture that draw(canvas, *arguments) makes."""
    canvas = Canvas.sized(width, height)
    draw(canvas, *arguments)
    return canvas.picture()


def render_cropped(draw, *arguments):
    """The picture of a figure, just as large as it needs to be, and where its top left corner lies in the figure."""
    recording = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    draw(Canvas(recording), *arguments)
    x, y, width, height = recording.ink_extents()
    left, top = math.floor(x) - 1, math.floor(y) - 1
    canvas = Canvas.sized(math.ceil(width) + 3, math.ceil(height) + 3)
    with canvas.at(-left, -top):
        draw(canvas, *arguments)
    return canvas.picture(), left, top


def scaled(draw, scale):
    """The same figure at another size."""

    def draw_scaled(c):
        with c.at(scale=scale):
            draw(c)

    return draw_scaled
