"""What the four-legged wild creatures share: a skeleton laid out from a few places, legs and paws, and
clips made from a handful of numbers (standing, stepping gaits, key-framed attacks and a fall).

The joints: Hips (the root, over the back legs), Spine (the chest, over the front legs), Neck, Head,
Jaw, Tail and, per leg, Front/Back Left/Right Leg and Shin, plus any a creature adds.
"""

import math

from lowpoly import add, euler, rigid
from motion import Skeleton, keys, smooth, stepping

SIDES = (("Left", -1), ("Right", 1))

LEGS = [(f"{end}{name}Leg", f"{end}{name}Shin") for end in ("Front", "Back") for name, _ in SIDES]


def side(x):
    return "Left" if x < 0 else "Right"


def skeleton(hips, spine, neck, head, jaw, tail, front, back, extra=()):
    """Places are (y, z) on the middle line; `front` and `back` are (x, top, knee, z) of the legs.
    `extra` joints are (name, parent, place) as they stand."""
    joints = [
        ("Hips", None, (0.0,) + hips),
        ("Spine", "Hips", (0.0,) + spine),
        ("Neck", "Spine", (0.0,) + neck),
        ("Head", "Neck", (0.0,) + head),
        ("Jaw", "Head", (0.0,) + jaw),
        ("Tail", "Hips", (0.0,) + tail),
    ]
    for side, sign in SIDES:
        for end, parent, (x, top, knee, z) in (("Front", "Spine", front), ("Back", "Hips", back)):
            joints += [(f"{end}{side}Leg", parent, (sign * x, top, z)),
                       (f"{end}{side}Shin", f"{end}{side}Leg", (sign * x, knee, z))]
    return Skeleton(joints + list(extra))


def legs(body, bones, upper, lower, paw, thick, paw_size, seed=0, claws=None):
    """Four legs: an upper leg of `thick` (top, knee) radii, a shin and a paw resting at y = 0."""
    for thigh, shin in LEGS:
        top, knee = bones.rest[thigh], bones.rest[shin]
        body.tube(add(top, (0, 0.03, 0)), knee, thick[0], thick[1], upper, rigid(thigh), sides=6)
        body.blob(knee, (thick[1],) * 3, upper, rigid(thigh), detail=0, seed=seed)
        foot = (knee[0], paw_size[1] * 0.6, knee[2])
        body.tube(knee, foot, thick[1] * 0.95, thick[2], lower, rigid(shin), sides=6)
        body.blob((knee[0], paw_size[1] * 0.5, knee[2] + paw_size[2] * 0.3), paw_size, paw, rigid(shin),
                  detail=0, seed=seed + 1)
        if claws:
            for k in (-1, 0, 1):
                base = (knee[0] + k * paw_size[0] * 0.55, paw_size[1] * 0.4, knee[2] + paw_size[2] * 1.1)
                body.cone(base, add(base, (0, -paw_size[1] * 0.35, paw_size[2] * 0.5)), paw_size[1] * 0.18,
                          claws, rigid(shin), sides=4)


def planted(bones, pose, feet=None, knees=None):
    """Puts every leg not turned by `pose` on the ground below its rest place, moved by `feet`
    {thigh: (height, forward)}."""
    for thigh, shin in LEGS:
        if thigh in pose:
            continue
        height, forward = (feet or {}).get(thigh, (0.0, 0.0))
        x, _, z = bones.rest[shin]
        bones.reach(pose, thigh, shin, (x, height, z + forward), (knees or {}).get(thigh, 1))
    return pose


def knees(back):
    """Which way each leg bends: the front ones back at the wrist; the back ones forward at the hock
    when `back` is -1, back as a knee when it is 1."""
    return {thigh: (back if thigh.startswith("Back") else 1) for thigh, _ in LEGS}


