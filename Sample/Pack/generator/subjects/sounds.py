"""The sound effects."""

from ..kit.synth import bell, echo, mix, mp3, noise, shape, tone, tune

REEDY = (1, 0.5, 0.4, 0.25, 0.15)


def blip(start, end, seconds=0.09):
    return shape(tone(start, seconds, end), decay=seconds / 2)


def bubbles(count, step):
    return mix(*((i * step, blip(pitch := 380 + i * 173 % 420, pitch * 1.9, 0.06)) for i in range(count)))


def thud(frequency, seconds):
    return shape(tone(frequency, seconds, frequency / 3) + noise(seconds, frequency * 4), decay=seconds / 4)


def clank(frequency):
    return shape(tone(frequency, 0.22) + 0.6 * tone(frequency * 2.76, 0.22) + noise(0.22, 2500), 0.001, 0.04)


def whoosh(seconds, cutoff):
    return shape(noise(seconds, cutoff), seconds * 0.4, release=seconds * 0.6)


def horn(start, end, seconds, vibrato=0):
    return shape(tone(start, seconds, end, REEDY, vibrato), 0.03, release=0.08)


def sonar_ping():
    return echo(bell("E6", 1), 0.3)


# name: loudness, sound
SOUNDS = {
    "logo": (0.4, lambda: mix((0, bubbles(6, 0.07) * 0.5), (0.45, sonar_ping()))),
    "button_01": (0.35, lambda: blip(520, 980)),
    "openWindow": (0.3, lambda: mix((0, blip(400, 700)), (0.07, blip(600, 1100)))),
    "closeWindow": (0.3, lambda: mix((0, blip(900, 600)), (0.07, blip(600, 360)))),
    "Unlock": (0.3, lambda: tune("G5 D6", 0.09)),
    "buy": (0.25, lambda: mix((0, whoosh(0.2, 900)), (0.15, bell("C6", 0.3)))),
    "typing": (0.15, lambda: mix(*((i * 0.07, clank(1300 + i * 97 % 300)) for i in range(10)))),
    "warning": (
        0.22,
        lambda: mix((0, horn(330, 440, 0.45)), (0.6, horn(330, 440, 0.45)), (1.05, 0.02 * noise(0.9, 200))),
    ),
    "yourturn": (0.35, sonar_ping),
    "countdown_01": (0.35, lambda: bell("A5", 0.2)),
    "zhuangtian": (0.35, lambda: mix((0, clank(310)), (0.13, clank(440)))),
    "locknload": (0.45, lambda: mix((0, clank(260)), (0.12, clank(350)), (0.34, thud(130, 0.3)))),
    "xuli_01": (0.22, lambda: shape(tone(140, 1.2, 620, (1, 0.3), 0.03), 0.2, release=0.1)),
    "Skills": (
        0.35,
        lambda: mix((0, shape(tone(220, 0.9, 880, (1, 0.3)), 0.4, release=0.1)), (0.1, whoosh(0.9, 1200))),
    ),
    "yuleimove_01": (0.3, lambda: mix((0, whoosh(1.1, 600)), (0, 0.3 * bubbles(14, 0.07)))),
    "feiji": (0.35, lambda: mix((0, whoosh(1, 900)), (0, 0.25 * horn(190, 110, 1, 0.04)))),
    "boom_01": (0.7, lambda: mix((0, thud(110, 1)), (0.2, 0.12 * bubbles(9, 0.06)))),
    "blow_02": (0.5, lambda: mix((0, thud(180, 0.3)), (0, 0.5 * clank(230)))),
    "boxdown": (0.45, lambda: mix((0, thud(260, 0.16)), (0.07, thud(200, 0.2)))),
    "stella_star_2": (0.3, lambda: tune("B5 E6", 0.06)),
    "star_jiesuan_01": (0.3, lambda: tune("E6 G6 C7", 0.05)),
    "character_luca_launch_02": (0.3, lambda: echo(tune("B6 F#6 D7 A6 E7", 0.04), 0.12)),
    "change_sheep": (0.3, lambda: mix((0, blip(300, 900)), (0.1, 0.5 * horn(400, 350, 0.6, 0.07)))),
    "laugh_05": (0.25, lambda: mix(*((i * 0.14, horn(430 - 30 * i, 380 - 30 * i, 0.11)) for i in range(4)))),
    "afraid_01": (0.25, lambda: horn(330, 250, 0.45, 0.04)),
    "Double fire": (0.25, lambda: mix((0, horn(300, 290, 0.15)), (0.2, horn(240, 220, 0.3)))),
    "winner": (
        0.45,
        lambda: echo(
            mix((0, tune("C5 E5 G5 C6 - G5", 0.12)), *((0.72, bell(note, 1.4)) for note in ("C5", "E5", "C6")))
        ),
    ),
    "lost": (
        0.4,
        lambda: echo(mix((0, tune("G4 F4 Eb4", 0.26)), *((0.8, bell(note, 1.6)) for note in ("C3", "C4", "Eb4")))),
    ),
}


def build(pack):
    for name, (loudness, make) in SOUNDS.items():
        pack.write(f"common/Audio/{name}.mp3", mp3(make(), loudness))
