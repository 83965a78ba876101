#!/usr/bin/env python3
"""Draws the improvement pictures (ui/improve/*.svg, shown by the territory and collector windows) and the task
pictures (tasks/*.svg, shown on the task board) as SVG. Every piece is drawn in a 100 x 100 box and placed with
a transform; outlines are scaled back so they stay 4-6 px on screen. Run it again after changing a colour or a
shape; the output is deterministic."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(os.path.dirname(HERE))

INK = "#4a2e16"
PAPER = "#fff6e0"
PAPER_SHADE = "#f3dfb8"
WOOD, WOOD_DARK = "#c98b4a", "#8a5a2b"
LEAF, LEAF_DARK = "#62c544", "#2f7d1f"
SUN, SUN_DARK = "#ffb42e", "#c47a0a"
BERRY, BERRY_DARK = "#e5483b", "#9e2a20"
SKY, SKY_DARK = "#4fb8f0", "#1e6fa8"
MUTED = "#cfc4b0"
SKIN, SKIN_DARK = "#ffd3a8", "#e3ad6f"
WOOL_SHADE = "#d9cfbf"
EGG, EGG_DARK = "#fff6e0", "#e0b98a"
TEAL, TEAL_DARK = "#5ccfb8", "#2a7f73"
GOLD, GOLD_DARK = "#ffcf2e", "#c47a0a"
COPPER, COPPER_DARK = "#f4903a", "#a84a12"
DIAMOND, FACET, DIAMOND_DARK = "#5fe0f5", "#2aa7d6", "#1b6e9c"
FACE = "#4a3b2c"


def write(rel, body, size):
    path = os.path.join(ART, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n')
        f.write(body)
        f.write("</svg>\n")


def place(piece, x, y, size, line=5.0, flip=False, **kw):
    """piece drawn in its 100 box, its top-left at (x, y), size px wide; line is the outline on screen.
    flip mirrors it left to right."""
    k = size / 100.0
    scale = f"scale({-k:g} {k:g})" if flip else f"scale({k:g})"
    return (f'  <g transform="translate({x + size if flip else x:g} {y:g}) {scale}">\n' + piece(sw=line / k, **kw)
            + '  </g>\n')


def o(sw):
    return f'stroke="{INK}" stroke-width="{sw:.2f}" stroke-linejoin="round" stroke-linecap="round"'


def highlight(d):
    return f'    <path d="{d}" fill="#ffffff" opacity="0.3"/>\n'


# ---- pieces, each in a 100 x 100 box -------------------------------------------------------------------

def circles_union(circles, fill, sw, dy=0):
    """A cloud of circles with one outline around the whole: ink strokes first, fills over them."""
    out = ""
    for cx, cy, r in circles:
        out += f'    <circle cx="{cx}" cy="{cy + dy}" r="{r}" fill="{INK}" stroke="{INK}" stroke-width="{sw * 2:.2f}"/>\n'
    for cx, cy, r in circles:
        out += f'    <circle cx="{cx}" cy="{cy + dy}" r="{r}" fill="{fill}"/>\n'
    return out


WOOL = [(28, 56, 18), (44, 40, 20), (62, 40, 19), (74, 58, 17), (52, 64, 20), (34, 66, 14)]


def wool(sw):
    out = circles_union(WOOL, WOOL_SHADE, sw, dy=5)
    out += circles_union(WOOL, "#ffffff", sw)
    out += f'    <path d="M34 38 Q44 28 56 32" fill="none" stroke="{WOOL_SHADE}" stroke-width="{sw:.2f}" stroke-linecap="round"/>\n'
    out += f'    <path d="M40 62 Q52 70 66 60" fill="none" stroke="{WOOL_SHADE}" stroke-width="{sw:.2f}" stroke-linecap="round"/>\n'
    return out


EGG_PATH = "M50 8 C72 8 86 40 86 60 C86 82 70 94 50 94 C30 94 14 82 14 60 C14 40 28 8 50 8 Z"


def egg(sw):
    return (f'    <path d="{EGG_PATH}" fill="{EGG_DARK}" {o(sw)} transform="translate(0 5)"/>\n'
            f'    <path d="{EGG_PATH}" fill="{EGG}" {o(sw)}/>\n'
            f'    <ellipse cx="36" cy="36" rx="7" ry="13" fill="#ffffff" transform="rotate(22 36 36)"/>\n')


BOTTLE = "M38 8 L62 8 L62 26 Q80 34 80 52 L80 86 Q80 94 72 94 L28 94 Q20 94 20 86 L20 52 Q20 34 38 26 Z"


def milk(sw):
    return (f'    <path d="{BOTTLE}" fill="{MUTED}" {o(sw)} transform="translate(0 5)"/>\n'
            f'    <path d="{BOTTLE}" fill="#ffffff" {o(sw)}/>\n'
            f'    <rect x="20" y="54" width="60" height="24" fill="{TEAL}" stroke="{INK}" stroke-width="{sw * 0.8:.2f}"/>\n'
            f'    <path d="M50 58 C54 63 58 66 58 70 C58 74 54 76 50 76 C46 76 42 74 42 70 C42 66 46 63 50 58 Z" fill="#ffffff"/>\n'
            f'    <rect x="34" y="2" width="32" height="14" rx="5" fill="{TEAL}" {o(sw)}/>\n'
            f'    <rect x="27" y="40" width="8" height="26" rx="4" fill="{PAPER_SHADE}" opacity="0.9"/>\n')


def produce_of(kind):
    return {"wool": wool, "egg": egg, "milk": milk}[kind]


def cart(sw, load="wool"):
    """The collector: a wooden cart heaped with the farm's produce."""
    out = place(produce_of(load), 24, 0, 52, line=sw * 0.52)
    body = "M8 44 L92 44 L84 78 L16 78 Z"
    out += f'    <path d="{body}" fill="{WOOD_DARK}" {o(sw)} transform="translate(0 5)"/>\n'
    out += f'    <path d="{body}" fill="{WOOD}" {o(sw)}/>\n'
    out += f'    <path d="M14 58 L86 58" stroke="{WOOD_DARK}" stroke-width="{sw * 0.8:.2f}" stroke-linecap="round"/>\n'
    out += highlight("M14 48 L86 48 L85 53 L15 53 Z")
    out += f'    <path d="M92 48 L100 36" fill="none" {o(sw * 1.6)}/>\n'
    out += f'    <path d="M92 48 L100 36" fill="none" stroke="{WOOD}" stroke-width="{sw * 0.7:.2f}" stroke-linecap="round"/>\n'
    for cx in (30, 70):
        out += f'    <circle cx="{cx}" cy="82" r="14" fill="{SUN}" {o(sw)}/>\n'
        out += f'    <circle cx="{cx}" cy="82" r="4.5" fill="{INK}"/>\n'
    return out


