#!/usr/bin/env python3
"""Draws the program's button and toolbar pictures as PNG files with alpha.

Every picture here is drawn by this script for Veltrane; run it to write the PNGs beside it, or
into the folder given (python3, standard library only):

    python3 src/resources/draw_pictures.py [folder]

Shapes are painted opaque on a canvas four times finer than the picture, and each picture pixel
is the average of its sixteen samples, which gives smooth edges and real transparency.
"""

import math
import os
import struct
import sys
import zlib

FINE = 4  # samples per picture pixel across and down


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.samples = [None] * (width * FINE * height * FINE)

    def _paint(self, inside, box, colour):
        """Paints colour on every sample whose centre (in picture pixels) passes inside(x, y)."""
        left, top, right, bottom = box
        x0 = max(0, int(math.floor(left * FINE)))
        x1 = min(self.width * FINE, int(math.ceil(right * FINE)))
        y0 = max(0, int(math.floor(top * FINE)))
        y1 = min(self.height * FINE, int(math.ceil(bottom * FINE)))
        for sy in range(y0, y1):
            y = (sy + 0.5) / FINE
            row = sy * self.width * FINE
            for sx in range(x0, x1):
                x = (sx + 0.5) / FINE
                if inside(x, y):
                    self.samples[row + sx] = colour

    def rect(self, left, top, right, bottom, colour):
        self._paint(lambda x, y: True, (left, top, right, bottom), colour)

    def round_rect(self, left, top, right, bottom, radius, colour):
        def inside(x, y):
            cx = min(max(x, left + radius), right - radius)
            cy = min(max(y, top + radius), bottom - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self._paint(inside, (left, top, right, bottom), colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self._paint(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                    (cx - rx, cy - ry, cx + rx, cy + ry), colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def ring(self, cx, cy, r, width, colour):
        inner = r - width
        self._paint(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                    (cx - r, cy - r, cx + r, cy + r), colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            crossings = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    crossings = not crossings
                j = i
            return crossings
        self._paint(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A straight stroke with round ends."""
        length = math.hypot(x1 - x0, y1 - y0)
        half = width / 2.0

        def inside(x, y):
            t = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / (length * length)
            t = min(max(t, 0.0), 1.0)
            px, py = x0 + t * (x1 - x0), y0 + t * (y1 - y0)
            return (x - px) ** 2 + (y - py) ** 2 <= half * half
        self._paint(inside, (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half,
                             max(y0, y1) + half), colour)

    def polyline(self, points, width, colour):
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.line(xa, ya, xb, yb, width, colour)

    def pixels(self):
        """The picture: rows of (r, g, b, a), each the average of its samples."""
        rows = []
        for y in range(self.height):
            row = []
            for x in range(self.width):
                red = green = blue = alpha = 0.0
                for sy in range(y * FINE, (y + 1) * FINE):
                    for sx in range(x * FINE, (x + 1) * FINE):
                        colour = self.samples[sy * self.width * FINE + sx]
                        if colour is None:
                            continue
                        a = colour[3] / 255.0 if len(colour) > 3 else 1.0
                        red += colour[0] * a
                        green += colour[1] * a
                        blue += colour[2] * a
                        alpha += a
                count = FINE * FINE
                if alpha == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append((round(red / alpha), round(green / alpha), round(blue / alpha),
                                round(255 * alpha / count)))
            rows.append(row)
        return rows


def write_png(path, rows):
    height = len(rows)
    width = len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def strip(pictures):
    """Pictures of equal height side by side."""
    rows = []
    for y in range(len(pictures[0])):
        row = []
        for picture in pictures:
            row.extend(picture[y])
        rows.append(row)
    return rows


# ---- Colours -----------------------------------------------------------------------------------

INK = (45, 52, 64)
STEEL = (96, 112, 136)
PAPER = (252, 252, 250)
GLASS = (170, 212, 245, 200)
GLASS_RIM = (36, 84, 150)
HANDLE = (120, 78, 40)
BLUE = (52, 104, 196)
DARK_BLUE = (28, 54, 120)
GREEN = (40, 150, 70)
RED = (206, 48, 48)
LIGHT = (232, 236, 242)
LED = (70, 200, 110)


# ---- The pictures ------------------------------------------------------------------------------

def magnifier(c, cx, cy, r, rim, handle_to, handle_width):
    c.circle(cx, cy, r, GLASS)
    c.ring(cx, cy, r, rim, GLASS_RIM)
    angle = math.atan2(handle_to[1] - cy, handle_to[0] - cx)
    start = (cx + r * math.cos(angle), cy + r * math.sin(angle))
    c.line(start[0], start[1], handle_to[0], handle_to[1], handle_width, HANDLE)


def down_triangle():
    """Icon 254: the criteria menu button, a triangle pointing down."""
    c = Canvas(16, 16)
    c.polygon([(3.5, 5.5), (12.5, 5.5), (8.0, 11.0)], INK)
    return c.pixels()


def magnifying_glass():
    """Icon 255: the search buttons, a magnifying glass."""
    c = Canvas(16, 16)
    magnifier(c, 6.5, 6.5, 5.0, 1.6, (14.5, 14.5), 2.6)
    c.line(4.3, 5.2, 5.3, 4.2, 1.0, (255, 255, 255, 220))
    return c.pixels()


def page(c, left, top, right, bottom, fold):
    c.polygon([(left, top), (right - fold, top), (right, top + fold), (right, bottom),
               (left, bottom)], STEEL)
    c.polygon([(left + 1, top + 1), (right - fold - 0.4, top + 1), (right - 1, top + fold + 0.4),
               (right - 1, bottom - 1), (left + 1, bottom - 1)], PAPER)
    c.polygon([(right - fold, top), (right, top + fold), (right - fold, top + fold)], STEEL)


def page_with_glass():
    """Icon 257: the SQL commands button, a page with a magnifying glass."""
    c = Canvas(16, 16)
    page(c, 1.5, 0.5, 11.5, 14.5, 3.0)
    for y in (5.0, 7.5, 10.0):
        c.line(3.5, y, 8.0, y, 1.0, INK)
    magnifier(c, 10.0, 10.0, 3.4, 1.3, (15.0, 15.0), 2.2)
    return c.pixels()


def columns_picture(size):
    """A table of three columns under blue headers, the last column ticked."""
    c = Canvas(size, size)
    k = size / 20.0
    c.round_rect(1 * k, 2 * k, 19 * k, 18 * k, 1.2 * k, INK)
    c.rect(2.2 * k, 3.2 * k, 17.8 * k, 16.8 * k, PAPER)
    c.rect(2.2 * k, 3.2 * k, 17.8 * k, 6.4 * k, BLUE)
    for x in (7.4, 12.6):
        c.rect((x - 0.6) * k, 3.2 * k, (x + 0.6) * k, 16.8 * k, INK)
    c.polyline([(11.5 * k, 12.0 * k), (14.0 * k, 15.0 * k), (18.6 * k, 8.6 * k)], 2.4 * k, RED)
    return c.pixels()


def calendar_picture(size, with_clock):
    """A calendar sheet with a red header; with_clock adds a small clock over its corner."""
    c = Canvas(size, size)
    k = size / 20.0
    c.round_rect(1.5 * k, 2.5 * k, 18.5 * k, 18.5 * k, 1.5 * k, INK)
    c.rect(2.7 * k, 6.5 * k, 17.3 * k, 17.3 * k, PAPER)
    c.rect(2.7 * k, 3.7 * k, 17.3 * k, 6.5 * k, RED)
    for x in (6.0, 14.0):
        c.round_rect((x - 0.8) * k, 1.0 * k, (x + 0.8) * k, 5.0 * k, 0.6 * k, STEEL)
    for row in range(3):
        for column in range(4):
            x = 5.0 + column * 3.4
            y = 9.0 + row * 2.8
            c.rect((x - 0.8) * k, (y - 0.7) * k, (x + 0.8) * k, (y + 0.7) * k, INK)
    if with_clock:
        c.circle(14.0 * k, 14.0 * k, 5.6 * k, INK)
        c.circle(14.0 * k, 14.0 * k, 4.4 * k, PAPER)
        c.line(14.0 * k, 14.0 * k, 14.0 * k, 10.8 * k, 1.2 * k, INK)
        c.line(14.0 * k, 14.0 * k, 16.4 * k, 15.2 * k, 1.2 * k, INK)
    return c.pixels()


def new_search():
    """Toolbar 57600: a new server window, a server with a magnifying glass."""
    c = Canvas(20, 20)
    c.round_rect(1.5, 1.0, 11.5, 18.5, 1.2, INK)
    c.rect(2.6, 2.1, 10.4, 17.4, STEEL)
    for y in (4.0, 8.0):
        c.rect(3.8, y, 9.2, y + 2.2, INK)
        c.rect(4.4, y + 0.6, 6.4, y + 1.6, LED)
    magnifier(c, 12.0, 11.0, 4.6, 1.5, (18.8, 18.8), 2.6)
    return c.pixels()


def quick_export():
    """Toolbar 50667: Quick Export, a disk with an arrow leaving it."""
    c = Canvas(20, 20)
    c.round_rect(1.0, 5.0, 15.0, 19.0, 1.4, DARK_BLUE)
    c.rect(2.2, 6.2, 13.8, 17.8, BLUE)
    c.rect(4.0, 6.2, 12.0, 10.6, PAPER)
    c.rect(5.0, 13.0, 11.0, 17.8, LIGHT)
    c.rect(6.2, 14.0, 8.0, 16.8, DARK_BLUE)
    c.polygon([(15.5, 0.8), (19.8, 5.6), (17.3, 5.6), (17.3, 10.0), (13.7, 10.0), (13.7, 5.6),
               (11.2, 5.6)], GREEN)
    return c.pixels()


def about():
    """Toolbar 57664: About, a blue disc with an "i"."""
    c = Canvas(20, 20)
    c.circle(10.0, 10.0, 9.0, DARK_BLUE)
    c.circle(10.0, 10.0, 7.8, BLUE)
    c.circle(10.0, 5.8, 1.5, PAPER)
    c.round_rect(8.6, 8.4, 11.4, 15.6, 0.6, PAPER)
    return c.pixels()


def page_with_pencil():
    """Icon 258: the text editor, a page of lines with a pencil across it."""
    c = Canvas(16, 16)
    page(c, 1.5, 0.5, 12.0, 15.0, 3.0)
    for y in (5.0, 7.5, 10.0, 12.5):
        c.line(3.5, y, 9.5, y, 1.0, INK)
    c.line(14.6, 3.2, 7.6, 10.2, 2.8, (230, 170, 40))
    c.line(14.6, 3.2, 13.6, 4.2, 2.8, RED)
    c.polygon([(6.4, 9.0), (8.8, 11.4), (5.4, 12.4)], (236, 214, 170))
    c.polygon([(5.9, 11.0), (6.8, 11.9), (5.4, 12.4)], INK)
    return c.pixels()


def funnel():
    """Icon 259: the qualification builder, a funnel over a drop."""
    c = Canvas(16, 16)
    c.polygon([(1.0, 2.0), (15.0, 2.0), (9.4, 8.6), (9.4, 14.2), (6.6, 15.4), (6.6, 8.6)], INK)
    c.polygon([(2.8, 3.0), (13.2, 3.0), (8.4, 8.4), (8.4, 13.6), (7.6, 14.0), (7.6, 8.4)], BLUE)
    c.rect(3.2, 3.0, 12.8, 4.2, GLASS)
    return c.pixels()


def page_with_arrow():
    """Icon 50156: definitions leaving for files, a page with a green arrow out of it."""
    c = Canvas(16, 16)
    page(c, 1.0, 0.5, 11.0, 15.0, 3.0)
    for y in (5.0, 7.5, 10.0, 12.5):
        c.line(3.0, y, 7.5, y, 1.0, INK)
    c.polygon([(15.8, 9.5), (11.0, 4.8), (11.0, 7.6), (6.5, 7.6), (6.5, 11.4), (11.0, 11.4),
               (11.0, 14.2)], GREEN)
    return c.pixels()


def light_bulb(c, cx, cy, r):
    c.circle(cx, cy, r + 1.2, (255, 236, 150, 110))
    c.circle(cx, cy, r, (255, 214, 60))
    c.circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, (255, 248, 210))
    c.rect(cx - r * 0.5, cy + r * 0.8, cx + r * 0.5, cy + r * 1.5, STEEL)
    for k in (1.0, 1.3):
        c.line(cx - r * 0.5, cy + r * k, cx + r * 0.5, cy + r * k, 0.8, INK)


def tips_side():
    """Bitmap 50099: the strip down the left of the tips dialog, a bulb on a blue field."""
    width, height = 52, 198
    c = Canvas(width, height)
    steps = 24
    for i in range(steps):
        t = i / (steps - 1.0)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(DARK_BLUE, BLUE))
        c.rect(0, height * i / steps, width, height * (i + 1) / steps + 0.5, colour)
    light_bulb(c, width / 2.0, 30.0, 11.0)
    for y in range(70, 190, 14):
        c.line(12.0, y, width - 12.0, y, 1.2, (120, 150, 210))
    return c.pixels()


# Strokes of the few letters the tips heading needs, on a 4 x 6 cell (x right, y down; the
# base line at 6, the x height at 2.5).
LETTERS = {
    "D": [[(0, 0), (0, 6), (2, 6), (4, 4.5), (4, 1.5), (2, 0), (0, 0)]],
    "i": [[(1, 2.5), (1, 6)], [(1, 0.8), (1, 0.9)]],
    "d": [[(4, 0), (4, 6)], [(4, 3.5), (3, 2.5), (1, 2.5), (0, 3.5), (0, 5), (1, 6), (3, 6),
                              (4, 5)]],
    "y": [[(0, 2.5), (2, 6)], [(4, 2.5), (1.5, 8)]],
    "o": [[(1, 2.5), (3, 2.5), (4, 3.5), (4, 5), (3, 6), (1, 6), (0, 5), (0, 3.5), (1, 2.5)]],
    "u": [[(0, 2.5), (0, 5), (1, 6), (3, 6), (4, 5)], [(4, 2.5), (4, 6)]],
    "k": [[(0, 0), (0, 6)], [(3.5, 2.5), (0, 4.6)], [(1.3, 3.9), (4, 6)]],
    "n": [[(0, 2.5), (0, 6)], [(0, 3.5), (1, 2.5), (3, 2.5), (4, 3.5), (4, 6)]],
    "w": [[(0, 2.5), (1.2, 6), (2.5, 3.5), (3.8, 6), (5, 2.5)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.2), (2, 4.2)], [(2, 5.8), (2, 5.9)]],
    " ": [],
}


def stroke_text(c, text, left, base, size, width, colour):
    """Writes text with the stroke letters, each cell size / 6 of a picture pixel per unit."""
    scale = size / 6.0
    x = left
    for letter in text:
        strokes = LETTERS[letter]
        for stroke in strokes:
            c.polyline([(x + px * scale, base - (6 - py) * scale) for px, py in stroke], width,
                       colour)
        cell = max([px for stroke in strokes for px, _ in stroke], default=2.0)
        x += (cell + 2.2) * scale


def tips_heading():
    """Bitmap 50097: the heading over a tip, "Did you know?" on a light band."""
    width, height = 340, 49
    c = Canvas(width, height)
    c.rect(0, 0, width, height, LIGHT)
    c.rect(0, height - 3, width, height, BLUE)
    stroke_text(c, "Did you know?", 12.0, 33.0, 24.0, 2.6, DARK_BLUE)
    light_bulb(c, width - 26.0, 20.0, 9.0)
    return c.pixels()


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    pictures = {
        "icon_254.png": down_triangle(),
        "icon_255.png": magnifying_glass(),
        "icon_257.png": page_with_glass(),
        "icon_258.png": page_with_pencil(),
        "icon_259.png": funnel(),
        "icon_50156.png": page_with_arrow(),
        "bitmap_50097.png": tips_heading(),
        "bitmap_50099.png": tips_side(),
        "icon_50155.png": columns_picture(16),
        "icon_50157.png": calendar_picture(16, True),
        "toolbar_120.png": strip([new_search(), quick_export(), columns_picture(20),
                                  calendar_picture(20, False), about()]),
    }
    for name, rows in pictures.items():
        write_png(os.path.join(folder, name), rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
