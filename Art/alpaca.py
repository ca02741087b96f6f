#!/usr/bin/env python3
"""Builds Resources/Models/Alpaca.glb: a low-poly, flat-shaded alpaca with a small skeleton and its
clips (Idle, Walk, Run, Swim, Eat, Attack, Death).

Written with the standard library only; the shapes and the writer are in lowpoly.py beside it, the
leg swing in motion.py.

    python3 Art/alpaca.py [output.glb]
"""

import math
import sys

from lowpoly import Body, add, between, euler, output, rigid, write
from motion import leg_swing, smooth, stride_amplitude

# Warm palette: cream wool, a darker muzzle, dark eyes.
WOOL = (0.99, 0.94, 0.85)
WOOL_SHADE = (0.95, 0.88, 0.76)
FACE = (0.97, 0.90, 0.79)
MUZZLE = (0.80, 0.60, 0.42)
NOSE = (0.36, 0.24, 0.18)
EYE = (0.10, 0.07, 0.06)
SHINE = (1.0, 1.0, 1.0)
EAR_INSIDE = (0.90, 0.66, 0.56)
LEG = (0.91, 0.78, 0.60)
HOOF = (0.35, 0.25, 0.19)

# The skeleton: name, parent, rest position in model space. Rest rotations are all identity.
JOINTS = [
    ("Hips", None, (0.0, 0.92, -0.28)),
    ("Spine", "Hips", (0.0, 0.95, 0.22)),
    ("Neck", "Spine", (0.0, 1.08, 0.42)),
    ("Head", "Neck", (0.0, 1.62, 0.52)),
    ("Tail", "Hips", (0.0, 1.02, -0.62)),
]
LEG_X = 0.17
LEG_TOP = 0.80
KNEE = 0.42
for side, x in (("Left", -LEG_X), ("Right", LEG_X)):
    JOINTS += [
        (f"Front{side}Leg", "Spine", (x, LEG_TOP, 0.34)),
        (f"Front{side}Shin", f"Front{side}Leg", (x, KNEE, 0.34)),
        (f"Back{side}Leg", "Hips", (x, LEG_TOP, -0.40)),
        (f"Back{side}Shin", f"Back{side}Leg", (x, KNEE, -0.40)),
    ]
REST = {name: pos for name, _, pos in JOINTS}
LEG_LENGTH = LEG_TOP  # hip to ground