def shed(sw, emblem="wool"):
    """The repository: a barn with the farm's produce over its door."""
    wall = "M14 42 L86 42 L86 94 L14 94 Z"
    roof = "M4 46 L50 8 L96 46 Z"
    out = f'    <path d="{wall}" fill="{WOOD_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{wall}" fill="{WOOD}" {o(sw)}/>\n'
    out += f'    <rect x="32" y="60" width="36" height="34" rx="4" fill="{PAPER_SHADE}" {o(sw)}/>\n'
    out += f'    <path d="M36 64 L64 90 M64 64 L36 90" stroke="{WOOD}" stroke-width="{sw:.2f}" stroke-linecap="round"/>\n'
    out += f'    <path d="{roof}" fill="{BERRY_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{roof}" fill="{BERRY}" {o(sw)}/>\n'
    out += highlight("M20 38 L50 14 L60 22 L28 40 Z")
    out += f'    <circle cx="50" cy="42" r="20" fill="{PAPER}" {o(sw)}/>\n'
    out += place(produce_of(emblem), 35, 26, 30, line=sw * 0.3)
    return out


def stall(sw):
    """The fair: a market stall with a striped awning and a coin on its counter."""
    out = ""
    for x in (14, 80):
        out += f'    <rect x="{x}" y="34" width="7" height="58" fill="{WOOD_DARK}" {o(sw * 0.8)}/>\n'
    counter = "M6 62 L94 62 L94 92 L6 92 Z"
    out += f'    <path d="{counter}" fill="{WOOD_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{counter}" fill="{WOOD}" {o(sw)}/>\n'
    out += f'    <path d="M6 74 L94 74" stroke="{WOOD_DARK}" stroke-width="{sw * 0.8:.2f}"/>\n'
    awning = "M4 36 L12 10 L88 10 L96 36 Z"
    out += f'    <path d="{awning}" fill="{BERRY_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{awning}" fill="{PAPER}" {o(sw)}/>\n'
    for i in range(0, 5, 2):
        x0, x1 = 12 + i * 15.2, 12 + (i + 1) * 15.2
        b0, b1 = 4 + i * 18.4, 4 + (i + 1) * 18.4
        out += f'    <path d="M{x0:.1f} 10 L{x1:.1f} 10 L{b1:.1f} 36 L{b0:.1f} 36 Z" fill="{BERRY}"/>\n'
    out += f'    <path d="{awning}" fill="none" {o(sw)}/>\n'
    scallop = "".join(f"M{4 + i * 18.4:.1f} 36 q9.2 12 18.4 0 " for i in range(5))
    out += f'    <path d="{scallop}" fill="{BERRY}" {o(sw * 0.8)}/>\n'
    out += place(coin, 36, 40, 28, line=sw * 0.28)
    return out


