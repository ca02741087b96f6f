#!/usr/bin/env python3
"""Builds Resources/Models/Bear.glb: a big round low-poly brown bear of the wild wood, 1.6 m to the
top of its shoulders on four legs, with a hump, a pale muzzle, small round ears and clawed paws.

Clips: Idle, Walk (1.2 m/s), Run (5 m/s), Attack1 (a bite), Attack2 (a swipe of the right paw),
Attack3 (rearing up and slamming both paws down), Death. Each attack lands at its middle.

    python3 Art/bear.py [output.glb]
"""

import sys

from beasts import bite, fall, gait, idle, key_clip, legs, side, skeleton, swipe
from lowpoly import Body, add, between, output, rigid, write

FUR = (0.55, 0.35, 0.21)
FUR_SHADE = (0.45, 0.28, 0.17)
MUZZLE = (0.80, 0.62, 0.43)
NOSE = (0.10, 0.07, 0.06)
EYE = (0.06, 0.04, 0.03)
SHINE = (1.0, 1.0, 1.0)
EAR_INSIDE = (0.33, 0.20, 0.13)
CLAW = (0.95, 0.90, 0.78)

BONES = skeleton(hips=(0.90, -0.45), spine=(0.96, 0.32), neck=(1.08, 0.56), head=(1.12, 0.74), jaw=(1.0, 0.84),
                 tail=(1.02, -0.80), front=(0.24, 0.84, 0.40, 0.40), back=(0.24, 0.82, 0.40, -0.50))


def build_body():
    body = Body()
    trunk = between("Hips", "Spine", -0.45, 0.25)
    body.blob((0, 0.98, -0.08), (0.46, 0.46, 0.74), FUR, trunk, detail=1, lumpy=0.05, seed=1)
    body.blob((0, 1.18, 0.30), (0.4, 0.4, 0.38), FUR, rigid("Spine"), detail=1, lumpy=0.05, seed=2)  # the hump
    body.blob((0, 0.98, -0.52), (0.36, 0.36, 0.3), FUR, rigid("Hips"), detail=1, lumpy=0.05, seed=3)
    body.blob((0, 0.66, 0.0), (0.32, 0.18, 0.52), FUR_SHADE, trunk, detail=0, lumpy=0.05, seed=4)
    body.blob((0, 0.82, -0.82), (0.08, 0.08, 0.06), FUR_SHADE, rigid("Tail"), detail=0, seed=5)

    neck = rigid("Neck")
    body.tube((0, 1.06, 0.48), (0, 1.12, 0.72), 0.3, 0.24, FUR, neck, sides=8)
    body.blob((0, 1.02, 0.62), (0.26, 0.24, 0.18), FUR, neck, detail=0, lumpy=0.1, seed=6)

    # A broad round head with a pale muzzle and small round ears.
    head = rigid("Head")
    body.blob((0, 1.16, 0.80), (0.27, 0.25, 0.25), FUR, head, detail=1, lumpy=0.03, seed=7)
    body.blob((0, 1.06, 0.98), (0.12, 0.1, 0.14), MUZZLE, head, detail=1, lumpy=0.02, seed=8)
    body.blob((0, 1.10, 1.10), (0.05, 0.035, 0.03), NOSE, head, detail=0, seed=9)
    body.tube((0, 0.99, 0.86), (0, 1.0, 1.04), 0.06, 0.05, MUZZLE, rigid("Jaw"), sides=6)
    for x in (-1, 1):
        eye = (x * 0.11, 1.21, 1.0)
        body.blob(eye, (0.025, 0.028, 0.018), EYE, head, detail=1, seed=10)
        body.blob(add(eye, (x * 0.006, 0.01, 0.014)), (0.007, 0.007, 0.005), SHINE, head, detail=0, seed=11)
        body.blob((x * 0.18, 1.37, 0.74), (0.085, 0.085, 0.05), FUR, head, detail=1, seed=12)
        body.blob((x * 0.18, 1.365, 0.768), (0.05, 0.05, 0.02), EAR_INSIDE, head, detail=0, seed=13)

    for x in (-1, 1):
        body.blob((x * 0.24, 0.84, -0.5), (0.19, 0.3, 0.26), FUR, rigid(f"Back{side(x)}Leg"), detail=0, seed=14)
        body.blob((x * 0.24, 0.84, 0.4), (0.17, 0.27, 0.2), FUR, rigid(f"Front{side(x)}Leg"), detail=0, seed=15)
    legs(body, BONES, FUR, FUR, FUR_SHADE, (0.17, 0.14, 0.13), (0.13, 0.07, 0.15), seed=20, claws=CLAW)
    return body


