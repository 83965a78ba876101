#!/usr/bin/env python3
"""Makes the engine's own sounds (16-bit mono WAV) from formulas, so nothing here is downloaded.
Run from anywhere: python3 data/audio/make_sounds.py"""
import math
import os
import struct
import wave

RATE = 44100
HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, samples):
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def click():
    # A short wooden "tock": a falling pitch under a fast decay, with a touch of a second partial.
    n = int(RATE * 0.09)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 900 * math.exp(-t * 18) + 380
        phase += 2 * math.pi * f / RATE
        env = math.exp(-t * 55) * min(1.0, t * 2000)
        out.append(0.8 * env * (math.sin(phase) + 0.3 * math.sin(2.7 * phase)))
    return out


def chime():
    # Two bell notes a fifth apart, for pleasant confirmations.
    n = int(RATE * 0.6)
    out = []
    for i in range(n):
        t = i / RATE
        a = math.exp(-t * 6) * math.sin(2 * math.pi * 880 * t)
        b = math.exp(-max(0, t - 0.08) * 6) * math.sin(2 * math.pi * 1318.5 * t) if t > 0.08 else 0
        out.append(0.35 * (a + b) * min(1.0, t * 400))
    return out


if __name__ == "__main__":
    write("engine/click.wav", click())
    write("engine/chime.wav", chime())
