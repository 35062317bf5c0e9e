"""A tiny raster toolkit for drawing the banners.

Shapes are masks: sets of (x, y) pixels. A Canvas holds palette indices and is
painted with a mask and either one colour or a shading function (x, y) -> colour.
"""
import math
import struct
import zlib

WIDTH, HEIGHT = 243, 51

# The game's palette (light grey at 0, black at 7), used only for previews.
RGB = ["AAAAAA", "0000AA", "00AA00", "00AAAA", "AA0000", "AA00AA", "AA5500", "000000",
       "555555", "5555FF", "55FF55", "55FFFF", "FF5555", "FF55FF", "FFFF55", "FFFFFF"]


class Canvas:
    def __init__(self, field):
        self.px = [[field] * WIDTH for _ in range(HEIGHT)]

    def put(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.px[y][x] = colour

    def paint(self, mask, colour):
        for x, y in mask:
            self.put(x, y, colour(x, y) if callable(colour) else colour)

    def outlined(self, mask, shade, outline=7):
        """Paints a part of a ship: its shading, then its rim in the outline colour."""
        self.paint(mask, shade)
        self.paint(edge(mask), outline)

    def stamp(self, picture, x0, y0, colours):
        """Copies a small character picture; '.' is transparent."""
        for dy, row in enumerate(picture):
            for dx, ch in enumerate(row):
                if ch != ".":
                    self.put(x0 + dx, y0 + dy, colours[ch])

    def rows(self):
        return ["".join("0123456789abcdef"[c] for c in row) for row in self.px]


def rect(x0, y0, x1, y1):
    """Inclusive rectangle."""
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}


def ellipse(cx, cy, rx, ry):
    """Pixels whose centres lie inside the ellipse."""
    return {(x, y)
            for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1)
            for x in range(math.floor(cx - rx), math.ceil(cx + rx) + 1)
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0}


def disc(cx, cy, r):
    """A round disc without the one-pixel nubs a plain circle test leaves."""
    return {(x, y) for x in range(cx - r, cx + r + 1) for y in range(cy - r, cy + r + 1)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r}


def polygon(points):
    """Scan-line fill of a polygon, sampling pixel centres."""
    out = set()
    ys = [p[1] for p in points]
    for y in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
        yc = y + 0.5
        xs = sorted(x0 + (yc - y0) * (x1 - x0) / (y1 - y0)
                    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])
                    if (y0 <= yc < y1) or (y1 <= yc < y0))
        for a, b in zip(xs[::2], xs[1::2]):
            out |= {(x, y) for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1)}
    return out


def line(x0, y0, x1, y1):
    """One-pixel line (Bresenham)."""
    out = set()
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x1 > x0 else -1), (1 if y1 > y0 else -1)
    err = dx + dy
    while True:
        out.add((x0, y0))
        if (x0, y0) == (x1, y1):
            return out
        e2 = 2 * err
        if e2 >= dy:
            err, x0 = err + dy, x0 + sx
        if e2 <= dx:
            err, y0 = err + dx, y0 + sy


def bezier(p0, p1, p2, steps=24):
    """Points along a quadratic curve, for polygon outlines."""
    return [((1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def edge(mask):
    """Pixels of the mask with a side neighbour outside it: a one-pixel rim."""
    return {(x, y) for x, y in mask
            if any((x + dx, y + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}


def shift(mask, dx, dy):
    return {(x + dx, y + dy) for x, y in mask}


def column_shade(mask, bands):
    """Light from above, by height within each column: bands = [(fraction, colour)] top down."""
    spans = {}
    for x, y in mask:
        lo, hi = spans.get(x, (y, y))
        spans[x] = (min(lo, y), max(hi, y))

    def shade(x, y):
        lo, hi = spans[x]
        t = (y - lo + 0.5) / (hi - lo + 1)
        return next((c for limit, c in bands if t <= limit), bands[-1][1])
    return shade


def row_shade(bands):
    """Light from above, by screen row: bands = [(last row, colour)] top down."""
    return lambda x, y: next((c for last, c in bands if y <= last), bands[-1][1])


def sphere_shade(cx, cy, r, light, bands):
    """Lit sphere: bands = [(least brightness, colour)] brightest first."""
    norm = math.sqrt(sum(v * v for v in light))

    def shade(x, y):
        nx, ny = (x - cx) / r, (y - cy) / r
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        d = (nx * light[0] + ny * light[1] + nz * light[2]) / norm
        return next((c for least, c in bands if d >= least), bands[-1][1])
    return shade


def write_png(rows, path, scale=4):
    """Preview of a banner, each pixel enlarged to scale x scale."""
    raw = bytearray()
    for row in rows:
        line_rgb = b"".join(bytes.fromhex(RGB[int(ch, 16)]) * scale for ch in row)
        raw += (b"\0" + line_rgb) * scale

    def chunk(tag, body):
        return (struct.pack(">I", len(body)) + tag + body
                + struct.pack(">I", zlib.crc32(tag + body)))
    header = struct.pack(">IIBBBBB", len(rows[0]) * scale, len(rows) * scale, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
