#!/usr/bin/env python3
"""Builds Resources/Models/Villager.glb and VillagerChild.glb: the village's folk, upright sheep in
little tunics. The grown one stands 1.5 m to the top of its wool, the child 0.9 m, with a bigger head
for its size and a sunny tunic.

Clips: Idle, Walk (1.2 m/s; the child 0.9), Run (3.5 m/s; the child 2.8), Death (falls back and lies
still). The child also has Sit: astride a back, its seat at y = 0, legs down either side and hands
forward on the neck in front.

    python3 Art/villager.py [output folder]
"""

import math
import sys
from pathlib import Path

from lowpoly import MODELS, Body, add, along_y, euler, mul, rigid, write
from motion import Skeleton, smooth, stepping

WOOL = (0.99, 0.97, 0.92)
WOOL_SHADE = (0.93, 0.90, 0.84)
FACE = (0.32, 0.24, 0.20)
EAR_INSIDE = (0.62, 0.42, 0.38)
EYE_WHITE = (1.0, 1.0, 1.0)
EYE = (0.07, 0.05, 0.04)
NOSE = (0.16, 0.11, 0.09)
HOOF = (0.20, 0.15, 0.12)
BELT = (0.45, 0.30, 0.18)
BUCKLE = (0.95, 0.78, 0.30)