def build_body():
    body = Body()
    seed = iter(range(1000))
    # The woolly barrel, with puffs over its back and sides.
    barrel = between("Hips", "Spine", -0.35, 0.20)
    body.blob((0, 0.98, -0.06), (0.36, 0.33, 0.58), WOOL, barrel, detail=1, lumpy=0.06, seed=next(seed))
    for x, y, z, r in [(0, 1.20, -0.35, 0.16), (0, 1.22, -0.05, 0.17), (0, 1.18, 0.22, 0.16),
                       (-0.22, 1.05, -0.30, 0.15), (0.22, 1.05, -0.30, 0.15), (-0.24, 1.04, 0.05, 0.15),
                       (0.24, 1.04, 0.05, 0.15), (-0.2, 0.98, 0.30, 0.14), (0.2, 0.98, 0.30, 0.14),
                       (-0.18, 0.78, -0.12, 0.14), (0.18, 0.78, -0.12, 0.14), (0, 0.72, 0.05, 0.16),
                       (0, 1.0, -0.52, 0.15)]:
        r *= 1.3
        body.blob((x * 1.15, y, z), (r, r * 0.9, r), WOOL_SHADE if next(seed) % 3 == 0 else WOOL, barrel,
                  detail=0, lumpy=0.12, seed=next(seed))
    # The tail: a puff on its own joint.
    body.blob((0, 1.08, -0.66), (0.09, 0.11, 0.1), WOOL, rigid("Tail"), detail=0, lumpy=0.15, seed=next(seed))

    # The long neck, wrapped in wool.
    neck = rigid("Neck")
    body.tube((0, 1.02, 0.38), (0, 1.62, 0.50), 0.17, 0.12, WOOL, neck, sides=7)
    for i, (y, z, r) in enumerate([(1.14, 0.42, 0.19), (1.30, 0.45, 0.17), (1.45, 0.48, 0.15)]):
        body.blob((0, y, z + 0.02), (r, r * 0.85, r * 0.95), WOOL_SHADE if i == 1 else WOOL, neck, detail=0,
                  lumpy=0.12, seed=next(seed))

    # The head: a rounded skull, a darker snout with a nose, big dark eyes, banana ears and a topknot.
    head = rigid("Head")
    body.blob((0, 1.70, 0.55), (0.16, 0.15, 0.17), FACE, head, detail=1, lumpy=0.02, seed=next(seed))
    body.blob((0, 1.64, 0.72), (0.10, 0.085, 0.11), MUZZLE, head, detail=1, lumpy=0.03, seed=next(seed))
    body.blob((0, 1.67, 0.825), (0.045, 0.028, 0.02), NOSE, head, detail=0, seed=next(seed))
    body.tube((0, 1.60, 0.77), (0, 1.60, 0.825), 0.007, 0.007, NOSE, head, sides=4)  # the mouth's line
    for x in (-1, 1):
        eye = (x * 0.11, 1.74, 0.65)
        body.blob(eye, (0.04, 0.048, 0.035), EYE, head, detail=1, seed=next(seed))
        body.blob(add(eye, (x * 0.018, 0.02, 0.024)), (0.013, 0.013, 0.01), SHINE, head, detail=0,
                  seed=next(seed))
        # A banana ear: tapered segments along a curve that rises and bends inwards at its tip.
        points = [(x * (0.07 + 0.02 * s - 0.045 * s * s), 1.80 + 0.2 * s, 0.50 + 0.06 * s - 0.02 * s * s)
                  for s in (0, 0.35, 0.7, 1.0)]
        widths = [0.034, 0.036, 0.028, 0.008]
        for k in range(3):
            body.tube(points[k], points[k + 1], widths[k], widths[k + 1], FACE, head, sides=5)
        body.tube(add(points[0], (0, 0.02, 0.015)), add(points[2], (0, 0, 0.014)), 0.016, 0.012, EAR_INSIDE,
                  head, sides=4)
    for x, y, z, r in [(0, 1.86, 0.50, 0.085), (-0.05, 1.83, 0.57, 0.06), (0.05, 1.83, 0.57, 0.06),
                       (0, 1.84, 0.42, 0.06)]:
        body.blob((x, y, z), (r, r * 0.9, r), WOOL, head, detail=0, lumpy=0.15, seed=next(seed))

    # Four legs of two bones: woolly thighs, slim shins and dark hooves.
    for front in ("Front", "Back"):
        for side in ("Left", "Right"):
            upper, lower = f"{front}{side}Leg", f"{front}{side}Shin"
            top, knee = REST[upper], REST[lower]
            body.tube(top, knee, 0.095, 0.068, LEG, rigid(upper), sides=6)
            body.blob(add(top, (0, -0.1, 0)), (0.14, 0.2, 0.15), WOOL, rigid(upper), detail=0, lumpy=0.1,
                      seed=next(seed))
            foot = (knee[0], 0.06, knee[2])
            body.tube(knee, foot, 0.065, 0.055, LEG, rigid(lower), sides=6)
            body.tube((knee[0], 0.0, knee[2] + 0.015), (knee[0], 0.07, knee[2] + 0.01), 0.06, 0.052, HOOF,
                      rigid(lower), sides=6)
    return body


# ---------------------------------------------------------------------------------------------------
# Clips: per joint, rotations (and the hips' position) as functions of time.


def gait(speed, period, phases, knee_bend, bob, spine_sway=0.0, neck_nod=0.0, head_nod=0.0):
    amplitude = stride_amplitude(speed, period, LEG_LENGTH)

    def pose(t):
        p = {}
        for (front, side), phase in phases.items():
            thigh, shin = leg_swing(amplitude, phase, t, period, knee_bend)
            p[f"{front}{side}Leg"] = thigh
            p[f"{front}{side}Shin"] = shin
        w = 2 * math.pi * t / period
        p["Hips@"] = add(REST["Hips"], (0, bob * math.cos(2 * w), 0))
        p["Spine"] = euler(x=spine_sway * math.sin(w))
        p["Neck"] = euler(x=neck_nod * math.sin(2 * w + 0.6))
        p["Head"] = euler(x=head_nod * math.sin(2 * w + 1.2))
        p["Tail"] = euler(x=-10 + 8 * math.sin(2 * w), y=6 * math.sin(w))
        return p

    return pose


