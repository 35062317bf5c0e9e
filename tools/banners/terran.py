"""Terran banner: the Federation mothership in side view on a blue field."""
from pixels import Canvas, rect, ellipse, polygon, line, edge, column_shade, row_shade
from lettering import caption

HULL = [(0.22, 15), (0.62, 0), (1.0, 8)]     # white top, light grey flank, dark grey belly


def dots(x0, x1, y, step):
    return {(x, y) for x in range(x0, x1 + 1, step)}


def build():
    c = Canvas(1)
    caption(c, "TERRAN FEDERATION")

    # Engine pod on its pylon, behind everything else.
    pylon = polygon([(80, 24), (96, 24), (136, 41), (120, 41)])
    c.outlined(pylon, column_shade(pylon, [(0.3, 15), (0.7, 0), (1.0, 8)]))
    pod_outline = [(8, 18), (14, 15), (122, 15), (129, 18), (129, 22), (122, 25), (14, 25), (8, 22)]
    pod = polygon(pod_outline)
    c.outlined(pod, column_shade(pod, HULL))
    c.paint(line(26, 18, 114, 18) | line(26, 21, 114, 21), 8)
    c.paint(rect(26, 19, 114, 20), 12)                       # glowing coil strip
    c.paint(dots(38, 110, 19, 12) | dots(38, 110, 20, 12), 4)
    c.paint(ellipse(125, 20, 3, 3) & (pod - edge(pod)), 12)   # intake glow
    c.paint(rect(9, 19, 13, 21), 8)                          # exhaust grille
    c.paint(line(10, 20, 12, 20), 7)

    # Slim lower hull, and the neck up to the disc.
    neck = polygon([(160, 40), (177, 40), (189, 31), (172, 31)])
    c.outlined(neck, column_shade(neck, [(0.5, 0), (1.0, 8)]))
    lower = ellipse(150, 43, 42, 6.3) - rect(0, 0, 110, 50)
    c.outlined(lower, row_shade([(38, 15), (44, 0), (50, 8)]))
    c.paint(rect(111, 40, 114, 46), 8)                       # hangar doors
    c.paint(line(112, 43, 113, 43), 7)
    c.paint(dots(124, 176, 41, 4), 8)                        # windows
    c.paint(line(120, 46, 182, 46), 8)
    c.paint(ellipse(188, 43, 3, 3.6) - rect(0, 0, 187, 50), 12)  # deflector dish
    c.paint(line(187, 39, 187, 47), 8)

    # The disc-shaped main hull with the bridge dome.
    dome = ellipse(194, 19.5, 13, 4.6) - rect(0, 20, 242, 50)
    c.outlined(dome, row_shade([(17, 15), (99, 0)]))
    c.paint(rect(191, 14, 197, 14), 8)                       # bridge
    disc = ellipse(190, 25.5, 48, 7.4)
    c.outlined(disc, row_shade([(22, 15), (26, 0), (99, 8)]))
    c.paint(line(143, 26, 237, 26), 8)                       # rim
    c.paint(dots(148, 232, 24, 4), 8)                        # windows
    c.paint(line(164, 31, 216, 31), 12)                      # glowing strip under the rim
    return c
