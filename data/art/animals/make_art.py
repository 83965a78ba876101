#!/usr/bin/env python3
"""Writes the animal pictures of the three farms into this folder (run it again after changing a breed).

Every breed faces right (the game mirrors it for the left) and differs from the breed below it by colour,
markings and an accessory; the game also draws higher breeds larger. Breed 0 is the diamond animal.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUTLINE = "#4a3b2c"

# Breed 1..12: main colour, darker shade, marking kind, accessory.
BREEDS = [
    ("#f6f1e4", "#d8cfb8", "none", None),
    ("#f3d9a4", "#cfa862", "spots", None),
    ("#f2b8b0", "#cf7d72", "stripes", None),
    ("#c9e3a8", "#8fb55f", "patch", "collar"),
    ("#a9d8e6", "#5fa4bb", "spots", "collar"),
    ("#c7b6e8", "#8e74c4", "stars", "collar"),
    ("#f5c96a", "#c9962b", "stripes", "bell"),
    ("#ee9b6a", "#c0652f", "hearts", "bell"),
    ("#8fc7a6", "#4f9370", "stars", "bell"),
    ("#7f9fe0", "#4b67b0", "hearts", "crown"),
    ("#d77fb4", "#a54884", "patch", "crown"),
    ("#444a5c", "#262a36", "stars", "goldcrown"),
]
DIAMOND = ("#8fe8f2", "#3fb7cc", "gems", "gem")


def breed_look(breed):
    return DIAMOND if breed == 0 else BREEDS[breed - 1]


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def write(name, text):
    path = os.path.join(HERE, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def star(cx, cy, r, fill, stroke=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    s = f' stroke="{stroke}" stroke-width="2"' if stroke else ""
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{s}/>'


def heart(cx, cy, r, fill):
    return (f'<path d="M{cx} {cy + r} C{cx - 2 * r} {cy - 0.2 * r} {cx - 0.9 * r} {cy - 1.4 * r} {cx} {cy - 0.5 * r} '
            f'C{cx + 0.9 * r} {cy - 1.4 * r} {cx + 2 * r} {cy - 0.2 * r} {cx} {cy + r} Z" fill="{fill}"/>')


def gem(cx, cy, r, fill="#e9fdff", stroke="#2b9db3"):
    return (f'<polygon points="{cx},{cy - r} {cx + r * 0.8},{cy - r * 0.2} {cx},{cy + r} {cx - r * 0.8},{cy - r * 0.2}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="2"/>'
            f'<line x1="{cx - r * 0.8}" y1="{cy - r * 0.2}" x2="{cx + r * 0.8}" y2="{cy - r * 0.2}" stroke="{stroke}" stroke-width="1.5"/>')


# ---------------------------------------------------------------- markings
# The game's SVG reader cannot clip, so markings are cut to the body's shape here: every marking becomes a
# polygon clipped to a convex region (the body's outline, moved in so the outline stays visible).

def ellipse_outline(cx, cy, rx, ry, n=96):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def rounded_rect_outline(x, y, w, h, r, n=12):
    pts = []
    for (ccx, ccy, a0) in ((x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180), (x + w - r, y + r, 270)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((ccx + r * math.cos(a), ccy + r * math.sin(a)))
    return pts


def cubic_outline(start, curves, n=16):
    """Points along joined cubic curves: start, then (c1, c2, end) triples."""
    pts = [start]
    p0 = start
    for c1, c2, p3 in curves:
        for i in range(1, n + 1):
            t = i / n
            u = 1 - t
            pts.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                             for a, b, c, d in zip(p0, c1, c2, p3)))
        p0 = p3
    return pts[:-1] if pts[0] == pts[-1] else pts


def signed_area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2


def clip(subject, region, inset=0.0):
    """The part of `subject` inside the convex `region`, each edge of the region moved `inset` inwards."""
    orient = 1 if signed_area(region) > 0 else -1
    out = list(subject)
    for i in range(len(region)):
        if not out:
            break
        (ax, ay), (bx, by) = region[i], region[(i + 1) % len(region)]
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        if length < 1e-9:
            continue

        def side(p):  # > 0 inside
            return orient * (ex * (p[1] - ay) - ey * (p[0] - ax)) / length - inset

        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            sp, sq = side(p), side(q)
            if sp >= 0:
                out.append(p)
            if (sp >= 0) != (sq >= 0):
                t = sp / (sp - sq)
                out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def inside(points, region, inset=0.0):
    """Whether every point lies inside the convex `region` at least `inset` from its edges."""
    orient = 1 if signed_area(region) > 0 else -1
    for i in range(len(region)):
        (ax, ay), (bx, by) = region[i], region[(i + 1) % len(region)]
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        if length > 1e-9 and any(orient * (ex * (y - ay) - ey * (x - ax)) / length < inset for x, y in points):
            return False
    return True


def polygon(points, fill):
    if len(points) < 3:
        return ""
    return f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in points)}" fill="{fill}"/>'


def star_outline(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart_outline(cx, cy, r):
    return cubic_outline((cx, cy + r), [((cx - 2 * r, cy - 0.2 * r), (cx - 0.9 * r, cy - 1.4 * r), (cx, cy - 0.5 * r)),
                                        ((cx + 0.9 * r, cy - 1.4 * r), (cx + 2 * r, cy - 0.2 * r), (cx, cy + r))])


def gem_outline(cx, cy, r):
    return [(cx, cy - r), (cx + r * 0.8, cy - r * 0.2), (cx, cy + r), (cx - r * 0.8, cy - r * 0.2)]


def markings(kind, cx, cy, rx, ry, colour, region, inset=2.0):
    """Pattern laid out over the ellipse around (cx, cy), cut to the convex `region`."""
    shapes = []
    if kind == "spots":
        for dx, dy, r in ((-0.5, -0.3, 0.22), (0.2, -0.45, 0.18), (0.45, 0.2, 0.2), (-0.15, 0.35, 0.16)):
            shapes.append(ellipse_outline(cx + dx * rx, cy + dy * ry, r * rx, r * rx, 32))
    elif kind == "stripes":
        for i in range(-2, 3):
            x = cx + i * rx * 0.38
            # Long bands: the region gives them their ends.
            x0, x1, y0, y1 = x - rx * 0.08, x + rx * 0.08, cy - 2 * ry, cy + 2 * ry
            shapes.append([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    elif kind == "patch":
        shapes.append(ellipse_outline(cx - rx * 0.25, cy - ry * 0.1, rx * 0.45, ry * 0.6, 48))
    elif kind == "stars":
        for dx, dy in ((-0.45, -0.25), (0.25, -0.35), (0.1, 0.35), (0.55, 0.15)):
            shapes.append(star_outline(cx + dx * rx, cy + dy * ry, rx * 0.2))
    elif kind == "hearts":
        for dx, dy in ((-0.4, -0.15), (0.3, -0.3), (0.05, 0.35)):
            shapes.append(heart_outline(cx + dx * rx, cy + dy * ry, rx * 0.14))
    elif kind == "gems":
        # Outlined gems are kept whole: each is pulled towards the middle until it fits.
        out = []
        for dx, dy in ((-0.45, -0.2), (0.2, -0.35), (0.05, 0.35), (0.55, 0.15)):
            gx, gy, r = cx + dx * rx, cy + dy * ry, rx * 0.16
            for _ in range(20):
                if inside(gem_outline(gx, gy, r), region, inset + 1.5):
                    break
                gx, gy = cx + (gx - cx) * 0.9, cy + (gy - cy) * 0.9
            else:
                raise ValueError("gem does not fit its body")
            out.append(gem(gx, gy, r))
        return "".join(out)
    elif kind != "none":
        raise ValueError(kind)
    return "".join(polygon(clip(shape, region, inset), colour) for shape in shapes)


def accessory(kind, hx, hy, neck_x, neck_y, size=1.0):
    """Worn on the head (hx, hy: top of the head) or at the neck."""
    if kind == "collar":
        return f'<rect x="{neck_x - 5}" y="{neck_y - 14 * size}" width="10" height="{28 * size}" rx="4" fill="#d9453b" stroke="{OUTLINE}" stroke-width="2"/>'
    if kind == "bell":
        return (f'<rect x="{neck_x - 5}" y="{neck_y - 14 * size}" width="10" height="{28 * size}" rx="4" fill="#3b6fd9" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<circle cx="{neck_x}" cy="{neck_y + 16 * size}" r="{8 * size}" fill="#f6c431" stroke="{OUTLINE}" stroke-width="2"/>')
    if kind in ("crown", "goldcrown"):
        fill = "#f6c431" if kind == "goldcrown" else "#e8e2d2"
        w = 30 * size
        x0, y0 = hx - w / 2, hy
        pts = f"{x0},{y0} {x0},{y0 - 16 * size} {x0 + w * 0.25},{y0 - 7 * size} {x0 + w * 0.5},{y0 - 20 * size} {x0 + w * 0.75},{y0 - 7 * size} {x0 + w},{y0 - 16 * size} {x0 + w},{y0}"
        extra = f'<circle cx="{hx}" cy="{y0 - 6 * size}" r="{3.5 * size}" fill="#d9453b"/>' if kind == "goldcrown" else ""
        return f'<polygon points="{pts}" fill="{fill}" stroke="{OUTLINE}" stroke-width="2.5"/>' + extra
    if kind == "gem":
        return gem(hx, hy - 12 * size, 11 * size)
    return ""


def legs(xs, top, length, frame, colour, width=14):
    out = []
    for i, x in enumerate(xs):
        swing = (6 if (i % 2 == 0) == (frame == 0) else -6) if frame is not None else 0
        out.append(f'<rect x="{x - width / 2 + swing * 0.4:.1f}" y="{top}" width="{width}" height="{length}" rx="6" fill="{colour}" '
                   f'transform="rotate({swing} {x} {top})"/>')
    return "".join(out)


# ---------------------------------------------------------------- sheep
def sheep_body(breed, frame):
    main, dark, _, acc = breed_look(breed)
    face = "#3b3b3b" if breed != 12 else "#f1ece0"
    if breed == 0:
        face = "#2b9db3"
    parts = [legs((62, 86, 124, 146), 108, 46, frame, face)]
    parts.append(f'<ellipse cx="104" cy="92" rx="58" ry="34" fill="#f0d6cf" stroke="{OUTLINE}" stroke-width="3"/>')
    parts.append(f'<path d="M42 86 q-14 -4 -12 10" stroke="{OUTLINE}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    parts.append(f'<ellipse cx="172" cy="76" rx="24" ry="27" fill="{face}" stroke="{OUTLINE}" stroke-width="3"/>')
    parts.append(f'<ellipse cx="156" cy="58" rx="13" ry="6" fill="{face}" stroke="{OUTLINE}" stroke-width="2" transform="rotate(-30 156 58)"/>')
    parts.append('<circle cx="180" cy="70" r="6" fill="#ffffff"/><circle cx="182" cy="71" r="3" fill="#111"/>')
    parts.append(f'<ellipse cx="170" cy="54" rx="16" ry="9" fill="{main}" stroke="{dark}" stroke-width="2"/>')
    parts.append(accessory(acc, 172, 48, 148, 96))
    return svg(220, 170, "".join(parts))


def wool_region(blobs, grow, margin=3.0):
    """The largest ellipse around the fleece's middle that stays inside its blobs."""
    scale = 1.0
    while True:
        outline = ellipse_outline(104, 90, 62 * grow * scale, 40 * grow * scale)
        if all(any(math.hypot(x - (104 + (bx - 104) * grow), y - (90 + (by - 90) * grow)) <= r * grow - margin
                   for bx, by, r in blobs) for x, y in outline):
            return outline
        scale -= 0.01


