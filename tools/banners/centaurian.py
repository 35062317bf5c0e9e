"""Centaurian banner: the flat saucer of Alpha Centauri, its pilot in the dome, on a green field."""
from pixels import Canvas, rect, ellipse, line, edge, column_shade
from lettering import caption

ALIEN = [
    "a.....a",
    ".a...a.",
    "..aaa..",
    ".aaaaa.",
    "aaaaaaa",
    "akkakka",
    ".akaka.",
    "..aaa..",
    "aaaaaaa",
    "..aaa..",
    "..a.a..",
    ".aa.aa.",
]
CX, RIM = 121, 38            # centre column, and the row of the saucer's rim
LIGHTS = [11, 12, 13, 14]


def lens(half_width, rise, drop):
    """A saucer profile: half ellipses above and below the rim."""
    out = set()
    for x in range(CX - half_width, CX + half_width + 1):
        k = max(0.0, 1 - ((x - CX) / (half_width + 0.5)) ** 2) ** 0.5
        out |= {(x, y) for y in range(round(RIM - rise * k), round(RIM + drop * k) + 1)}
    return out


def build():
    c = Canvas(2)
    caption(c, "ALPHA CENTAURI")
    c.paint(line(CX, 16, CX, 18), 8)                         # antenna
    c.paint(rect(CX - 1, 14, CX + 1, 15), 12)

    # The window dome and its pilot.
    dome = ellipse(CX, 32, 19, 14.4) - rect(0, 33, 242, 50)
    c.outlined(dome, 7, outline=8)
    c.stamp(ALIEN, CX - 3, 19, {"a": 10, "k": 7})
    glint = {(x, y) for x, y in edge(ellipse(CX, 32, 16, 11.5)) if x < CX - 5 and y < 29}
    c.paint(glint, 11)

    # The hull: a thin lens over a shallow belly.
    belly = lens(70, 0, 8)
    c.outlined(belly, column_shade(belly, [(0.6, 0), (1.0, 8)]))
    upper, lower = lens(112, 6, 0), lens(112, 0, 3)
    c.paint(upper, column_shade(upper, [(0.55, 15), (1.0, 0)]))
    c.paint(lower, column_shade(lower, [(0.5, 0), (1.0, 8)]))
    c.paint(edge(upper | lower), 7)
    c.paint(line(CX - 108, RIM, CX + 108, RIM), 8)

    # A row of lights hanging under the belly.
    bottom = {}
    for x, y in belly:
        bottom[x] = max(bottom.get(x, y), y)
    for i, x in enumerate(range(CX - 60, CX + 61, 12)):
        y = bottom[x] + 1
        c.paint({(x - 1, y - 1), (x, y - 1), (x + 1, y - 1), (x, y)}, LIGHTS[i % 4])
    return c
