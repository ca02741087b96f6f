#!/usr/bin/env python3
"""Builds Resources/Models/Fox.glb: a low-poly red fox of the wild wood, 0.6 m to the tips of its
ears, with a pointed muzzle, big dark-tipped ears, black socks and a bushy white-tipped tail.

Clips: Idle, Walk (1.0 m/s), Run (4.5 m/s), Attack1 (a bite), Attack2 (a pounce onto the front paws),
Attack3 (a lunge), Death. Each attack lands at its middle.

    python3 Art/fox.py [output.glb]
"""

import sys

from beasts import bite, fall, gait, idle, legs, lunge, pounce, side, skeleton
from lowpoly import Body, add, between, euler, output, rigid, write

FUR = (0.91, 0.45, 0.16)
FUR_SHADE = (0.82, 0.38, 0.13)
WHITE = (0.98, 0.94, 0.86)
SOCK = (0.22, 0.14, 0.11)
EAR_INSIDE = (0.98, 0.86, 0.74)
NOSE = (0.12, 0.08, 0.07)
EYE = (0.08, 0.06, 0.05)
SHINE = (1.0, 1.0, 1.0)

BONES = skeleton(hips=(0.33, -0.17), spine=(0.34, 0.12), neck=(0.38, 0.21), head=(0.47, 0.29), jaw=(0.44, 0.34),
                 tail=(0.36, -0.29), front=(0.065, 0.31, 0.15, 0.15), back=(0.07, 0.31, 0.15, -0.19))


def build_body():
    body = Body()
    trunk = between("Hips", "Spine", -0.15, 0.10)
    body.blob((0, 0.35, -0.03), (0.11, 0.105, 0.25), FUR, trunk, detail=1, lumpy=0.04, seed=1)
    body.blob((0, 0.36, -0.17), (0.105, 0.1, 0.1), FUR_SHADE, rigid("Hips"), detail=0, lumpy=0.05, seed=2)
    body.blob((0, 0.32, 0.14), (0.085, 0.1, 0.085), WHITE, rigid("Spine"), detail=1, seed=3)  # the chest
    body.blob((0, 0.29, 0.0), (0.08, 0.05, 0.16), WHITE, trunk, detail=0, seed=4)  # the belly

    neck = rigid("Neck")
    body.tube((0, 0.36, 0.15), (0, 0.46, 0.27), 0.075, 0.06, FUR, neck, sides=7)
    body.blob((0, 0.40, 0.22), (0.06, 0.07, 0.06), WHITE, neck, detail=0, seed=5)

    head = rigid("Head")
    body.blob((0, 0.48, 0.30), (0.08, 0.07, 0.08), FUR, head, detail=1, lumpy=0.02, seed=6)
    for x in (-1, 1):
        body.blob((x * 0.055, 0.455, 0.33), (0.04, 0.035, 0.05), WHITE, head, detail=0, seed=7)  # the cheeks
    # The pointed muzzle: orange above, white below, a black nose at its tip.
    body.tube((0, 0.47, 0.34), (0, 0.455, 0.46), 0.042, 0.014, FUR, head, sides=6)
    body.tube((0, 0.445, 0.34), (0, 0.448, 0.44), 0.03, 0.012, WHITE, head, sides=5)
    body.blob((0, 0.458, 0.462), (0.016, 0.014, 0.012), NOSE, head, detail=0, seed=8)
    body.tube((0, 0.432, 0.35), (0, 0.44, 0.43), 0.02, 0.01, WHITE, rigid("Jaw"), sides=5)
    for x in (-1, 1):
        eye = (x * 0.043, 0.505, 0.365)
        body.blob(eye, (0.014, 0.016, 0.01), EYE, head, detail=1, seed=9)
        body.blob(add(eye, (x * 0.004, 0.006, 0.008)), (0.004, 0.004, 0.003), SHINE, head, detail=0, seed=10)
        # Big upright ears with dark backs and tips.
        base, tip = (x * 0.045, 0.53, 0.285), (x * 0.075, 0.64, 0.27)
        body.cone(base, tip, 0.038, FUR, head, sides=4)
        body.cone(add(base, (0, 0.0, 0.012)), add(tip, (0, -0.015, 0.01)), 0.024, EAR_INSIDE, head, sides=4)
        body.cone(add(base, (x * 0.02, 0.075, -0.004)), add(tip, (0, 0.004, -0.002)), 0.017, SOCK, head, sides=4)

    # The bushy tail hangs down and back, thick in the middle and white at its tip.
    tail = rigid("Tail")
    body.blob((0, 0.30, -0.40), (0.07, 0.075, 0.17), FUR, tail, detail=1, lumpy=0.06, seed=20, turn=euler(x=-35))
    body.blob((0, 0.21, -0.53), (0.055, 0.06, 0.07), WHITE, tail, detail=1, lumpy=0.06, seed=21, turn=euler(x=-35))

    # Haunches and shoulders round out the tops of the legs.
    for x in (-1, 1):
        body.blob((x * 0.075, 0.30, -0.18), (0.05, 0.085, 0.075), FUR, rigid(f"Back{side(x)}Leg"), detail=0, seed=22)
        body.blob((x * 0.07, 0.30, 0.15), (0.04, 0.07, 0.055), FUR, rigid(f"Front{side(x)}Leg"), detail=0, seed=23)

    legs(body, BONES, FUR, SOCK, SOCK, (0.04, 0.025, 0.022), (0.03, 0.025, 0.04), seed=30)
    return body


WALK = {"BackLeftLeg": 0.0, "FrontLeftLeg": 0.25, "BackRightLeg": 0.5, "FrontRightLeg": 0.75}
RUN = {"FrontLeftLeg": 0.0, "FrontRightLeg": 0.1, "BackLeftLeg": 0.5, "BackRightLeg": 0.6}

CLIPS = [
    ("Idle", 6.0, 10, idle(BONES, 6.0, tail=(-5, 0, 0), crouch=0.005), []),
    ("Walk", 0.8, 25, gait(BONES, 1.0, 0.8, WALK, 0.62, 0.05, 0.012, 0.006, nod=3, tail=(0, 0, 0)), []),
    ("Run", 0.4, 40, gait(BONES, 4.5, 0.4, RUN, 0.32, 0.08, 0.03, -0.03, pitch=6, nod=4, tail=(25, 0, 0)), []),
    ("Attack1", 0.8, 30, bite(BONES, 0.8, 1.0), []),
    ("Attack2", 1.1, 30, pounce(BONES, 1.1, 1.0), []),
    ("Attack3", 1.0, 30, lunge(BONES, 1.0, 1.0), []),
    ("Death", 1.4, 20, fall(BONES, 1.4, 0.11), []),
]

if __name__ == "__main__":
    write(output("Fox", sys.argv), "Fox", build_body(), BONES.joints, CLIPS)
