#!/usr/bin/env python3
"""Builds Resources/Models/Wolf.glb: a low-poly grey wolf of the wild wood, 0.9 m to the tips of its
ears, long-legged, with a long snout, a thick ruff, amber eyes and a hanging tail.

Clips: Idle, Walk (1.3 m/s), Run (6 m/s), Attack1 (a snapping bite), Attack2 (a bite that shakes),
Attack3 (a leaping lunge), Death. Each attack lands at its middle.

    python3 Art/wolf.py [output.glb]
"""

import sys

from beasts import bite, fall, gait, idle, legs, lunge, shake, side, skeleton
from lowpoly import Body, add, between, euler, output, rigid, write

GREY = (0.58, 0.56, 0.54)
SADDLE = (0.40, 0.38, 0.37)
PALE = (0.87, 0.84, 0.79)
LEG = (0.66, 0.63, 0.60)
PAW = (0.34, 0.31, 0.30)
EAR_INSIDE = (0.80, 0.70, 0.66)
NOSE = (0.10, 0.08, 0.08)
AMBER = (0.93, 0.66, 0.18)
PUPIL = (0.07, 0.05, 0.04)

BONES = skeleton(hips=(0.56, -0.28), spine=(0.58, 0.20), neck=(0.63, 0.33), head=(0.74, 0.45), jaw=(0.69, 0.52),
                 tail=(0.60, -0.45), front=(0.1, 0.53, 0.26, 0.24), back=(0.105, 0.53, 0.26, -0.30))


def build_body():
    body = Body()
    trunk = between("Hips", "Spine", -0.25, 0.15)
    body.blob((0, 0.60, -0.04), (0.15, 0.15, 0.38), GREY, trunk, detail=1, lumpy=0.05, seed=1)
    body.blob((0, 0.68, -0.08), (0.12, 0.07, 0.3), SADDLE, trunk, detail=1, lumpy=0.06, seed=2)  # the dark back
    body.blob((0, 0.55, 0.20), (0.13, 0.17, 0.14), GREY, rigid("Spine"), detail=1, lumpy=0.04, seed=3)
    body.blob((0, 0.51, 0.0), (0.1, 0.06, 0.24), PALE, trunk, detail=0, seed=4)  # the belly
    body.blob((0, 0.56, -0.27), (0.13, 0.13, 0.12), GREY, rigid("Hips"), detail=0, lumpy=0.05, seed=5)

    # A thick ruff around the neck, pale at the throat.
    neck = rigid("Neck")
    body.tube((0, 0.60, 0.26), (0, 0.74, 0.44), 0.1, 0.08, GREY, neck, sides=7)
    body.blob((0, 0.66, 0.32), (0.14, 0.15, 0.12), GREY, neck, detail=1, lumpy=0.12, seed=6)
    body.blob((0, 0.60, 0.36), (0.09, 0.1, 0.07), PALE, neck, detail=0, lumpy=0.1, seed=7)

    head = rigid("Head")
    body.blob((0, 0.76, 0.45), (0.1, 0.09, 0.11), GREY, head, detail=1, lumpy=0.02, seed=8)
    for x in (-1, 1):
        body.blob((x * 0.07, 0.72, 0.47), (0.05, 0.05, 0.07), PALE, head, detail=0, seed=9)  # the cheeks
    # The long snout, pale below, ending in a black nose.
    body.tube((0, 0.75, 0.50), (0, 0.725, 0.70), 0.058, 0.03, GREY, head, sides=6)
    body.tube((0, 0.715, 0.51), (0, 0.705, 0.68), 0.045, 0.024, PALE, head, sides=6)
    body.blob((0, 0.73, 0.705), (0.026, 0.022, 0.018), NOSE, head, detail=0, seed=10)
    body.tube((0, 0.685, 0.52), (0, 0.69, 0.67), 0.03, 0.018, PALE, rigid("Jaw"), sides=5)
    for x in (-1, 1):
        eye = (x * 0.05, 0.785, 0.535)
        body.blob(eye, (0.02, 0.016, 0.012), AMBER, head, detail=1, seed=11)
        body.blob(add(eye, (x * 0.003, 0.0, 0.009)), (0.008, 0.009, 0.005), PUPIL, head, detail=0, seed=12)
        body.tube(add(eye, (-x * 0.01, 0.022, -0.01)), add(eye, (x * 0.02, 0.02, 0.01)), 0.008, 0.006, SADDLE,
                  head, sides=4)  # a brow that makes it look keen
        base, tip = (x * 0.06, 0.82, 0.42), (x * 0.08, 0.93, 0.40)
        body.cone(base, tip, 0.045, GREY, head, sides=4)
        body.cone(add(base, (0, 0, 0.014)), add(tip, (0, -0.02, 0.01)), 0.028, EAR_INSIDE, head, sides=4)

    # The tail hangs down behind, darker at its tip.
    tail = rigid("Tail")
    body.tube((0, 0.61, -0.40), (0, 0.56, -0.50), 0.05, 0.055, GREY, tail, sides=6)
    body.blob((0, 0.50, -0.55), (0.065, 0.07, 0.19), GREY, tail, detail=1, lumpy=0.08, seed=13, turn=euler(x=-55))
    body.blob((0, 0.36, -0.64), (0.045, 0.05, 0.06), SADDLE, tail, detail=0, seed=14, turn=euler(x=-55))

    for x in (-1, 1):
        body.blob((x * 0.1, 0.5, -0.29), (0.07, 0.12, 0.1), GREY, rigid(f"Back{side(x)}Leg"), detail=0, seed=15)
        body.blob((x * 0.1, 0.49, 0.24), (0.06, 0.1, 0.07), GREY, rigid(f"Front{side(x)}Leg"), detail=0, seed=16)
    legs(body, BONES, LEG, LEG, PAW, (0.058, 0.04, 0.034), (0.045, 0.032, 0.055), seed=20)
    return body


WALK = {"BackLeftLeg": 0.0, "FrontLeftLeg": 0.25, "BackRightLeg": 0.5, "FrontRightLeg": 0.75}
RUN = {"FrontLeftLeg": 0.0, "FrontRightLeg": 0.1, "BackLeftLeg": 0.5, "BackRightLeg": 0.6}

CLIPS = [
    ("Idle", 6.0, 10, idle(BONES, 6.0, crouch=0.008, tail=(-5, 0, 0)), []),
    ("Walk", 0.9, 25, gait(BONES, 1.3, 0.9, WALK, 0.62, 0.07, 0.02, 0.008, nod=3), []),
    ("Run", 0.45, 40, gait(BONES, 6.0, 0.45, RUN, 0.3, 0.12, 0.045, -0.045, pitch=6, nod=4, tail=(35, 0, 0)), []),
    ("Attack1", 0.7, 30, bite(BONES, 0.7, 1.5), []),
    ("Attack2", 1.2, 30, shake(BONES, 1.2, 1.5), []),
    ("Attack3", 1.0, 30, lunge(BONES, 1.0, 1.6, jaw=35), []),
    ("Death", 1.4, 20, fall(BONES, 1.4, 0.17), []),
]

if __name__ == "__main__":
    write(output("Wolf", sys.argv), "Wolf", build_body(), BONES.joints, CLIPS)