def idle(t):
    breath = math.sin(2 * math.pi * t / 2.0)
    look = math.sin(2 * math.pi * t / 6.0)
    return {
        "Hips@": add(REST["Hips"], (0, 0.008 * breath, 0)),
        "Spine": euler(x=-1.2 * breath),
        "Neck": euler(x=-2 + 2 * breath, y=22 * look),
        "Head": euler(x=4 * math.sin(2 * math.pi * t / 3.0), z=-6 * look),
        "Tail": euler(x=-8 + 4 * breath),
    }


def swim(t):
    period = 1.2
    pose = gait(0.8, period, {("Front", "Left"): 0, ("Front", "Right"): 0.5, ("Back", "Left"): 0.5,
                              ("Back", "Right"): 0}, 70, 0)(t)
    w = 2 * math.pi * t / period
    pose["Hips@"] = add(REST["Hips"], (0, -0.55 + 0.02 * math.sin(2 * w), 0))
    pose["Spine"] = euler(x=2)
    pose["Neck"] = euler(x=-22 + 3 * math.sin(w))
    pose["Head"] = euler(x=18)
    pose["Tail"] = euler(x=-25, y=12 * math.sin(w))
    return pose


def eat(t):
    chew = math.sin(2 * math.pi * t / 0.5)
    return {
        "Neck": euler(x=78, y=4 * math.sin(2 * math.pi * t / 2.0)),
        "Head": euler(x=22 + 4 * chew),
        "Spine": euler(x=4),
        "Hips@": REST["Hips"],
        "FrontLeftLeg": euler(x=-6),
        "FrontRightLeg": euler(x=-6),
    }


def attack(t):
    # Wind up (rear back), butt forwards with the head, come back.
    if t < 0.35:
        k, neck, head, lunge, rear = t / 0.35, (0, -25), (0, -15), (0, -0.05), (0, 6)
    elif t < 0.55:
        k, neck, head, lunge, rear = (t - 0.35) / 0.2, (-25, 55), (-15, 30), (-0.05, 0.18), (6, -8)
    else:
        k, neck, head, lunge, rear = (t - 0.55) / 0.45, (55, 0), (30, 0), (0.18, 0), (-8, 0)
    return {
        "Neck": euler(x=smooth(*neck, k)),
        "Head": euler(x=smooth(*head, k)),
        "Hips@": add(REST["Hips"], (0, -0.03 * math.sin(math.pi * min(t, 1.0)), smooth(*lunge, k))),
        "Spine": euler(x=smooth(*rear, k)),
        "BackLeftLeg": euler(x=smooth(*rear, k) * 2),
        "BackRightLeg": euler(x=smooth(*rear, k) * 2),
    }


def death(t):
    k = smooth(0, 1, t / 1.1)
    return {
        "Hips@": add(REST["Hips"], (0, -0.62 * k, 0)),
        "Hips": euler(z=-82 * k),
        "Neck": euler(x=30 * k, y=-25 * k),
        "Head": euler(x=15 * k, z=-20 * k),
        "FrontLeftLeg": euler(x=-20 * k),
        "FrontRightLeg": euler(x=20 * k),
        "BackLeftLeg": euler(x=15 * k),
        "BackRightLeg": euler(x=-15 * k),
        "Tail": euler(x=20 * k),
    }


WALK_PHASES = {("Back", "Left"): 0.0, ("Front", "Left"): 0.25, ("Back", "Right"): 0.5, ("Front", "Right"): 0.75}
RUN_PHASES = {("Front", "Left"): 0.0, ("Front", "Right"): 0.08, ("Back", "Left"): 0.5, ("Back", "Right"): 0.58}

# name, length in seconds, frames per second, pose function, events
CLIPS = [
    ("Idle", 6.0, 10, idle, []),
    ("Walk", 1.0, 20, gait(1.2, 1.0, WALK_PHASES, 40, 0.015, neck_nod=3, head_nod=-3), []),
    ("Run", 0.5, 30, gait(4.0, 0.5, RUN_PHASES, 55, 0.05, spine_sway=3, neck_nod=6, head_nod=-5), []),
    ("Swim", 1.2, 20, swim, []),
    ("Eat", 2.0, 15, eat, []),
    ("Attack", 1.0, 30, attack, [{"time": 0.45, "function": "OnAttackHit", "argument": "Headbutt"}]),
    ("Death", 1.5, 20, death, []),
]

if __name__ == "__main__":
    write(output("Alpaca", sys.argv), "Alpaca", build_body(), JOINTS, CLIPS)
