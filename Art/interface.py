#!/usr/bin/env python3
"""Writes the interface pictures (SVG) and their sprite assets into Resources/Interface/.

Colours come from Engine/Render/Palette.h. Run from the repository's root: python3 Art/interface.py
"""
import math
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "Resources" / "Interface"

WOOL = "#FFF5E4"
SAND = "#F2D7A0"
WOOD = "#C48A55"
BARK = "#8A5A3B"
GRASS_LIGHT = "#A9D65B"
GRASS = "#86C243"
GRASS_DARK = "#5C9E3A"
FOAM = "#EAF9F3"
APPLE = "#E5553A"
LEAF = "#6CB640"
SUN = "#FFF0D2"
GOLD = "#F2B53A"
GOLD_DARK = "#C48A25"
SEA = "#1E7FB8"
SKY = "#4FA3E0"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def polygon(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def star(cx, cy, outer, inner, tips=5):
    return polygon([(cx + (outer if i % 2 == 0 else inner) * math.sin(i * math.pi / tips),
                     cy - (outer if i % 2 == 0 else inner) * math.cos(i * math.pi / tips)) for i in range(2 * tips)])


def gear(cx, cy, outer, inner, teeth=8):
    points = []
    for i in range(teeth):
        a = i * 2 * math.pi / teeth
        for da, r in ((-0.28, inner), (-0.18, outer), (0.18, outer), (0.28, inner)):
            points.append((cx + r * math.sin(a + da), cy - r * math.cos(a + da)))
    return polygon(points)


def gradient(name, top, bottom):
    return (f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>')


PICTURES = {
    # A cream card with a wooden rim: stretches by its 32-pixel corners.
    "Panel": (svg(96, 96, gradient("fill", WOOL, "#FBEBD2")
                  + f'<rect x="3" y="3" width="90" height="90" rx="26" fill="url(#fill)" '
                    f'stroke="{WOOD}" stroke-width="5"/>'), [34, 34, 34, 34]),
    # A raised green button: a darker lip below, a light gloss above.
    "Button": (svg(96, 96, gradient("fill", GRASS_LIGHT, GRASS)
                   + f'<rect x="2" y="8" width="92" height="86" rx="28" fill="{GRASS_DARK}"/>'
                     f'<rect x="2" y="2" width="92" height="84" rx="28" fill="url(#fill)"/>'
                     f'<rect x="16" y="9" width="64" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.35"/>'),
               [36, 36, 36, 36]),
    # A light button for quieter choices.
    "ButtonLight": (svg(96, 96, gradient("fill", "#FFFFFF", SAND)
                        + f'<rect x="2" y="8" width="92" height="86" rx="28" fill="{WOOD}"/>'
                          f'<rect x="2" y="2" width="92" height="84" rx="28" fill="url(#fill)"/>'),
                    [36, 36, 36, 36]),
    # The stick's base: a soft disc with a ring and four direction marks.
    "StickBase": (svg(256, 256,
                      f'<circle cx="128" cy="128" r="122" fill="{FOAM}" fill-opacity="0.35" '
                      f'stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="8"/>'
                      + "".join(f'<path d="{polygon(arrow)}" fill="#FFFFFF" fill-opacity="0.8"/>'
                                for arrow in ([(128, 18), (114, 36), (142, 36)], [(238, 128), (220, 114), (220, 142)],
                                              [(128, 238), (142, 220), (114, 220)], [(18, 128), (36, 142), (36, 114)]))),
                  None),
    # The knob: a cream ball with a wooden rim and a highlight.
    "StickKnob": (svg(128, 128, gradient("fill", "#FFFFFF", SAND)
                      + f'<circle cx="64" cy="68" r="58" fill="{BARK}" fill-opacity="0.35"/>'
                        f'<circle cx="64" cy="62" r="56" fill="url(#fill)" stroke="{WOOD}" stroke-width="6"/>'
                        f'<ellipse cx="50" cy="40" rx="20" ry="12" fill="#FFFFFF" fill-opacity="0.7"/>'), None),
    # A round frame for icons.
    "IconFrame": (svg(128, 128, f'<circle cx="64" cy="64" r="58" fill="{WOOL}" stroke="{WOOD}" stroke-width="8"/>'
                      f'<circle cx="64" cy="64" r="47" fill="none" stroke="{SAND}" stroke-width="3"/>'), None),
    # A white disc to tint, for round fills such as a cooldown.
    "Disc": (svg(128, 128, '<circle cx="64" cy="64" r="62" fill="#FFFFFF"/>'), None),
    # A tick for toggles.
    "Check": (svg(64, 64, f'<path d="M12 34 L27 48 L53 17" fill="none" stroke="{GRASS_DARK}" stroke-width="10" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>'), None),
    # Icons, 128 pixels square, each a filled shape with a darker outline.
    "IconHeart": (svg(128, 128, f'<path d="M64 112 C20 80 8 58 14 38 C20 18 48 12 64 36 C80 12 108 18 114 38 '
                  f'C120 58 108 80 64 112 Z" fill="{APPLE}" stroke="#B23A26" stroke-width="6" stroke-linejoin="round"/>'
                  f'<ellipse cx="40" cy="40" rx="10" ry="7" fill="#FFFFFF" fill-opacity="0.6"/>'), None),
    "IconEnergy": (svg(128, 128, f'<path d="M74 8 L26 72 H58 L50 120 L102 52 H70 Z" fill="{GOLD}" stroke="{GOLD_DARK}" '
                   f'stroke-width="6" stroke-linejoin="round"/>'), None),
    "IconFood": (svg(128, 128, f'<path d="M64 34 C40 20 14 34 16 64 C18 96 40 120 64 108 C88 120 110 96 112 64 '
                 f'C114 34 88 20 64 34 Z" fill="{APPLE}" stroke="#B23A26" stroke-width="6" stroke-linejoin="round"/>'
                 f'<path d="M64 36 C62 24 66 14 72 8" fill="none" stroke="{BARK}" stroke-width="6" stroke-linecap="round"/>'
                 f'<path d="M70 22 C80 8 98 8 104 14 C96 26 82 28 70 22 Z" fill="{LEAF}"/>'
                 f'<ellipse cx="42" cy="56" rx="9" ry="13" fill="#FFFFFF" fill-opacity="0.5"/>'), None),
    "IconCoin": (svg(128, 128, f'<circle cx="64" cy="68" r="52" fill="{GOLD_DARK}"/>'
                 f'<circle cx="64" cy="62" r="52" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>'
                 f'<circle cx="64" cy="62" r="34" fill="none" stroke="#FFE39A" stroke-width="6"/>'
                 f'<path d="{star(64, 62, 24, 10)}" fill="#FFE39A"/>'), None),
    "IconPaw": (svg(128, 128, f'<ellipse cx="64" cy="86" rx="30" ry="26" fill="{BARK}"/>'
                + "".join(f'<ellipse cx="{x}" cy="{y}" rx="12" ry="16" fill="{BARK}"/>'
                          for x, y in ((26, 54), (48, 32), (80, 32), (102, 54)))), None),
    "IconClose": (svg(128, 128, f'<circle cx="64" cy="64" r="56" fill="{APPLE}" stroke="#B23A26" stroke-width="6"/>'
                  f'<path d="M42 42 L86 86 M86 42 L42 86" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/>'),
                  None),
    "IconMap": (svg(128, 128, f'<path d="M12 28 L44 16 L84 28 L116 16 V100 L84 112 L44 100 L12 112 Z" fill="{SUN}" '
                f'stroke="{WOOD}" stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="M44 16 V100 M84 28 V112" stroke="{WOOD}" stroke-width="4"/>'
                f'<path d="M22 80 C40 60 58 86 74 62 C86 46 100 56 106 44" fill="none" stroke="{SEA}" stroke-width="6" '
                f'stroke-linecap="round" stroke-dasharray="2 10"/>'
                f'<circle cx="96" cy="46" r="8" fill="{APPLE}"/>'), None),
    "IconSettings": (svg(128, 128, f'<path d="{gear(64, 64, 58, 42)}" fill="{SKY}" stroke="{SEA}" stroke-width="5" '
                                   f'stroke-linejoin="round"/><circle cx="64" cy="64" r="17" fill="{FOAM}" stroke="{SEA}" '
                                   f'stroke-width="5"/>'), None),
    # Experience: a golden star.
    "IconStar": (svg(128, 128, f'<path d="{star(64, 68, 58, 26)}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6" '
                 f'stroke-linejoin="round"/><ellipse cx="50" cy="52" rx="8" ry="6" fill="#FFFFFF" fill-opacity="0.6"/>'),
                 None),
    # An upgrade: a green arrow pointing up.
    "IconUpgrade": (svg(128, 128, f'<path d="{polygon([(64, 10), (116, 62), (84, 62), (84, 116), (44, 116), (44, 62), (12, 62)])}" '
                    f'fill="{GRASS}" stroke="{GRASS_DARK}" stroke-width="6" stroke-linejoin="round"/>'), None),
    # A rewarded advertisement: a play triangle on a screen.
    "IconVideo": (svg(128, 128, f'<rect x="8" y="20" width="112" height="88" rx="18" fill="{SKY}" stroke="{SEA}" '
                  f'stroke-width="6"/><path d="{polygon([(50, 42), (90, 64), (50, 86)])}" fill="#FFFFFF"/>'), None),
    # A stat bar's fill in white with a gloss, tinted per stat; stretches by its rounded ends.
    "StatFill": (svg(96, 40, gradient("fill", "#FFFFFF", "#D9D9D9") + '<rect x="0" y="0" width="96" height="40" rx="20" '
                 'fill="url(#fill)"/><rect x="16" y="6" width="64" height="9" rx="4.5" fill="#FFFFFF" fill-opacity="0.6"/>'),
                 [20, 20, 20, 20]),
    # A refill: a white plus with a soft shadow.
    "IconPlus": (svg(128, 128, '<path d="M64 24 V104 M24 64 H104" stroke="#000000" stroke-opacity="0.18" stroke-width="26" '
                 'stroke-linecap="round" transform="translate(0 5)"/><path d="M64 24 V104 M24 64 H104" stroke="#FFFFFF" '
                 'stroke-width="22" stroke-linecap="round"/>'), None),
    # A mission's place: a red flag on a wooden pole.
    "IconFlag": (svg(128, 128, f'<path d="M34 14 V118" stroke="{BARK}" stroke-width="10" stroke-linecap="round"/>'
                 f'<path d="M40 18 C62 8 78 30 110 20 V70 C78 80 62 58 40 68 Z" fill="{APPLE}" stroke="#B23A26" '
                 f'stroke-width="6" stroke-linejoin="round"/>'), None),
    # A lost bell: gold with a clapper.
    "IconBell": (svg(128, 128, f'<circle cx="64" cy="108" r="11" fill="{BARK}"/>'
                 f'<path d="M64 12 C38 12 30 38 30 60 C30 78 22 86 14 96 H114 C106 86 98 78 98 60 C98 38 90 12 64 12 Z" '
                 f'fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6" stroke-linejoin="round"/>'
                 f'<ellipse cx="48" cy="44" rx="7" ry="13" fill="#FFFFFF" fill-opacity="0.6"/>'), None),
    # Time left: a round clock face with a wooden rim and two hands.
    "IconClock": (svg(128, 128, f'<circle cx="64" cy="66" r="54" fill="{BARK}" fill-opacity="0.35"/>'
                  f'<circle cx="64" cy="62" r="52" fill="{WOOL}" stroke="{WOOD}" stroke-width="8"/>'
                  + "".join(f'<circle cx="{64 + 38 * math.sin(i * math.pi / 2):.1f}" cy="{62 - 38 * math.cos(i * math.pi / 2):.1f}" '
                            f'r="5" fill="{WOOD}"/>' for i in range(4))
                  + f'<path d="M64 62 V30 M64 62 L86 74" stroke="{BARK}" stroke-width="8" stroke-linecap="round"/>'
                  f'<circle cx="64" cy="62" r="7" fill="{APPLE}"/>'), None),
    # Over the creature the alpaca will butt: four coral corners round a gap, like a sight.
    "IconTarget": (svg(128, 128, "".join(
        f'<path d="M{x0} {y0 + 30 * sy} V{y0} H{x0 + 30 * sx}" fill="none" stroke="{BARK}" stroke-opacity="0.35" '
        f'stroke-width="16" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 4)"/>'
        f'<path d="M{x0} {y0 + 30 * sy} V{y0} H{x0 + 30 * sx}" fill="none" stroke="{APPLE}" stroke-width="12" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
        for x0, y0, sx, sy in [(14, 14, 1, 1), (114, 14, -1, 1), (14, 114, 1, -1), (114, 114, -1, -1)])
        + f'<circle cx="64" cy="64" r="9" fill="{APPLE}"/>'), None),
    # A white four-pointed sparkle to tint, for fireworks.
    "Spark": (svg(64, 64, f'<path d="{star(32, 32, 30, 8, 4)}" fill="#FFFFFF"/>'), None),
    # The tutorial's pointer: a plump coral arrow pointing right, its tip at the right edge.
    "Arrow": (svg(192, 128, gradient("fill", "#FF9F5A", "#F06A2A")
                  + f'<path d="{polygon([(12, 48), (104, 48), (104, 14), (180, 66), (104, 118), (104, 84), (12, 84)])}" '
                    f'fill="{BARK}" fill-opacity="0.3" transform="translate(0 6)"/>'
                    f'<path d="{polygon([(12, 46), (104, 46), (104, 12), (180, 62), (104, 112), (104, 78), (12, 78)])}" '
                    f'fill="url(#fill)" stroke="#B8561A" stroke-width="7" stroke-linejoin="round"/>'
                    f'<path d="M22 54 H100" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="7" '
                    f'stroke-linecap="round"/>'), None),
}


# Sprites known by a second name: rich text asks for "plus" in the count of a flying icon.
ALIASES = {"plus": "IconPlus"}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (picture, border) in PICTURES.items():
        (OUT / f"{name}.svg").write_text(picture)
        fields = f"path: Interface/{name}.svg"
        if border:
            fields += f", border: [{', '.join(str(b) for b in border)}]"
        (OUT / f"{name}.yaml").write_text(f"Sprite: {{{fields}}}\n")
    for alias, name in ALIASES.items():
        (OUT / f"{alias}.yaml").write_text(f"Sprite: {{path: Interface/{name}.svg}}\n")


if __name__ == "__main__":
    main()
