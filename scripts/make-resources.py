#!/usr/bin/env python3
"""Draws the program's icons and bitmaps and writes them to controller/resources/art/.

Standard library only; the output is deterministic, so running the script again after a
change shows up in git as a change of exactly the pictures that differ.

    scripts/make-resources.py [output folder]

Icons ("Main", "Play", "Pause", "Stop"): 16 x 16 and 32 x 32, each in 8-bit colour (for
systems without alpha icons) and in 32-bit colour with alpha.
Bitmaps (BMP3, bottom-up, BITMAPINFOHEADER): "Buttons" 113 x 36 8-bit, the player buttons
normal in the upper half and pressed in the lower half; "Check", "pCheck" and "Select"
16 x 16 24-bit, in the tray menu's colours.
"""
import math
import os
import struct
import sys

# ---------------------------------------------------------------- raster


class Canvas:
    """RGBA picture with coverage-blended shape filling (ss x ss samples per pixel)."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.px = [[tuple(background) for _ in range(width)] for _ in range(height)]

    def fill(self, inside, colour, ss=4):
        """Paints `colour` (RGB or RGBA) where inside(x, y) holds, x and y in pixel units."""
        r, g, b = colour[:3]
        a = colour[3] if len(colour) > 3 else 255
        for y in range(self.height):
            for x in range(self.width):
                hits = 0
                for sy in range(ss):
                    for sx in range(ss):
                        if inside(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss):
                            hits += 1
                if hits:
                    self._blend(x, y, (r, g, b), a * hits / (ss * ss))

    def _blend(self, x, y, rgb, alpha):
        br, bg, bb, ba = self.px[y][x]
        a = alpha / 255.0
        out_a = a + (ba / 255.0) * (1 - a)
        if out_a <= 0:
            return
        mix = [(c * a + d * (ba / 255.0) * (1 - a)) / out_a for c, d in zip(rgb, (br, bg, bb))]
        self.px[y][x] = (round(mix[0]), round(mix[1]), round(mix[2]), round(out_a * 255))

    def rgb_rows(self):
        return [[p[:3] for p in row] for row in self.px]


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def thick_line(points, half_width):
    def dist(px, py, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - (ax + t * dx), py - (ay + t * dy))

    def inside(x, y):
        return any(dist(x, y, *points[i], *points[i + 1]) <= half_width for i in range(len(points) - 1))
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def scaled(shape, factor):
    """A shape drawn on a 16-unit grid, stretched to factor * 16 pixels."""
    return lambda x, y: shape(x / factor, y / factor)

# ---------------------------------------------------------------- file formats


def palette_of(rows):
    colours = sorted({p for row in rows for p in row})
    if len(colours) > 256:
        raise SystemExit("more than 256 colours in an 8-bit picture")
    return colours


def dib(rows, bits, mask_rows=None):
    """BITMAPINFOHEADER, palette and bottom-up pixel rows, plus the AND mask for icons.
    Icons get a full 256-entry palette: old icon loaders ignore biClrUsed."""
    height = len(rows)
    width = len(rows[0])
    palette = []
    if bits == 8:
        palette = palette_of(rows)
        index = {c: i for i, c in enumerate(palette)}
    stride = (width * bits // 8 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for p in row:
            if bits == 8:
                line.append(index[p])
            elif bits == 24:
                line += bytes((p[2], p[1], p[0]))
            else:
                line += bytes((p[2], p[1], p[0], p[3]))
        pixels += line + bytes(stride - len(line))
    mask = bytearray()
    if mask_rows is not None:
        mask_stride = ((width + 31) // 32) * 4
        for row in reversed(mask_rows):
            line = bytearray(mask_stride)
            for x, transparent in enumerate(row):
                if transparent:
                    line[x // 8] |= 0x80 >> (x % 8)
            mask += line
    header_height = height * 2 if mask_rows is not None else height
    colours_used = len(palette) if bits == 8 else 0
    if bits == 8 and mask_rows is not None:
        palette = palette + [(0, 0, 0)] * (256 - len(palette))
        colours_used = 0
    header = struct.pack("<IiiHHIIiiII", 40, width, header_height, 1, bits, 0,
                         len(pixels) + len(mask), 2835, 2835, colours_used, colours_used)
    table = b"".join(bytes((c[2], c[1], c[0], 0)) for c in palette)
    return header + table + bytes(pixels) + bytes(mask), len(header) + len(table)


def bmp_file(rows, bits):
    body, head = dib(rows, bits)
    return struct.pack("<2sIHHI", b"BM", 14 + len(body), 0, 0, 14 + head) + body


def ico_file(images):
    """images: list of (rgba rows, bits) with bits 8 or 32."""
    entries = bytearray()
    blobs = bytearray()
    offset = 6 + 16 * len(images)
    for rows, bits in images:
        size = len(rows)
        mask = [[p[3] < 128 for p in row] for row in rows]
        if bits == 8:
            # No alpha at 8 bits: opaque pixels keep their colour, the mask hides the rest.
            flat = [[p[:3] if p[3] >= 128 else (0, 0, 0) for p in row] for row in rows]
            body, _ = dib(flat, 8, mask)
        else:
            body, _ = dib(rows, 32, mask)
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(body), offset)
        blobs += body
        offset += len(body)
    return struct.pack("<HHH", 0, 1, len(images)) + bytes(entries) + bytes(blobs)

# ---------------------------------------------------------------- pictures


WHITE = (255, 255, 255)
BAND_GREY = (192, 192, 192)
HIGHLIGHT = (198, 211, 239)
TICK_GREEN = (0, 150, 0)


def icon(size, disc_colour, rim_colour, glyph, ss):
    """A round coloured badge with a white glyph, as the tray shows the player's state."""
    f = size / 16
    c = Canvas(size, size)
    c.fill(scaled(circle(8, 8, 7.45), f), rim_colour, ss)
    c.fill(scaled(circle(8, 8, 6.45), f), disc_colour, ss)
    c.fill(scaled(glyph, f), WHITE, ss)
    return c


