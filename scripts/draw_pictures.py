#!/usr/bin/env python3
"""Draw Sonvara's pictures (application icon, menu pictures, about-box watch).

Standard library only: every picture is built pixel by pixel, either from a
hand-drawn character grid (the 16 x 16 pictures) or from simple geometry
(the 32 x 32 and 64 x 64 application icons), and written as PNG with zlib.
Colours come from the classic 16-colour palette only.  The output is fully
deterministic.

Usage:  python3 scripts/draw_pictures.py [output-dir]   (default: resources/)
"""

import math
import os
import struct
import sys
import zlib

# --------------------------------------------------------------------------
# Classic 16-colour palette
# --------------------------------------------------------------------------
BLACK = (0x00, 0x00, 0x00)
MAROON = (0x80, 0x00, 0x00)
GREEN = (0x00, 0x80, 0x00)
OLIVE = (0x80, 0x80, 0x00)
NAVY = (0x00, 0x00, 0x80)
PURPLE = (0x80, 0x00, 0x80)
TEAL = (0x00, 0x80, 0x80)
GREY = (0x80, 0x80, 0x80)
SILVER = (0xC0, 0xC0, 0xC0)
RED = (0xFF, 0x00, 0x00)
LIME = (0x00, 0xFF, 0x00)
YELLOW = (0xFF, 0xFF, 0x00)
BLUE = (0x00, 0x00, 0xFF)
FUCHSIA = (0xFF, 0x00, 0xFF)
AQUA = (0x00, 0xFF, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)

CLEAR = None  # transparent pixel

# One character per pixel in the hand-drawn grids.
PALETTE = {
    '.': CLEAR,
    'K': BLACK,
    'M': MAROON,
    'N': NAVY,
    'G': GREY,
    'S': SILVER,
    'R': RED,
    'B': BLUE,
    'W': WHITE,
    'Y': YELLOW,
}


# --------------------------------------------------------------------------
# PNG writer
# --------------------------------------------------------------------------
def _chunk(kind, data):
    body = kind + data
    return (struct.pack('>I', len(data)) + body
            + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF))


def write_png(path, pixels, alpha=True, background=None):
    """Write rows of pixels (RGB tuples or CLEAR) as a PNG file.

    alpha=True  -> RGBA image, CLEAR pixels get alpha 0.
    alpha=False -> opaque RGB image, CLEAR pixels get `background`.
    """
    height = len(pixels)
    width = len(pixels[0])
    raw = bytearray()
    for row in pixels:
        assert len(row) == width
        raw.append(0)  # filter type: none
        for px in row:
            if alpha:
                raw.extend((0, 0, 0, 0) if px is CLEAR else (*px, 255))
            else:
                raw.extend(background if px is CLEAR else px)
    colour_type = 6 if alpha else 2
    header = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    data = (b'\x89PNG\r\n\x1a\n'
            + _chunk(b'IHDR', header)
            + _chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + _chunk(b'IEND', b''))
    os.makedirs(os.path.dirname(path) or '.', exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def from_grid(rows, palette=PALETTE, size=16):
    assert len(rows) == size, (len(rows), rows)
    out = []
    for row in rows:
        assert len(row) == size, (len(row), row)
        out.append([palette[ch] for ch in row])
    return out


# --------------------------------------------------------------------------
# 16 x 16 pictures (hand-drawn)
# --------------------------------------------------------------------------
STOPWATCH_16 = [
    ".....KKKKK......",
    ".....KWSSK......",
    "......KSK...KK..",
    ".....KKKKK.KSK..",
    "....KSSSSSKSK...",
    "...KSWWWWWSK....",
    "..KSWWWKWWWGK...",
    ".KSWWWWKWWWWGK..",
    ".KSWWWWKWWWWGK..",
    ".KSKWWWKWWWKGK..",
    ".KSWWWWWRWWWGK..",
    ".KSWWWWWWRWWGK..",
    "..KSWWWWWWWGK...",
    "...KGWWKWWGK....",
    "....KGGGGGK.....",
    ".....KKKKK......",
]

MENU_HIDE = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....KKKKKKKK....",
    "....KKKKKKKK....",
    "....KKKKKKKK....",
    "................",
    "................",
]

MENU_SHOW = [
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KKKKKKKKKKKKKK.",
    ".KKKKKKKKKKKKKK.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
]

MENU_EXIT = [
    "................",
    "................",
    "..KK........KK..",
    "...KK......KK...",
    "....KK....KK....",
    ".....KK..KK.....",
    "......KKKK......",
    ".......KK.......",
    "......KKKK......",
    ".....KK..KK.....",
    "....KK....KK....",
    "...KK......KK...",
    "..KK........KK..",
    "................",
    "................",
    "................",
]

