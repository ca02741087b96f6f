#!/usr/bin/env python3
"""Builds Resources/Models/Crow.glb: a low-poly black crow that keeps to the ground, 0.35 m to the
top of its head, with a stout grey beak, white-ringed eyes, a fan of a tail and wings that open.

Clips: Idle (looking about, a ruffle), Walk (hops with both feet, 0.6 m/s), Run (long hops with
flapping wings, 2 m/s), Attack1 (a peck), Attack2 (a buffet of the wings), Attack3 (a leap that
strikes with the claws), Death. Each attack lands at its middle.

    python3 Art/crow.py [output.glb]
"""

import math
import sys

from lowpoly import Body, add, euler, output, quat_mul, rigid, write
from motion import Skeleton, keys, smooth, stepping

FEATHER = (0.13, 0.13, 0.16)
SHEEN = (0.21, 0.22, 0.29)
BEAK = (0.33, 0.32, 0.33)
LEG = (0.20, 0.18, 0.18)
EYE_RING = (0.97, 0.95, 0.90)
EYE = (0.05, 0.04, 0.04)

JOINTS = [
    ("Hips", None, (0.0, 0.16, -0.02)),
    ("Neck", "Hips", (0.0, 0.22, 0.06)),
    ("Head", "Neck", (0.0, 0.27, 0.085)),
    ("Jaw", "Head", (0.0, 0.268, 0.12)),
    ("Tail", "Hips", (0.0, 0.15, -0.1)),
]
for _side, _x in (("Left", -1), ("Right", 1)):
    JOINTS += [
        (f"Wing{_side}", "Hips", (_x * 0.05, 0.205, 0.04)),
        (f"{_side}Leg", "Hips", (_x * 0.025, 0.12, 0.0)),
        (f"{_side}Shin", f"{_side}Leg", (_x * 0.025, 0.06, 0.0)),
    ]
BONES = Skeleton(JOINTS)
REST = BONES.rest


def build_body():
    body = Body()
    hips = rigid("Hips")
    body.blob((0, 0.17, -0.02), (0.062, 0.068, 0.12), FEATHER, hips, detail=1, lumpy=0.05, seed=1, turn=euler(x=-22))
    body.blob((0, 0.185, 0.045), (0.058, 0.062, 0.058), SHEEN, hips, detail=1, lumpy=0.05, seed=2)  # the breast
    body.blob((0, 0.11, 0.0), (0.04, 0.03, 0.06), FEATHER, hips, detail=0, seed=3)  # the thighs
    body.tube((0, 0.19, 0.06), (0, 0.27, 0.085), 0.04, 0.035, FEATHER, rigid("Neck"), sides=6)

    head = rigid("Head")
    body.blob((0, 0.28, 0.09), (0.042, 0.04, 0.048), FEATHER, head, detail=1, lumpy=0.03, seed=4)
    body.cone((0, 0.283, 0.115), (0, 0.27, 0.2), 0.021, BEAK, head, sides=5)  # the upper beak
    body.cone((0, 0.266, 0.118), (0, 0.262, 0.18), 0.012, BEAK, rigid("Jaw"), sides=4)
    for x in (-1, 1):
        eye = (x * 0.032, 0.29, 0.108)
        body.blob(eye, (0.008, 0.012, 0.012), EYE_RING, head, detail=1, seed=5)
        body.blob(add(eye, (x * 0.004, 0.0, 0.003)), (0.006, 0.007, 0.007), EYE, head, detail=0, seed=6)

    # Folded wings: flat fans along the sides, their long feathers crossing over the tail.
    for x, joint in ((-1, "WingLeft"), (1, "WingRight")):
        wing = rigid(joint)
        side = lambda outline, dx: [(x * (0.064 + dx), y, z) for y, z in outline]
        body.slab(side([(0.215, 0.05), (0.205, -0.05), (0.16, -0.16), (0.13, -0.08), (0.14, 0.03)], 0.0), 0.016,
                  SHEEN, wing)
        body.slab(side([(0.19, -0.04), (0.175, -0.14), (0.13, -0.24), (0.13, -0.1)], 0.006), 0.012, FEATHER, wing)

    tail = rigid("Tail")
    body.slab([(0, 0.16, -0.08), (-0.035, 0.12, -0.2), (0, 0.11, -0.23), (0.035, 0.12, -0.2)], 0.014, FEATHER, tail)

    # Thin legs with three toes forward and one behind.
    for side in ("Left", "Right"):
        top, knee = REST[f"{side}Leg"], REST[f"{side}Shin"]
        body.tube(top, knee, 0.012, 0.008, LEG, rigid(f"{side}Leg"), sides=4)
        body.tube(knee, (knee[0], 0.008, knee[2]), 0.007, 0.006, LEG, rigid(f"{side}Shin"), sides=4)
        foot = (knee[0], 0.006, knee[2])
        for dx, dz in ((-0.018, 0.035), (0.0, 0.04), (0.018, 0.035), (0.0, -0.028)):
            body.cone(foot, add(foot, (dx, -0.004, dz)), 0.005, LEG, rigid(f"{side}Shin"), sides=3)
    return body


