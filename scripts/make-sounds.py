#!/usr/bin/env python3
"""Writes the game's sound effects to assets/sounds/ as 16-bit mono WAV files.

Every sound is synthesised here from soft sine partials with gentle attacks and decays, so the files
are ours and can be rebuilt: run `scripts/make-sounds.py` and commit what it writes.
"""
import math
import os
import struct
import wave

RATE = 44100
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def note(freq, start, length, volume, partials=((1, 1.0), (2, 0.25), (3, 0.08)), attack=0.005, decay=8.0):
    """A bell-like tone: harmonic partials under a short attack and an exponential decay."""
    return (freq, start, length, volume, partials, attack, decay)


def render(notes, length, noise=None):
    samples = [0.0] * int(RATE * length)
    for freq, start, dur, volume, partials, attack, decay in notes:
        first = int(start * RATE)
        for i in range(int(dur * RATE)):
            if first + i >= len(samples):
                break
            t = i / RATE
            envelope = min(1.0, t / attack) * math.exp(-decay * t)
            # A short fade at the very end keeps the cut silent.
            envelope *= min(1.0, (dur - t) / 0.01)
            value = sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in partials)
            samples[first + i] += volume * envelope * value
    if noise:
        seed, volume, decay = noise
        state = seed
        previous = 0.0
        for i in range(min(len(samples), int(0.05 * RATE))):
            state = (1103515245 * state + 12345) & 0x7FFFFFFF
            white = state / 0x3FFFFFFF - 1.0
            # One-pole low pass: a muffled tap rather than a hiss.
            previous += 0.25 * (white - previous)
            samples[i] += volume * previous * math.exp(-decay * i / RATE)
    return samples


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    # Normalised to a modest level so no sound is loud next to another.
    scale = 0.6 / peak
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))
    print("wrote", os.path.relpath(path))


C5, E5, G5, C6, E6, G6 = 523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0


def main():
    os.makedirs(OUT, exist_ok=True)
    # A soft wooden tap.
    write("place", render([note(440, 0, 0.12, 1.0, ((1, 1.0), (2.7, 0.2)), 0.002, 40)], 0.14, (7, 0.25, 90)))
    # Two quick taps, the second a little higher.
    write("swap", render([note(392, 0, 0.1, 1.0, ((1, 1.0), (2.7, 0.2)), 0.002, 45),
                          note(523.25, 0.07, 0.1, 0.9, ((1, 1.0), (2.7, 0.2)), 0.002, 45)], 0.18))
    # A rising sparkle of bell tones.
    write("hint", render([note(E6, 0, 0.35, 0.5, decay=10), note(G6, 0.06, 0.35, 0.45, decay=10),
                          note(C6 * 2, 0.12, 0.4, 0.35, decay=9)], 0.55))
    # A bright rising fourth.
    write("right", render([note(G5, 0, 0.3, 0.8, decay=9), note(C6, 0.08, 0.35, 0.8, decay=8)], 0.45))
    # A low, soft falling pair: clear but never harsh.
    write("wrong", render([note(311.13, 0, 0.18, 0.9, ((1, 1.0), (2, 0.15)), 0.01, 10),
                           note(261.63, 0.14, 0.28, 0.9, ((1, 1.0), (2, 0.15)), 0.01, 8)], 0.45))
    # A major arpeggio up to the octave, the last note held.
    write("win", render([note(C5, 0, 0.5, 0.7, decay=6), note(E5, 0.11, 0.5, 0.7, decay=6),
                         note(G5, 0.22, 0.5, 0.7, decay=6), note(C6, 0.33, 0.9, 0.8, decay=3.5),
                         note(E6, 0.33, 0.9, 0.25, decay=4)], 1.3))
    # A short, dry clock tick.
    write("tick", render([note(1800, 0, 0.05, 0.6, ((1, 1.0), (1.5, 0.3)), 0.001, 90)], 0.06, (11, 0.15, 160)))
    # The last seconds of the quiz: a tick a second for five seconds, then a bell as the time runs out.
    write("countdown", render([note(1800, s, 0.05, 0.6, ((1, 1.0), (1.5, 0.3)), 0.001, 90) for s in range(5)]
                              + [note(C6, 5.95, 0.5, 0.7, decay=6)], 6.5))


if __name__ == "__main__":
    main()
