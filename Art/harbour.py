#!/usr/bin/env python3
"""Builds the harbours' models in Resources/Models:

- Ship.glb: a small wooden sailing ship, 9 m from stern to bow (10.6 m with the bowsprit), 3 m
  across, bow to +z. y = 0 is the waterline; the flat deck is 1 m above it, from z = -4.35 to 4.2
  and 2.9 m across at its widest, with bulwarks of 0.35 to 0.75 m around it, clear but for the mast
  at z = 0.6. One clip, Idle: a gentle rocking of the mesh's node, 12 s around.
- Pier.glb: a wooden pier 12 m long and 2.6 m wide on piles, from the shore at z = 0 out to z = 12;
  y = 0 is the water, the deck's top is at 1 m, level with the ship's. No clips.

Neither has a skeleton.

    python3 Art/harbour.py [output folder]
"""

import math
import sys
from pathlib import Path

from lowpoly import MODELS, Body, euler, write

PLANK = (0.78, 0.56, 0.34)
PLANK_SHADE = (0.70, 0.49, 0.29)
HULL = (0.60, 0.38, 0.22)
HULL_SHADE = (0.52, 0.32, 0.19)
PAINT = (0.82, 0.30, 0.22)
KEEL = (0.36, 0.22, 0.15)
MAST = (0.55, 0.37, 0.23)
SAIL = (0.98, 0.94, 0.84)
SAIL_STRIPE = (0.85, 0.33, 0.24)
ROPE = (0.86, 0.76, 0.55)
IRON = (0.25, 0.23, 0.22)
LAMP = (1.0, 0.85, 0.45)
PILE = (0.44, 0.30, 0.20)

DECK = 1.0


def still(p):
    """Neither model is skinned: the writer asks no shape which joints move it."""
    return []


# ---------------------------------------------------------------------------------------------------
# The ship. Stations from stern to bow: z, half-beam, depth of the keel below the water, height of the
# hull's edge (it rises towards the bow and the stern).
STATIONS = [(-4.4, 1.05, 0.45, 1.5), (-3.8, 1.3, 0.62, 1.4), (-2.5, 1.48, 0.75, 1.38), (0.0, 1.52, 0.8, 1.35),
            (2.0, 1.4, 0.76, 1.4), (3.3, 0.95, 0.6, 1.5), (4.1, 0.4, 0.35, 1.62), (4.6, 0.02, 0.05, 1.75)]
STRAKES = 6


def hull_point(station, s, side):
    z, beam, keel, edge = station
    angle = s * math.pi / 2
    return (side * beam * math.cos(angle) ** 0.8, edge - (edge + keel) * math.sin(angle), z)


def hull(body):
    colours = [PAINT, HULL, HULL_SHADE, HULL, HULL_SHADE, KEEL]
    for side in (-1, 1):
        for a, b in zip(STATIONS, STATIONS[1:]):
            for k in range(STRAKES):
                s0, s1 = k / STRAKES, (k + 1) / STRAKES
                p00, p01 = hull_point(a, s0, side), hull_point(a, s1, side)
                p10, p11 = hull_point(b, s0, side), hull_point(b, s1, side)
                inside = (0, 0.3, (a[0] + b[0]) / 2)
                body.face(inside, p00, p01, p11, colours[k], still)
                body.face(inside, p00, p11, p10, colours[k], still)
    # The flat stern.
    stern = STATIONS[0]
    ring = [hull_point(stern, k / STRAKES, -1) for k in range(STRAKES + 1)]
    ring += [hull_point(stern, 1 - k / STRAKES, 1) for k in range(STRAKES + 1)]
    middle = (0, 0.5, stern[0])
    for p, q in zip(ring, ring[1:]):
        body.face((0, 0.5, 0), middle, p, q, HULL_SHADE, still)
    # The keel along the bottom and up the bow.
    for a, b in zip(STATIONS, STATIONS[1:]):
        body.box(((0, -a[2] - 0.06, (a[0] + b[0]) / 2)), (0.14, 0.14, b[0] - a[0] + 0.05), KEEL, still)
    body.tube((0, -0.3, 4.4), (0, 1.85, 4.68), 0.09, 0.08, KEEL, still, sides=4)  # the stem


def edge_at(z, side):
    """Where the hull's edge is at z, as (x, y)."""
    for a, b in zip(STATIONS, STATIONS[1:]):
        if a[0] <= z <= b[0]:
            t = (z - a[0]) / (b[0] - a[0])
            return side * (a[1] + (b[1] - a[1]) * t), a[3] + (b[3] - a[3]) * t
    raise ValueError(z)


