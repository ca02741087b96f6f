"""What the model scripts share for their clips: easing, key frames, the skeleton's pose in model space,
legs of two bones that put their feet on the ground, and stepping gaits built on them.

A pose maps a joint's name to its rotation and "name@" to its place in its parent (for a root, in the
model). Joints are [(name, parent, rest place in model space)], every rest rotation the identity.
"""

import math

from lowpoly import add, euler, quat_mul, rotate, sub


def smooth(a, b, t):
    t = min(1.0, max(0.0, t))
    t = t * t * (3 - 2 * t)
    return a + (b - a) * t


def keys(u, frames):
    """Eases between key values: `frames` is [(time, value), ...] in time order, held past either end."""
    if u <= frames[0][0]:
        return frames[0][1]
    for (u0, a), (u1, b) in zip(frames, frames[1:]):
        if u <= u1:
            return tuple(smooth(x, y, (u - u0) / (u1 - u0)) for x, y in zip(a, b))
    return frames[-1][1]


def conjugate(q):
    return (-q[0], -q[1], -q[2], q[3])


class Skeleton:
    def __init__(self, joints):
        self.joints = joints
        self.rest = {name: pos for name, _, pos in joints}
        self.parent = {name: parent for name, parent, _ in joints}

    def offset(self, joint):
        parent = self.parent[joint]
        return sub(self.rest[joint], self.rest[parent]) if parent else self.rest[joint]

    def world(self, pose, joint):
        """The joint's place and rotation in model space under `pose`."""
        parent = self.parent[joint]
        place = pose.get(joint + "@", self.offset(joint))
        turn = pose.get(joint, (0, 0, 0, 1))
        if not parent:
            return place, turn
        parent_place, parent_turn = self.world(pose, parent)
        return add(parent_place, rotate(parent_turn, place)), quat_mul(parent_turn, turn)

    def reach(self, pose, thigh, shin, target, knee=1):
        """Turns a two-bone leg in its parent's y-z plane to put the foot (straight below the shin's
        rest place, at y = 0) on `target` in model space. `knee` 1 bends the shin back, as a knee that
        points forward does; -1 bends it forward, as a hock does."""
        a = self.rest[thigh][1] - self.rest[shin][1]
        b = self.rest[shin][1]
        parent_place, parent_turn = self.world(pose, self.parent[thigh])
        hip = add(parent_place, rotate(parent_turn, self.offset(thigh)))
        _, ty, tz = rotate(conjugate(parent_turn), sub(target, hip))
        d = min(max(math.hypot(ty, tz), abs(a - b) + 1e-4), (a + b) * 0.9999)
        aim = math.atan2(-tz, -ty)
        at_hip = math.acos(max(-1.0, min(1.0, (a * a + d * d - b * b) / (2 * a * d))))
        at_knee = math.acos(max(-1.0, min(1.0, (a * a + b * b - d * d) / (2 * a * b))))
        pose[thigh] = euler(x=math.degrees(aim - knee * at_hip))
        pose[shin] = euler(x=math.degrees(knee * (math.pi - at_knee)))


def step(u, duty, stride, lift):
    """Where a foot is over a cycle (u in 0..1) relative to its rest place, as (height, forward): on the
    ground from half a stride ahead to half behind for the `duty` part, then lifted and brought ahead."""
    if u < duty:
        return 0.0, stride * (0.5 - u / duty)
    w = (u - duty) / (1 - duty)
    return lift * math.sin(math.pi * w), stride * (smooth(0, 1, w) - 0.5)


def stepping(skeleton, legs, speed, period, duty, lift, body):
    """A gait: `body(t)` poses the trunk, then each leg (thigh, shin, phase, knee) steps at the ground's
    `speed`, so a foot on the ground stays where it was put."""
    stride = speed * duty * period

    def pose(t):
        p = body(t)
        for thigh, shin, phase, knee in legs:
            height, forward = step((t / period + phase) % 1.0, duty, stride, lift)
            x, _, z = skeleton.rest[shin]
            skeleton.reach(p, thigh, shin, (x, height, z + forward), knee)
        return p

    return pose


def leg_swing(amplitude, phase, t, period, knee_bend):
    """The thigh swings on a sine; the shin folds back while the foot travels forward off the ground."""
    angle = 2 * math.pi * (t / period + phase)
    thigh = amplitude * math.sin(angle)
    lift = max(0.0, -math.cos(angle))  # the half of the cycle in which the foot comes forward
    shin = knee_bend * lift
    return euler(x=thigh), euler(x=shin)


def stride_amplitude(speed, period, leg_length):
    # A foot on the ground moves back 4 L sin(A) / T on average; matching the ground speed keeps it
    # from sliding.
    return math.degrees(math.asin(min(0.95, speed * period / (4 * leg_length))))
