#!/usr/bin/env python3
"""Builds Resources/Models/Boar.glb: a low-poly wild boar of the wood, 0.9 m to the top of its
bristles: heavy in front, short-legged, with a wedge of a head, a pink snout disc, curved tusks and a
dark mane of bristles along its back.

Clips: Idle, Walk (1.0 m/s), Run (4.5 m/s), Attack1 (a bite), Attack2 (a gore: tusks thrust up),
Attack3 (a charging headbutt), Death. Each attack lands at its middle.

    python3 Art/boar.py [output.glb]
"""

import sys

from beasts import bite, fall, gait, idle, key_clip, legs, scaled, side, skeleton
from lowpoly import Body, add, between, output, rigid, write

HIDE = (0.42, 0.30, 0.22)
HIDE_SHADE = (0.35, 0.25, 0.19)
BRISTLE = (0.20, 0.14, 0.11)
SNOUT = (0.78, 0.55, 0.48)
NOSTRIL = (0.25, 0.14, 0.12)
TUSK = (0.98, 0.94, 0.84)
HOOF = (0.16, 0.12, 0.10)
EYE = (0.06, 0.04, 0.03)
SHINE = (1.0, 1.0, 1.0)

BONES = skeleton(hips=(0.48, -0.30), spine=(0.52, 0.16), neck=(0.58, 0.32), head=(0.60, 0.42), jaw=(0.46, 0.46),
                 tail=(0.56, -0.52), front=(0.12, 0.40, 0.19, 0.22), back=(0.12, 0.40, 0.19, -0.33))


def build_body():
    body = Body()
    trunk = between("Hips", "Spine", -0.3, 0.15)
    body.blob((0, 0.54, -0.06), (0.21, 0.22, 0.44), HIDE, trunk, detail=1, lumpy=0.06, seed=1)
    body.blob((0, 0.62, 0.17), (0.21, 0.24, 0.22), HIDE, rigid("Spine"), detail=1, lumpy=0.05, seed=2)  # the hump
    body.blob((0, 0.44, 0.05), (0.15, 0.1, 0.3), HIDE_SHADE, trunk, detail=0, lumpy=0.05, seed=3)
    # The mane: a ridge of dark bristles, tallest over the shoulders.
    for k in range(11):
        z = -0.32 + 0.065 * k
        top = 0.72 + 0.1 * (1 - abs(z - 0.2) / 0.55)
        skin = rigid("Spine") if z > 0.08 else trunk
        for x in (-0.035, 0.035) if k % 2 else (0.0,):
            body.cone((x, top - 0.09, z), (x * 1.5, top + 0.06, z - 0.05), 0.04, BRISTLE, skin, sides=4)

    neck = rigid("Neck")
    body.tube((0, 0.56, 0.26), (0, 0.58, 0.42), 0.17, 0.15, HIDE, neck, sides=7)

    # A long wedge of a head, ending in the snout's disc.
    head = rigid("Head")
    body.tube((0, 0.60, 0.38), (0, 0.50, 0.70), 0.15, 0.075, HIDE, head, sides=6)
    body.blob((0, 0.66, 0.44), (0.11, 0.08, 0.12), HIDE_SHADE, head, detail=0, lumpy=0.08, seed=4)  # the brow
    body.tube((0, 0.50, 0.69), (0, 0.50, 0.745), 0.08, 0.075, SNOUT, head, sides=8)
    for x in (-1, 1):
        body.blob((x * 0.025, 0.505, 0.746), (0.016, 0.022, 0.008), NOSTRIL, head, detail=0, seed=5)
        # Tusks curving up out of the mouth.
        body.cone((x * 0.065, 0.45, 0.6), (x * 0.12, 0.61, 0.67), 0.028, TUSK, head, sides=4)
        eye = (x * 0.085, 0.64, 0.54)
        body.blob(eye, (0.016, 0.016, 0.012), EYE, head, detail=1, seed=6)
        body.blob(add(eye, (x * 0.004, 0.006, 0.008)), (0.004, 0.004, 0.003), SHINE, head, detail=0, seed=7)
        body.cone((x * 0.09, 0.70, 0.42), (x * 0.15, 0.80, 0.37), 0.045, HIDE_SHADE, head, sides=4)
    body.tube((0, 0.45, 0.46), (0, 0.46, 0.64), 0.06, 0.04, HIDE_SHADE, rigid("Jaw"), sides=5)

    # A thin tail with a tuft.
    tail = rigid("Tail")
    body.tube((0, 0.56, -0.50), (0, 0.42, -0.58), 0.018, 0.012, HIDE_SHADE, tail, sides=4)
    body.blob((0, 0.4, -0.59), (0.025, 0.05, 0.025), BRISTLE, tail, detail=0, seed=8)

    for x in (-1, 1):
        body.blob((x * 0.12, 0.42, -0.32), (0.09, 0.12, 0.12), HIDE, rigid(f"Back{side(x)}Leg"), detail=0, seed=9)
        body.blob((x * 0.12, 0.42, 0.22), (0.08, 0.11, 0.1), HIDE, rigid(f"Front{side(x)}Leg"), detail=0, seed=10)
    legs(body, BONES, HIDE, HIDE_SHADE, HOOF, (0.065, 0.045, 0.04), (0.045, 0.035, 0.045), seed=20)
    return body