def ship_deck(body):
    # Planks along the ship, each cut to the hull at both of its ends; the deck at y = 1.
    zs = [-4.35 + 8.55 * k / 16 for k in range(17)]
    for k, (z0, z1) in enumerate(zip(zs, zs[1:])):
        w0, w1 = abs(edge_at(z0, 1)[0]) - 0.06, abs(edge_at(z1, 1)[0]) - 0.06
        colour = PLANK if k % 2 else PLANK_SHADE
        corners = [(-w0, DECK - 0.1, z0), (w0, DECK - 0.1, z0), (w1, DECK - 0.1, z1), (-w1, DECK - 0.1, z1)]
        body.block(corners + [(x, DECK, z) for x, _, z in corners], colour, still)
    # Bulwarks: the hull's side carried above the deck, a rail on posts along its top.
    for side in (-1, 1):
        zs = [-4.4 + 9.0 * k / 18 for k in range(19)]
        for z0, z1 in zip(zs, zs[1:]):
            (x0, y0), (x1, y1) = edge_at(z0, side), edge_at(min(z1, 4.59), side)
            inner = (0, DECK, (z0 + z1) / 2)
            body.face(inner, (x0 * 0.97, DECK, z0), (x0 * 0.97, y0, z0), (x1 * 0.97, y1, z1), HULL_SHADE, still)
            body.face(inner, (x0 * 0.97, DECK, z0), (x1 * 0.97, y1, z1), (x1 * 0.97, DECK, z1), HULL_SHADE, still)
            body.tube((x0, y0 + 0.02, z0), (x1, y1 + 0.02, z1), 0.07, 0.07, PLANK, still, sides=4)
    body.box((0, 1.45, -4.38), (2.1, 0.18, 0.14), PLANK, still)  # the stern rail


def rigging(body):
    mast_z = 0.6
    body.tube((0, DECK, mast_z), (0, 7.6, mast_z), 0.16, 0.1, MAST, still, sides=7)
    body.tube((0, DECK, mast_z), (0, DECK + 0.25, mast_z), 0.26, 0.24, PLANK_SHADE, still, sides=7)
    body.tube((0, 7.6, mast_z), (0, 7.75, mast_z), 0.14, 0.14, PLANK_SHADE, still, sides=6)  # the cap
    body.tube((-2.2, 6.8, mast_z + 0.15), (2.2, 6.8, mast_z + 0.15), 0.07, 0.07, MAST, still, sides=5)
    body.tube((-2.0, 3.3, mast_z + 0.45), (2.0, 3.3, mast_z + 0.45), 0.06, 0.06, MAST, still, sides=5)
    # A square sail in two panels, bellied forward, with a red band.
    top, middle, low = 6.75, 5.0, 3.35
    for y0, y1, z0, z1 in ((top, middle, 0.82, 1.05), (middle, low, 1.05, 1.0)):
        for x0, x1 in ((-2.1, 0.0), (0.0, 2.1)):
            dz0 = 0.12 if x0 == 0.0 else 0.0
            body.slab([(x0, y0, mast_z + z0 - 0.1 + (0.12 - dz0)), (x1, y0, mast_z + z0 - 0.1 + dz0),
                       (x1 * 1.02, y1, mast_z + z1 - 0.1 + dz0), (x0 * 1.02, y1, mast_z + z1 - 0.1 + (0.12 - dz0))],
                      0.04, SAIL, still)
    body.slab([(-2.11, 5.35, mast_z + 1.08), (2.11, 5.35, mast_z + 1.08), (2.12, 4.75, mast_z + 1.1),
               (-2.12, 4.75, mast_z + 1.1)], 0.03, SAIL_STRIPE, still)
    # A pennant at the top.
    body.slab([(0, 7.7, mast_z - 0.05), (0, 7.45, mast_z - 0.05), (0, 7.58, mast_z - 1.1)], 0.03, SAIL_STRIPE,
              still)
    # The bowsprit and a triangular jib.
    body.tube((0, 1.5, 4.0), (0, 2.3, 6.1), 0.09, 0.06, MAST, still, sides=5)
    body.slab([(0, 7.0, mast_z + 0.25), (0, 2.35, 5.9), (0, 1.9, 2.2)], 0.04, SAIL, still)
    # Stays from the masthead to the bow and the stern.
    for end in ((0, 2.3, 6.1), (-1.1, 1.5, -4.2), (1.1, 1.5, -4.2), (-1.45, 1.4, 0.4), (1.45, 1.4, 0.4)):
        body.tube((0, 7.4, mast_z), end, 0.025, 0.025, ROPE, still, sides=3)


