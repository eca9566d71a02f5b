"""Turns the descriptions in Sample/Pack/maps into tile maps, backdrops and the tables that place things on them."""

import tomllib
from collections import defaultdict

from PIL import Image

from ..figures.cast import UNITS
from ..figures.panels import plate, whole
from ..figures.terrain import STEP_X, STEP_Y, terrain
from ..figures.waters import WATERS, distant_view
from ..kit import palette as p
from ..kit.canvas import render
from ..kit.pack import SOURCE_ROOT
from ..kit.skeleton import draw_at_rest

INPUTS = ["maps"]

TILE = 32
ROWS_PER_LINE = STEP_Y // TILE
# Tiles keep a border of their neighbours' pixels, so that no seam shows when the map is scaled.
PADDED_TILE = TILE + 2
SHEET_COLUMNS = 30
BACKDROP_SIZE = 1600, 800
CARD_SIZE = 280, 170
ROCK, WATER, START, RIVAL_START = "#", ".", "S", "R"

COLUMNS = {
    "s_map": "id, name, waters, tile map, unused, music, backdrop",
    "instance_template": "id, name, map, start x, start y, description, unused, card image, rival's start (100 x + y), "
    "unused, torpedoes allowed, current group, current mode (1 by round, 2 random), unused, "
    "2 x (round, current), 3 x (monster, three heights for the autopilot), unused",
    "MapAllobjinfo": "map, count, count x (model, x, y, sort key, type)",
    "Mapgoldeninfo": "map or wave of the treasure run, count, count x (model, x, y)",
    "monstergen": "unit id, map, monster, x, y",
    "s_instance_special_objects": "id (100 x map + n; below 100, what a chest holds), way of moving, x, y, once only, "
    "fall, rise, repeats, rise ms, fall ms, item, skeleton, movement",
}


def cells_of(plan):
    """Each mark of a plan, column by column, with the cell that it stands for."""
    marks = [(x, y * ROWS_PER_LINE + 1, mark) for y, text in enumerate(plan) for x, mark in enumerate(text)]
    return sorted(mark for mark in marks if mark[2] not in (ROCK, WATER))


