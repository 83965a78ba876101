#!/usr/bin/env python3
"""Makes the game's own sounds (16-bit mono WAV) from formulas: clicks, coins, merge, firework, the three
farms' animal calls and one music loop. Nothing here is recorded or downloaded.
Run from anywhere: python3 data/audio/game/make_sounds.py"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, samples, peak=0.9):
    top = max(1e-9, max(abs(s) for s in samples))
    gain = peak / top
    with wave.open(os.path.join(HERE, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32000)) for s in samples))


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(into, sound, at):
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s
    return into


def tone(freq, seconds, decay=6.0, attack=0.004, partials=((1, 1.0),)):
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t * decay)
        out.append(env * sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in partials))
    return out


def click():
    # A soft wooden tap: a short falling blip.
    out = []
    phase = 0.0
    for i in range(int(RATE * 0.07)):
        t = i / RATE
        phase += 2 * math.pi * (1400 * math.exp(-t * 40) + 500) / RATE
        out.append(math.exp(-t * 70) * min(1.0, t * 3000) * math.sin(phase))
    return out


def coin():
    # Two bright bell notes going up, the classic "coin got" shape.
    bell = ((1, 1.0), (2.76, 0.25), (5.4, 0.08))
    out = tone(1318.5, 0.12, 14, partials=bell)
    return mix(out, tone(1975.5, 0.45, 7, partials=bell), 0.07)


def merge():
    # A warm upward sweep that lands on a major chord: two animals became one better one.
    out = []
    phase = 0.0
    for i in range(int(RATE * 0.35)):
        t = i / RATE
        phase += 2 * math.pi * (330 + 500 * (t / 0.35) ** 2) / RATE
        out.append(0.5 * math.sin(phase) * min(1.0, t * 50) * (1 - t / 0.35))
    for f in (523.25, 659.25, 783.99):
        mix(out, [0.4 * s for s in tone(f, 0.7, 4.5, partials=((1, 1.0), (2, 0.2)))], 0.3)
    return out


def firework():
    # A whistle climbing, a noise burst, then crackles fading out.
    rnd = random.Random(7)
    out = []
    phase = 0.0
    for i in range(int(RATE * 0.55)):
        t = i / RATE
        phase += 2 * math.pi * (900 + 1800 * t) / RATE
        out.append(0.18 * math.sin(phase) * min(1.0, t * 20))
    burst = []
    low = 0.0
    for i in range(int(RATE * 0.9)):
        t = i / RATE
        low += 0.25 * (rnd.uniform(-1, 1) - low)
        burst.append(math.exp(-t * 6) * low * 1.6)
    mix(out, burst, 0.55)
    for _ in range(40):
        at = 0.65 + rnd.random() * 0.9
        crack = [rnd.uniform(-1, 1) * math.exp(-j / (RATE * 0.004)) * 0.5 for j in range(int(RATE * 0.02))]
        mix(out, crack, at)
    return out


def voice(f0, f1, seconds, vibrato, formants, breath=0.0, seed=1):
    # An animal-like call: a pitch glide with vibrato through a few resonant bands (sums of harmonics
    # weighted by the distance to each formant), under a soft envelope.
    rnd = random.Random(seed)
    out = []
    phase = 0.0
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        x = t / seconds
        f = f0 + (f1 - f0) * x + vibrato[1] * math.sin(2 * math.pi * vibrato[0] * t)
        phase += 2 * math.pi * f / RATE
        s = 0.0
        k = 1
        while k * f < 4000 and k < 30:
            w = sum(a / (1 + ((k * f - c) / bw) ** 2) for c, bw, a in formants)
            s += w * math.sin(k * phase) / k ** 0.3
            k += 1
        env = min(1.0, x * 12) * min(1.0, (1 - x) * 5)
        out.append(env * (s + breath * rnd.uniform(-1, 1)))
    return out


def sheep():
    return voice(310, 270, 0.8, (7.5, 18), ((700, 180, 1.0), (1200, 250, 0.6), (2600, 400, 0.25)), 0.05, 3)


def chicken():
    out = []
    for k, at in enumerate((0.0, 0.16, 0.3)):
        mix(out, voice(620 + 40 * k, 560, 0.11, (30, 25), ((1100, 300, 1.0), (2400, 500, 0.5)), 0.08, 10 + k), at)
    mix(out, voice(700, 900, 0.35, (12, 30), ((1000, 300, 1.0), (2300, 400, 0.5)), 0.06, 20), 0.45)
    return out


def cow():
    return voice(125, 105, 1.3, (4.0, 3), ((500, 160, 1.0), (900, 220, 0.5), (2200, 400, 0.12)), 0.03, 5)


def music():
    # A gentle 8-bar loop at 96 beats a minute in C major: plucked melody, soft bass and a light shaker.
    # The bars are laid out so the loop's end leads back into its start without a seam.
    bpm = 96.0
    beat = 60.0 / bpm
    bars = 8
    total = bars * 4 * beat
    out = [0.0] * int(RATE * total)
    chords = [(48, 52, 55), (45, 48, 52), (41, 45, 48), (43, 47, 50)] * 2  # C Am F G
    melody = [76, 74, 72, 74, 76, 76, 76, None, 74, 74, 74, None, 76, 79, 79, None,
              76, 74, 72, 74, 76, 76, 76, 76, 74, 74, 76, 74, 72, None, None, None]

    def hz(note):
        return 440.0 * 2 ** ((note - 69) / 12)

    pluck = ((1, 1.0), (2, 0.35), (3, 0.12))
    for bar, chord in enumerate(chords):
        start = bar * 4 * beat
        mix(out, [0.28 * s for s in tone(hz(chord[0] - 12), 4 * beat, 1.2, 0.01, ((1, 1.0), (2, 0.3)))], start)
        for b in range(4):
            for note in chord:
                mix(out, [0.07 * s for s in tone(hz(note), beat * 0.9, 4.0, 0.01, pluck)], start + b * beat + beat * 0.5)
    for i, note in enumerate(melody):
        if note is not None:
            mix(out, [0.22 * s for s in tone(hz(note), beat * 1.6, 3.2, 0.005, pluck)], i * beat)
    rnd = random.Random(11)
    for i in range(int(total / (beat / 2))):
        at = i * beat / 2
        hit = [rnd.uniform(-1, 1) * math.exp(-j / (RATE * 0.012)) * (0.05 if i % 2 else 0.025) for j in range(int(RATE * 0.05))]
        mix(out, hit, at)
    # Tails that ran past the end wrap round to the start, so the loop is seamless.
    n = int(RATE * total)
    for i in range(n, len(out)):
        out[i - n] += out[i]
    return out[:n]


if __name__ == "__main__":
    write("click.wav", click())
    write("coin.wav", coin())
    write("merge.wav", merge())
    write("firework.wav", firework())
    write("sheep.wav", sheep(), 0.7)
    write("chicken.wav", chicken(), 0.7)
    write("cow.wav", cow(), 0.7)
    write("music-loop.wav", music(), 0.6)
