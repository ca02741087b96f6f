#!/usr/bin/env python3
"""Builds Resources/Models/Rabbit.glb: a low-poly brown rabbit of the wild wood, 0.35 m to the tips
of its long ears, with big dark eyes, a pink nose, long hind feet and a white puff of a tail.

Clips: Idle (sniffing, ears turning), Walk (slow hops, 0.8 m/s), Run (long hops, 3.5 m/s), Attack1
(a nip), Attack2 (boxing on its hind legs), Attack3 (a headbutting leap), Death. Each attack lands at
its middle.

    python3 Art/rabbit.py [output.glb]
"""

import math
import sys

from beasts import bite, fall, gait, idle, key_clip, legs, lunge, side, skeleton
from lowpoly import Body, add, between, euler, output, rigid, write

FUR = (0.70, 0.52, 0.36)
FUR_SHADE = (0.60, 0.43, 0.29)
WHITE = (0.98, 0.95, 0.90)
PINK = (0.95, 0.62, 0.62)
EAR_INSIDE = (0.96, 0.74, 0.70)
EYE = (0.07, 0.05, 0.04)
SHINE = (1.0, 1.0, 1.0)

EARS = [("EarLeft", "Head", (-0.022, 0.235, 0.095)), ("EarRight", "Head", (0.022, 0.235, 0.095))]
BONES = skeleton(hips=(0.12, -0.06), spine=(0.125, 0.05), neck=(0.14, 0.08), head=(0.19, 0.11), jaw=(0.17, 0.15),
                 tail=(0.12, -0.13), front=(0.03, 0.09, 0.045, 0.07), back=(0.045, 0.1, 0.05, -0.05), extra=EARS)


def build_body():
    body = Body()
    trunk = between("Hips", "Spine", -0.07, 0.05)
    body.blob((0, 0.135, -0.01), (0.07, 0.07, 0.1), FUR, trunk, detail=1, lumpy=0.04, seed=1)
    body.blob((0, 0.135, -0.07), (0.08, 0.08, 0.075), FUR, rigid("Hips"), detail=1, lumpy=0.04, seed=2)  # the rump
    body.blob((0, 0.1, 0.02), (0.05, 0.05, 0.08), WHITE, trunk, detail=0, seed=3)  # the belly
    body.blob((0, 0.13, -0.145), (0.032, 0.032, 0.028), WHITE, rigid("Tail"), detail=1, lumpy=0.1, seed=4)

    neck = rigid("Neck")
    body.tube((0, 0.13, 0.05), (0, 0.19, 0.1), 0.045, 0.04, FUR, neck, sides=6)

    # A round head with big eyes at the sides and a pink nose.
    head = rigid("Head")
    body.blob((0, 0.195, 0.12), (0.05, 0.048, 0.058), FUR, head, detail=1, lumpy=0.02, seed=5)
    for x in (-1, 1):
        body.blob((x * 0.02, 0.18, 0.16), (0.022, 0.02, 0.02), WHITE, head, detail=0, seed=6)  # the muzzle
        eye = (x * 0.038, 0.207, 0.14)
        body.blob(eye, (0.012, 0.015, 0.015), EYE, head, detail=1, seed=7)
        body.blob(add(eye, (x * 0.005, 0.006, 0.006)), (0.004, 0.004, 0.004), SHINE, head, detail=0, seed=8)
    body.blob((0, 0.19, 0.176), (0.011, 0.008, 0.007), PINK, head, detail=0, seed=9)
    body.blob((0, 0.166, 0.155), (0.014, 0.008, 0.012), WHITE, rigid("Jaw"), detail=0, seed=10)

    # The long ears, each on its own joint, pink inside.
    for joint, _, base in EARS:
        x = -1 if base[0] < 0 else 1
        tip = add(base, (x * 0.014, 0.13, -0.02))
        mid = add(base, (x * 0.008, 0.065, -0.004))
        ear = rigid(joint)
        body.tube(base, mid, 0.014, 0.019, FUR, ear, sides=5)
        body.tube(mid, tip, 0.019, 0.006, FUR, ear, sides=5)
        body.tube(add(base, (0, 0.02, 0.009)), add(tip, (0, -0.02, 0.008)), 0.008, 0.006, EAR_INSIDE, ear, sides=4)

    # Big haunches over long hind feet.
    for x in (-1, 1):
        body.blob((x * 0.05, 0.1, -0.05), (0.035, 0.055, 0.06), FUR, rigid(f"Back{side(x)}Leg"), detail=0, seed=11)
    legs(body, BONES, FUR, FUR_SHADE, WHITE, (0.016, 0.013, 0.012), (0.017, 0.012, 0.04), seed=20)
    return body