def coin(sw, kind="sheep"):
    fill, dark = {"sheep": (GOLD, GOLD_DARK), "chicken": (COPPER, COPPER_DARK), "cow": (TEAL, TEAL_DARK)}[kind]
    inner = {"sheep": "#ffdf6b", "chicken": "#ffb36b", "cow": "#93e6d3"}[kind]
    out = (f'    <circle cx="50" cy="54" r="43" fill="{dark}" {o(sw)}/>\n'
           f'    <circle cx="50" cy="48" r="43" fill="{fill}" {o(sw)}/>\n'
           f'    <circle cx="50" cy="48" r="30" fill="{inner}" stroke="{dark}" stroke-width="{sw * 0.8:.2f}"/>\n')
    if kind == "sheep":
        out += f'    <g fill="#ffffff" stroke="{dark}" stroke-width="{sw * 0.7:.2f}"><circle cx="38" cy="50" r="9"/><circle cx="50" cy="42" r="10"/><circle cx="62" cy="50" r="9"/><circle cx="50" cy="55" r="9"/></g>\n'
        out += '    <ellipse cx="50" cy="48" rx="12" ry="9" fill="#ffffff"/>\n'
    out += highlight("M22 30 Q50 6 78 30 Q50 18 22 30 Z")
    return out


DIAMOND_PATH = "M28 14 L72 14 L94 38 L50 92 L6 38 Z"


def diamond(sw):
    return (f'    <path d="{DIAMOND_PATH}" fill="{DIAMOND_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
            f'    <path d="{DIAMOND_PATH}" fill="{DIAMOND}" {o(sw)}/>\n'
            f'    <path d="M6 38 L94 38 M28 14 L38 38 L50 92 M72 14 L62 38 L50 92 M38 38 L50 14 L62 38" fill="none" stroke="{FACET}" stroke-width="{sw * 0.6:.2f}" stroke-linejoin="round"/>\n'
            '    <path d="M30 20 L44 20 L36 33 L16 36 Z" fill="#ffffff" opacity="0.7"/>\n')


