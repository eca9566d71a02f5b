"""The colours of the whole game."""

from typing import NamedTuple


class Color(NamedTuple):
    red: float
    green: float
    blue: float
    alpha: float = 1

    @staticmethod
    def of(code):
        return Color(*(int(code[i : i + 2], 16) / 255 for i in (0, 2, 4)))

    def mix(self, other, share):
        return Color(*(a + (b - a) * share for a, b in zip(self[:3], other)), self.alpha)

    def light(self, share=0.35):
        return self.mix(WHITE, share)

    def dark(self, share=0.35):
        """Shadows under water are blue, so this moves towards the ink and not towards black."""
        return self.mix(INK, share)

    def fade(self, alpha):
        return self._replace(alpha=self.alpha * max(0, min(1, alpha)))


BLACK = Color.of("000000")
WHITE = Color.of("ffffff")
INK = Color.of("0a1730")
ABYSS = Color.of("081f3d")
DEEP = Color.of("0e3a66")
SEA = Color.of("1573a8")
LAGOON = Color.of("22b3c7")
AQUA = Color.of("7fe9ec")
FOAM = Color.of("eafcff")
STEEL = Color.of("93abc4")
SLATE = Color.of("3f5878")
SAND = Color.of("f2d9a0")
GOLD = Color.of("ffd045")
BRASS = Color.of("d9993a")
WOOD = Color.of("a3673a")
ORANGE = Color.of("ff8a30")
CORAL = Color.of("f9524f")
PINK = Color.of("ff8fbd")
VIOLET = Color.of("9163dd")
KELP = Color.of("3cc077")
LIME = Color.of("b4ec62")
