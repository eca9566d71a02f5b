"""Brings a pack folder up to date, making only the subjects whose sources have changed."""

import argparse
import hashlib
import importlib
import json
import os
import pkgutil
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import subjects
from .kit.pack import SOURCE_ROOT, Pack

SHARED_SOURCES = ["generator/kit", "generator/figures"]
MOST_WORKERS = 4


def load(name):
    return importlib.import_module(f"{subjects.__name__}.{name}")


def fingerprint(name):
    module = load(name)
    digest = hashlib.sha1(Path(module.__file__).read_bytes())
    for folder in SHARED_SOURCES + getattr(module, "INPUTS", []):
        for path in sorted((SOURCE_ROOT / folder).rglob("*")):
            if path.is_file() and path.suffix != ".pyc":
                digest.update(bytes(path.relative_to(SOURCE_ROOT)) + path.read_bytes())
    return digest.hexdigest()


def make(name, folder):
    pack = Pack(folder)
    load(name).build(pack)
    return pack.written


def is_current(entry, wanted, folder):
    return entry and entry["fingerprint"] == wanted and all((folder / file).exists() for file in entry["files"])


def files_of(record):
    """Every file that the record's subjects have made. Two subjects must not make the same one."""
    owners = {}
    for name, entry in record.items():
        for file in entry["files"]:
            if file in owners:
                raise SystemExit(f"{file} is made by both {owners[file]} and {name}")
            owners[file] = name
    return set(owners)


def main():
    parser = argparse.ArgumentParser(prog="generator", description=__doc__)
    parser.add_argument("folder", type=Path, help="where the pack goes")
    folder = parser.parse_args().folder

    record_path = folder.with_name(folder.name + "-record.json")
    before = json.loads(record_path.read_text()) if record_path.exists() else {}
    wanted = {module.name: fingerprint(module.name) for module in pkgutil.iter_modules(subjects.__path__)}
    after = {name: before[name] for name in wanted if is_current(before.get(name), wanted[name], folder)}
    stale = [name for name in wanted if name not in after]

    with ProcessPoolExecutor(min(MOST_WORKERS, os.cpu_count() or 1)) as pool:
        for name, files in zip(stale, pool.map(make, stale, [folder] * len(stale))):
            after[name] = {"fingerprint": wanted[name], "files": files}

    for file in files_of(before) - files_of(after):
        (folder / file).unlink(missing_ok=True)
    record_path.write_text(json.dumps(after, indent=1))


if __name__ == "__main__":
    main()
