"""Gorrean banner: the Empire's sphere-headed warship on a red field."""
from pixels import (Canvas, rect, ellipse, polygon, line, edge, bezier, column_shade, row_shade,
                    sphere_shade)
from lettering import caption

CX, CY, R = 26, 29, 20.4                  # command sphere; CY is also the boom's axis
CYLINDER = [(0.2, 15), (0.5, 0), (1.0, 8)]
DARKER = {15: 0, 0: 8, 8: 7, 7: 7}
LIGHTER = {15: 15, 0: 15, 8: 0, 7: 8}


def fin(sign):
    """A curved fin sweeping back from the tail, up (sign -1) or down (sign 1)."""
    def p(x, dy):
        return (x, CY + sign * dy)
    leading = bezier(p(184, 3), p(206, 21), p(240, 21))
    trailing = bezier(p(240, 21), p(234, 6), p(220, 3))
    return polygon(leading + trailing)


def pod(cy):
    return polygon([(122, cy - 2), (128, cy - 4), (166, cy - 4), (170, cy - 2),
                    (170, cy + 2), (166, cy + 4), (128, cy + 4), (122, cy + 2)])


def exhaust(c, cy):
    flame = polygon([(170, cy - 3), (182, cy - 2), (198, cy), (182, cy + 2), (170, cy + 3)])
    c.paint(flame, 12)
    c.paint(flame - edge(flame), 14)
    c.paint(polygon([(170, cy - 1.5), (182, cy), (170, cy + 1.5)]), 15)


def riveted_sphere(c):
    sphere = ellipse(CX, CY, R, R)
    light = (-0.55, -0.65, 0.55)                       # from the upper left, in front
    shade = sphere_shade(CX, CY, R, light, [(0.8, 15), (0.4, 0), (-0.25, 8), (-9, 7)])
    c.outlined(sphere, shade)
    seams = {(x, y) for x, y in sphere if y - CY in (-11, 0, 11)}
    for rx in (6, 14):
        seams |= edge(ellipse(CX, CY, rx, R)) & sphere
    seams -= edge(sphere)
    c.paint(seams, lambda x, y: DARKER[shade(x, y)])
    c.paint({(x, y) for x, y in seams if (x + y) % 3 == 0}, lambda x, y: LIGHTER[shade(x, y)])


def build():
    c = Canvas(4)
    caption(c, "GORREAN EMPIRE")
    upper_fin, lower_fin = fin(-1), fin(1)
    c.outlined(upper_fin, column_shade(upper_fin, CYLINDER))
    c.outlined(lower_fin, column_shade(lower_fin, [(0.5, 0), (1.0, 8)]))
    strut = rect(142, CY - 11, 148, CY + 11)
    c.outlined(strut, lambda x, y: 8 if x > 145 else 0)

    # The segmented boom.
    boom = rect(40, CY - 4, 216, CY + 4) | polygon(
        [(216, CY - 4.5), (226, CY - 2), (226, CY + 2), (216, CY + 4.5)])
    c.outlined(boom, row_shade([(CY - 2, 15), (CY + 1, 0), (99, 8)]))
    for x in range(56, 210, 16):
        c.outlined(rect(x, CY - 5, x + 3, CY + 5), row_shade([(CY - 2, 0), (99, 8)]))

    # Engine pods with their exhausts trailing behind.
    for cy in (CY - 11, CY + 11):
        exhaust(c, cy)
        body = pod(cy)
        c.outlined(body, column_shade(body, CYLINDER))
        c.paint(rect(167, cy - 2, 169, cy + 2), 7)
        c.paint(line(130, cy + 1, 162, cy + 1), 8)

    riveted_sphere(c)
    return c