def ears(flick, back=0.0):
    """The ears turn now and then and lie back as it speeds up."""

    def move(t, p):
        for joint, x in (("EarLeft", -1), ("EarRight", 1)):
            p[joint] = euler(x=-back + flick(t, x), z=x * 8)

    return move


def twitch(t, x):
    return 10 * max(0.0, math.sin(2 * math.pi * t / 1.5 + x)) ** 8 - 6 * math.sin(2 * math.pi * t / 6 + x)


def hop(height, down, up):
    """The hips rise over the part of a cycle when no foot touches the ground."""
    return lambda u: height * math.sin(math.pi * (u - down) / (up - down)) if down < u < up else 0.0


HOP = {"FrontLeftLeg": 0.0, "FrontRightLeg": 0.0, "BackLeftLeg": 0.15, "BackRightLeg": 0.15}

# Boxing: up on the hind legs, the front paws jab in turn, the hardest at the middle.
BOX = {
    "Hips": [(0, (0, 0, 0)), (0.25, (-55, 0, 0)), (0.75, (-55, 0, 0)), (1, (0, 0, 0))],
    "Neck": [(0, (0, 0, 0)), (0.25, (35, 0, 0)), (0.75, (35, 0, 0)), (1, (0, 0, 0))],
    "Head": [(0, (0, 0, 0)), (0.25, (15, 0, 0)), (0.75, (15, 0, 0)), (1, (0, 0, 0))],
    "FrontLeftLeg": [(0, (0, 0, 0)), (0.25, (20, 0, 0)), (0.35, (-40, 0, 0)), (0.42, (20, 0, 0)), (0.6, (-45, 0, 0)),
                     (0.7, (20, 0, 0)), (1, (0, 0, 0))],
    "FrontRightLeg": [(0, (0, 0, 0)), (0.25, (20, 0, 0)), (0.42, (20, 0, 0)), (0.5, (-60, 0, 0)), (0.6, (20, 0, 0)),
                      (1, (0, 0, 0))],
    "FrontLeftShin": [(0, (0, 0, 0)), (0.25, (60, 0, 0)), (0.35, (0, 0, 0)), (0.42, (60, 0, 0)), (0.6, (0, 0, 0)),
                      (0.7, (60, 0, 0)), (1, (0, 0, 0))],
    "FrontRightShin": [(0, (0, 0, 0)), (0.25, (60, 0, 0)), (0.42, (60, 0, 0)), (0.5, (0, 0, 0)), (0.6, (60, 0, 0)),
                       (1, (0, 0, 0))],
    "EarLeft": [(0, (0, 0, 0)), (0.25, (-30, 0, 0)), (0.75, (-30, 0, 0)), (1, (0, 0, 0))],
    "EarRight": [(0, (0, 0, 0)), (0.25, (-30, 0, 0)), (0.75, (-30, 0, 0)), (1, (0, 0, 0))],
}
BOX_HIPS = [(0, (0, 0, 0)), (0.25, (0, 0.03, -0.02)), (0.5, (0, 0.035, 0.0)), (0.75, (0, 0.03, -0.02)),
            (1, (0, 0, 0))]

CLIPS = [
    ("Idle", 6.0, 15, idle(BONES, 6.0, breath=0.003, look=25, crouch=0.01, tail_wag=10, extra=ears(twitch)), []),
    ("Walk", 0.4, 30, gait(BONES, 0.8, 0.4, HOP, 0.3, 0.03, 0.02, hop(0.035, 0.3, 0.85), pitch=4, nod=3,
                           extra=ears(twitch, 15)), []),
    ("Run", 0.3, 80, gait(BONES, 3.5, 0.3, HOP, 0.15, 0.04, 0.04, hop(0.07, 0.15, 0.85), pitch=8, nod=4,
                          extra=ears(lambda t, x: 0.0, 45)), []),
    ("Attack1", 0.6, 30, bite(BONES, 0.6, 0.3, neck=25), []),
    ("Attack2", 1.2, 30, key_clip(BONES, 1.2, BOX, {"Hips": BOX_HIPS}), []),
    ("Attack3", 0.8, 30, lunge(BONES, 0.8, 0.4, jaw=20), []),
    ("Death", 1.2, 20, fall(BONES, 1.2, 0.06), []),
]

if __name__ == "__main__":
    write(output("Rabbit", sys.argv), "Rabbit", build_body(), BONES.joints, CLIPS)
