"""Everything below Sample/Pack/files goes into the pack as it is."""

import io
import zipfile

from ..kit.pack import SOURCE_ROOT

INPUTS = ["files"]
VERSION_FILE = "common/version_lua.data"
# The client loads these and reports them when missing. They are empty unless files/ has them.
UNUSED_TABLES = ["ani/battlePlist.ini"] + [
    f"table/{name}.txt"
    for name in """
    monstertype monster_ai playposdata zipConif s_achievement s_daily_task s_formula_type s_monster_bomb s_monster_item
    s_monster_sub s_point_property s_shop s_star_type s_task""".split()
]


def build(pack):
    root = SOURCE_ROOT / "files"
    for path in sorted(root.rglob("*")):
        if path.is_file():
            pack.write(path.relative_to(root).as_posix(), path.read_bytes())
    for name in UNUSED_TABLES:
        if f"common/{name}" not in pack.written:
            pack.write(f"common/{name}", "# The sample game has no use for this table.\n")

    # A first installation unpacks this archive in place of a download, and waits for ever if it has no entry.
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as entries:
        entries.writestr(zipfile.ZipInfo(VERSION_FILE), (root / VERSION_FILE).read_bytes())
    pack.write("common.zip", archive.getvalue())
