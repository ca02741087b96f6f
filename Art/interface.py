#!/usr/bin/env python3
"""Writes the interface pictures (SVG) and their sprite assets into Resources/Interface/.

Colours come from Engine/Render/Palette.h. Run from the repository's root: python3 Art/interface.py
"""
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


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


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
                      + "".join(f'<path d="M128 {18} l-14 18 h28 z" fill="#FFFFFF" fill-opacity="0.8" '
                                f'transform="rotate({a} 128 128)"/>' for a in (0, 90, 180, 270))), None),
    # The knob: a cream ball with a wooden rim and a highlight.
    "StickKnob": (svg(128, 128, gradient("fill", "#FFFFFF", SAND)
                      + f'<circle cx="64" cy="68" r="58" fill="{BARK}" fill-opacity="0.35"/>'
                        f'<circle cx="64" cy="62" r="56" fill="url(#fill)" stroke="{WOOD}" stroke-width="6"/>'
                        f'<ellipse cx="50" cy="40" rx="20" ry="12" fill="#FFFFFF" fill-opacity="0.7"/>'), None),
    # A round frame for icons.
    "IconFrame": (svg(128, 128, f'<circle cx="64" cy="64" r="58" fill="{WOOL}" stroke="{WOOD}" stroke-width="8"/>'
                      f'<circle cx="64" cy="64" r="47" fill="none" stroke="{SAND}" stroke-width="3"/>'), None),
    # A tick for toggles.
    "Check": (svg(64, 64, f'<path d="M12 34 L27 48 L53 17" fill="none" stroke="{GRASS_DARK}" stroke-width="10" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>'), None),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (picture, border) in PICTURES.items():
        (OUT / f"{name}.svg").write_text(picture)
        fields = f"path: Interface/{name}.svg"
        if border:
            fields += f", border: [{', '.join(str(b) for b in border)}]"
        (OUT / f"{name}.yaml").write_text(f"Sprite: {{{fields}}}\n")


if __name__ == "__main__":
    main()