def grass(sw):
    """A tuft of fresh grass on a mound of earth."""
    mound = "M6 80 Q50 56 94 80 Q94 94 80 94 L20 94 Q6 94 6 80 Z"
    out = f'    <path d="{mound}" fill="{WOOD_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{mound}" fill="{WOOD}" {o(sw)}/>\n'
    blades = ["M22 80 Q16 52 4 40 Q28 48 34 78 Z", "M34 78 Q32 36 22 12 Q48 34 48 76 Z",
              "M46 76 Q50 30 58 6 Q70 40 60 76 Z", "M58 76 Q68 40 88 24 Q78 52 72 78 Z",
              "M70 78 Q82 60 98 54 Q88 70 82 82 Z"]
    for i, d in enumerate(blades):
        out += f'    <path d="{d}" fill="{LEAF_DARK if i % 2 else LEAF}" {o(sw)}/>\n'
    out += highlight("M50 62 Q52 34 57 18 Q58 40 55 62 Z")
    return out


def trough(sw):
    """Water: a wooden trough of water with a drop falling in."""
    drop = "M50 2 C58 14 68 24 68 36 C68 48 60 54 50 54 C40 54 32 48 32 36 C32 24 42 14 50 2 Z"
    out = f'    <path d="{drop}" fill="{SKY_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{drop}" fill="{SKY}" {o(sw)}/>\n'
    out += '    <ellipse cx="43" cy="34" rx="4" ry="8" fill="#ffffff" opacity="0.7"/>\n'
    box = "M4 60 L96 60 L88 92 L12 92 Z"
    out += f'    <path d="{box}" fill="{WOOD_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{box}" fill="{WOOD}" {o(sw)}/>\n'
    out += f'    <path d="M10 60 Q50 52 90 60 L88 68 Q50 62 12 68 Z" fill="{SKY}" {o(sw * 0.8)}/>\n'
    out += f'    <path d="M14 80 L86 80" stroke="{WOOD_DARK}" stroke-width="{sw * 0.8:.2f}" stroke-linecap="round"/>\n'
    for x in (14, 78):
        out += f'    <rect x="{x}" y="88" width="8" height="10" fill="{WOOD_DARK}" {o(sw * 0.7)}/>\n'
    return out


def plot(sw):
    """A plot of land: a green square with a fence at its back."""
    land = "M4 30 L96 30 L96 90 Q96 96 90 96 L10 96 Q4 96 4 90 Z"
    out = f'    <path d="{land}" fill="{LEAF_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{land}" fill="{LEAF}" {o(sw)}/>\n'
    for x, y in ((22, 56), (52, 70), (74, 50), (34, 80)):
        out += f'    <path d="M{x} {y} l4 -10 l4 10 l4 -8" fill="none" stroke="{LEAF_DARK}" stroke-width="{sw * 0.7:.2f}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    out += f'    <rect x="6" y="20" width="88" height="8" rx="3" fill="{WOOD}" {o(sw * 0.8)}/>\n'
    for x in (10, 36, 62, 86):
        out += f'    <path d="M{x - 4} 36 L{x - 4} 14 L{x} 8 L{x + 4} 14 L{x + 4} 36 Z" fill="{WOOD}" {o(sw * 0.8)}/>\n'
    return out


def badge(sw, mark="plus", fill=LEAF, dark=LEAF_DARK):
    """A round badge for a corner: plus, up arrow or clock."""
    out = (f'    <circle cx="50" cy="55" r="42" fill="{dark}" {o(sw)}/>\n'
           f'    <circle cx="50" cy="50" r="42" fill="{fill}" {o(sw)}/>\n')
    shapes = {
        "plus": "M50 26 L50 74 M26 50 L74 50",
        "up": "M50 74 L50 30 M30 48 L50 26 L70 48",
        "clock": "M50 28 L50 52 L66 60",
    }
    d = shapes[mark]
    if mark == "clock":
        out += f'    <circle cx="50" cy="50" r="30" fill="{PAPER}" {o(sw * 0.8)}/>\n'
        out += f'    <path d="{d}" fill="none" {o(sw * 1.4)}/>\n'
        return out
    out += f'    <path d="{d}" fill="none" {o(sw * 3.2)}/>\n'
    out += f'    <path d="{d}" fill="none" stroke="#ffffff" stroke-width="{sw * 1.8:.2f}" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return out


