"""The widgets' skins: frames, buttons, bars, sliders, tabs and check boxes."""

from ..figures.panels import bar, button, close_button, dot, panel, plate, rivet, round_button, tab, well, whole
from ..kit import palette as p
from ..kit.canvas import linear, vertical
from ..kit.pack import INTERFACE
from ..kit.shapes import box, line, star

TITLE_BAR = 74  # a window centres its title 48 below its top


def window(c):
    outline = whole(c, 4, 16)
    c.fill(outline, p.DEEP)
    with c.inside(outline):
        c.fill(box(0, 0, c.width, TITLE_BAR), vertical(0, TITLE_BAR, p.SEA.light(0.12), p.SEA.dark(0.25)))
        c.fill(box(0, TITLE_BAR - 2, c.width, 2), p.BRASS)
    plate(c, outline, p.DEEP.fade(0), rim_width=4)
    for x in (17, c.width - 17):
        rivet(c, x, 17)


def check_box(c, checked):
    well(c, rim=p.LAGOON)
    if checked:
        c.wire(line((10, 21), (18, 29), (31, 11)), p.LIME, 5, 1.5)


def capsule_piece(c, color, start, length, upright=False):
    """The part of a rounded bar of this length that begins at `start`."""
    if upright:
        c.fill(box(1, -start, c.width - 2, length, 4), color)
    else:
        c.fill(
            box(-start, 0, length, c.height, c.height / 2), vertical(0, c.height, color.light(), color, color.dark())
        )


def rule(c):
    c.cover(linear(0, 0, c.width, 0, p.GOLD.fade(0), p.GOLD, p.GOLD, p.GOLD.fade(0)))


def band(c):
    shade = p.ABYSS.fade(0.9)
    c.cover(linear(0, 0, c.width, 0, shade.fade(0), shade, shade, shade, shade, shade.fade(0)))


def notice(c, color, sign):
    round_button(c, color)
    c.text(sign, c.width / 2, c.height / 2, c.height * 0.52)


def chosen_slot(c):
    well(c, p.SEA.dark(), p.GOLD, 10)
    c.fill(star(c.width - 12, 12, 7, 2.5, 4), p.FOAM)


# name, insets (left, top, right, bottom), then the row of its image
FRAMES = [
    ("Window", (28, 78, 28, 24), 96, 130, window),
    ("window1", 12, 48, 48, well, p.DEEP.dark(0.35)),
    ("window5", 12, 48, 48, well, p.INK),
    ("window6", 12, 48, 48, well, p.ABYSS.fade(0.6), p.DEEP),
    ("frame", 14, 48, 48, well, p.ABYSS.fade(0.5), p.LAGOON, 11),  # also veils the screen behind an effect
    ("Tip", 18, 64, 64, panel),
    ("Tip3", 18, 64, 64, panel, p.DEEP.fade(0.94), p.LAGOON, 12, 2),
    ("Form", 12, 48, 48, panel, p.SEA.dark(0.45), p.SEA, 8, 1.5),
    ("Gold-frame", 18, 64, 64, panel, p.DEEP, p.GOLD, 12, 4),
    ("input-field", 12, 48, 40, well, p.INK, p.LAGOON),
    ("Regional-frame", 12, 48, 48, well, p.ABYSS.fade(0.7)),
    ("redwindowstip", 18, 64, 64, panel, p.CORAL.dark(0.55), p.CORAL),
    ("2203", 16, 64, 64, panel, p.DEEP, p.SEA, 10, 2),
    ("2589", 12, 48, 40, well, p.BLACK.fade(0.92)),
    ("Inputbox", 12, 48, 40, well, p.INK, p.LAGOON),
    ("img1003", 10, 48, 48, well, p.LAGOON.fade(0.1), p.LAGOON.fade(0.6), 6),
    ("img1186", 12, 48, 48, well, p.ABYSS.fade(0.75), p.LAGOON),
]
BUTTON_INSETS = 18