def fittings(body):
    # A tiller at the stern, a lantern on a post, a coil of rope and a barrel.
    body.box((0, DECK + 0.45, -4.0), (0.12, 0.9, 0.12), PLANK_SHADE, still)
    body.box((0, DECK + 0.85, -3.5), (0.08, 0.08, 1.0), MAST, still, turn=euler(x=-10))
    body.tube((0, 1.5, -4.4), (0, 2.3, -4.4), 0.05, 0.05, IRON, still, sides=4)
    body.box((0, 2.45, -4.4), (0.22, 0.3, 0.22), LAMP, still)
    body.box((0, 2.63, -4.4), (0.3, 0.06, 0.3), IRON, still)
    body.tube((0.9, DECK, -3.2), (0.9, DECK + 0.12, -3.2), 0.25, 0.25, ROPE, still, sides=8)
    body.tube((-0.95, DECK, -2.9), (-0.95, DECK + 0.7, -2.9), 0.28, 0.28, PLANK_SHADE, still, sides=8)
    for y in (0.15, 0.55):
        body.tube((-0.95, DECK + y - 0.03, -2.9), (-0.95, DECK + y + 0.03, -2.9), 0.295, 0.295, IRON, still, sides=8)


def build_ship():
    body = Body()
    hull(body)
    ship_deck(body)
    rigging(body)
    fittings(body)
    return body


def rocking(t):
    roll = 1.6 * math.sin(2 * math.pi * t / 6.0)
    pitch = 0.8 * math.sin(2 * math.pi * t / 4.0 + 0.7)
    return {"Body": euler(x=pitch, z=roll), "Body@": (0, 0.04 * math.sin(2 * math.pi * t / 3.0), 0)}


# ---------------------------------------------------------------------------------------------------
# The pier.


def build_pier():
    body = Body()
    length, width = 12.0, 2.6
    # Piles in pairs every 2 m, beams across them and stringers along.
    for k in range(7):
        z = 0.3 + (length - 0.6) * k / 6
        for x in (-1.15, 1.15):
            tall = k in (0, 6)  # the end piles stand up through the deck as posts
            body.tube((x, -1.5, z), (x, DECK + (0.45 if tall else -0.05), z), 0.14, 0.13, PILE, still, sides=6)
            if tall:
                body.tube((x, DECK + 0.4, z), (x, DECK + 0.5, z), 0.15, 0.15, PLANK_SHADE, still, sides=6)
        body.box((0, DECK - 0.25, z), (width + 0.1, 0.16, 0.2), PILE, still)
        if k < 6:
            body.box((0, 0.2, z + 1.0), (0.12, 0.12, 2.3), PILE, still, turn=euler(x=16))  # a brace
    for x in (-0.9, 0.0, 0.9):
        body.box((x, DECK - 0.14, length / 2), (0.16, 0.1, length), PILE, still)
    # Planks across, alternately shaded, with small gaps between.
    count = 40
    for k in range(count):
        z = (k + 0.5) * length / count
        colour = PLANK if k % 3 else PLANK_SHADE
        body.box((0.02 * math.sin(k * 2.3), DECK - 0.04, z), (width, 0.08, length / count - 0.03), colour, still)
    # Bollards with rope at the far end, and a lantern on a post.
    for x in (-0.95, 0.95):
        body.tube((x, DECK, length - 0.5), (x, DECK + 0.4, length - 0.5), 0.14, 0.12, IRON, still, sides=6)
        body.tube((x, DECK + 0.4, length - 0.5), (x, DECK + 0.46, length - 0.5), 0.17, 0.17, IRON, still, sides=6)
        body.tube((x, DECK + 0.15, length - 0.5), (x, DECK + 0.25, length - 0.5), 0.16, 0.16, ROPE, still, sides=6)
    body.tube((1.15, DECK + 0.5, 6.0), (1.15, DECK + 2.2, 6.0), 0.06, 0.05, IRON, still, sides=4)
    body.box((1.15, DECK + 2.35, 6.0), (0.26, 0.32, 0.26), LAMP, still)
    body.box((1.15, DECK + 2.54, 6.0), (0.34, 0.06, 0.34), IRON, still)
    body.tube((-0.7, DECK, 9.5), (-0.7, DECK + 0.12, 9.5), 0.3, 0.3, ROPE, still, sides=8)
    return body


if __name__ == "__main__":
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else MODELS
    generator = "Alpaca Isles Art/harbour.py"
    write(folder / "Ship.glb", "Ship", build_ship(), clips=[("Idle", 12.0, 10, rocking, [])], generator=generator)
    write(folder / "Pier.glb", "Pier", build_pier(), generator=generator)