def sheep(sw, wool_fill="#ffffff", shade=WOOL_SHADE):
    body = [(30, 50, 18), (48, 40, 20), (66, 46, 18), (62, 62, 17), (40, 64, 18)]
    out = ""
    for x in (32, 46, 58, 70):
        out += f'    <rect x="{x - 4}" y="62" width="9" height="30" rx="4" fill="{FACE}" {o(sw * 0.8)}/>\n'
    out += circles_union(body, shade, sw, dy=4)
    out += circles_union(body, wool_fill, sw)
    out += f'    <ellipse cx="82" cy="38" rx="14" ry="17" fill="{FACE}" {o(sw)}/>\n'
    out += f'    <ellipse cx="70" cy="28" rx="9" ry="5" fill="{FACE}" {o(sw * 0.8)} transform="rotate(-20 70 28)"/>\n'
    out += '    <circle cx="87" cy="35" r="3.5" fill="#ffffff"/>\n'
    out += f'    <circle cx="44" cy="22" r="12" fill="{wool_fill}"/>\n'
    out += highlight("M34 30 Q48 14 62 24 Q48 22 34 30 Z")
    return out


def chicken_head(sw):
    out = (f'    <path d="M36 22 Q40 4 50 16 Q56 2 64 18 Q74 10 70 28 Z" fill="{BERRY}" {o(sw)}/>\n'
           f'    <circle cx="50" cy="56" r="34" fill="#e8dcc6" {o(sw)} transform="translate(0 4)"/>\n'
           f'    <circle cx="50" cy="56" r="34" fill="#ffffff" {o(sw)}/>\n'
           f'    <path d="M44 60 L56 60 L50 74 Z" fill="{SUN}" {o(sw * 0.8)}/>\n'
           f'    <path d="M46 72 Q50 86 54 72" fill="{BERRY}" {o(sw * 0.7)}/>\n'
           f'    <circle cx="38" cy="50" r="5" fill="{INK}"/><circle cx="62" cy="50" r="5" fill="{INK}"/>\n')
    out += highlight("M26 44 Q50 18 74 44 Q50 32 26 44 Z")
    return out


def cow_head(sw):
    out = (f'    <path d="M18 30 Q4 20 8 10 Q20 14 28 24 Z M82 30 Q96 20 92 10 Q80 14 72 24 Z" fill="{PAPER_SHADE}" {o(sw)}/>\n'
           f'    <ellipse cx="18" cy="40" rx="14" ry="8" fill="#ffffff" {o(sw)}/>\n'
           f'    <ellipse cx="82" cy="40" rx="14" ry="8" fill="#ffffff" {o(sw)}/>\n'
           f'    <path d="M22 26 Q50 14 78 26 L76 70 Q50 80 24 70 Z" fill="#ffffff" {o(sw)}/>\n'
           f'    <path d="M30 24 Q40 20 46 22 Q42 36 28 40 Z" fill="{FACE}"/>\n'
           f'    <ellipse cx="50" cy="74" rx="26" ry="17" fill="#f2b8b0" {o(sw)}/>\n'
           f'    <circle cx="40" cy="74" r="4" fill="{INK}"/><circle cx="60" cy="74" r="4" fill="{INK}"/>\n'
           f'    <circle cx="38" cy="46" r="5" fill="{INK}"/><circle cx="62" cy="46" r="5" fill="{INK}"/>\n')
    return out


def heart(sw):
    d = "M50 90 C20 70 6 52 6 34 C6 18 18 8 31 8 C40 8 47 14 50 22 C53 14 60 8 69 8 C82 8 94 18 94 34 C94 52 80 70 50 90 Z"
    return (f'    <path d="{d}" fill="{BERRY_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
            f'    <path d="{d}" fill="{BERRY}" {o(sw)}/>\n'
            '    <ellipse cx="28" cy="30" rx="8" ry="12" fill="#ffffff" opacity="0.5" transform="rotate(-30 28 30)"/>\n')