# ---------------------------------------------------------------------------------------------------
# Clips.


def wing(side, spread, flap):
    """A wing laid flat and turned out from the body by `spread` degrees, then flapped up by `flap`."""
    x = -1 if side == "Left" else 1
    lay = euler(z=x * 80 * min(1.0, spread / 60))
    return quat_mul(euler(z=x * flap), quat_mul(euler(y=-x * spread), lay))


def rested(p, ruffle=0.0):
    for side in ("Left", "Right"):
        p[f"Wing{side}"] = wing(side, 6 * ruffle, 12 * ruffle)
    return p


def idle(t):
    length = 6.0
    b = math.sin(2 * math.pi * t / 2.0)
    look = keys(t / length, [(0, (0,)), (0.15, (40,)), (0.35, (40,)), (0.45, (-30,)), (0.7, (-30,)), (0.85, (0,)),
                             (1, (0,))])[0]
    peck = max(0.0, math.sin(2 * math.pi * (t - 4.2) / 1.2)) if 4.2 < t < 4.8 else 0.0
    ruffle = max(0.0, math.sin(2 * math.pi * (t - 1.5) / 1.0)) if 1.5 < t < 2.0 else 0.0
    p = {
        "Hips@": add(REST["Hips"], (0, 0.002 * b - 0.004, 0)),
        "Hips": euler(x=4 * peck),
        "Neck": euler(x=-3 * b + 40 * peck, y=look),
        "Head": euler(x=5 * math.sin(2 * math.pi * t / 1.5), z=-look * 0.3),
        "Tail": euler(x=4 * ruffle + 2 * b),
    }
    rested(p, ruffle)
    return planted(p)


def planted(p, feet=None):
    for side in ("Left", "Right"):
        if f"{side}Leg" in p:
            continue
        height, forward = (feet or {}).get(side, (0.0, 0.0))
        x, _, z = REST[f"{side}Shin"]
        BONES.reach(p, f"{side}Leg", f"{side}Shin", (x, height, z + forward), -1)
    return p


def hopping(speed, period, duty, height, flap):
    """Hops on both feet: the body rises while they are off the ground; the wings beat with `flap`."""

    def trunk(t):
        u = t / period % 1.0
        rise = height * math.sin(math.pi * (u - duty) / (1 - duty)) if u > duty else 0.0
        w = 2 * math.pi * u
        p = {
            "Hips@": add(REST["Hips"], (0, rise - 0.012, 0)),
            "Hips": euler(x=6 * math.sin(w)),
            "Neck": euler(x=-8 * math.sin(w + 0.5)),
            "Head": euler(x=6 * math.sin(w + 1.0)),
            "Tail": euler(x=-10 * math.sin(w)),
        }
        for side in ("Left", "Right"):
            if flap:
                p[f"Wing{side}"] = wing(side, 50 + 30 * math.sin(w), flap * math.sin(2 * w))
            else:
                p[f"Wing{side}"] = wing(side, 0, 4 * math.sin(w))
        return p

    return stepping(BONES, [("LeftLeg", "LeftShin", 0.0, -1), ("RightLeg", "RightShin", 0.0, -1)], speed, period,
                    duty, 0.02, trunk)


def peck(t):
    u = t / 0.6
    lean = keys(u, [(0, (0,)), (0.3, (-10,)), (0.5, (35,)), (0.65, (30,)), (1, (0,))])[0]
    p = {
        "Hips": euler(x=lean * 0.6),
        "Neck": euler(x=lean),
        "Head": euler(x=lean * 0.4),
        "Jaw": euler(x=keys(u, [(0, (0,)), (0.3, (25,)), (0.45, (25,)), (0.5, (0,))])[0]),
        "Tail": euler(x=-lean * 0.5),
        "Hips@": add(REST["Hips"], (0, -0.01 * smooth(0, 1, u * 2), 0.03 * math.sin(math.pi * u))),
    }
    rested(p)
    return planted(p)


