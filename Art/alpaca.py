#!/usr/bin/env python3
"""Builds Resources/Models/Alpaca.glb: a low-poly, flat-shaded alpaca with a small skeleton and its
clips (Idle, Walk, Run, Swim, Eat, Attack, Death).

Written with the standard library only. The model is made in the engine's space (x right, y up,
z forward, metres) and mirrored in x on the way out, as glTF wants x to the model's left.
Faces have their own corners and no normals, so a reader computes flat normals.

    python3 Art/alpaca.py [output.glb]
"""

import json
import math
import random
import struct
import sys
from pathlib import Path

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
JOINT_INDEX = {name: i for i, (name, _, _) in enumerate(JOINTS)}
REST = {name: pos for name, _, pos in JOINTS}
LEG_LENGTH = LEG_TOP  # hip to ground

# ---------------------------------------------------------------------------------------------------
# Vectors and rotations (engine space; Euler degrees applied z, then x, then y).


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def mul(a, s):
    return tuple(x * s for x in a)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def norm(a):
    length = math.sqrt(dot(a, a))
    return mul(a, 1 / length) if length > 0 else a


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def axis_angle(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h))


def euler(x=0.0, y=0.0, z=0.0):
    # Left-handed: a positive turn about x tips forward (+z) down, about y turns forward to the right.
    qx = axis_angle((1, 0, 0), x)
    qy = axis_angle((0, 1, 0), y)
    qz = axis_angle((0, 0, 1), z)
    return quat_mul(qy, quat_mul(qx, qz))


# ---------------------------------------------------------------------------------------------------
# Shapes: each adds flat triangles, turned to face away from the shape's middle.