def key_clip(bones, length, turns, places=None, feet=None, back_knee=-1):
    """A clip of key frames at fractions of its length: `turns` {joint: [(u, (x, y, z) degrees)]},
    `places` {joint: [(u, offset)]}, `feet` {thigh: [(u, (height, forward))]}; legs that `turns` does
    not name keep their feet on the ground."""
    bend = knees(back_knee)

    def pose(t):
        u = t / length
        p = {joint: euler(*keys(u, frames)) for joint, frames in turns.items()}
        for joint, frames in (places or {}).items():
            p[joint + "@"] = add(bones.offset(joint), keys(u, frames))
        return planted(bones, p, {thigh: keys(u, frames) for thigh, frames in (feet or {}).items()}, bend)

    return pose


def idle(bones, length, breath=0.006, look=20, crouch=0.0, tail=(0, 0, 0), tail_wag=6, extra=None, back_knee=-1):
    """Standing: breathing, looking about, the tail swaying; `extra(t, pose)` adds a creature's own."""
    bend = knees(back_knee)

    def pose(t):
        b = math.sin(2 * math.pi * t / (length / 3))
        w = math.sin(2 * math.pi * t / length)
        p = {
            "Hips@": add(bones.offset("Hips"), (0, breath * b - crouch, 0)),
            "Spine": euler(x=-1.2 * b),
            "Neck": euler(x=-2 + 2 * b, y=look * w),
            "Head": euler(x=4 * math.sin(2 * math.pi * t / (length / 2)), z=-6 * w),
            "Tail": euler(x=tail[0] + 3 * b, y=tail[1] + tail_wag * math.sin(2 * math.pi * t / (length / 4)),
                          z=tail[2]),
        }
        if extra:
            extra(t, p)
        return planted(bones, p, knees=bend)

    return pose


def gait(bones, speed, period, phases, duty, lift, crouch, bob, pitch=0.0, nod=0.0, tail=(0, 0, 0),
         tail_swing=8, back_knee=-1, extra=None):
    """Stepping at `speed` m/s: `phases` {thigh: phase}. The hips sink by `crouch` and bob twice a
    cycle, or once with a negative `bob` (a gallop's bound), or as `bob(u)` says over the cycle (a
    hop); the chest pitches and the head nods."""
    legs_out = [(thigh, shin, phases[thigh], knees(back_knee)[thigh]) for thigh, shin in LEGS]

    def trunk(t):
        w = 2 * math.pi * t / period
        if callable(bob):
            lift_y = bob(t / period % 1.0)
        else:
            lift_y = abs(bob) * (math.cos(2 * w) if bob > 0 else math.cos(w))
        p = {
            "Hips@": add(bones.offset("Hips"), (0, lift_y - crouch, 0)),
            "Hips": euler(x=pitch * math.sin(w)),
            "Spine": euler(x=-pitch * math.sin(w)),
            "Neck": euler(x=nod * math.sin(2 * w + 0.6)),
            "Head": euler(x=-nod * math.sin(2 * w + 1.2)),
            "Tail": euler(x=tail[0] + tail_swing * math.sin(2 * w), y=tail[1] + tail_swing * math.sin(w),
                          z=tail[2]),
        }
        if extra:
            extra(t, p)
        return p

    return stepping(bones, legs_out, speed, period, duty, lift, trunk)


def fall(bones, length, lie_height, roll=84, neck=(25, -20, 0), head=(10, 0, -15), tail=(20, 0, 0), jaw=8,
         spread=25):
    """Death: the legs give, it rolls onto its side and lies still; `lie_height` is where the hips rest."""
    drop = bones.rest["Hips"][1] - lie_height

    def pose(t):
        k = smooth(0, 1, t / (length * 0.7))
        sag = smooth(0, 1, t / (length * 0.3))
        p = {
            "Hips@": add(bones.offset("Hips"), (0, -drop * (0.45 * sag + 0.55 * k), 0)),
            "Hips": euler(z=-roll * k),
            "Neck": euler(*(v * k for v in neck)),
            "Head": euler(*(v * k for v in head)),
            "Tail": euler(*(v * k for v in tail)),
            "Jaw": euler(x=jaw * k),
        }
        for thigh, shin in LEGS:
            front = thigh.startswith("Front")
            left = "Left" in thigh
            p[thigh] = euler(x=(-spread if front else spread) * k * (1.0 if left else 0.6), z=0)
            p[shin] = euler(x=(15 if front else -15) * sag * (1 - k) + (10 if front else -10) * k)
        return p

    return pose