def sheep_wool(breed, stage):
    main, dark, kind, _ = breed_look(breed)
    grow = (0.55, 0.75, 0.9, 1.05)[stage]
    blobs = [(70, 86, 30), (104, 70, 34), (138, 86, 30), (90, 104, 28), (124, 106, 27)]
    parts = [f'<g fill="{main}" stroke="{dark}" stroke-width="3">']
    for x, y, r in blobs:
        parts.append(f'<circle cx="{104 + (x - 104) * grow:.1f}" cy="{90 + (y - 90) * grow:.1f}" r="{r * grow:.1f}"/>')
    parts.append("</g>")
    parts.append(markings(kind, 104, 90, 62 * grow, 40 * grow, dark, wool_region(blobs, grow)))
    return svg(220, 170, "".join(parts))


# ---------------------------------------------------------------- chicken
def chicken_body(breed, frame):
    main, dark, kind, acc = breed_look(breed)
    parts = [legs((88, 116), 122, 34, frame, "#e8a13a", width=8)]
    parts.append(f'<path d="M52 92 L22 58 L40 96 L16 86 L48 110 Z" fill="{dark}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    parts.append(f'<ellipse cx="98" cy="100" rx="54" ry="42" fill="{main}" stroke="{OUTLINE}" stroke-width="3"/>')
    parts.append(markings(kind, 98, 100, 50, 38, dark, ellipse_outline(98, 100, 54, 42)))
    parts.append(f'<ellipse cx="92" cy="102" rx="26" ry="16" fill="{dark}" stroke="{OUTLINE}" stroke-width="2" transform="rotate(-12 92 102)"/>')
    parts.append(f'<circle cx="148" cy="62" r="26" fill="{main}" stroke="{OUTLINE}" stroke-width="3"/>')
    parts.append(f'<path d="M134 40 q4 -16 10 -2 q6 -16 10 0 q8 -12 8 6 z" fill="#e0402f" stroke="{OUTLINE}" stroke-width="2"/>')
    parts.append(f'<polygon points="172,58 192,66 172,72" fill="#f2a22c" stroke="{OUTLINE}" stroke-width="2"/>')
    parts.append(f'<ellipse cx="168" cy="80" rx="6" ry="9" fill="#e0402f"/>')
    parts.append('<circle cx="156" cy="56" r="5" fill="#ffffff"/><circle cx="157" cy="57" r="2.6" fill="#111"/>')
    parts.append(accessory(acc, 146, 40, 130, 88, 0.9))
    return svg(210, 170, "".join(parts))


# ---------------------------------------------------------------- cow
def cow_body(breed, frame):
    main, dark, kind, acc = breed_look(breed)
    hoof = "#4a3b2c"
    parts = [legs((58, 84, 136, 160), 112, 44, frame, main, width=16)]
    parts.append(f'<g fill="{hoof}">' + "".join(f'<rect x="{x - 8}" y="150" width="16" height="8" rx="3"/>' for x in ()) + "</g>")
    parts.append(f'<path d="M34 80 q-16 10 -10 36" stroke="{OUTLINE}" stroke-width="4" fill="none"/><circle cx="24" cy="118" r="6" fill="{dark}"/>')
    parts.append(f'<rect x="32" y="52" width="150" height="70" rx="32" fill="{main}" stroke="{OUTLINE}" stroke-width="3"/>')
    body = rounded_rect_outline(32, 52, 150, 70, 32)
    parts.append(markings(kind if kind != "none" else "patch", 104, 86, 76, 36, dark, body))
    parts.append(f'<ellipse cx="104" cy="124" rx="20" ry="10" fill="#f3a9b5" stroke="{OUTLINE}" stroke-width="2"/>')
    parts.append(f'<rect x="170" y="40" width="46" height="54" rx="20" fill="{main}" stroke="{OUTLINE}" stroke-width="3"/>')
    parts.append(f'<ellipse cx="206" cy="84" rx="18" ry="13" fill="#f3b7bf" stroke="{OUTLINE}" stroke-width="2"/>')
    parts.append('<circle cx="202" cy="84" r="2.5" fill="#7a4a4a"/><circle cx="212" cy="84" r="2.5" fill="#7a4a4a"/>')
    parts.append('<circle cx="196" cy="60" r="5" fill="#ffffff"/><circle cx="198" cy="61" r="2.6" fill="#111"/>')
    parts.append(f'<ellipse cx="168" cy="48" rx="13" ry="6" fill="{dark}" stroke="{OUTLINE}" stroke-width="2" transform="rotate(20 168 48)"/>')
    parts.append(accessory(acc, 193, 38, 168, 96))
    return svg(230, 170, "".join(parts))


def horn(stage):
    length = (8, 16, 24, 32)[stage]
    w = 14 + length
    d = (f'M8 {40} q{length * 0.2:.1f} {-length:.1f} {length * 0.9:.1f} {-length * 1.1:.1f} '
         f'q{-length * 0.35:.1f} {length * 0.55:.1f} {-length * 0.35 + 6:.1f} {length * 1.1:.1f} Z')
    return svg(int(w + 16), 46, f'<path d="{d}" fill="#f4ecd6" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- produce, marks
EGG_OUTLINE = cubic_outline((40, 6), [((66, 6), (74, 44), (74, 58)), ((74, 78), (58, 90), (40, 90)),
                                      ((22, 90), (6, 78), (6, 58)), ((6, 44), (14, 6), (40, 6))])


def egg(breed):
    main, dark, kind, _ = breed_look(breed)
    if breed == 0:
        body = ('<path d="M40 6 C66 6 74 44 74 58 C74 78 58 90 40 90 C22 90 6 78 6 58 C6 44 14 6 40 6 Z" '
                'fill="#bff4fa" stroke="#2b9db3" stroke-width="3"/>' + gem(40, 54, 20))
        return svg(80, 96, body)
    shell = "#fbf6ea" if breed == 1 else main
    body = (f'<path d="M40 6 C66 6 74 44 74 58 C74 78 58 90 40 90 C22 90 6 78 6 58 C6 44 14 6 40 6 Z" '
            f'fill="{shell}" stroke="{OUTLINE}" stroke-width="3"/>'
            + markings(kind, 40, 56, 32, 32, dark, EGG_OUTLINE)
            + '<ellipse cx="28" cy="34" rx="7" ry="12" fill="#ffffff" opacity="0.6"/>')
    return svg(80, 96, body)


def bubble(inner, ring="#ffffff", fill="#ffffff"):
    return svg(96, 108, f'<path d="M48 104 L38 84 A40 40 0 1 1 58 84 Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>'
               f'<circle cx="48" cy="48" r="36" fill="{ring}"/>' + inner)


def digit_path(d, x, y, s):
    """A digit 2, 3 or 4 drawn with strokes (pictures carry no text)."""
    paths = {
        2: f"M{x} {y} h{s} v{s} h{-s} v{s} h{s}",
        3: f"M{x} {y} h{s} v{s} h{-s} M{x + s} {y + s} v{s} h{-s}",
        4: f"M{x} {y} v{s} h{s} M{x + s} {y} v{2 * s}",
    }
    return paths[d]


def boost(mult):
    x_mark = "M18 40 l18 24 M36 40 l-18 24"
    d = digit_path(mult, 46, 34, 18)
    inner = (f'<path d="{x_mark} {d}" stroke="#ffffff" stroke-width="8" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    colour = {2: "#f29b30", 3: "#e4553b", 4: "#b8379e"}[mult]
    return bubble(heart(48, 50, 28, "#ffd0d6") + inner, ring=colour, fill=colour)


def grass_mark():
    blades = "".join(f'<path d="M{x} 70 q{dx} -22 {dx * 1.6} -38" stroke="#3f9a3a" stroke-width="7" fill="none" stroke-linecap="round"/>'
                     for x, dx in ((32, -6), (42, -2), (52, 3), (62, 8)))
    cross = '<path d="M20 20 L76 76" stroke="#e0402f" stroke-width="7" stroke-linecap="round"/>'
    return bubble(blades + cross)


def water_mark():
    drop = '<path d="M48 16 C60 36 70 46 70 58 A22 22 0 0 1 26 58 C26 46 36 36 48 16 Z" fill="#3fa0e0" stroke="#1f6da8" stroke-width="3"/>'
    cross = '<path d="M20 20 L76 76" stroke="#e0402f" stroke-width="7" stroke-linecap="round"/>'
    return bubble(drop + '<ellipse cx="40" cy="54" rx="5" ry="9" fill="#ffffff" opacity="0.7"/>' + cross)


def ready_mark():
    return bubble('<path d="M28 50 l14 14 l26 -30" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
                  ring="#45b545", fill="#45b545")


def firework():
    rays = "".join(f'<line x1="60" y1="60" x2="{60 + 52 * math.cos(a):.1f}" y2="{60 + 52 * math.sin(a):.1f}" stroke="{c}" stroke-width="6" stroke-linecap="round"/>'
                   for a, c in ((i * math.pi / 6, ("#f6c431", "#e4553b", "#45b545", "#3fa0e0")[i % 4]) for i in range(12)))
    return svg(120, 120, rays + star(60, 60, 22, "#fff3b0", "#f6c431"))


def wool_ball():
    return svg(64, 64, '<circle cx="32" cy="32" r="26" fill="#fbfbf7" stroke="#c9c3b0" stroke-width="3"/>'
               '<path d="M12 26 q20 -10 40 4 M10 38 q22 -8 44 6 M20 50 q14 -6 28 0" stroke="#c9c3b0" stroke-width="3" fill="none"/>')


def milk():
    return svg(56, 80, '<path d="M18 4 h20 v12 l10 16 v40 a6 6 0 0 1 -6 6 h-28 a6 6 0 0 1 -6 -6 v-40 l10 -16 z" fill="#ffffff" stroke="#5a7fa8" stroke-width="3"/>'
               '<rect x="16" y="0" width="24" height="8" rx="3" fill="#3f7fd0"/><rect x="8" y="40" width="40" height="18" fill="#9fd0f0"/>')


def main():
    for breed in range(13):
        for frame in (0, 1):
            write(f"sheep/sheep{breed}_{frame}", sheep_body(breed, frame))
            write(f"chicken/chicken{breed}_{frame}", chicken_body(breed, frame))
            write(f"cow/cow{breed}_{frame}", cow_body(breed, frame))
        for stage in range(4):
            write(f"sheep/wool{breed}_{stage}", sheep_wool(breed, stage))
        write(f"chicken/egg{breed}", egg(breed))
    for stage in range(4):
        write(f"cow/horn{stage}", horn(stage))
    for mult in (2, 3, 4):
        write(f"marks/boost_x{mult}", boost(mult))
    write("marks/hunger", grass_mark())
    write("marks/thirst", water_mark())
    write("marks/ready", ready_mark())
    write("fx/firework", firework())
    write("produce/wool", wool_ball())
    write("produce/milk", milk())


if __name__ == "__main__":
    main()