# left cap, middle, right cap, colour, length of the middle, height
PROGRESS_BARS = [
    *(
        (f"kernal/{name}-left", f"kernal/{name}-mid", f"kernal/{name}-right", color, 960, height)
        for name, color, height in [
            ("gay", p.SLATE, 12),
            ("red", p.CORAL, 28),
            ("blue", p.LAGOON, 28),
            ("green", p.KELP, 28),
            ("black", p.INK, 28),
            ("yellow", p.GOLD, 28),
            ("battle_red", p.CORAL, 12),
        ]
    ),
    ("kernal/img5149", "kernal/img5148", "kernal/img5147", p.VIOLET, 960, 28),
    ("update/1004", "update/1003", "update/1002", p.AQUA, 960, 28),
    ("img/3204", "img/3205", "img/3206", p.ORANGE, 960, 28),
]

IMAGES = [
    ("kernal/ButtonNormal", 96, 52, button, p.SEA),
    ("kernal/ButtonSelect", 96, 52, button, p.LAGOON, "", None, True),
    ("kernal/Buttonblack", 96, 52, button, p.SLATE),
    ("kernal/FormSelect", 48, 48, panel, p.SEA, p.GOLD, 8, 1.5),
    ("kernal/close-selected", 48, 48, close_button),
    ("img/Btn2110", 44, 44, close_button),
    ("img/Btn2111", 44, 44, close_button, p.CORAL.dark()),
    ("kernal/h-slider-up", 4, 10, capsule_piece, p.AQUA, 0, 40),
    ("kernal/h-slider-mid", 1440, 10, capsule_piece, p.AQUA, 20, 2000),
    ("kernal/h-slider-down", 4, 10, capsule_piece, p.AQUA, 36, 40),
    ("kernal/v-slider-up", 10, 4, capsule_piece, p.AQUA, 0, 40, True),
    ("kernal/v-slider-mid", 10, 800, capsule_piece, p.AQUA, 20, 2000, True),
    ("kernal/v-slider-down", 10, 4, capsule_piece, p.AQUA, 36, 40, True),
    ("kernal/page-current", 18, 18, dot, p.GOLD),
    ("kernal/page-other", 18, 18, dot, p.SLATE),
    ("kernal/multi-page-large-current", 140, 52, tab, p.LAGOON, p.GOLD),
    ("kernal/multi-page-large-other", 140, 52, tab, p.DEEP, p.SEA),
    ("kernal/tipline", 512, 2, rule),
    ("kernal/tipline2", 512, 2, rule),
    ("kernal/tipimg", 512, 120, band),
    ("img/channelSetOpen", 40, 40, check_box, True),
    ("img/channelSetClose", 40, 40, check_box, False),
    ("img/item_frame", 80, 80, well, p.ABYSS, p.SEA, 10),
    ("img/item_frame_select", 80, 80, chosen_slot),
    ("img/img0045", 56, 56, notice, p.LAGOON, "i"),
    ("img/img0046", 56, 56, notice, p.KELP, "?"),
    ("img/img0047", 56, 56, notice, p.CORAL, "!"),
    ("newimg/img1614", 56, 56, notice, p.ORANGE, "?"),
    ("img/slider_track", 200, 16, well, p.INK),
    ("img/slider_fill", 1, 10, bar, p.LAGOON),
    ("img/slider_thumb", 20, 32, button, p.GOLD),
    # A form's grid lines and its four corners.
    ("img/img5052", 10, 1024, well, p.SEA, p.SEA, 0),
    ("img/img5053", 1440, 10, well, p.SEA, p.SEA, 0),
    *((f"img/img{number}", 10, 10, well, p.BRASS, p.BRASS, 3) for number in range(5054, 5058)),
]


def write_slices(pack, name, insets):
    left, top, right, bottom = insets if isinstance(insets, tuple) else (insets,) * 4
    pack.write(f"{INTERFACE}/kernal/{name}.ini", f"left={left}\ntop={top}\nright={right}\nbottom={bottom}\n")


def build(pack):
    pack.images(IMAGES)
    write_slices(pack, "Button", BUTTON_INSETS)
    for name, insets, *recipe in FRAMES:
        pack.images([(f"kernal/{name}", *recipe)])
        write_slices(pack, name, insets)
    for left, middle, right, color, length, height in PROGRESS_BARS:
        cap = height // 2
        total = length + 2 * cap
        pack.images(
            [
                (left, cap, height, capsule_piece, color, 0, total),
                (middle, length, height, capsule_piece, color, cap, total),
                (right, cap, height, capsule_piece, color, total - cap, total),
            ]
        )
