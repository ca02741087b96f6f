"""What the model scripts share: vectors and rotations, flat-shaded shapes, skinning and the writer of
glTF binary files. Their movements are in motion.py.

Standard library only. Models are made in the engine's space (x right, y up, z forward, metres) and
mirrored in x on the way out, as glTF wants x to the model's left. Faces have their own corners and no
normals, so a reader computes flat normals.
"""

import json
import math
import random
import struct
from pathlib import Path

MODELS = Path(__file__).resolve().parent.parent / "Resources/Models"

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


def lerp(a, b, t):
    return add(a, mul(sub(b, a), t))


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


def rotate(q, p):
    x, y, z, w = q
    u = (x, y, z)
    t = mul(cross(u, p), 2)
    return add(add(p, mul(t, w)), cross(u, t))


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

    def cone(self, base, tip, radius, colour, skin, sides=5):
        """A pointed cone, for ears, tusks, beaks and claws."""
        axis = norm(sub(tip, base))
        helper = (1, 0, 0) if abs(axis[0]) < 0.9 else (0, 0, 1)
        u = norm(cross(axis, helper))
        v = cross(axis, u)
        ring = [add(base, add(mul(u, radius * math.cos(2 * math.pi * k / sides)),
                              mul(v, radius * math.sin(2 * math.pi * k / sides)))) for k in range(sides)]
        middle = lerp(base, tip, 0.3)
        for k in range(sides):
            n = (k + 1) % sides
            self.face(middle, ring[k], ring[n], tip, colour, skin)
            self.face(middle, ring[k], ring[n], base, colour, skin)

    def block(self, corners, colour, skin):
        """Six faces between eight corners: the lower four, then the upper four above them, in one turn."""
        middle = mul(tuple(map(sum, zip(*corners))), 1 / 8)
        low, high = corners[:4], corners[4:]
        for quad in (low, high) + tuple((low[k], low[(k + 1) % 4], high[(k + 1) % 4], high[k]) for k in range(4)):
            self.face(middle, quad[0], quad[1], quad[2], colour, skin)
            self.face(middle, quad[0], quad[2], quad[3], colour, skin)

    def box(self, centre, size, colour, skin, turn=None):
        """A cuboid of `size`, turned by the rotation `turn` about its centre."""
        hx, hy, hz = mul(size, 0.5)
        corners = [(-hx, -hy, -hz), (hx, -hy, -hz), (hx, -hy, hz), (-hx, -hy, hz),
                   (-hx, hy, -hz), (hx, hy, -hz), (hx, hy, hz), (-hx, hy, hz)]
        self.block([add(centre, rotate(turn, p) if turn else p) for p in corners], colour, skin)

    def slab(self, outline, thickness, colour, skin):
        """A flat plate: a convex outline given in one turn, thickened along its normal, for sails."""
        middle = mul(tuple(map(sum, zip(*outline))), 1 / len(outline))
        normal = norm(cross(sub(outline[1], outline[0]), sub(outline[2], outline[0])))
        front = [add(p, mul(normal, thickness / 2)) for p in outline]
        back = [add(p, mul(normal, -thickness / 2)) for p in outline]
        for side in (front, back):
            for k in range(1, len(side) - 1):
                self.face(middle, side[0], side[k], side[k + 1], colour, skin)
        for k in range(len(outline)):
            n = (k + 1) % len(outline)
            self.face(middle, front[k], front[n], back[n], colour, skin)
            self.face(middle, front[k], back[n], back[k], colour, skin)


# ---------------------------------------------------------------------------------------------------
# Skinning: a skin maps a point to the joints that move it.


def rigid(joint):
    return lambda p: [(joint, 1.0)]


def between(first, second, z0, z1):
    """Blends two joints along z, for a barrel that the hips and the chest share."""

    def weights(p):
        t = min(1.0, max(0.0, (p[2] - z0) / (z1 - z0)))
        return [(first, 1 - t), (second, t)]

    return weights


def along_y(first, second, y0, y1):
    """Blends two joints upwards, for an upright body that the hips and the chest share."""

    def weights(p):
        t = min(1.0, max(0.0, (p[1] - y0) / (y1 - y0)))
        return [(first, 1 - t), (second, t)]

    return weights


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
IDENTITY = (0, 0, 0, 1)