# ---------------------------------------------------------------------------------------------------
# Attacks, each landing at its middle. `reach` scales how far the body travels (1 for a fox).


def scaled(frames, reach):
    return [(u, tuple(v * reach for v in value)) for u, value in frames]


def bite(bones, length, reach, neck=30):
    """Head back with the mouth open, then a snap forward and down that shuts at the middle."""
    turns = {
        "Neck": [(0, (0, 0, 0)), (0.3, (-15, 0, 0)), (0.5, (neck, 0, 0)), (0.7, (neck * 0.8, 0, 0)), (1, (0, 0, 0))],
        "Head": [(0, (0, 0, 0)), (0.3, (-10, 0, 0)), (0.5, (10, 0, 0)), (1, (0, 0, 0))],
        "Jaw": [(0, (0, 0, 0)), (0.3, (35, 0, 0)), (0.45, (35, 0, 0)), (0.52, (0, 0, 0)), (1, (0, 0, 0))],
        "Spine": [(0, (0, 0, 0)), (0.3, (-4, 0, 0)), (0.5, (6, 0, 0)), (1, (0, 0, 0))],
    }
    places = {"Hips": scaled([(0, (0, 0, 0)), (0.3, (0, -0.02, -0.04)), (0.5, (0, -0.02, 0.08)), (1, (0, 0, 0))],
                             reach)}
    return key_clip(bones, length, turns, places)


def shake(bones, length, reach):
    """Jaws shut on the foe at the middle, then the head wrenches from side to side."""
    turns = {
        "Neck": [(0, (0, 0, 0)), (0.3, (-10, 0, 0)), (0.5, (28, 0, 0)), (0.6, (24, -25, 0)), (0.7, (24, 25, 0)),
                 (0.8, (20, -20, 0)), (1, (0, 0, 0))],
        "Head": [(0, (0, 0, 0)), (0.5, (8, 0, 0)), (0.6, (8, 0, 20)), (0.7, (8, 0, -20)), (0.8, (8, 0, 10)),
                 (1, (0, 0, 0))],
        "Jaw": [(0, (0, 0, 0)), (0.3, (40, 0, 0)), (0.44, (40, 0, 0)), (0.5, (0, 0, 0))],
        "Spine": [(0, (0, 0, 0)), (0.5, (5, 0, 0)), (0.65, (3, -6, 0)), (0.75, (3, 6, 0)), (1, (0, 0, 0))],
    }
    places = {"Hips": scaled([(0, (0, 0, 0)), (0.35, (0, -0.03, -0.05)), (0.5, (0, -0.03, 0.1)),
                              (0.8, (0, -0.02, 0.02)), (1, (0, 0, 0))], reach)}
    return key_clip(bones, length, turns, places)