def note_glyph():
    head = polygon([(4.2, 10.6), (6.6, 9.4), (7.6, 10.6), (7.2, 11.6), (4.8, 12.6), (3.8, 11.6)])
    stem = rect(6.6, 3.4, 7.6, 11.0)
    flag = polygon([(7.6, 3.4), (11.8, 5.2), (11.8, 7.2), (7.6, 5.6)])
    return union(head, stem, flag)


ICONS = {
    "main": ((32, 96, 200), (12, 40, 110), note_glyph()),
    "play": ((20, 150, 40), (8, 80, 20), polygon([(6.0, 4.4), (12.0, 8.0), (6.0, 11.6)])),
    "pause": ((225, 150, 0), (130, 80, 0), union(rect(5, 4, 7, 12), rect(9, 4, 11, 12))),
    "stop": ((210, 30, 30), (110, 10, 10), rect(5.0, 5.0, 11.0, 11.0)),
}


def make_icon(name):
    disc, rim, glyph = ICONS[name]
    images = []
    for size in (16, 32):
        images.append((icon(size, disc, rim, glyph, 1).px, 8))
    for size in (16, 32):
        images.append((icon(size, disc, rim, glyph, 4).px, 32))
    return ico_file(images)


# Player buttons: five 22 x 18 images at these x positions, normal in rows 0-17, pressed in 18-35.
BUTTON_X = (0, 23, 45, 67, 89)
BUTTON_W, BUTTON_H = 22, 18
PANEL_BACK = (64, 64, 64)
FACE = (192, 192, 192)
FACE_PRESSED = (168, 168, 168)
LIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
DARK = (0, 0, 0)
GLYPH = (0, 0, 96)


