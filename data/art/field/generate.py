#!/usr/bin/env python3
"""Draws the field pictures of the farms (territories, fences, house, cave, pen, badges) as SVG files
next to this script. Run it again after changing a colour or a shape; the output is deterministic."""
import math
import os
import random

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#4a2e16"


def svg(name, body, w=300, h=300):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")


def tile(fill, edge):
    return f'  <rect x="4" y="4" width="292" height="292" rx="26" fill="{fill}" stroke="{edge}" stroke-width="6"/>\n'


def tree(x, y, r, leaf, dark, trunk="#7a4a22"):
    return (f'  <rect x="{x - r * 0.16:.1f}" y="{y + r * 0.5:.1f}" width="{r * 0.32:.1f}" height="{r * 0.75:.1f}" rx="4" fill="{trunk}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{leaf}" stroke="{INK}" stroke-width="5"/>\n'
            f'  <circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.35:.1f}" fill="{dark}" opacity="0.45"/>\n')


def pine(x, y, r, leaf, dark):
    return (f'  <rect x="{x - 6}" y="{y + r * 0.9:.1f}" width="12" height="{r * 0.5:.1f}" fill="#7a4a22" stroke="{INK}" stroke-width="4"/>\n'
            f'  <path d="M{x} {y - r} L{x + r * 0.8:.1f} {y + r * 0.95:.1f} L{x - r * 0.8:.1f} {y + r * 0.95:.1f} Z" fill="{leaf}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'  <path d="M{x} {y - r * 0.6:.1f} L{x + r * 0.35:.1f} {y + r * 0.4:.1f} L{x} {y + r * 0.3:.1f} Z" fill="{dark}" opacity="0.4"/>\n')


FORESTS = [
    ("#4f9a3a", "#2f6a22", "#6fae4a", "round"),
    ("#3f8a4a", "#22603a", "#5fa060", "pine"),
    ("#5aa23c", "#356f22", "#78b850", "mixed"),
    ("#6b9e34", "#45701c", "#8cbc4c", "round"),
    ("#357f44", "#1f5a30", "#569a5c", "pine"),
    ("#4c9640", "#2c6426", "#72ac52", "mixed"),
    ("#8a9e36", "#5c701e", "#a8b850", "autumn"),
    ("#468c3e", "#28602a", "#64a456", "round"),
]


def forests():
    for i, (leaf, dark, ground, kind) in enumerate(FORESTS):
        rnd = random.Random(100 + i)
        body = tile(ground, "#3d6e22")
        spots = [(70, 80), (160, 70), (240, 95), (105, 165), (200, 170), (60, 235), (150, 240), (245, 235)]
        rnd.shuffle(spots)
        for n, (x, y) in enumerate(spots[: 6 + i % 3]):
            x += rnd.randint(-12, 12)
            y += rnd.randint(-10, 10)
            r = rnd.randint(30, 42)
            if kind == "pine" or (kind == "mixed" and n % 2):
                body += pine(x, y, r, leaf, dark)
            elif kind == "autumn" and n % 3 == 0:
                body += tree(x, y, r, "#e0a030", "#b06a18")
            else:
                body += tree(x, y, r, leaf, dark)
        for _ in range(3):
            bx, by = rnd.randint(40, 260), rnd.randint(40, 260)
            body += f'  <circle cx="{bx}" cy="{by}" r="6" fill="#f4e04a" stroke="{INK}" stroke-width="2"/>\n'
        svg(f"forest{i}", body)


def land():
    body = tile("#c89a5e", "#8a5e2e")
    for y in range(50, 280, 44):
        body += f'  <path d="M30 {y} Q150 {y - 14} 270 {y}" fill="none" stroke="#a87a40" stroke-width="10" stroke-linecap="round"/>\n'
    body += '  <circle cx="80" cy="120" r="7" fill="#8a6a4a"/><circle cx="220" cy="200" r="9" fill="#8a6a4a"/>\n'
    svg("land", body)


BANDS = [  # frame colour, accent
    ("#6e4a26", "#f4e04a"),
    ("#5a6e8a", "#f08ab0"),
    ("#a8862a", "#ffffff"),
]


def band_frame(band):
    frame, accent = BANDS[band]
    out = f'  <rect x="4" y="4" width="292" height="292" rx="26" fill="none" stroke="{frame}" stroke-width="{8 + band * 3}"/>\n'
    if band > 0:
        for cx, cy in ((22, 22), (278, 22), (22, 278), (278, 278)):
            out += f'  <circle cx="{cx}" cy="{cy}" r="{9 + band * 2}" fill="{accent}" stroke="{INK}" stroke-width="3"/>\n'
    return out


def grass():
    for band in range(3):
        for stage in range(4):
            rnd = random.Random(band * 10 + stage)
            green = ["#b8a060", "#9cb452", "#7cbc40", "#5cb83a"][stage]
            body = tile(green, "#4a7a22")
            tufts = [3, 10, 22, 34][stage]
            for _ in range(tufts):
                x, y = rnd.randint(30, 270), rnd.randint(30, 270)
                h = rnd.randint(14, 24)
                body += (f'  <path d="M{x - 8} {y} L{x - 3} {y - h} L{x} {y - 4} L{x + 4} {y - h - 4} L{x + 8} {y}" '
                         f'fill="#3f9a2a" stroke="#2a6a1a" stroke-width="3" stroke-linejoin="round"/>\n')
            flowers = stage * (2 + band * 2)
            for _ in range(flowers):
                x, y = rnd.randint(30, 270), rnd.randint(30, 270)
                colour = rnd.choice(["#f4e04a", "#ffffff", "#f08ab0", "#a070e0"][: 2 + band])
                body += f'  <circle cx="{x}" cy="{y}" r="7" fill="{colour}" stroke="{INK}" stroke-width="2"/>\n'
            body += band_frame(band)
            svg(f"grass_b{band}_s{stage}", body)


def water():
    for band in range(3):
        for stage in range(4):
            body = tile("#c8a870", "#8a6a3a")
            level = [0.25, 0.5, 0.75, 1.0][stage]
            rx, ry = 40 + 95 * level, 30 + 85 * level
            body += f'  <ellipse cx="150" cy="155" rx="{rx + 10:.0f}" ry="{ry + 10:.0f}" fill="#8a6a3a" opacity="0.5"/>\n'
            body += f'  <ellipse cx="150" cy="155" rx="{rx:.0f}" ry="{ry:.0f}" fill="#4aa8e0" stroke="#2a6aa0" stroke-width="6"/>\n'
            body += f'  <path d="M{150 - rx * 0.5:.0f} {155 - ry * 0.3:.0f} q20 -10 40 0" fill="none" stroke="#bfe6fa" stroke-width="7" stroke-linecap="round"/>\n'
            if stage >= 2:
                body += f'  <path d="M{150 + rx * 0.1:.0f} {155 + ry * 0.35:.0f} q20 -10 40 0" fill="none" stroke="#bfe6fa" stroke-width="6" stroke-linecap="round"/>\n'
            if band >= 1:
                body += '  <ellipse cx="85" cy="225" rx="22" ry="12" fill="#5cb83a" stroke="#2a6a1a" stroke-width="3"/>\n'
            if band >= 2:
                body += '  <circle cx="215" cy="90" r="10" fill="#f08ab0" stroke="#4a2e16" stroke-width="3"/>\n'
            for x in (40, 260):
                body += f'  <path d="M{x} 270 l-6 -40 M{x + 8} 270 l4 -46" stroke="#3f9a2a" stroke-width="5" stroke-linecap="round"/>\n'
            body += band_frame(band)
            svg(f"water_b{band}_s{stage}", body)


def repository():
    roofs = ["#c8412d", "#3a6ab0", "#b08a2a"]
    for band in range(3):
        for stage in range(4):
            body = tile("#d8c08a", "#9a7a44")
            roof = roofs[band]
            body += f'  <path d="M40 120 L150 50 L260 120 Z" fill="{roof}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
            body += f'  <rect x="58" y="118" width="184" height="150" fill="#f4efe6" stroke="{INK}" stroke-width="6"/>\n'
            body += f'  <rect x="80" y="140" width="140" height="118" fill="#6a4a2a"/>\n'
            crates = [1, 3, 5, 7][stage]
            spots = [(90, 228), (150, 228), (120, 198), (180, 198), (90, 168), (150, 168), (120, 140)]
            for x, y in spots[:crates]:
                body += (f'  <rect x="{x}" y="{y}" width="28" height="28" fill="#e0a040" stroke="{INK}" stroke-width="3"/>\n'
                         f'  <path d="M{x} {y} L{x + 28} {y + 28} M{x + 28} {y} L{x} {y + 28}" stroke="#a06a20" stroke-width="3"/>\n')
            body += band_frame(band)
            svg(f"repository_b{band}_s{stage}", body)


def grounds():
    for band, colour in enumerate(["#8fc05a", "#86bc64", "#9ac25a"]):
        svg(f"ground_b{band}", f'  <rect x="0" y="0" width="300" height="300" rx="30" fill="{colour}"/>\n')


def fences():
    body = ""
    for x in range(10, 300, 56):
        body += f'  <rect x="{x}" y="6" width="18" height="48" rx="5" fill="#e8c080" stroke="{INK}" stroke-width="4"/>\n'
    body += f'  <rect x="0" y="18" width="300" height="10" fill="#c8924a" stroke="{INK}" stroke-width="3"/>\n'
    body += f'  <rect x="0" y="36" width="300" height="10" fill="#c8924a" stroke="{INK}" stroke-width="3"/>\n'
    svg("fence_h", body, 300, 60)
    body = ""
    for y in range(10, 300, 56):
        body += f'  <rect x="6" y="{y}" width="48" height="18" rx="5" fill="#e8c080" stroke="{INK}" stroke-width="4"/>\n'
    body += f'  <rect x="18" y="0" width="10" height="300" fill="#c8924a" stroke="{INK}" stroke-width="3"/>\n'
    body += f'  <rect x="36" y="0" width="10" height="300" fill="#c8924a" stroke="{INK}" stroke-width="3"/>\n'
    svg("fence_v", body, 60, 300)


def house():
    body = tile("#9ac25a", "#4a7a22")
    body += f'  <rect x="60" y="120" width="180" height="140" fill="#e8d2a8" stroke="{INK}" stroke-width="6"/>\n'
    body += f'  <path d="M40 130 L150 40 L260 130 Z" fill="#6a8ac8" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
    body += f'  <rect x="125" y="180" width="50" height="80" rx="6" fill="#8a5a2b" stroke="{INK}" stroke-width="5"/>\n'
    body += f'  <rect x="78" y="150" width="34" height="34" fill="#bfe6fa" stroke="{INK}" stroke-width="4"/>\n'
    body += f'  <rect x="188" y="150" width="34" height="34" fill="#bfe6fa" stroke="{INK}" stroke-width="4"/>\n'
    body += f'  <rect x="200" y="60" width="22" height="40" fill="#a0a0a0" stroke="{INK}" stroke-width="4"/>\n'
    body += '  <circle cx="150" cy="100" r="14" fill="#ffb42e" stroke="#4a2e16" stroke-width="4"/>\n'
    svg("house", body)


def cave():
    def base(inner, extra=""):
        body = tile("#9ac25a", "#4a7a22")
        body += f'  <path d="M20 280 Q30 70 150 50 Q270 70 280 280 Z" fill="#8a8a94" stroke="{INK}" stroke-width="6"/>\n'
        body += '  <path d="M60 120 q20 -20 40 -10 M200 100 q25 0 35 20" stroke="#6a6a74" stroke-width="8" fill="none" stroke-linecap="round"/>\n'
        body += f'  <path d="M80 280 Q85 140 150 130 Q215 140 220 280 Z" fill="{inner}" stroke="{INK}" stroke-width="5"/>\n'
        return body + extra

    boards = ''.join(f'  <rect x="70" y="{y}" width="160" height="22" rx="4" fill="#b07a40" stroke="{INK}" stroke-width="4" transform="rotate({r} 150 {y + 11})"/>\n'
                     for y, r in ((170, -8), (210, 6), (248, -4)))
    svg("cave_disable", base("#2a2a30", boards))
    for frame, glow in enumerate((0.55, 0.95)):
        gem = (f'  <circle cx="150" cy="225" r="{46 + frame * 8}" fill="#8ae0ff" opacity="{glow * 0.45:.2f}"/>\n'
               f'  <path d="M150 190 L180 220 L150 262 L120 220 Z" fill="#4ad0f0" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
               f'  <path d="M150 190 L160 220 L150 262" fill="#bff2ff" opacity="0.7"/>\n')
        svg(f"cave_idle{frame}", base("#2a2a30", gem))
    svg("cave_taken", base("#1c1c22", '  <circle cx="150" cy="240" r="10" fill="#4a4a52"/>\n'))


def pen():
    body = tile("#d8b878", "#8a6a3a")
    for x in (40, 150, 260):
        for y in (40, 260):
            body += f'  <rect x="{x - 10}" y="{y - 22}" width="20" height="44" rx="5" fill="#e8c080" stroke="{INK}" stroke-width="4"/>\n'
    for y in (34, 254):
        body += f'  <rect x="30" y="{y}" width="240" height="12" fill="#c8924a" stroke="{INK}" stroke-width="3"/>\n'
    body += f'  <path d="M150 110 l14 26 l28 4 l-20 20 l5 28 l-27 -14 l-27 14 l5 -28 l-20 -20 l28 -4 Z" fill="#ffd24a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
    # Dashes are drawn as shapes of their own: the game's SVG reader draws stroke dashes differently from
    # one renderer to another (stray bars and hairlines).
    for x in (70, 90, 190, 210):
        body += f'  <rect x="{x}" y="146" width="10" height="8" fill="#a87a40"/>\n'
    svg("pen", body)
    ring = '  <circle cx="50" cy="50" r="40" fill="#ffffff" opacity="0.55"/>\n'
    for i in range(12):
        a = 2 * math.pi * i / 12
        ring += f'  <circle cx="{50 + 40 * math.cos(a):.1f}" cy="{50 + 40 * math.sin(a):.1f}" r="4" fill="{INK}"/>\n'
    svg("pen_marker", ring, 100, 100)


def badges():
    svg("lock_badge",
        f'  <rect x="6" y="6" width="188" height="88" rx="30" fill="#fff4dc" stroke="{INK}" stroke-width="6"/>\n'
        f'  <path d="M34 46 L34 36 Q34 20 50 20 Q66 20 66 36 L66 46" fill="none" stroke="{INK}" stroke-width="9"/>\n'
        f'  <rect x="24" y="42" width="52" height="40" rx="9" fill="#ffb42e" stroke="{INK}" stroke-width="5"/>\n', 200, 100)
    svg("countdown",
        f'  <rect x="6" y="6" width="228" height="88" rx="30" fill="#fff4dc" stroke="{INK}" stroke-width="6"/>\n'
        f'  <circle cx="50" cy="50" r="28" fill="#ffffff" stroke="{INK}" stroke-width="5"/>\n'
        f'  <path d="M50 32 L50 50 L64 58" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>\n', 240, 100)
    svg("skip",
        f'  <circle cx="50" cy="50" r="44" fill="#5cb83a" stroke="{INK}" stroke-width="6"/>\n'
        f'  <path d="M32 28 L56 50 L32 72 Z M54 28 L78 50 L54 72 Z" fill="#ffffff" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n', 100, 100)
    svg("level_plate",
        f'  <circle cx="50" cy="50" r="42" fill="#ffb42e" stroke="{INK}" stroke-width="6"/>\n'
        f'  <circle cx="50" cy="50" r="30" fill="#ffd77a"/>\n', 100, 100)
    svg("arrow",
        f'  <path d="M50 190 L10 120 L34 120 L34 10 L66 10 L66 120 L90 120 Z" fill="#ff6a3a" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n', 100, 200)
    svg("ad_mark",
        f'  <rect x="6" y="14" width="88" height="72" rx="16" fill="#3a6ab0" stroke="{INK}" stroke-width="6"/>\n'
        f'  <path d="M40 32 L70 50 L40 68 Z" fill="#ffffff"/>\n', 100, 100)
    body = ""
    rnd = random.Random(7)
    for _ in range(9):
        x, y, r = rnd.randint(50, 250), rnd.randint(60, 240), rnd.randint(26, 48)
        body += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#e8dcc4" stroke="#b8a47c" stroke-width="4" opacity="0.9"/>\n'
    svg("puff", body)


def edge():
    # The meadow is stretched over the whole field behind the territories, so it is plain: a tuft or a
    # flower in it would come out as a large stray shape between the cells.
    svg("meadow", '  <rect x="0" y="0" width="300" height="300" fill="#7cb44a"/>\n')


def side():
    """The band beside the portrait field on a wide window: a quieter meadow with trees and flowers, darker
    than the field so the field stands out, shaded along its left edge (the one next to the field; the left
    band draws it mirrored)."""
    w, h = 800, 1000
    rnd = random.Random(11)
    body = f'  <rect x="0" y="0" width="{w}" height="{h}" fill="#5f9a3c"/>\n'
    for _ in range(24):
        x, y = rnd.randint(20, w - 20), rnd.randint(20, h - 20)
        body += f'  <ellipse cx="{x}" cy="{y}" rx="{rnd.randint(40, 70)}" ry="{rnd.randint(18, 30)}" fill="#578f36"/>\n'
    for i in range(14):
        x, y = 110 + (i % 4) * 180 + rnd.randint(-40, 40), 80 + (i // 4) * 250 + (i % 2) * 110 + rnd.randint(-20, 20)
        r = rnd.randint(30, 42)
        body += pine(x, y, r, "#3f7f34", "#24582a") if i % 3 == 1 else tree(x, y, r, "#4a8a34", "#2c5e22")
    for _ in range(36):
        x, y = rnd.randint(40, w - 15), rnd.randint(15, h - 15)
        color = rnd.choice(["#f4e04a", "#ffffff", "#f6a0b8"])
        body += f'  <circle cx="{x}" cy="{y}" r="5" fill="{color}" stroke="{INK}" stroke-width="2"/>\n'
    body += f'  <rect x="0" y="0" width="30" height="{h}" fill="#2f5a1f" opacity="0.35"/>\n'
    body += f'  <rect x="0" y="0" width="12" height="{h}" fill="#2f5a1f" opacity="0.35"/>\n'
    svg("side", body, w, h)


if __name__ == "__main__":
    forests()
    land()
    grass()
    water()
    repository()
    grounds()
    fences()
    house()
    cave()
    pen()
    badges()
    edge()
    side()