class Person:
    """A villager's build: `size` scales the grown one's layout; `head` scales the head about the neck."""

    def __init__(self, name, size, head, tunic, trim, walk, run):
        self.name, self.size, self.head, self.tunic, self.trim = name, size, head, tunic, trim
        self.walk, self.run = walk, run
        s = size
        self.neck = (0.0, 1.12 * s, 0.0)
        joints = [
            ("Hips", None, (0.0, 0.72 * s, 0.0)),
            ("Spine", "Hips", (0.0, 0.88 * s, 0.0)),
            ("Head", "Spine", self.neck),
        ]
        for side, x in (("Left", -1), ("Right", 1)):
            joints += [
                (f"{side}Arm", "Spine", (x * 0.2 * s, 1.06 * s, 0.0)),
                (f"{side}Leg", "Hips", (x * 0.09 * s, 0.66 * s, 0.0)),
                (f"{side}Shin", f"{side}Leg", (x * 0.09 * s, 0.34 * s, 0.0)),
            ]
            joints.append((f"Ear{side}", "Head", self.at_head((x * 0.17, 1.36, 0.02))))
        self.bones = Skeleton(joints)

    def at(self, p):
        return mul(p, self.size)

    def at_head(self, p):
        """A place on the head, given in the grown villager's layout: grown about the neck."""
        neck = (0.0, 1.12, 0.0)
        return mul(add(neck, mul(add(p, mul(neck, -1)), self.head)), self.size)

    def build(self):
        body = Body()
        s, h = self.size, self.size * self.head
        at, head_at = self.at, self.at_head
        trunk = along_y("Hips", "Spine", 0.72 * s, 0.95 * s)
        # The tunic, belted, over a woolly chest that puffs out at the collar and the shoulders.
        body.tube(at((0, 0.56, 0)), at((0, 0.8, 0)), 0.23 * s, 0.2 * s, self.tunic, rigid("Hips"), sides=8)
        body.tube(at((0, 0.8, 0)), at((0, 1.06, 0)), 0.2 * s, 0.17 * s, self.tunic, trunk, sides=8)
        body.tube(at((0, 0.555, 0)), at((0, 0.6, 0)), 0.235 * s, 0.232 * s, self.trim, rigid("Hips"), sides=8)
        body.tube(at((0, 0.76, 0)), at((0, 0.81, 0)), 0.205 * s, 0.205 * s, BELT, trunk, sides=8)
        body.box(at((0, 0.785, 0.2)), at((0.06, 0.05, 0.02)), BUCKLE, trunk)
        for x, y, z, r in [(0, 1.08, 0.0, 0.13), (-0.11, 1.06, 0.05, 0.09), (0.11, 1.06, 0.05, 0.09),
                           (0, 1.06, -0.1, 0.1)]:
            body.blob(at((x, y, z)), (r * s,) * 3, WOOL, rigid("Spine"), detail=0, lumpy=0.15, seed=int(y * 100))
        body.blob(at((0, 0.62, -0.2)), (0.05 * s,) * 3, WOOL, rigid("Hips"), detail=0, lumpy=0.1, seed=3)  # a tail

        # The head: a dark face under a cap of wool, ears out to the sides, big friendly eyes.
        head = rigid("Head")
        body.blob(head_at((0, 1.28, 0.04)), (0.13 * h, 0.15 * h, 0.14 * h), FACE, head, detail=1, lumpy=0.02, seed=4)
        body.blob(head_at((0, 1.22, 0.14)), (0.085 * h, 0.07 * h, 0.07 * h), FACE, head, detail=1, seed=5)
        body.blob(head_at((0, 1.235, 0.205)), (0.03 * h, 0.018 * h, 0.01 * h), NOSE, head, detail=0, seed=6)
        body.tube(head_at((-0.03, 1.185, 0.19)), head_at((0.03, 1.185, 0.19)), 0.006 * h, 0.006 * h, NOSE, head,
                  sides=4)  # the smile
        for k, (x, y, z, r) in enumerate([(0, 1.43, 0.0, 0.11), (-0.08, 1.4, 0.07, 0.08), (0.08, 1.4, 0.07, 0.08),
                                          (0, 1.42, 0.1, 0.075), (-0.1, 1.38, -0.05, 0.09), (0.1, 1.38, -0.05, 0.09),
                                          (0, 1.36, -0.11, 0.1)]):
            body.blob(head_at((x, y, z)), (r * h, r * h * 0.9, r * h), WOOL if k % 3 else WOOL_SHADE, head, detail=0,
                      lumpy=0.15, seed=10 + k)
        for x in (-1, 1):
            eye = head_at((x * 0.06, 1.31, 0.15))
            body.blob(eye, (0.034 * h, 0.04 * h, 0.02 * h), EYE_WHITE, head, detail=1, seed=20)
            body.blob(add(eye, mul((x * 0.004, -0.004, 0.014), h)), (0.02 * h, 0.025 * h, 0.012 * h), EYE, head,
                      detail=1, seed=21)
            body.blob(add(eye, mul((x * 0.008, 0.008, 0.024), h)), (0.006 * h,) * 3, EYE_WHITE, head, detail=0,
                      seed=22)
            ear = rigid(f"Ear{'Left' if x < 0 else 'Right'}")
            base = head_at((x * 0.12, 1.34, 0.02))
            body.blob(add(base, mul((x * 0.07, -0.02, 0), h)), (0.075 * h, 0.03 * h, 0.04 * h), FACE, ear, detail=1,
                      seed=23, turn=euler(z=x * 15))
            body.blob(add(base, mul((x * 0.075, -0.018, 0.02), h)), (0.05 * h, 0.015 * h, 0.022 * h), EAR_INSIDE,
                      ear, detail=0, seed=24, turn=euler(z=x * 15))

        # Woolly arms ending in dark hooves, and dark legs below the tunic.
        for side, x in (("Left", -1), ("Right", 1)):
            arm = rigid(f"{side}Arm")
            shoulder = self.bones.rest[f"{side}Arm"]
            hand = add(shoulder, at((x * 0.05, -0.36, 0.02)))
            body.tube(shoulder, hand, 0.07 * s, 0.055 * s, WOOL, arm, sides=6)
            body.blob(add(shoulder, at((x * 0.02, -0.06, 0))), (0.09 * s,) * 3, self.tunic, arm, detail=0, seed=25)
            body.blob(add(hand, at((0, -0.04, 0))), (0.05 * s, 0.06 * s, 0.05 * s), HOOF, arm, detail=0, seed=26)
            top, knee = self.bones.rest[f"{side}Leg"], self.bones.rest[f"{side}Shin"]
            body.tube(top, knee, 0.075 * s, 0.06 * s, FACE, rigid(f"{side}Leg"), sides=6)
            body.tube(knee, at((x * 0.09, 0.06, 0)), 0.06 * s, 0.055 * s, FACE, rigid(f"{side}Shin"), sides=6)
            body.blob(at((x * 0.09, 0.045, 0.03)), (0.07 * s, 0.05 * s, 0.1 * s), HOOF, rigid(f"{side}Shin"),
                      detail=0, seed=27)
        return body

    # -----------------------------------------------------------------------------------------------
    # Clips.

    def legs(self, p, feet=None):
        for side in ("Left", "Right"):
            if f"{side}Leg" in p:
                continue
            height, forward = (feet or {}).get(side, (0.0, 0.0))
            x, _, z = self.bones.rest[f"{side}Shin"]
            self.bones.reach(p, f"{side}Leg", f"{side}Shin", (x, height, z + forward), 1)
        return p

    def ears(self, p, droop):
        p["EarLeft"], p["EarRight"] = euler(z=-droop), euler(z=droop)

    def idle(self, t):
        length = 6.0
        b = math.sin(2 * math.pi * t / 3.0)
        look = math.sin(2 * math.pi * t / length)
        p = {
            "Hips@": add(self.bones.rest["Hips"], (0, 0.004 * b - 0.01 * self.size, 0)),
            "Spine": euler(x=-1.5 * b, y=5 * look),
            "Head": euler(x=4 * math.sin(2 * math.pi * t / 2.0), y=25 * look, z=-6 * look),
            "LeftArm": euler(x=3 * b, z=6),
            "RightArm": euler(x=-3 * b, z=-6),
        }
        self.ears(p, 6 + 5 * max(0.0, math.sin(2 * math.pi * t / 1.5)) ** 6)
        return self.legs(p)

    def gait(self, speed, period, duty, lift, crouch, bob, arms, lean):
        def trunk(t):
            w = 2 * math.pi * t / period
            p = {
                "Hips@": add(self.bones.rest["Hips"], (0, bob * math.cos(2 * w) - crouch, 0)),
                "Hips": euler(x=lean, y=-6 * math.cos(w)),
                "Spine": euler(y=10 * math.cos(w)),
                "Head": euler(x=-lean + 3 * math.sin(2 * w), y=-4 * math.cos(w)),
                # Each arm swings against the leg on its side.
                "LeftArm": euler(x=arms * math.cos(w), z=8),
                "RightArm": euler(x=-arms * math.cos(w), z=-8),
            }
            self.ears(p, 8 + 10 * math.sin(2 * w))
            return p

        legs = [("LeftLeg", "LeftShin", 0.0, 1), ("RightLeg", "RightShin", 0.5, 1)]
        return stepping(self.bones, legs, speed, period, duty, lift, trunk)

    def death(self, t):
        """Totters, sits down hard and falls onto its back, arms out."""
        k = smooth(0, 1, (t - 0.25) / 0.9)
        sit = smooth(0, 1, t / 0.5)
        hips_y = self.bones.rest["Hips"][1]
        p = {
            "Hips@": add(self.bones.rest["Hips"], (0, -(hips_y - 0.16 * self.size) * (0.6 * sit + 0.4 * k),
                                                   -0.12 * self.size * k)),
            "Hips": euler(x=-82 * k),
            "Spine": euler(x=-8 * k + 10 * sit * (1 - k)),
            "Head": euler(x=20 * k, y=-25 * k),
            "LeftArm": euler(x=-30 * k, z=70 * k),
            "RightArm": euler(x=-20 * k, z=-80 * k),
            "LeftLeg": euler(x=-70 * sit + 55 * k),
            "LeftShin": euler(x=60 * sit - 50 * k),
            "RightLeg": euler(x=-80 * sit + 60 * k, z=-8 * k),
            "RightShin": euler(x=70 * sit - 40 * k),
        }
        self.ears(p, 30 * k)
        return p

    def sit(self, t):
        """Astride: the seat at y = 0, thighs out and forward, shins down, hands on the neck ahead."""
        b = math.sin(2 * math.pi * t / 2.0)
        s = self.size
        p = {
            "Hips@": (0, 0.06 * s + 0.005 * b, 0),
            "Hips": euler(x=8),
            "Spine": euler(x=6 - 2 * b),
            "Head": euler(x=-10 + 3 * b, y=12 * math.sin(2 * math.pi * t / 4.0)),
            "LeftArm": euler(x=-55, z=-12),
            "RightArm": euler(x=-55, z=12),
            "LeftLeg": euler(x=-55, z=-38),
            "LeftShin": euler(x=65),
            "RightLeg": euler(x=-55, z=38),
            "RightShin": euler(x=65),
        }
        self.ears(p, 6 + 6 * max(0.0, b) ** 4)
        return p

    def clips(self):
        s = self.size
        walk_period, run_period = 0.9 * math.sqrt(s), 0.6 * math.sqrt(s)
        clips = [
            ("Idle", 6.0, 10, self.idle, []),
            ("Walk", walk_period, 24, self.gait(self.walk, walk_period, 0.6, 0.08 * s, 0.03 * s, 0.012 * s, 25, 2),
             []),
            ("Run", run_period, 36, self.gait(self.run, run_period, 0.38, 0.15 * s, 0.07 * s, 0.025 * s, 45, 10), []),
            ("Death", 1.6, 20, self.death, []),
        ]
        if self.name == "VillagerChild":
            clips.append(("Sit", 4.0, 10, self.sit, []))
        return clips


PEOPLE = [
    Person("Villager", 1.0, 1.0, (0.80, 0.36, 0.26), (0.95, 0.80, 0.45), 1.2, 3.5),
    Person("VillagerChild", 0.52, 1.45, (0.96, 0.74, 0.25), (0.40, 0.62, 0.85), 0.9, 2.8),
]

if __name__ == "__main__":
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else MODELS
    for person in PEOPLE:
        write(folder / f"{person.name}.glb", person.name, person.build(), person.bones.joints, person.clips(),
              generator="Alpaca Isles Art/villager.py")
