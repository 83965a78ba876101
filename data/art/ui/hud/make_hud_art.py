#!/usr/bin/env python3
"""Draws the heads-up display's and the shop's pictures (data/art/ui/hud/*.svg) in the style sheet of
data/art/README.md: flat colour, a darker copy a few pixels lower, a soft highlight, Ink outlines."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#4a2e16"


def write(name, width, height, body):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def pill(width, height, face, shade, outline=6):
    r = height / 2 - 8
    return (f'  <rect x="{outline}" y="14" width="{width - 2 * outline}" height="{height - 20}" rx="{r}" '
            f'fill="{shade}" stroke="{INK}" stroke-width="{outline}"/>\n'
            f'  <rect x="{outline}" y="{outline}" width="{width - 2 * outline}" height="{height - 20}" rx="{r}" '
            f'fill="{face}" stroke="{INK}" stroke-width="{outline}"/>\n'
            f'  <rect x="{outline + 18}" y="{outline + 8}" width="{width - 2 * outline - 36}" '
            f'height="{(height - 20) / 3}" rx="{(height - 20) / 6}" fill="#ffffff" opacity="0.3"/>\n')


def round_button(face, shade):
    return (f'  <circle cx="70" cy="76" r="60" fill="{shade}" stroke="{INK}" stroke-width="6"/>\n'
            f'  <circle cx="70" cy="68" r="60" fill="{face}" stroke="{INK}" stroke-width="6"/>\n'
            f'  <ellipse cx="70" cy="34" rx="36" ry="14" fill="#ffffff" opacity="0.3"/>\n')


def diamond(cx, cy, s):
    # one diamond of size s centred at (cx, cy)
    top, mid, bot = cy - s * 0.5, cy - s * 0.15, cy + s * 0.55
    left, right = cx - s * 0.6, cx + s * 0.6
    return (f'  <polygon points="{cx - s * 0.35},{top} {cx + s * 0.35},{top} {right},{mid} {cx},{bot} {left},{mid}" '
            f'fill="#5fe0f5" stroke="{INK}" stroke-width="{max(3, s * 0.08):.1f}" stroke-linejoin="round"/>\n'
            f'  <polygon points="{left},{mid} {right},{mid} {cx},{bot}" fill="#2aa7d6"/>\n'
            f'  <polygon points="{cx - s * 0.35},{top} {cx - s * 0.1},{mid} {left},{mid}" fill="#ffffff" opacity="0.5"/>\n')


# The counters' plate on the top bar and the chapter bar's track and fill.
write("counter-plate", 260, 84, pill(260, 84, "#fff6e0", "#c98b4a", 5))
write("progress-track", 300, 40, f'  <rect x="3" y="3" width="294" height="34" rx="17" fill="#8a5a2b" stroke="{INK}" stroke-width="5"/>\n')
write("progress-fill", 300, 40, '  <rect x="7" y="7" width="286" height="26" rx="13" fill="#62c544"/>\n'
      '  <rect x="14" y="10" width="272" height="8" rx="4" fill="#ffffff" opacity="0.35"/>\n')

# Round bar buttons: buy (green), collector (orange), shop (sky), map and profile (wood).
write("round-green", 140, 140, round_button("#62c544", "#2f7d1f"))
write("round-orange", 140, 140, round_button("#ffb42e", "#c47a0a"))
write("round-sky", 140, 140, round_button("#4fb8f0", "#1e6fa8"))
write("round-wood", 140, 140, round_button("#c98b4a", "#8a5a2b"))

# Shop icon: a market stall with a striped awning.
write("icon-shop", 100, 100,
      f'  <rect x="18" y="44" width="64" height="44" rx="6" fill="#fff6e0" stroke="{INK}" stroke-width="5"/>\n'
      f'  <rect x="38" y="60" width="24" height="28" fill="#c98b4a" stroke="{INK}" stroke-width="4"/>\n'
      f'  <path d="M10 44 L20 16 L80 16 L90 44 Z" fill="#e5483b" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
      '  <path d="M34 16 L30 44 M50 16 L50 44 M66 16 L70 44" stroke="#ffffff" stroke-width="7"/>\n')
# Map icon: a folded map with a red pin.
write("icon-map", 100, 100,
      f'  <path d="M12 24 L36 14 L64 24 L88 14 L88 78 L64 88 L36 78 L12 88 Z" fill="#f3dfb8" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
      '  <path d="M36 14 L36 78 M64 24 L64 88" stroke="#c98b4a" stroke-width="4"/>\n'
      '  <circle cx="22" cy="62" r="3" fill="#62c544"/>  <circle cx="32" cy="52" r="3" fill="#62c544"/>  <circle cx="44" cy="50" r="3" fill="#62c544"/>  <circle cx="56" cy="56" r="3" fill="#62c544"/>  <circle cx="67" cy="50" r="3" fill="#62c544"/>  <circle cx="78" cy="40" r="3" fill="#62c544"/>\n'
      f'  <circle cx="70" cy="34" r="11" fill="#e5483b" stroke="{INK}" stroke-width="4"/>\n')
# Grass and water warnings: a leaf and a drop on a berry-rimmed plate.
write("warning-grass", 96, 96,
      f'  <circle cx="48" cy="50" r="42" fill="#fff6e0" stroke="#e5483b" stroke-width="6"/>\n'
      f'  <path d="M26 66 Q30 30 70 26 Q66 62 26 66 Z" fill="#62c544" stroke="{INK}" stroke-width="4"/>\n'
      '  <path d="M30 62 L56 38" stroke="#2f7d1f" stroke-width="4"/>\n')
write("warning-water", 96, 96,
      f'  <circle cx="48" cy="50" r="42" fill="#fff6e0" stroke="#e5483b" stroke-width="6"/>\n'
      f'  <path d="M48 18 Q70 48 68 58 A20 20 0 0 1 28 58 Q26 48 48 18 Z" fill="#4fb8f0" stroke="{INK}" stroke-width="4"/>\n'
      '  <ellipse cx="40" cy="54" rx="5" ry="9" fill="#ffffff" opacity="0.5"/>\n')
# A breed still far off in the shop: a shadow with a question mark made of shapes (no letters).
write("animal-unknown", 160, 160,
      '  <ellipse cx="80" cy="96" rx="58" ry="44" fill="#cfc4b0" stroke="#8a5a2b" stroke-width="6"/>\n'
      '  <circle cx="128" cy="70" r="24" fill="#cfc4b0" stroke="#8a5a2b" stroke-width="6"/>\n'
      '  <path d="M64 72 Q64 52 80 52 Q96 52 96 68 Q96 80 80 84 L80 96" fill="none" stroke="#8a5a2b" stroke-width="9" stroke-linecap="round"/>\n'
      '  <circle cx="80" cy="114" r="6" fill="#8a5a2b"/>\n')
# Feed boosts: a bowl with two, three or four rising chevrons.
for n in (2, 3, 4):
    chevrons = "".join(
        f'  <path d="M{30 + i * 0} {44 - i * 12} L50 {30 - i * 12} L70 {44 - i * 12}" fill="none" stroke="#ffb42e" '
        f'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>\n' for i in range(n - 1))
    write(f"boost{n}", 100, 100,
          f'  <path d="M14 58 Q50 100 86 58 Z" fill="#c98b4a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
          f'  <ellipse cx="50" cy="58" rx="36" ry="8" fill="#62c544" stroke="{INK}" stroke-width="4"/>\n' + chevrons)
# Diamond packs: a heap that grows with the pack.
heaps = {1: [(100, 96, 60)],
         2: [(76, 104, 50), (124, 104, 50)],
         3: [(64, 110, 44), (136, 110, 44), (100, 84, 52)],
         4: [(56, 112, 42), (100, 116, 42), (144, 112, 42), (100, 78, 50)],
         5: [(50, 116, 40), (100, 120, 40), (150, 116, 40), (76, 84, 44), (124, 84, 44)],
         6: [(46, 120, 38), (100, 124, 38), (154, 120, 38), (72, 90, 42), (128, 90, 42), (100, 58, 46)]}
for pack, stones in heaps.items():
    body = '  <ellipse cx="100" cy="150" rx="80" ry="14" fill="#8a5a2b" opacity="0.35"/>\n'
    body += "".join(diamond(x, y, s) for x, y, s in stones)
    write(f"pack{pack}", 200, 170, body)