MENU_START = [
    "................",
    "................",
    ".....NN.........",
    ".....NBN........",
    ".....NBBNN......",
    ".....NBBBBN.....",
    ".....NBBBBBNN...",
    ".....NBBBBBBBN..",
    ".....NBBBBBBBN..",
    ".....NBBBBBNN...",
    ".....NBBBBN.....",
    ".....NBBNN......",
    ".....NBN........",
    ".....NN.........",
    "................",
    "................",
]

MENU_RESET = [
    "................",
    "................",
    "................",
    "...NNNNNNNNNN...",
    "...NBBBBBBBBN...",
    "...NBBBBBBBBN...",
    "...NBBBBBBBBN...",
    "...NBBBBBBBBN...",
    "...NBBBBBBBBN...",
    "...NBBBBBBBBN...",
    "...NBBBBBBBBN...",
    "...NBBBBBBBBN...",
    "...NNNNNNNNNN...",
    "................",
    "................",
    "................",
]

MENU_PAUSE = [
    "................",
    "................",
    "................",
    "...NNNN..NNNN...",
    "...NBBN..NBBN...",
    "...NBBN..NBBN...",
    "...NBBN..NBBN...",
    "...NBBN..NBBN...",
    "...NBBN..NBBN...",
    "...NBBN..NBBN...",
    "...NBBN..NBBN...",
    "...NBBN..NBBN...",
    "...NNNN..NNNN...",
    "................",
    "................",
    "................",
]