def button_glyphs():
    """Glyphs in button coordinates (0..22 x 0..18), centred on (11, 9)."""
    def tri_left(x0, x1):
        return polygon([(x1, 5), (x1, 13), (x0, 9)])

    def tri_right(x0, x1):
        return polygon([(x0, 5), (x0, 13), (x1, 9)])
    return [
        union(rect(6, 5, 8, 13), tri_left(8, 12), tri_left(12, 16)),   # previous
        tri_right(8, 15),                                                 # play
        union(rect(7, 5, 10, 13), rect(12, 5, 15, 13)),                   # pause
        rect(7, 5, 15, 13),                                               # stop
        union(tri_right(6, 10), tri_right(10, 14), rect(14, 5, 16, 13)),  # next
    ]


def draw_button(c, x0, y0, glyph, pressed):
    w, h = BUTTON_W, BUTTON_H
    top_left, bottom_right = (SHADOW, LIGHT) if pressed else (LIGHT, SHADOW)
    outer_br = LIGHT if pressed else DARK
    outer_tl = DARK if pressed else FACE
    c.fill(rect(x0, y0, x0 + w, y0 + h), FACE_PRESSED if pressed else FACE, 1)
    # Outer ring, then the inner bevel, Windows 3-D style.
    c.fill(rect(x0, y0, x0 + w, y0 + 1), outer_tl, 1)
    c.fill(rect(x0, y0, x0 + 1, y0 + h), outer_tl, 1)
    c.fill(rect(x0, y0 + h - 1, x0 + w, y0 + h), outer_br, 1)
    c.fill(rect(x0 + w - 1, y0, x0 + w, y0 + h), outer_br, 1)
    c.fill(rect(x0 + 1, y0 + 1, x0 + w - 1, y0 + 2), top_left, 1)
    c.fill(rect(x0 + 1, y0 + 1, x0 + 2, y0 + h - 1), top_left, 1)
    c.fill(rect(x0 + 1, y0 + h - 2, x0 + w - 1, y0 + h - 1), bottom_right, 1)
    c.fill(rect(x0 + w - 2, y0 + 1, x0 + w - 1, y0 + h - 1), bottom_right, 1)
    shift = 1 if pressed else 0
    c.fill(lambda x, y: glyph(x - x0 - shift, y - y0 - shift), GLYPH, 1)


def make_buttons():
    c = Canvas(113, 36, PANEL_BACK + (255,))
    for x0, glyph in zip(BUTTON_X, button_glyphs()):
        draw_button(c, x0, 0, glyph, False)
        draw_button(c, x0, BUTTON_H, glyph, True)
    return bmp_file(c.rgb_rows(), 8)


def tick():
    return thick_line([(3.2, 8.2), (6.4, 11.6), (12.8, 4.2)], 1.3)


def make_check(background):
    c = Canvas(16, 16, background + (255,))
    c.fill(tick(), TICK_GREEN)
    return bmp_file(c.rgb_rows(), 24)


def make_select():
    c = Canvas(16, 16, HIGHLIGHT + (255,))
    c.fill(rounded_rect(1, 1, 15, 15, 2.5), (0, 100, 0))
    c.fill(rounded_rect(2, 2, 14, 14, 1.8), (40, 170, 40))
    arrow = union(rect(4, 7, 8.5, 9), polygon([(8, 4), (12.5, 8), (8, 12)]))
    c.fill(arrow, WHITE)
    return bmp_file(c.rgb_rows(), 24)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "controller", "resources", "art")
    os.makedirs(out, exist_ok=True)
    files = {
        "main.ico": make_icon("main"),
        "play.ico": make_icon("play"),
        "pause.ico": make_icon("pause"),
        "stop.ico": make_icon("stop"),
        "buttons.bmp": make_buttons(),
        "check.bmp": make_check(BAND_GREY),
        "pcheck.bmp": make_check(HIGHLIGHT),
        "select.bmp": make_select(),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        print(os.path.join(out, name), len(data), "bytes")


if __name__ == "__main__":
    main()
