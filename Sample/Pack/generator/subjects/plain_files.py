"""Everything below Sample/Pack/files goes into the pack as it is."""

import io
import zipfile

from ..kit.pack import SOURCE_ROOT

INPUTS = ["files"]
VERSION_FILE = "common/version_lua.data"


def build(pack):
    root = SOURCE_ROOT / "files"
    for path in sorted(root.rglob("*")):
        if path.is_file():
            pack.write(path.relative_to(root).as_posix(), path.read_bytes())

    # A first installation unpacks this archive in place of a download, and waits for ever if it has no entry.
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as entries:
        entries.writestr(zipfile.ZipInfo(VERSION_FILE), (root / VERSION_FILE).read_bytes())
    pack.write("common.zip", archive.getvalue())
