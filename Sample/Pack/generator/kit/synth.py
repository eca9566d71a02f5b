"""A small synthesiser. A sound is an array of samples in -1..1."""

import os
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 22050
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    step = NOTE_STEPS[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((step - 57) / 12)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def shape(sound, attack=0.005, decay=None, release=0.02):
    """Fades in and out; with `decay`, the sound also dies away, to about a third in that time."""
    t = np.arange(len(sound)) / RATE
    envelope = np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)
    return sound * envelope * (np.exp(-t / decay) if decay else 1)


def tone(start, seconds, end=None, overtones=(1,), vibrato=0):
    """Glides from the frequency `start` to `end`."""
    t = clock(seconds)
    frequency = start * ((end or start) / start) ** (t / seconds) * (1 + vibrato * np.sin(2 * np.pi * 11 * t))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(strength * np.sin(phase * (i + 1)) for i, strength in enumerate(overtones))


def noise(seconds, cutoff):
    """Rumble or hiss, by the frequency above which it falls off."""
    count = int(seconds * RATE)
    spectrum = np.fft.rfft(np.random.default_rng(cutoff).standard_normal(count))
    sound = np.fft.irfft(spectrum / (1 + (np.fft.rfftfreq(count, 1 / RATE) / cutoff) ** 2), count)
    return sound / np.abs(sound).max()


def mix(*placed, loop=None):
    """From pairs of a start time and a sound. What rings on past `loop` seconds is folded back to the start."""
    starts = [int(start * RATE) for start, _ in placed]
    whole = np.zeros(max(start + len(sound) for start, (_, sound) in zip(starts, placed)))
    for start, (_, sound) in zip(starts, placed):
        whole[start : start + len(sound)] += sound
    if loop is None:
        return whole
    length = int(loop * RATE)
    return np.pad(whole, (0, -len(whole) % length)).reshape(-1, length).sum(axis=0)


def echo(sound, delay=0.22, strength=0.3):
    return mix(*((i * delay, sound * strength**i) for i in range(4)))


def bell(note, seconds=0.6):
    return shape(tone(pitch(note), seconds, overtones=(1, 0.22, 0, 0.07)), decay=seconds / 4)


def tune(notes, step, instrument=bell):
    """Notes separated by blanks, one every `step` seconds; a dash is a rest."""
    return mix(*((i * step, instrument(note)) for i, note in enumerate(notes.split()) if note != "-"))


def mp3(sound, loudness):
    samples = (sound / np.abs(sound).max() * loudness * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(source), "wb") as file:
            file.setparams((1, samples.itemsize, RATE, len(samples), "NONE", ""))
            file.writeframes(samples.tobytes())
        # Into a file, not a pipe, the encoder can note the exact length, which lets music loop without a gap.
        subprocess.run([os.environ.get("LAME", "lame"), "--quiet", "-b", "64", source, target], check=True)
        return target.read_bytes()
