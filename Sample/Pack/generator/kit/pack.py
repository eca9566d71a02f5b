"""The folder that subjects write into."""

import io
import plistlib
from pathlib import Path

from .canvas import render

SOURCE_ROOT = Path(__file__).resolve().parents[2]
INTERFACE = "common/UIResource_HD"


class Pack:
    def __init__(self, folder):
        self.folder = folder
        self.written = []

    def write(self, name, content):
        data = content.encode() if isinstance(content, str) else content
        path = self.folder / name
        self.written.append(name)
        if path.exists() and path.read_bytes() == data:
            return
        # A game or a test may be reading the pack just now; it must never meet half a file.
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(path.name + ".draft")
        draft.write_bytes(data)
        draft.replace(path)

    def png(self, name, picture):
        """`name` has no ending: shipped images end in ".pn" and ".jp"."""
        self._picture(f"{name}.pn", picture, format="PNG", compress_level=3)

    def jpeg(self, name, picture):
        self._picture(f"{name}.jp", picture.convert("RGB"), format="JPEG", quality=92)

    def plist(self, name, root):
        self.write(name, plistlib.dumps(root, sort_keys=False))

    def table(self, name, columns, rows):
        lines = [f"# {columns}"] + ["|".join(str(field) for field in row) for row in rows]
        self.write(f"common/table/{name}.txt", "\n".join(lines) + "\n")

    def images(self, rows):
        """Interface images from rows of: name, width, height, drawing function, and what else that function takes."""
        for name, *recipe in rows:
            self.png(f"{INTERFACE}/{name}", render(*recipe))

    def _picture(self, name, picture, **options):
        data = io.BytesIO()
        picture.save(data, **options)
        self.write(name, data.getvalue())
