"""Orion banner: the Freeworlds' wedge-shaped raider, seen from above, on a magenta field."""
from pixels import Canvas, rect, polygon, edge, disc
from lettering import caption

SKULL_AND_CROSSBONES = [
    ".##.............##.",
    "####...........####",
    ".####..#####..####.",
    "...##.#######.##...",
    ".....#########.....",
    ".....##..#..##.....",
    ".....##..#..##.....",
    ".....#########.....",
    "......###.###......",
    ".......#####.......",
    ".......#.#.#.......",
    "...##.........##...",
    ".####.........####.",
    "####...........####",
    ".##.............##.",
]
RIDGE = 31                   # the hull's centre line
STERN, NOSE = 14, 232        # first and last columns of the hull


def half_height(x):
    """Distance from the ridge to the hull's side at column x; the nose is slightly ogival."""
    u = min(max((x - STERN) / (NOSE - STERN), 0.0), 1.0)
    return 18 * (1 - u) ** 0.7


def facet_shade(x, y):
    """Light along the ridge, shadow along the lower side."""
    if y < RIDGE:
        return 15 if y >= RIDGE - 2 else 0
    return 8 if y > RIDGE + half_height(x) - 3.5 else 0


def chevron(x0, width=3):
    """A stripe across the hull, pointing at the nose."""
    return {(x, y) for y in range(RIDGE - 20, RIDGE + 20)
            for x in range(x0 - abs(y - RIDGE), x0 - abs(y - RIDGE) + width)}


def build():
    c = Canvas(5)
    caption(c, "ORION FREEWORLDS")
    side = [(x, RIDGE - half_height(x)) for x in range(STERN, NOSE + 1, 4)]
    hull = polygon(side + [(x, 2 * RIDGE - y) for x, y in reversed(side)] + [(26, 41), (26, 22)])
    c.outlined(hull, facet_shade)

    # Three engines in the notch at the stern.
    for y in (24, 29, 34):
        c.outlined(rect(20, y, 26, y + 3), 8)
        c.paint(polygon([(19, y + 0.2), (11, y + 2), (19, y + 3.8)]), 13)
        c.paint(rect(18, y + 1, 19, y + 2), 15)

    for x0 in (112, 119, 126):
        c.paint(chevron(x0) & (hull - edge(hull)), 4)

    canopy = polygon([(146, RIDGE + 0.5), (158, RIDGE - 3), (182, RIDGE + 0.5), (158, RIDGE + 4)])
    c.paint(canopy, 3)
    c.paint({(x, y) for x, y in canopy if y == RIDGE - 1 and x < 166}, 11)
    c.paint(edge(canopy), 7)

    # The skull and crossbones on a black roundel with a red ring.
    c.paint(disc(60, RIDGE, 12), 4)
    c.paint(disc(60, RIDGE, 11), 7)
    c.stamp(SKULL_AND_CROSSBONES, 51, RIDGE - 7, {"#": 15})
    return c