# --------------------------------------------------------------------------
# Larger application icons (geometry)
# --------------------------------------------------------------------------
def seg_dist(px, py, ax, ay, bx, by):
    """Distance from point p to segment a-b."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy)


# The 32 x 32 icon's push button, pixel by pixel: a three-pixel diagonal bar.
BUTTON_32 = {
    (27, 4): BLACK, (28, 4): BLACK,
    (26, 5): BLACK, (27, 5): SILVER, (28, 5): BLACK,
    (25, 6): BLACK, (26, 6): SILVER, (27, 6): BLACK,
    (24, 7): BLACK, (25, 7): SILVER, (26, 7): BLACK,
    (25, 8): BLACK,
}


def draw_stopwatch(size):
    """Stopwatch icon for 32 or 64 pixels: one design, measures per size."""
    if size == 32:
        m = dict(c=(15, 18), r=13.5, line=1, bezel=1.5, inner=1,
                 knob=(7, 3, 0), stem=3,
                 button=BUTTON_32,
                 major=(9.0, 10.0, 0.5), minor=(9.5, 9.5, 0.5),
                 hand_a=(8.0, 0.5), hand_b=(7.8, 0.5), hub=1.0)
    elif size == 64:
        m = dict(c=(31, 36), r=26.5, line=2, bezel=3.0, inner=1,
                 knob=(13, 6, 1), stem=5,
                 button=(3.0, 6.5),
                 major=(16.0, 20.0, 0.5), minor=(18.0, 20.0, 0.5),
                 hand_a=(13.5, 1.0), hand_b=(14.0, 0.72), hub=2.2)
    else:
        raise ValueError(size)

    ix, iy = m['c']
    cx, cy, r = ix + 0.5, iy + 0.5, m['r']
    img = [[CLEAR] * size for _ in range(size)]

    def put(x, y, c):
        if 0 <= x < size and 0 <= y < size:
            img[y][x] = c

    def shade(x, y):
        """> 0 towards the lower right (away from the light)."""
        dx, dy = x + 0.5 - cx, y + 0.5 - cy
        return (dx + dy) / max(math.hypot(dx, dy), 1e-6)

    # Crown: a knob on a stem, standing on the case.
    kw, kh, ktop = m['knob']
    kx0, kx1 = ix - kw // 2, ix + kw // 2
    ky0, ky1 = ktop, ktop + kh - 1
    sx0, sx1 = ix - m['stem'] // 2, ix + m['stem'] // 2
    top = int(cy - r)
    for y in range(ky1, top + 2):
        for x in range(sx0, sx1 + 1):
            if x in (sx0, sx1):
                c = BLACK
            elif x == sx0 + 1 and sx1 - sx0 > 2:   # highlight on a wide stem
                c = WHITE
            else:
                c = SILVER
            put(x, y, c)
    edge = m['line']
    for y in range(ky0, ky1 + 1):
        for x in range(kx0, kx1 + 1):
            if x < kx0 + edge or x > kx1 - edge or y < ky0 + edge or y > ky1 - edge:
                c = BLACK
            elif (y == ky0 + edge and kh - 2 * edge > 1) or x == kx0 + edge:
                c = WHITE
            elif y == ky1 - edge or x == kx1 - edge:
                c = GREY if kh - 2 * edge > 1 else SILVER
            else:
                c = SILVER
            put(x, y, c)

    # Side push button at half past one: a short bar along the diagonal,
    # drawn before the case so that the case covers its root.  (The small
    # icon's button is placed pixel by pixel after the case instead.)
    if isinstance(m['button'], tuple):
        half, reach = m['button']
        a0, a1 = r - 3, r + reach
        for y in range(size):
            for x in range(size):
                px, py = x + 0.5 - cx, y + 0.5 - cy
                along = (px - py) / math.sqrt(2)      # towards the upper right
                across = (px + py) / math.sqrt(2)
                if a0 <= along <= a1 and abs(across) <= half + 0.01:
                    inner = (abs(across) <= half - m['line'] + 0.01
                             and along <= a1 - m['line'])
                    put(x, y, (GREY if across > 0.5 else SILVER) if inner else BLACK)

    # Case: thin black rim, silver bezel (grey towards the lower right),
    # white dial.
    disc = {(x, y) for y in range(size) for x in range(size)
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r}
    rest, rim = set(disc), set()
    for _ in range(m['line']):
        ring = {(x, y) for (x, y) in rest
                if any((x + dx, y + dy) not in rest
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
        rim |= ring
        rest -= ring
    inner_edge = {(x, y) for (x, y) in rim
                  if any((x + dx, y + dy) in rest
                         for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    for (x, y) in disc:
        if (x, y) in rim:
            put(x, y, BLACK)
            continue
        dist = min(math.hypot(x - a, y - b) for (a, b) in inner_edge)
        if dist <= m['bezel'] + 0.01:
            put(x, y, GREY if shade(x, y) > 0.25 else SILVER)
        elif dist <= m['bezel'] + m['inner'] + 0.01:
            put(x, y, WHITE if shade(x, y) > 0.25 else GREY)
        else:
            put(x, y, WHITE)

    if isinstance(m['button'], dict):
        for (x, y), c in m['button'].items():
            put(x, y, c)

    # Tick marks every five minutes, heavier at 12, 3, 6 and 9.
    for i in range(12):
        a = math.radians(i * 30)
        ux, uy = math.sin(a), -math.cos(a)
        r0, r1, half = m['major'] if i % 3 == 0 else m['minor']
        colour = BLACK if i % 3 == 0 else GREY
        if r0 == r1:   # a single pixel
            put(int(math.floor(cx + ux * r0)), int(math.floor(cy + uy * r0)), colour)
            continue
        for y in range(size):
            for x in range(size):
                px, py = x + 0.5 - cx, y + 0.5 - cy
                along = px * ux + py * uy
                across = px * uy - py * ux
                if r0 - 0.01 <= along <= r1 + 0.01 and abs(across) <= half + 0.01:
                    put(x, y, colour)

    # Hands: a black one at 12, a red one at half past four.
    def hand(angle_deg, length, half, colour):
        a = math.radians(angle_deg)
        ex, ey = cx + math.sin(a) * length, cy - math.cos(a) * length
        for y in range(size):
            for x in range(size):
                if seg_dist(x + 0.5, y + 0.5, cx, cy, ex, ey) <= half:
                    put(x, y, colour)

    hand(0, m['hand_a'][0], m['hand_a'][1], BLACK)
    hand(135, m['hand_b'][0], m['hand_b'][1], RED)
    for y in range(size):
        for x in range(size):
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= m['hub']:
                put(x, y, NAVY)
    return img


CLASSIC = {BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GREY, SILVER,
           RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE}


def check(img, size):
    assert len(img) == size and all(len(row) == size for row in img)
    assert all(px is CLEAR or px in CLASSIC for row in img for px in row)


def replace(img, old, new):
    return [[new if px == old else px for px in row] for row in img]


# --------------------------------------------------------------------------
def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', 'resources')
    out = os.path.normpath(out)

    watch16 = from_grid(STOPWATCH_16)
    pictures = [
        ('MAINICON16.png', watch16, 16),
        ('MAINICON.png', draw_stopwatch(32), 32),
        ('MAINICON64.png', draw_stopwatch(64), 64),
        ('menu/0_about.png', watch16, 16),
        ('menu/1_hide.png', from_grid(MENU_HIDE), 16),
        ('menu/2_show.png', from_grid(MENU_SHOW), 16),
        ('menu/3_exit.png', from_grid(MENU_EXIT), 16),
        ('menu/4_start.png', from_grid(MENU_START), 16),
        ('menu/5_reset.png', from_grid(MENU_RESET), 16),
        ('menu/6_pause.png', from_grid(MENU_PAUSE), 16),
    ]
    for name, img, size in pictures:
        check(img, size)
        write_png(os.path.join(out, name), img)

    # About box: opaque, on the pure red key colour, so no pure red inside
    # the watch -- its second hand becomes maroon.
    about = replace(watch16, RED, MAROON)
    check(about, 16)
    assert all(px != RED for row in about for px in row)
    write_png(os.path.join(out, 'about_stopwatch.png'), about,
              alpha=False, background=RED)


if __name__ == '__main__':
    main()