def pounce(bones, length, reach):
    """A hop up and forward that comes down on both front paws at the middle."""
    turns = {
        "Hips": [(0, (0, 0, 0)), (0.25, (-10, 0, 0)), (0.4, (-22, 0, 0)), (0.5, (12, 0, 0)), (0.75, (4, 0, 0)),
                 (1, (0, 0, 0))],
        "Neck": [(0, (0, 0, 0)), (0.25, (-10, 0, 0)), (0.5, (40, 0, 0)), (0.75, (25, 0, 0)), (1, (0, 0, 0))],
        "Head": [(0, (0, 0, 0)), (0.5, (15, 0, 0)), (1, (0, 0, 0))],
        "Tail": [(0, (0, 0, 0)), (0.4, (35, 0, 0)), (0.6, (15, 0, 0)), (1, (0, 0, 0))],
    }
    places = {"Hips": scaled([(0, (0, 0, 0)), (0.2, (0, -0.06, -0.03)), (0.4, (0, 0.12, 0.1)),
                              (0.5, (0, -0.02, 0.12)), (0.75, (0, -0.02, 0.1)), (1, (0, 0, 0))], reach)}
    front = scaled([(0, (0, 0)), (0.3, (0, 0)), (0.42, (0.1, 0.12)), (0.5, (0, 0.2)), (0.75, (0, 0.2)),
                    (0.9, (0.04, 0.05)), (1, (0, 0))], reach)
    back = scaled([(0, (0, 0)), (0.75, (0, 0)), (0.85, (0.04, 0.04)), (1, (0, 0))], reach)
    feet = {"FrontLeftLeg": front, "FrontRightLeg": front, "BackLeftLeg": back, "BackRightLeg": back}
    return key_clip(bones, length, turns, places, feet)


def lunge(bones, length, reach, jaw=30):
    """A crouch, then a spring forward with the mouth wide and a front paw reaching, and back."""
    turns = {
        "Spine": [(0, (0, 0, 0)), (0.3, (6, 0, 0)), (0.5, (-8, 0, 0)), (1, (0, 0, 0))],
        "Neck": [(0, (0, 0, 0)), (0.3, (15, 0, 0)), (0.5, (-5, 0, 0)), (1, (0, 0, 0))],
        "Jaw": [(0, (0, 0, 0)), (0.35, (jaw, 0, 0)), (0.5, (jaw / 3, 0, 0)), (0.6, (0, 0, 0))],
        "Tail": [(0, (0, 0, 0)), (0.5, (25, 0, 0)), (1, (0, 0, 0))],
    }
    places = {"Hips": scaled([(0, (0, 0, 0)), (0.3, (0, -0.07, -0.05)), (0.5, (0, 0.02, 0.2)), (0.7, (0, 0, 0.15)),
                              (1, (0, 0, 0))], reach)}
    feet = {"FrontLeftLeg": scaled([(0, (0, 0)), (0.35, (0, 0)), (0.45, (0.08, 0.15)), (0.5, (0.02, 0.3)),
                                    (0.7, (0, 0.25)), (1, (0, 0))], reach),
            "FrontRightLeg": scaled([(0, (0, 0)), (0.4, (0, 0)), (0.5, (0.04, 0.18)), (0.7, (0, 0.2)),
                                     (1, (0, 0))], reach)}
    return key_clip(bones, length, turns, places, feet)


def swipe(bones, length, reach, rear=12):
    """Rears a little and lifts the right front paw high, then strikes it down and across at the middle."""
    turns = {
        "FrontRightLeg": [(0, (0, 0, 0)), (0.35, (-95, 0, -25)), (0.5, (-20, 0, 15)), (0.65, (-10, 0, 10)),
                          (1, (0, 0, 0))],
        "FrontRightShin": [(0, (0, 0, 0)), (0.35, (60, 0, 0)), (0.5, (5, 0, 0)), (1, (0, 0, 0))],
        "Hips": [(0, (0, 0, 0)), (0.35, (-rear, 0, 0)), (0.5, (4, 0, 0)), (1, (0, 0, 0))],
        "Spine": [(0, (0, 0, 0)), (0.35, (-4, -10, 6)), (0.5, (6, 12, -4)), (1, (0, 0, 0))],
        "Neck": [(0, (0, 0, 0)), (0.35, (-10, 10, 0)), (0.5, (15, -10, 0)), (1, (0, 0, 0))],
        "Jaw": [(0, (0, 0, 0)), (0.35, (25, 0, 0)), (0.6, (25, 0, 0)), (0.8, (0, 0, 0))],
    }
    places = {"Hips": scaled([(0, (0, 0, 0)), (0.35, (0, 0.02, -0.04)), (0.5, (0, -0.02, 0.06)), (1, (0, 0, 0))],
                             reach)}
    return key_clip(bones, length, turns, places)