def write(path, name, body, joints=(), clips=(), generator=None):
    """Writes one mesh, skinned to `joints` [(name, parent, rest place in model space)] when there are
    any, with `clips` [(name, seconds, frames a second, pose function, events)]. A pose maps a joint's
    name to its rotation and "name@" to its place in its parent. Without joints a pose moves the mesh's
    own node, "Body". A channel that holds still is kept to its two ends, one at rest left out."""
    index = {joint: i for i, (joint, _, _) in enumerate(joints)}
    rest = {joint: pos for joint, _, pos in joints}
    skinned = bool(joints)
    positions, colours, joint_ids, weights = [], [], [], []
    for a, b, c, colour, skin in body.triangles:
        # Mirrored in x, which turns the winding about: two corners swap to keep the front outside.
        for p in (a, c, b):
            positions.append(mirror_point(p))
            colours.append(colour)
            if not skinned:
                continue
            pairs = sorted(skin(p), key=lambda jw: -jw[1])[:4]
            pairs += [(joints[0][0], 0.0)] * (4 - len(pairs))
            total = sum(w for _, w in pairs)
            joint_ids.append([index[j] for j, _ in pairs])
            raw = [round(255 * w / total) for _, w in pairs]
            raw[0] += 255 - sum(raw)
            weights.append(raw)
    buf = Buffer()
    count = len(positions)
    if count > 65536:
        raise ValueError(f"{name}: {count} corners do not fit 16-bit indices")
    low = [min(p[i] for p in positions) for i in range(3)]
    high = [max(p[i] for p in positions) for i in range(3)]
    attributes = {
        "POSITION": buf.add(b"".join(struct.pack("<3f", *p) for p in positions), FLOAT, "VEC3", count, 34962,
                            low=low, high=high),
        "COLOR_0": buf.add(b"".join(struct.pack("<4B", *(round(255 * v) for v in c), 255) for c in colours),
                           UBYTE, "VEC4", count, 34962, normalized=True),
    }
    if skinned:
        attributes["JOINTS_0"] = buf.add(b"".join(struct.pack("<4B", *j) for j in joint_ids), UBYTE, "VEC4",
                                         count, 34962)
        attributes["WEIGHTS_0"] = buf.add(b"".join(struct.pack("<4B", *w) for w in weights), UBYTE, "VEC4",
                                          count, 34962, normalized=True)
    indices = buf.add(b"".join(struct.pack("<H", i) for i in range(count)), USHORT, "SCALAR", count, 34963)

    nodes = [{"name": name, "children": [1]}, {"name": "Body", "mesh": 0}]
    targets = {"Body": (1, IDENTITY, (0, 0, 0))}  # node, rest rotation, rest place
    skins = []
    if skinned:
        # Inverse bind matrices: every rest rotation is the identity, so each undoes its joint's place.
        matrices = b""
        for _, _, pos in joints:
            m = mirror_point(pos)
            matrices += struct.pack("<16f", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -m[0], -m[1], -m[2], 1)
        inverse_bind = buf.add(matrices, FLOAT, "MAT4", len(joints))
        nodes[1]["skin"] = 0
        first = len(nodes)
        targets = {}
        for i, (joint, parent, pos) in enumerate(joints):
            offset = sub(pos, rest[parent]) if parent else pos
            nodes.append({"name": joint, "translation": list(mirror_point(offset))})
            targets[joint] = (first + i, IDENTITY, offset)
        for i, (_, parent, _) in enumerate(joints):
            if parent:
                nodes[first + index[parent]].setdefault("children", []).append(first + i)
        nodes[0]["children"].append(first)
        skins = [{"name": name, "joints": list(range(first, first + len(joints))),
                  "inverseBindMatrices": inverse_bind, "skeleton": first}]

    animations = []
    for clip, length, fps, pose, events in clips:
        frames = int(round(length * fps)) + 1
        times = [length * k / (frames - 1) for k in range(frames)]
        poses = [pose(t) for t in times]
        accessors = {}

        def time_accessor(n):
            if n not in accessors:
                values = times if n == frames else [0.0, length]
                accessors[n] = buf.add(b"".join(struct.pack("<f", t) for t in values), FLOAT, "SCALAR", n,
                                       low=[0.0], high=[length])
            return accessors[n]

        samplers, channels = [], []

        def channel(node, path, values, at_rest, width):
            if all(v == values[0] for v in values):
                if values[0] == at_rest:
                    return
                values = [values[0], values[0]]
            mirror = mirror_rotation if width == 4 else mirror_point
            payload = b"".join(struct.pack(f"<{width}f", *mirror(v)) for v in values)
            samplers.append({"input": time_accessor(len(values)),
                             "output": buf.add(payload, FLOAT, f"VEC{width}", len(values)),
                             "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})

        for target, (node, rest_rotation, rest_place) in targets.items():
            channel(node, "rotation", [tuple(p.get(target, rest_rotation)) for p in poses], rest_rotation, 4)
        for target, (node, rest_rotation, rest_place) in targets.items():
            channel(node, "translation", [tuple(p.get(target + "@", rest_place)) for p in poses], rest_place, 3)
        animation = {"name": clip, "samplers": samplers, "channels": channels}
        if events:
            animation["extras"] = {"events": events}
        animations.append(animation)

    while len(buf.data) % 4:
        buf.data.append(0)
    doc = {
        "asset": {"version": "2.0", "generator": generator or f"Alpaca Isles Art/{name.lower()}.py"},
        "scene": 0,
        "scenes": [{"name": name, "nodes": [0]}],
        "nodes": nodes,
        "meshes": [{"name": name, "primitives": [{"attributes": attributes, "indices": indices, "material": 0}]}],
        "materials": [{"name": name, "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1],
                                                              "metallicFactor": 0, "roughnessFactor": 1}}],
    }
    if skins:
        doc["skins"] = skins
    if animations:
        doc["animations"] = animations
    doc.update({"buffers": [{"byteLength": len(buf.data)}], "bufferViews": buf.views, "accessors": buf.accessors})
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    glb = struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(buf.data))
    glb += struct.pack("<II", len(text), 0x4E4F534A) + text
    glb += struct.pack("<II", len(buf.data), 0x004E4942) + bytes(buf.data)
    Path(path).write_bytes(glb)
    print(f"{path}: {len(body.triangles)} triangles, {len(joints)} joints, {len(clips)} clips, {len(glb)} bytes")


def output(default_name, argv):
    """The file to write: the first argument, else the model's place under Resources/Models."""
    return argv[1] if len(argv) > 1 else MODELS / f"{default_name}.glb"
