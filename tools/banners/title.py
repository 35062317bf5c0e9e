"""Title banner: ZENOSPHERE! in tall, thin, double-stroked capitals on black.

Each letter is drawn as a solid 4-pixel-wide stroke shape and only its rim is
kept, which gives the two parallel white strokes.
"""
from pixels import Canvas, WIDTH, HEIGHT, rect, edge, shift

LW, LH, T = 19, 39, 4        # letter box and stroke width
R = 7                        # corner radius of the round letters
MID = LH // 2 - T // 2       # top row of the middle bar
W1, H1 = LW - 1, LH - 1      # last column and row of a letter


def rounded(x0, y0, x1, y1, radii):
    """Filled rectangle; radii round the corners top-left, top-right, bottom-right, bottom-left."""
    corners = [(x0 + radii[0], y0 + radii[0], radii[0], -1, -1),
               (x1 - radii[1], y0 + radii[1], radii[1], 1, -1),
               (x1 - radii[2], y1 - radii[2], radii[2], 1, 1),
               (x0 + radii[3], y1 - radii[3], radii[3], -1, 1)]

    def inside(x, y):
        return all(not r or (x - cx) * sx <= 0 or (y - cy) * sy <= 0
                   or (x - cx) ** 2 + (y - cy) ** 2 <= (r + 0.3) ** 2
                   for cx, cy, r, sx, sy in corners)
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1) if inside(x, y)}


def ring(x0, y0, x1, y1, radii):
    """A stroke of width T running round a rounded rectangle."""
    inner = [max(r - T, 0) for r in radii]
    return rounded(x0, y0, x1, y1, radii) - rounded(x0 + T, y0 + T, x1 - T, y1 - T, inner)


def slant(xa, ya, xb, yb, width=T + 1):
    """A diagonal stroke whose left side runs from (xa, ya) to (xb, yb)."""
    out = set()
    for y in range(ya, yb + 1):
        x = round(xa + (xb - xa) * (y - ya) / (yb - ya))
        out |= {(x + i, y) for i in range(width)}
    return out


def stem(x):
    return rect(x, 0, x + T - 1, H1)


def bar(y, right=W1):
    return rect(0, y, right, y + T - 1)


BOWL = [0, R, R, 0]          # upper bowl of P and R, square against the stem
LETTERS = {
    "Z": bar(0) | bar(H1 - T + 1) | slant(W1 - T, T, 0, H1 - T),
    "E": stem(0) | bar(0) | bar(MID, W1 - 3) | bar(H1 - T + 1),
    "N": stem(0) | stem(W1 - T + 1) | slant(0, 0, W1 - T, H1),
    "O": ring(0, 0, W1, H1, [R] * 4),
    "S": ((ring(0, 0, W1, MID + T - 1, [R, R, 0, R]) - rect(W1 - T + 1, R + 1, W1, MID - 1))
          | (ring(0, MID, W1, H1, [0, R, R, R]) - rect(0, MID + T, T - 1, H1 - R - 1))),
    "P": stem(0) | ring(0, 0, W1, MID + T - 1, BOWL),
    "H": stem(0) | stem(W1 - T + 1) | bar(MID),
    "R": stem(0) | ring(0, 0, W1, MID + T - 1, BOWL) | slant(7, MID + T - 2, W1 - T, H1),
    "!": rounded(0, 0, T, H1 - 9, [2, 2, 0, 0]) | rect(0, H1 - T, T, H1),
}


def build():
    canvas = Canvas(7)
    text, gap = "ZENOSPHERE!", 3
    widths = [max(x for x, _ in LETTERS[ch]) + 1 for ch in text]
    x = (WIDTH - sum(widths) - gap * (len(text) - 1)) // 2
    for ch, width in zip(text, widths):
        canvas.paint(edge(shift(LETTERS[ch], x, (HEIGHT - LH) // 2)), 15)
        x += width + gap
    return canvas
