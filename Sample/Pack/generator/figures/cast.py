"""The name of each unit's skeleton, as the tables and the client know it."""

from . import monsters, submarines

UNITS = {
    "sub_001": submarines.MINNOW,
    "sub_002": submarines.BARRACUDA,
    "sub_007": submarines.VETERAN,
    "monster_001": monsters.ANGLER,
    "monster_002": monsters.PUFFER,
    "monster_003": monsters.JELLY,
    "monster_004": monsters.CRAB,
    "monster_005": monsters.SHARK,
    "monster_006": monsters.KRAKEN,
}