WALK = {"BackLeftLeg": 0.0, "FrontLeftLeg": 0.25, "BackRightLeg": 0.5, "FrontRightLeg": 0.75}
RUN = {"FrontLeftLeg": 0.0, "FrontRightLeg": 0.12, "BackLeftLeg": 0.5, "BackRightLeg": 0.62}

# The gore: head low and to the side, then a thrust up and across with the tusks.
GORE = {
    "Neck": [(0, (0, 0, 0)), (0.35, (30, -25, 0)), (0.5, (-20, 20, 0)), (0.65, (-15, 15, 0)), (1, (0, 0, 0))],
    "Head": [(0, (0, 0, 0)), (0.35, (15, 0, 15)), (0.5, (-15, 0, -20)), (1, (0, 0, 0))],
    "Spine": [(0, (0, 0, 0)), (0.35, (8, -5, 0)), (0.5, (-6, 6, 0)), (1, (0, 0, 0))],
    "Jaw": [(0, (0, 0, 0)), (0.4, (20, 0, 0)), (0.6, (0, 0, 0))],
}
GORE_HIPS = [(0, (0, 0, 0)), (0.35, (0, -0.04, -0.03)), (0.5, (0, 0.03, 0.1)), (1, (0, 0, 0))]

# The charge: a scrape of the right front hoof, head down, then a rush forward that rams at the middle.
CHARGE = {
    "Neck": [(0, (0, 0, 0)), (0.3, (25, 0, 0)), (0.5, (30, 0, 0)), (0.6, (-10, 0, 0)), (1, (0, 0, 0))],
    "Head": [(0, (0, 0, 0)), (0.3, (10, 0, 0)), (0.5, (5, 0, 0)), (0.6, (-10, 0, 0)), (1, (0, 0, 0))],
    "Spine": [(0, (0, 0, 0)), (0.3, (6, 0, 0)), (0.5, (-4, 0, 0)), (1, (0, 0, 0))],
    "Tail": [(0, (0, 0, 0)), (0.3, (40, 0, 0)), (0.7, (40, 0, 0)), (1, (0, 0, 0))],
}
CHARGE_HIPS = [(0, (0, 0, 0)), (0.3, (0, -0.04, -0.06)), (0.5, (0, 0.0, 0.28)), (0.7, (0, 0, 0.2)),
               (1, (0, 0, 0))]
CHARGE_FEET = {
    "FrontRightLeg": [(0, (0, 0)), (0.08, (0.06, 0.05)), (0.16, (0.0, -0.08)), (0.24, (0.06, 0.05)),
                      (0.3, (0, 0)), (0.4, (0.08, 0.18)), (0.5, (0.0, 0.3)), (0.7, (0, 0.2)), (1, (0, 0))],
    "FrontLeftLeg": [(0, (0, 0)), (0.35, (0, 0)), (0.45, (0.07, 0.2)), (0.55, (0, 0.28)), (0.7, (0, 0.2)),
                     (1, (0, 0))],
    "BackLeftLeg": [(0, (0, 0)), (0.4, (0, 0)), (0.5, (0.05, 0.1)), (0.6, (0, 0.2)), (1, (0, 0))],
    "BackRightLeg": [(0, (0, 0)), (0.45, (0, 0)), (0.55, (0.05, 0.1)), (0.65, (0, 0.2)), (1, (0, 0))],
}

CLIPS = [
    ("Idle", 5.0, 10, idle(BONES, 5.0, crouch=0.006, look=15, tail_wag=20), []),
    ("Walk", 0.8, 25, gait(BONES, 1.0, 0.8, WALK, 0.62, 0.06, 0.015, 0.008, nod=4), []),
    ("Run", 0.4, 40, gait(BONES, 4.5, 0.4, RUN, 0.34, 0.1, 0.035, -0.035, pitch=5, nod=4, tail=(45, 0, 0)), []),
    ("Attack1", 0.8, 30, bite(BONES, 0.8, 1.3, neck=20), []),
    ("Attack2", 1.0, 30, key_clip(BONES, 1.0, GORE, {"Hips": scaled(GORE_HIPS, 1.3)}), []),
    ("Attack3", 1.4, 30, key_clip(BONES, 1.4, CHARGE, {"Hips": CHARGE_HIPS}, CHARGE_FEET), []),
    ("Death", 1.4, 20, fall(BONES, 1.4, 0.22), []),
]

if __name__ == "__main__":
    write(output("Boar", sys.argv), "Boar", build_body(), BONES.joints, CLIPS)