class Body:
    def __init__(self):
        self.triangles = []  # (a, b, c, colour, skin) where skin maps a point to [(joint, weight)]

    def face(self, inside, a, b, c, colour, skin):
        if dot(cross(sub(b, a), sub(c, a)), sub(mul(add(add(a, b), c), 1 / 3), inside)) < 0:
            b, c = c, b
        self.triangles.append((a, b, c, colour, skin))

    def blob(self, centre, radii, colour, skin, detail=1, lumpy=0.0, seed=0, turn=None):
        """An icosphere squashed to `radii`, its corners pushed in and out a little for a woolly look."""
        rng = random.Random(seed)
        t = (1 + math.sqrt(5)) / 2
        points = [norm(p) for p in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                                    (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
        faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
                 (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5),
                 (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
        for _ in range(detail):
            middle = {}

            def mid(i, j):
                key = (min(i, j), max(i, j))
                if key not in middle:
                    points.append(norm(mul(add(points[i], points[j]), 0.5)))
                    middle[key] = len(points) - 1
                return middle[key]

            faces = [f for a, b, c in faces for f in
                     ((a, mid(a, b), mid(a, c)), (b, mid(b, c), mid(a, b)), (c, mid(a, c), mid(b, c)),
                      (mid(a, b), mid(b, c), mid(a, c)))]
        scale = [1 + rng.uniform(-lumpy, lumpy) for _ in points]
        placed = []
        for p, s in zip(points, scale):
            q = (p[0] * radii[0] * s, p[1] * radii[1] * s, p[2] * radii[2] * s)
            if turn:
                q = rotate(turn, q)
            placed.append(add(centre, q))
        for a, b, c in faces:
            self.face(centre, placed[a], placed[b], placed[c], colour, skin)

    def tube(self, a, b, ra, rb, colour, skin, sides=6, caps=True):
        """A tapered prism from a to b."""
        axis = norm(sub(b, a))
        helper = (1, 0, 0) if abs(axis[0]) < 0.9 else (0, 0, 1)
        u = norm(cross(axis, helper))
        v = cross(axis, u)
        ring = lambda centre, r: [add(centre, add(mul(u, r * math.cos(2 * math.pi * k / sides)),
                                                  mul(v, r * math.sin(2 * math.pi * k / sides))))
                                  for k in range(sides)]
        lower, upper = ring(a, ra), ring(b, rb)
        middle = mul(add(a, b), 0.5)
        for k in range(sides):
            n = (k + 1) % sides
            self.face(middle, lower[k], lower[n], upper[k], colour, skin)
            self.face(middle, upper[k], lower[n], upper[n], colour, skin)
            if caps:
                self.face(middle, a, lower[k], lower[n], colour, skin)
                self.face(middle, b, upper[k], upper[n], colour, skin)


def rotate(q, p):
    x, y, z, w = q
    u = (x, y, z)
    t = mul(cross(u, p), 2)
    return add(add(p, mul(t, w)), cross(u, t))


def rigid(joint):
    return lambda p: [(joint, 1.0)]


def between(first, second, z0, z1):
    """Blends two joints along z, for the woolly barrel that the hips and the chest share."""

    def weights(p):
        t = min(1.0, max(0.0, (p[2] - z0) / (z1 - z0)))
        return [(first, 1 - t), (second, t)]

    return weights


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


def leg_swing(amplitude, phase, t, period, knee_bend):
    """The thigh swings on a sine; the shin folds back while the foot travels forward off the ground."""
    angle = 2 * math.pi * (t / period + phase)
    thigh = amplitude * math.sin(angle)
    lift = max(0.0, -math.cos(angle))  # the half of the cycle in which the foot comes forward
    shin = knee_bend * lift
    return euler(x=thigh), euler(x=shin)


def stride_amplitude(speed, period):
    # A foot on the ground moves back 4 L sin(A) / T on average; matching the ground speed keeps it
    # from sliding.
    return math.degrees(math.asin(min(0.95, speed * period / (4 * LEG_LENGTH))))


def gait(speed, period, phases, knee_bend, bob, spine_sway=0.0, neck_nod=0.0, head_nod=0.0):
    amplitude = stride_amplitude(speed, period)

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


def smooth(a, b, t):
    t = min(1.0, max(0.0, t))
    t = t * t * (3 - 2 * t)
    return a + (b - a) * t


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

# ---------------------------------------------------------------------------------------------------
# Writing the file.


def mirror_point(p):
    return (-p[0], p[1], p[2])


def mirror_rotation(q):
    return (q[0], -q[1], -q[2], q[3])


class Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, payload, component, kind, count, target=None, normalized=False, low=None, high=None):
        while len(self.data) % 4:
            self.data.append(0)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(payload)}
        if target:
            view["target"] = target
        self.data += payload
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": count, "type": kind}
        if normalized:
            accessor["normalized"] = True
        if low is not None:
            accessor["min"], accessor["max"] = low, high
        self.accessors.append(accessor)
        return len(self.accessors) - 1


FLOAT, UBYTE, USHORT = 5126, 5121, 5123


def write(path):
    body = build_body()
    positions, colours, joints, weights = [], [], [], []
    for a, b, c, colour, skin in body.triangles:
        # Mirrored in x, which turns the winding about: two corners swap to keep the front outside.
        for p in (a, c, b):
            positions.append(mirror_point(p))
            colours.append(colour)
            pairs = sorted(skin(p), key=lambda jw: -jw[1])[:4]
            pairs += [("Hips", 0.0)] * (4 - len(pairs))
            total = sum(w for _, w in pairs)
            joints.append([JOINT_INDEX[j] for j, _ in pairs])
            raw = [round(255 * w / total) for _, w in pairs]
            raw[0] += 255 - sum(raw)
            weights.append(raw)
    buf = Buffer()
    count = len(positions)
    low = [min(p[i] for p in positions) for i in range(3)]
    high = [max(p[i] for p in positions) for i in range(3)]
    attributes = {
        "POSITION": buf.add(b"".join(struct.pack("<3f", *p) for p in positions), FLOAT, "VEC3", count, 34962,
                            low=low, high=high),
        "COLOR_0": buf.add(b"".join(struct.pack("<4B", *(round(255 * v) for v in c), 255) for c in colours),
                           UBYTE, "VEC4", count, 34962, normalized=True),
        "JOINTS_0": buf.add(b"".join(struct.pack("<4B", *j) for j in joints), UBYTE, "VEC4", count, 34962),
        "WEIGHTS_0": buf.add(b"".join(struct.pack("<4B", *w) for w in weights), UBYTE, "VEC4", count, 34962,
                             normalized=True),
    }
    indices = buf.add(b"".join(struct.pack("<H", i) for i in range(count)), USHORT, "SCALAR", count, 34963)
    # Inverse bind matrices: every rest rotation is the identity, so each undoes its joint's place.
    matrices = b""
    for _, _, pos in JOINTS:
        m = mirror_point(pos)
        matrices += struct.pack("<16f", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -m[0], -m[1], -m[2], 1)
    inverse_bind = buf.add(matrices, FLOAT, "MAT4", len(JOINTS))

    nodes = [{"name": "Alpaca", "children": [1, 2]}, {"name": "Body", "mesh": 0, "skin": 0}]
    first_joint = len(nodes)
    for name, parent, pos in JOINTS:
        offset = sub(pos, REST[parent]) if parent else pos
        nodes.append({"name": name, "translation": list(mirror_point(offset))})
    for i, (name, parent, _) in enumerate(JOINTS):
        if parent:
            nodes[first_joint + JOINT_INDEX[parent]].setdefault("children", []).append(first_joint + i)
    nodes[0]["children"] = [1, first_joint]

    animations = []
    for name, length, fps, pose, events in CLIPS:
        frames = int(round(length * fps)) + 1
        times = [length * k / (frames - 1) for k in range(frames)]
        poses = [pose(t) for t in times]
        time_accessor = buf.add(b"".join(struct.pack("<f", t) for t in times), FLOAT, "SCALAR", frames,
                                low=[0.0], high=[length])
        samplers, channels = [], []
        for joint, _, rest in JOINTS:
            rotations = [p.get(joint, (0, 0, 0, 1)) for p in poses]
            values = b"".join(struct.pack("<4f", *mirror_rotation(q)) for q in rotations)
            samplers.append({"input": time_accessor, "output": buf.add(values, FLOAT, "VEC4", frames),
                             "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1,
                             "target": {"node": first_joint + JOINT_INDEX[joint], "path": "rotation"}})
        places = [p.get("Hips@", REST["Hips"]) for p in poses]
        values = b"".join(struct.pack("<3f", *mirror_point(q)) for q in places)
        samplers.append({"input": time_accessor, "output": buf.add(values, FLOAT, "VEC3", frames),
                         "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1,
                         "target": {"node": first_joint + JOINT_INDEX["Hips"], "path": "translation"}})
        animation = {"name": name, "samplers": samplers, "channels": channels}
        if events:
            animation["extras"] = {"events": events}
        animations.append(animation)

    while len(buf.data) % 4:
        buf.data.append(0)
    doc = {
        "asset": {"version": "2.0", "generator": "Alpaca Isles Art/alpaca.py"},
        "scene": 0,
        "scenes": [{"name": "Alpaca", "nodes": [0]}],
        "nodes": nodes,
        "meshes": [{"name": "Alpaca", "primitives": [{"attributes": attributes, "indices": indices,
                                                      "material": 0}]}],
        "materials": [{"name": "Alpaca", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1],
                                                                   "metallicFactor": 0, "roughnessFactor": 1}}],
        "skins": [{"name": "Alpaca", "joints": list(range(first_joint, first_joint + len(JOINTS))),
                   "inverseBindMatrices": inverse_bind, "skeleton": first_joint}],
        "animations": animations,
        "buffers": [{"byteLength": len(buf.data)}],
        "bufferViews": buf.views,
        "accessors": buf.accessors,
    }
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    glb = struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(buf.data))
    glb += struct.pack("<II", len(text), 0x4E4F534A) + text
    glb += struct.pack("<II", len(buf.data), 0x004E4942) + bytes(buf.data)
    Path(path).write_bytes(glb)
    print(f"{path}: {len(body.triangles)} triangles, {len(JOINTS)} joints, {len(CLIPS)} clips, {len(glb)} bytes")


if __name__ == "__main__":
    write(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "Resources/Models/Alpaca.glb")