def hand(sw):
    """A pointing hand, fingertip at the top centre (about x 40, y 4)."""
    d = ("M32 10 Q32 2 40 2 Q48 2 48 10 L48 44 Q56 38 62 44 Q70 40 76 48 Q84 46 88 56 L88 74 "
         "Q88 96 64 96 L46 96 Q34 96 26 84 L12 62 Q8 54 16 52 Q22 50 28 58 L32 64 Z")
    return (f'    <path d="{d}" fill="{SKIN_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
            f'    <path d="{d}" fill="{SKIN}" {o(sw)}/>\n'
            f'    <path d="M62 46 L62 60 M76 50 L76 62" fill="none" stroke="{SKIN_DARK}" stroke-width="{sw * 0.8:.2f}" stroke-linecap="round"/>\n'
            '    <rect x="36" y="8" width="6" height="28" rx="3" fill="#ffffff" opacity="0.45"/>\n')


def bolt(sw):
    d = "M58 4 L18 56 L46 56 L36 96 L82 38 L54 38 Z"
    return (f'    <path d="{d}" fill="{SUN_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
            f'    <path d="{d}" fill="{SUN}" {o(sw)}/>\n'
            '    <path d="M52 12 L28 50 L36 50 Z" fill="#ffffff" opacity="0.5"/>\n')


def bag(sw):
    """A shopping bag."""
    body = "M12 34 L88 34 L94 92 Q94 96 90 96 L10 96 Q6 96 6 92 Z"
    out = f'    <path d="M32 40 L32 26 Q32 6 50 6 Q68 6 68 26 L68 40" fill="none" {o(sw * 2.4)}/>\n'
    out += f'    <path d="M32 40 L32 26 Q32 6 50 6 Q68 6 68 26 L68 40" fill="none" stroke="{WOOD}" stroke-width="{sw * 1.2:.2f}" stroke-linecap="round"/>\n'
    out += f'    <path d="{body}" fill="{SUN_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{body}" fill="{SUN}" {o(sw)}/>\n'
    out += highlight("M16 40 L84 40 L85 48 L15 48 Z")
    return out


def arrow_curve(sw, d, fill=LEAF):
    return (f'    <path d="{d}" fill="none" {o(sw * 3.0)}/>\n'
            f'    <path d="{d}" fill="none" stroke="{fill}" stroke-width="{sw * 1.6:.2f}" stroke-linecap="round" stroke-linejoin="round"/>\n')


def churn(sw):
    """A tall milk churn, brimming."""
    body = "M26 30 L74 30 L80 44 L80 88 Q80 96 72 96 L28 96 Q20 96 20 88 L20 44 Z"
    out = f'    <path d="{body}" fill="{TEAL_DARK}" {o(sw)} transform="translate(0 4)"/>\n'
    out += f'    <path d="{body}" fill="{TEAL}" {o(sw)}/>\n'
    out += f'    <rect x="20" y="58" width="60" height="12" fill="#93e6d3" stroke="{INK}" stroke-width="{sw * 0.8:.2f}"/>\n'
    out += f'    <rect x="30" y="18" width="40" height="14" rx="4" fill="{TEAL}" {o(sw)}/>\n'
    out += f'    <path d="M28 18 Q32 4 44 10 Q50 0 58 8 Q70 4 72 18 Z" fill="#ffffff" {o(sw)}/>\n'
    out += f'    <path d="M20 46 Q4 48 8 64 M80 46 Q96 48 92 64" fill="none" {o(sw * 1.2)}/>\n'
    out += '    <rect x="28" y="40" width="7" height="42" rx="3.5" fill="#ffffff" opacity="0.35"/>\n'
    return out


def ground_shadow(cx, cy, rx, ry=None):
    ry = ry or rx * 0.18
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" opacity="0.15"/>\n'


# ---- the improvement pictures (160 x 160) --------------------------------------------------------------