def cut_into_tiles(picture):
    """The tile sheet, and the rows of tile ids. Empty tiles get 0, and equal tiles one id."""
    padded = Image.new("RGBA", (picture.width + 2, picture.height + 2))
    for corner in ((1, 0), (1, 2), (0, 1), (2, 1), (1, 1)):
        padded.paste(picture, corner)
    tiles, rows = {}, []
    for y in range(0, picture.height, TILE):
        rows.append([])
        for x in range(0, picture.width, TILE):
            tile = padded.crop((x, y, x + PADDED_TILE, y + PADDED_TILE))
            rows[-1].append(tiles.setdefault(tile.tobytes(), (len(tiles) + 1, tile))[0] if tile.getbbox() else 0)
    sheet = Image.new("RGBA", (SHEET_COLUMNS * PADDED_TILE, -(-len(tiles) // SHEET_COLUMNS) * PADDED_TILE))
    for i, (_, tile) in enumerate(tiles.values()):
        sheet.paste(tile, (i % SHEET_COLUMNS * PADDED_TILE, i // SHEET_COLUMNS * PADDED_TILE))
    return sheet, rows


def write_tile_map(pack, level):
    number, plan, repeat = level["id"], level["plan"], level.get("repeat", 1)
    picture = render(len(plan[0]) * STEP_X, len(plan) * STEP_Y, terrain, plan, WATERS[level["waters"]], number)
    sheet, ground = cut_into_tiles(picture)
    mask = [[int(mark == ROCK) for mark in text] for text in plan for _ in range(ROWS_PER_LINE)]
    size = f'width="{len(mask[0]) * repeat}" height="{len(mask)}"'

    def layer(layer_id, name, rows, visible):
        data = ",\n".join(",".join(map(str, row * repeat)) for row in rows)
        return f""" <layer id="{layer_id}" name="{name}" {size} visible="{visible}">
  <data encoding="csv">
{data}
</data>
 </layer>
"""

    pack.png(f"common/map/{number}-tiles", sheet)
    pack.write(
        f"common/map/{number}.tmx",
        f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" {size} tilewidth="{TILE}" tileheight="{TILE}">
 <tileset firstgid="1" name="ground" tilewidth="{TILE}" tileheight="{TILE}" spacing="2" margin="1" \
tilecount="{sheet.height // PADDED_TILE * SHEET_COLUMNS}" columns="{SHEET_COLUMNS}">
  <image source="{number}-tiles.pn" width="{sheet.width}" height="{sheet.height}"/>
 </tileset>
{layer(1, "ground", ground, 1)}{layer(2, "mask", mask, 0)}</map>
""",
    )


def card(c, level):
    """The picture of a map in the list of dives."""
    with c.inside(whole(c, 4, 14)):
        with c.shrunk(4):
            distant_view(c, WATERS[level["waters"]], level["id"])
        look, scale = level["card"]
        with c.at(c.width / 2, c.height / 2 + 8, (-scale, scale)):
            draw_at_rest(c, UNITS[look])
    plate(c, whole(c, 4, 14), p.INK.fade(0))


def floating_item(row_id, item, x=0, y=0):
    return [row_id, 3, x, y, 1, 1, TILE, 0, 1500, 1500, item["item"], "object_3001", item["movement"]]


def counted(key, groups):
    return [key, len(groups), *(field for group in groups for field in group)]


def add_rows(tables, level, legend):
    number, cells = level["id"], cells_of(level["plan"])
    starts = {mark: (x, y) for x, y, mark in cells if mark in (START, RIVAL_START)}
    things = [(x, y, legend[mark]) for x, y, mark in cells if mark not in starts]

    def of_kind(kind):
        return [(x, y, thing) for x, y, thing in things if kind in thing]

    tables["s_map"].append(
        [number, level["name"], level["waters"], number, 0, level["music"], level.get("backdrop", number)]
    )
    for key, wave in level.get("waves", {}).items():
        tables["Mapgoldeninfo"].append(
            counted(
                key, [(legend[mark]["pickup"], x, y + level["waves_from_row"]) for x, y, mark in cells_of(wave.split())]
            )
        )
    if START not in starts:
        return

    tables["MapAllobjinfo"].append(
        counted(number, [(thing["object"], x, y, 0, thing["type"]) for x, y, thing in of_kind("object")])
    )
    tables["Mapgoldeninfo"].append(counted(number, [(thing["pickup"], x, y) for x, y, thing in of_kind("pickup")]))
    tables["monstergen"] += [
        [number * 10000 + i, number, thing["monster"], x, y] for i, (x, y, thing) in enumerate(of_kind("monster"), 1)
    ]
    tables["s_instance_special_objects"] += [
        floating_item(number * 100 + i, thing, x, y) for i, (x, y, thing) in enumerate(of_kind("item"), 1)
    ]

    (start_x, start_y), (rival_x, rival_y) = starts[START], starts.get(RIVAL_START, (0, 0))
    aims = [
        field for _, y, thing in of_kind("monster")[:3] for field in (thing["monster"], *[(start_y - y) * TILE] * 3)
    ]
    current = level.get("current", {})
    tables["instance_template"].append(
        [
            number,
            level["name"],
            number,
            start_x,
            start_y,
            level["description"],
            0,
            number,
            rival_x * 100 + rival_y,
            0,
            level["torpedoes"],
            current.get("group", 0),
            1 if "rounds" in current else 2,
            0,
            *current.get("rounds", [0] * 4),
            *aims,
            *[0] * (12 - len(aims)),
            1,
        ]
    )


def build(pack):
    folder = SOURCE_ROOT / "maps"
    legend = tomllib.loads((folder / "legend.toml").read_text())
    tables = defaultdict(list)
    tables["s_instance_special_objects"] = [
        floating_item(thing["in_chest"], thing) for thing in legend.values() if "in_chest" in thing
    ]
    for path in sorted(folder.glob("[0-9]*.toml")):
        level = tomllib.loads(path.read_text())
        level["plan"] = level["plan"].split()
        if len(set(map(len, level["plan"]))) != 1:
            raise ValueError(f"the lines of the plan in {path.name} differ in length")
        write_tile_map(pack, level)
        pack.jpeg(
            f"common/map/{level.get('backdrop', level['id'])}",
            render(*BACKDROP_SIZE, distant_view, WATERS[level["waters"]], level["id"]),
        )
        if "card" in level:
            pack.images([(f"img/map{level['id']}", *CARD_SIZE, card, level)])
        add_rows(tables, level, legend)
    for name, columns in COLUMNS.items():
        pack.table(name, columns, tables[name])