def buffet(t):
    """Wings thrown wide, then beaten forward at the foe at the middle."""
    u = t / 1.0
    spread = keys(u, [(0, (0,)), (0.2, (80,)), (0.4, (95,)), (0.5, (110,)), (0.7, (80,)), (1, (0,))])[0]
    flap = keys(u, [(0, (0,)), (0.2, (50,)), (0.35, (70,)), (0.5, (-20,)), (0.6, (30,)), (0.7, (-10,)), (1, (0,))])[0]
    p = {
        "Hips@": add(REST["Hips"], (0, 0.03 * math.sin(math.pi * u), 0.03 * math.sin(math.pi * u))),
        "Hips": euler(x=-15 * math.sin(math.pi * u)),
        "Neck": euler(x=15 * math.sin(math.pi * u)),
        "Jaw": euler(x=30 * math.sin(math.pi * u)),
        "Tail": euler(x=20 * math.sin(math.pi * u)),
    }
    for side in ("Left", "Right"):
        p[f"Wing{side}"] = wing(side, spread, flap)
    lift = 0.02 * max(0.0, math.sin(math.pi * (u - 0.25) / 0.5)) if 0.25 < u < 0.75 else 0.0
    return planted(p, {"Left": (lift, 0.0), "Right": (lift, 0.0)})


def strike(t):
    """A flapping leap that comes down claws first on the foe at the middle."""
    u = t / 1.1
    rise = keys(u, [(0, (0, 0)), (0.2, (-0.02, -0.01)), (0.4, (0.14, 0.06)), (0.5, (0.1, 0.12)), (0.65, (0.0, 0.14)),
                    (1, (0, 0))])
    lean = keys(u, [(0, (0,)), (0.2, (10,)), (0.4, (-35,)), (0.5, (-40,)), (0.65, (0,)), (1, (0,))])[0]
    flap = math.sin(2 * math.pi * u * 4) * (1 if 0.2 < u < 0.65 else 0)
    p = {
        "Hips@": add(REST["Hips"], (0, rise[0], rise[1])),
        "Hips": euler(x=lean),
        "Neck": euler(x=-lean * 0.7),
        "Head": euler(x=-lean * 0.3),
        "Tail": euler(x=-lean * 0.5),
    }
    open_wings = smooth(0, 1, (u - 0.15) / 0.1) * (1 - smooth(0, 1, (u - 0.65) / 0.15))
    for side in ("Left", "Right"):
        p[f"Wing{side}"] = wing(side, 90 * open_wings, 55 * flap * open_wings)
    claws = keys(u, [(0, (0, 0)), (0.3, (0.04, 0.0)), (0.45, (0.1, 0.14)), (0.5, (0.07, 0.2)), (0.65, (0.0, 0.14)),
                     (1, (0, 0))])
    return planted(p, {"Left": claws, "Right": claws})


def death(t):
    k = smooth(0, 1, t / 0.9)
    p = {
        "Hips@": add(REST["Hips"], (0, -0.1 * k, -0.02 * k)),
        "Hips": euler(z=-80 * k, x=10 * k),
        "Neck": euler(x=20 * k, y=-30 * k),
        "Head": euler(z=-25 * k),
        "Jaw": euler(x=15 * k),
        "Tail": euler(x=-10 * k),
        "LeftLeg": euler(x=-30 * k),
        "LeftShin": euler(x=-40 * k),
        "RightLeg": euler(x=-10 * k, z=20 * k),
        "RightShin": euler(x=-50 * k),
    }
    p["WingLeft"] = wing("Left", 10 * k, 0)
    p["WingRight"] = wing("Right", 35 * k, -25 * k)
    return p


CLIPS = [
    ("Idle", 6.0, 15, idle, []),
    ("Walk", 0.35, 40, hopping(0.6, 0.35, 0.45, 0.03, 0), []),
    ("Run", 0.3, 40, hopping(2.0, 0.3, 0.2, 0.06, 45), []),
    ("Attack1", 0.6, 30, peck, []),
    ("Attack2", 1.0, 30, buffet, []),
    ("Attack3", 1.1, 30, strike, []),
    ("Death", 1.2, 20, death, []),
]

if __name__ == "__main__":
    write(output("Crow", sys.argv), "Crow", build_body(), JOINTS, CLIPS)