def improvements():
    s = 160
    pics = {
        "grass": ground_shadow(80, 150, 64) + place(grass, 10, 8, 140, line=6),
        "water": ground_shadow(80, 152, 64) + place(trough, 10, 6, 140, line=6),
        "fair": ground_shadow(80, 152, 70) + place(stall, 6, 8, 148, line=6),
    }
    for farm, load in (("wool", "wool"), ("egg", "egg"), ("milk", "milk")):
        pics[f"{farm}-collector"] = ground_shadow(80, 150, 62) + place(cart, 10, 14, 140, line=6, load=load)
        pics[f"{farm}-repository"] = ground_shadow(80, 154, 64) + place(shed, 10, 6, 140, line=6, emblem=load)
    for name, body in pics.items():
        write(f"ui/improve/{name}", body, s)


# ---- the task pictures (120 x 120) ---------------------------------------------------------------------

def corner(mark, fill=LEAF, dark=LEAF_DARK):
    return place(badge, 72, 70, 46, line=4, mark=mark, fill=fill, dark=dark)


def tasks():
    s = 120
    L = 5
    pics = {
        "buy_animal": place(sheep, 4, 14, 100, line=L) + corner("plus"),
        "merge_animal": (place(sheep, 0, 50, 60, line=4) + place(sheep, 60, 50, 60, line=4, flip=True)
                         + place(heart, 36, 6, 48, line=4)),
        "hand_collect": place(wool, 24, 2, 72, line=L) + place(hand, 36, 52, 66, line=4),
        "collect_diamonds": place(diamond, 24, 2, 72, line=L) + place(hand, 36, 52, 66, line=4),
        "sell_resource": (place(wool, 0, 10, 64, line=4)
                          + arrow_curve(1.6, "M48 56 Q62 40 78 50 M70 40 L80 51 L66 56")
                          + place(coin, 50, 50, 66, line=4)),
        "collect_money": (place(coin, 4, 48, 62, line=4) + place(coin, 54, 48, 62, line=4)
                          + place(coin, 29, 8, 62, line=4)),
        "buy_territory": place(plot, 4, 8, 100, line=L) + corner("plus"),
        "improve_fair": place(stall, 2, 6, 100, line=L) + corner("up"),
        "improve_collector": place(cart, 2, 8, 100, line=L) + corner("up"),
        "take_collector": place(cart, 2, 8, 100, line=L) + corner("clock", SKY, SKY_DARK),
        "improve_all_territory": (place(plot, 4, 8, 56, line=4) + place(plot, 60, 8, 56, line=4)
                                  + place(plot, 4, 62, 56, line=4) + corner("up")),
        "take_diamonds_animal": place(sheep, 4, 14, 100, line=L, wool_fill=DIAMOND, shade=FACET)
                                + place(diamond, 74, 68, 42, line=4),
        "spend_diamonds": place(bag, 10, 14, 90, line=L) + place(diamond, 30, 50, 50, line=4)
                          + place(diamond, 72, 2, 38, line=4),
        "take_feed_boost": place(grass, 4, 20, 86, line=L) + place(bolt, 66, 4, 50, line=4),
        "animal_on_farm": (place(sheep, 0, 52, 62, line=4) + place(cow_head, 60, 44, 60, line=4)
                           + place(chicken_head, 32, 2, 54, line=4)),
        "exchange_diamonds": (place(diamond, 4, 4, 58, line=4) + place(coin, 58, 58, 58, line=4)
                              + arrow_curve(1.6, "M76 14 Q104 20 100 52 M92 44 L100 54 L108 44")
                              + arrow_curve(1.6, "M44 106 Q16 100 20 68 M12 76 L20 66 L28 76")),
        "save_milk": place(churn, 14, 8, 96, line=L) + place(shed, 64, 62, 56, line=4, emblem="milk"),
    }
    for name, body in pics.items():
        write(f"tasks/{name}", body, s)


if __name__ == "__main__":
    improvements()
    tasks()