WALK = {"BackLeftLeg": 0.0, "FrontLeftLeg": 0.25, "BackRightLeg": 0.5, "FrontRightLeg": 0.75}
RUN = {"FrontLeftLeg": 0.0, "FrontRightLeg": 0.12, "BackLeftLeg": 0.5, "BackRightLeg": 0.62}

# Rears up on its hind legs with a roar, then drops and slams both front paws down at the middle.
SLAM = {
    "Hips": [(0, (0, 0, 0)), (0.3, (-38, 0, 0)), (0.4, (-40, 0, 0)), (0.5, (4, 0, 0)), (0.7, (2, 0, 0)),
             (1, (0, 0, 0))],
    "Spine": [(0, (0, 0, 0)), (0.3, (-6, 0, 0)), (0.5, (6, 0, 0)), (1, (0, 0, 0))],
    "Neck": [(0, (0, 0, 0)), (0.3, (10, 0, 0)), (0.4, (5, 0, 0)), (0.5, (20, 0, 0)), (1, (0, 0, 0))],
    "Head": [(0, (0, 0, 0)), (0.3, (-20, 0, 0)), (0.5, (10, 0, 0)), (1, (0, 0, 0))],
    "Jaw": [(0, (0, 0, 0)), (0.25, (35, 0, 0)), (0.45, (35, 0, 0)), (0.6, (0, 0, 0))],
}
SLAM_HIPS = [(0, (0, 0, 0)), (0.3, (0, 0.05, -0.1)), (0.5, (0, -0.04, 0.12)), (0.7, (0, -0.02, 0.1)),
             (1, (0, 0, 0))]
PAW = [(0, (0, 0)), (0.3, (0.75, -0.05)), (0.4, (0.8, 0.1)), (0.5, (0, 0.35)), (0.7, (0, 0.3)), (1, (0, 0))]
SLAM_FEET = {"FrontLeftLeg": PAW, "FrontRightLeg": PAW,
             "BackLeftLeg": [(0, (0, 0)), (0.7, (0, 0)), (0.8, (0.06, 0.06)), (1, (0, 0))],
             "BackRightLeg": [(0, (0, 0)), (0.75, (0, 0)), (0.85, (0.06, 0.06)), (1, (0, 0))]}

CLIPS = [
    ("Idle", 6.0, 10, idle(BONES, 6.0, breath=0.012, crouch=0.015, look=18, tail_wag=3), []),
    ("Walk", 1.2, 20, gait(BONES, 1.2, 1.2, WALK, 0.65, 0.1, 0.04, 0.015, nod=4), []),
    ("Run", 0.6, 30, gait(BONES, 5.0, 0.6, RUN, 0.36, 0.18, 0.08, -0.06, pitch=6, nod=5), []),
    ("Attack1", 1.0, 30, bite(BONES, 1.0, 2.0, neck=25), []),
    ("Attack2", 1.2, 30, swipe(BONES, 1.2, 2.2, rear=14), []),
    ("Attack3", 1.6, 30, key_clip(BONES, 1.6, SLAM, {"Hips": SLAM_HIPS}, SLAM_FEET), []),
    ("Death", 1.8, 20, fall(BONES, 1.8, 0.42), []),
]

if __name__ == "__main__":
    write(output("Bear", sys.argv), "Bear", build_body(), BONES.joints, CLIPS)
