"""The music: a soft chord, a bass note and a harp figure for each bar, and a melody of bells above them."""

from ..kit.synth import bell, echo, mix, mp3, pitch, shape, tone, tune

LOUDNESS = 0.26
STEPS_PER_BAR = 8

# name: seconds a step, the harp's order of a chord's notes, bars of (bass note and chord, melody)
PIECES = {
    "hall": (
        0.36,
        [0, 1, 2, 1, None, 2, 1, None],
        [
            ("F2 A3 C4 E4", "A5 - - G5 - - E5 -"),
            ("E2 G3 B3 D4", "G5 - - - - D5 E5 G5"),
            ("D2 F3 A3 C4", "F5 - - E5 - - C5 -"),
            ("C2 G3 C4 E4", "E5 - - - - - - -"),
            ("F2 A3 C4 E4", "A5 - - C6 - - A5 -"),
            ("A2 G3 C4 E4", "G5 - E5 - - - C5 D5"),
            ("D2 F3 A3 C4", "F5 - E5 - D5 - C5 -"),
            ("G2 G3 B3 D4", "D5 - - - - - - -"),
        ],
    ),
    "dive": (
        0.28,
        [0, 2, 1, 2, 0, 2, 1, 2],
        [
            ("D2 A3 D4 F#4", "F#5 - A5 - - - F#5 E5"),
            ("B2 B3 D4 F#4", "D5 - - - B4 - D5 -"),
            ("G2 B3 D4 G4", "E5 - G5 - - - F#5 D5"),
            ("A2 A3 C#4 E4", "E5 - - - - - - -"),
            ("D2 A3 D4 F#4", "F#5 - A5 - B5 - A5 -"),
            ("B2 B3 D4 F#4", "F#5 - - - D5 - E5 F#5"),
            ("G2 B3 D4 G4", "G5 - F#5 - E5 - D5 -"),
            ("A2 A3 C#4 E4", "E5 - - - A4 - - -"),
        ],
    ),
    "blackmusic": (
        0.24,
        [0, 0, 2, 0, 1, 0, 2, 1],
        [
            ("D2 A3 D4 F4", "D5 - - F5 A5 - - -"),
            ("Bb2 Bb3 D4 F4", "G5 - F5 - D5 - - -"),
            ("F2 A3 C4 F4", "C5 - - F5 A5 - C6 -"),
            ("C2 G3 C4 E4", "G5 - - - - - E5 -"),
            ("D2 A3 D4 F4", "F5 - - A5 D6 - - -"),
            ("Bb2 Bb3 D4 F4", "Bb5 - A5 - F5 - - -"),
            ("G2 G3 Bb3 D4", "G5 - - F5 D5 - F5 -"),
            ("A2 A3 C#4 E4", "E5 - - - C#5 - - -"),
        ],
    ),
    "openmusic": (
        0.5,
        [0, None, None, 1, None, None, 2, None],
        [
            ("A2 A3 C4 E4", "E5 - - - - - B4 -"),
            ("F2 A3 C4 E4", "C5 - - - - - - -"),
            ("D2 A3 D4 F4", "A4 - - - D5 - F5 -"),
            ("E2 G3 B3 E4", "E5 - - - - - - -"),
        ],
    ),
}


def pad(note, seconds):
    return shape(
        tone(pitch(note), seconds, overtones=(1, 0.2)) + 0.5 * tone(pitch(note) * 1.003, seconds), 0.6, release=0.8
    )


def compose(step, harp, bars):
    length = step * STEPS_PER_BAR
    placed = []
    for number, (harmony, melody) in enumerate(bars):
        start, (bass, *chord) = number * length, harmony.split()
        placed += [(start, 0.1 * pad(note, length + 0.6)) for note in chord]
        placed += [
            (
                start + half * length,
                0.5 * shape(tone(pitch(bass), length / 2, overtones=(1, 0.4, 0.1)), 0.02, length / 4),
            )
            for half in (0, 0.5)
        ]
        placed += [
            (start + i * step, 0.26 * bell(chord[choice], 0.7)) for i, choice in enumerate(harp) if choice is not None
        ]
        placed.append((start, 0.45 * echo(tune(melody, step, lambda note: bell(note, 1.4)), step * 1.5, 0.25)))
    return mix(*placed, loop=length * len(bars))


def build(pack):
    for name, piece in PIECES.items():
        pack.write(f"common/Audio/{name}.mp3", mp3(compose(*piece), LOUDNESS))
