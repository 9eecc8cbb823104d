#!/usr/bin/env python3
"""Draws every picture compiled into RuviZent and writes it to resources/images/.

Standard library only. Run from anywhere: python3 tools/make_images.py
The output is committed; rerun after changing a drawing. Words are drawn as stroked paths from a tiny
built-in stroke font, so no picture depends on the fonts of the machine that shows it.
"""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")

GREY = "#C1C1C8"
PINK = "#FF21A6"
VIOLET = "#9500FF"
DARK_DOT = "#0C0C0D"
PANEL = "#242428"


def num(v):
    """Short, stable number text: at most two decimals, no trailing zeros."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(width, height, body, defs=""):
    head = '<?xml version="1.0" encoding="UTF-8"?>\n'
    head += ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
             % (num(width), num(height), num(width), num(height)))
    if defs:
        head += "  <defs>\n" + defs + "  </defs>\n"
    return head + body + "</svg>\n"


def write(name, text_or_bytes):
    data = text_or_bytes.encode("utf-8") if isinstance(text_or_bytes, str) else text_or_bytes
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def stroke(d, colour=GREY, width=1.6, extra=""):
    return ('  <path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>\n' % (d, colour, num(width), extra))


def fill(d, colour=GREY, extra=""):
    return '  <path d="%s" fill="%s"%s/>\n' % (d, colour, extra)


# --- A tiny stroke font --------------------------------------------------------------------------------------------
# Lower case letters sit on a box 4 units high (x-height) from y=0 (top) to y=4 (baseline); p descends to 6.
# Upper case letters are 6 units high. Each glyph: (advance width, path in its own box).
GLYPHS = {
    "s": (4, "M3.7,0.6 C3.2,0 0.6,-0.3 0.4,1 C0.2,2.1 3.8,1.8 3.7,3 C3.6,4.3 0.7,4.2 0.2,3.4"),
    "a": (4, "M0.4,0.5 C1.2,-0.1 3.6,-0.3 3.6,1.5 L3.6,4 M3.6,2 C1.2,1.8 0.2,2.4 0.3,3.1 "
             "C0.5,4.3 3,4.3 3.6,3"),
    "v": (4, "M0,0 L2,4 L4,0"),
    "e": (4, "M0.2,2 L3.8,2 C3.8,0.6 3,0 2,0 C0.8,0 0.2,1 0.2,2 C0.2,3.2 1,4 2,4 C2.8,4 3.4,3.6 3.7,3.1"),
    "n": (4, "M0.3,0 L0.3,4 M0.3,1.5 C0.5,0.5 1.3,0 2.2,0 C3.2,0 3.7,0.6 3.7,1.6 L3.7,4"),
    "w": (5, "M0,0 L1.2,4 L2.5,0.8 L3.8,4 L5,0"),
    "o": (4, "M2,0 A1.8,2 0 1,1 2,4 A1.8,2 0 1,1 2,0 Z"),
    "p": (4, "M0.3,0 L0.3,6 M0.3,2 A1.7,2 0 1,1 3.7,2 A1.7,2 0 1,1 0.3,2 Z"),
    "A": (4, "M0,6 L2,0 L4,6 M0.7,4 L3.3,4"),
    "L": (4, "M0.3,0 L0.3,6 L3.8,6"),
    "T": (4, "M0,0 L4,0 M2,0 L2,6"),
    " ": (2.5, ""),
}
LETTER_GAP = 1.2


def word_width(word):
    return sum(GLYPHS[c][0] for c in word) + LETTER_GAP * (len(word) - 1)


def word(text, x, y, scale, colour=GREY, width=1.2, extra=""):
    """The word with its top-left corner at (x, y); y is the top of the x-height (or cap height)."""
    out = ""
    cx = 0.0
    for c in text:
        adv, d = GLYPHS[c]
        if d:
            out += ('  <path transform="translate(%s %s) scale(%s)" d="%s" fill="none" stroke="%s" '
                    'stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>\n'
                    % (num(x + cx * scale), num(y), num(scale), d, colour, num(width / scale), extra))
        cx += adv + LETTER_GAP
    return out


def centred_word(text, box_width, top, scale, **kw):
    return word(text, (box_width - word_width(text) * scale) / 2, top, scale, **kw)


# --- Top bar buttons: an icon above a word --------------------------------------------------------------------------
def floppy(x, y, s):
    """Outline of a floppy disk with its top-left at (x, y) and side s."""
    n = s * 0.22
    return ("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z " % (num(x), num(y), num(x + s - n), num(y), num(x + s), num(y + n),
                                                         num(x + s), num(y + s), num(x), num(y + s))
            + "M%s,%s L%s,%s L%s,%s L%s,%s "
            % (num(x + s * 0.25), num(y), num(x + s * 0.25), num(y + s * 0.3), num(x + s * 0.68),
               num(y + s * 0.3), num(x + s * 0.68), num(y))
            + "M%s,%s L%s,%s L%s,%s L%s,%s Z"
            % (num(x + s * 0.2), num(y + s), num(x + s * 0.2), num(y + s * 0.6), num(x + s * 0.8),
               num(y + s * 0.6), num(x + s * 0.8), num(y + s)))


def btn_save():
    w, h = 38, 41.1
    body = stroke(floppy(9, 2, 20))
    body += centred_word("save", w, 31, 1.45)
    return svg(w, h, body)


def btn_saveas():
    w, h = 38.4, 41.1
    # Only the edges of the back disk that the front one leaves uncovered.
    body = stroke("M13,6 L13,1.5 L26.26,1.5 L30,5.24 L30,18.5 L25.5,18.5", width=1.4)
    body += stroke(floppy(8.5, 6, 17), width=1.4)
    body += centred_word("save as", w, 31, 1.05, width=1.0)
    return svg(w, h, body)


def btn_new():
    w, h = 31.81, 41.1
    body = stroke("M8.5,2 L19,2 L24,7 L24,25 L8.5,25 Z M19,2 L19,7 L24,7")
    body += centred_word("new", w, 31, 1.45)
    return svg(w, h, body)


def btn_open():
    w, h = 31.81, 41.1
    body = stroke("M4.5,8 L4.5,24 L26.5,24 L26.5,10 L15,10 L12.5,7 L5.5,7 Z M4.5,14 L26.5,14")
    body += centred_word("open", w, 31, 1.45)
    return svg(w, h, body)


def tray_arrow(down):
    w, h = 53.21, 43.77
    tray = "M8,26 L8,39 L45.21,39 L45.21,26"
    if down:
        arrow = "M26.6,3 L26.6,30 M17.6,21 L26.6,30 L35.6,21"
    else:
        arrow = "M26.6,30 L26.6,3 M17.6,12 L26.6,3 L35.6,12"
    return svg(w, h, stroke(tray, width=2.4) + stroke(arrow, width=2.4))


def circular_arrow(anticlockwise, w, h, width=2.2):
    """An arc over the top ending in an arrowhead: anticlockwise ends at the left, clockwise at the right."""
    cx, cy = w / 2, h * 0.62
    r = min(h * 0.42, (w / 2 - width) / 1.36)  # leaves room for the arrowhead
    hs = r * 0.36
    left, right = cx - r, cx + r
    if anticlockwise:
        d = "M%s,%s A%s,%s 0 0 0 %s,%s" % (num(right), num(cy), num(r), num(r), num(left), num(cy))
        head = "M%s,%s L%s,%s L%s,%s" % (num(left - hs), num(cy - hs), num(left), num(cy + 1), num(left + hs),
                                         num(cy - hs))
    else:
        d = "M%s,%s A%s,%s 0 0 1 %s,%s" % (num(left), num(cy), num(r), num(r), num(right), num(cy))
        head = "M%s,%s L%s,%s L%s,%s" % (num(right - hs), num(cy - hs), num(right), num(cy + 1), num(right + hs),
                                         num(cy - hs))
    return svg(w, h, stroke(d + " " + head, width=width))


# --- Small panel pictures -------------------------------------------------------------------------------------------
def add_swatch():
    w = 13.88
    body = ('  <rect x="0.7" y="0.7" width="12.48" height="12.48" rx="2.5" fill="#474747" stroke="%s" '
            'stroke-width="0.8"/>\n' % GREY)
    body += stroke("M6.94,3.6 L6.94,10.28 M3.6,6.94 L10.28,6.94", width=1.2)
    return svg(w, w, body)


def alt_switch(on):
    w, h = 8, 26
    # Written upwards: rotate the word a quarter turn anticlockwise around the picture's centre.
    scale = 1.0
    text = word("ALT", 0, 0, scale, colour=PINK if on else GREY, width=1.3)
    ww = word_width("ALT") * scale
    group = ('  <g transform="translate(%s %s) rotate(-90)"%s>\n' % (num((w - 6 * scale) / 2), num((h + ww) / 2),
                                                                     "" if on else ' opacity="0.3"'))
    return svg(w, h, group + text.replace("  <path", "    <path") + "  </g>\n")


def delete_cross():
    return svg(26, 26, stroke("M5,5 L21,21 M21,5 L5,21", width=2.2))


EMPTY = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="96" viewBox="0 0 128 96">
  <desc>Loudspeaker</desc>
  <defs>
    <style>.cone { fill: url(#coneGradient); } .rim { stroke: #c1c1c8; }</style>
    <linearGradient id="coneGradient" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#c1c1c8"/>
      <stop offset="1" stop-color="#474747"/>
    </linearGradient>
  </defs>
</svg>
"""

# The device emblem: a triangle crossed by two lines, with a half loop at its upper right.
EMBLEM = "M12,3.5 L3,24.5 L21,24.5 Z M6.4,16.5 L17.6,16.5 M12,3.5 L12,24.5 M12,3.5 A4.2,4.2 0 0 1 14.9,10.8"


def emblem(on):
    w, h = 24, 28
    if not on:
        return svg(w, h, stroke(EMBLEM, width=1.3))
    defs = ('    <linearGradient id="emblemGradient" gradientUnits="userSpaceOnUse" x1="3" y1="3" x2="21" y2="25">\n'
            '      <stop offset="0" stop-color="%s"/>\n'
            '      <stop offset="1" stop-color="%s"/>\n'
            '    </linearGradient>\n' % (PINK, VIOLET))
    shadow = ('  <path transform="translate(0.8 1.2)" d="%s" fill="none" stroke="#000000" stroke-opacity="0.45" '
              'stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n' % EMBLEM)
    return svg(w, h, shadow + stroke(EMBLEM, "url(#emblemGradient)", 1.3), defs)


def eye(cx, cy, crossed):
    # One stroked path: the dimmed switch is drawn at 40 % opacity per shape, so overlapping shapes would show darker.
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (num(cx - 8), num(cy), num(cx), num(cy - 7.5), num(cx + 8), num(cy),
                                                num(cx), num(cy + 7.5), num(cx - 8), num(cy)))
    d += " M%s,%s A1.1,1.1 0 1,1 %s,%s A1.1,1.1 0 1,1 %s,%s Z" % (num(cx + 1.1), num(cy), num(cx - 1.1), num(cy),
                                                                  num(cx + 1.1), num(cy))
    if crossed:
        d += " M%s,%s L%s,%s" % (num(cx - 7), num(cy + 7), num(cx + 7), num(cy - 7))
    return stroke(d, width=1.4)


def mirror(on, opacity=None):
    w, h = 62, 31
    body = ('  <rect x="1" y="1" width="60" height="29" rx="14.5" fill="none" stroke="%s" stroke-width="1.4"/>\n'
            % GREY)
    if on:
        body += '  <circle cx="15.5" cy="15.5" r="10.5" fill="%s"/>\n' % GREY
        body += eye(44, 15.5, False)
    else:
        body += eye(18, 15.5, True)
        body += '  <circle cx="46.5" cy="15.5" r="10.5" fill="%s"/>\n' % GREY
    if opacity is not None:
        body = '  <g opacity="%s">\n' % num(opacity) + body.replace("  <", "    <") + "  </g>\n"
    return svg(w, h, body)


TRASH = ("M5.6,6.2 L11.74,6.2 L11.1,13 L6.24,13 Z M4.6,5.2 L12.74,5.2 M7.4,5.2 L7.4,4.2 L9.94,4.2 L9.94,5.2 "
         "M7.6,7.8 L7.8,11.6 M9.74,7.8 L9.54,11.6")


def trashcan(active):
    w = 17.34
    if not active:
        body = '  <circle cx="8.67" cy="8.67" r="8.67" fill="#2E2E33"/>\n'
        return svg(w, w, body + stroke(TRASH, width=0.9))
    defs = ('    <radialGradient id="discGradient" cx="8.67" cy="8.67" r="8.67" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#FFFFFF"/>\n'
            '      <stop offset="1" stop-color="#3A3A3A"/>\n'
            '    </radialGradient>\n')
    body = '  <circle cx="8.67" cy="8.67" r="8.67" fill="url(#discGradient)"/>\n'
    return svg(w, w, body + stroke(TRASH, "#000000", 0.9), defs)


# --- Palette icons: grids of dots -------------------------------------------------------------------------------------
def dots(w, h, pattern, radius):
    """pattern: rows from the top, '#' a light dot and '.' a dark one."""
    rows, cols = len(pattern), len(pattern[0])
    px = (w - 2 * radius) / (cols - 1) if cols > 1 else 0
    py = (h - 2 * radius) / (rows - 1) if rows > 1 else 0
    body = ""
    for r, line in enumerate(pattern):
        for c, ch in enumerate(line):
            colour = GREY if ch == "#" else DARK_DOT
            body += '  <circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (num(radius + c * px), num(radius + r * py),
                                                                        num(radius), colour)
    return svg(w, h, body)


def button_icon():
    body = '  <rect x="0" y="0" width="18" height="18" rx="3.5" fill="%s"/>\n' % PANEL
    for cx, cy in ((6, 6), (12, 6), (6, 12), (12, 12)):
        body += '  <circle cx="%d" cy="%d" r="2" fill="%s"/>\n' % (cx, cy, GREY)
    return svg(18, 18, body)


FADER1D = ["##", "##", "..", "..", ".."]
FADER2D = ["#####", "#####", "....#", "....#", "....#"]
KEYBOARD = ["#.#.#", "#.#.#", "#.#.#", "#####", "#####"]
KEYGRID = ["##..", "##..", "..##", "..##"]
LAUNCHPAD = ["#.#.#", ".#.#.", "#.#.#", ".#.#.", "#####"]
SEQUENCER = ["#..#.#..", ".#...##.", "..#.#..#", "#...#.#.", ".##...#."]
APIZONE = [".#.#.", "#.#.#", ".#.#.", "#.#.#", "..#.#"]


# --- Pictures that the program carries but does not show --------------------------------------------------------------
def copy_icon():
    body = stroke("M3,3 h11 v11 h-11 Z M9,9 h12 v12 h-12 Z", width=1.5)
    body += stroke("M15,11 v7 M12.5,15.5 L15,18 L17.5,15.5", width=1.5)
    return svg(24, 24, body)


def new_icon():
    return svg(24, 24, stroke("M2,5 h13 M2,11 h13 M2,17 h8 M18,12 v10 M13,17 h10", width=1.8))


def plus_symbol():
    return svg(60, 60, fill("M25,6 h10 v19 h19 v10 h-19 v19 h-10 v-19 h-19 v-10 h19 Z", "#FFFFFF"))


def thick_arrow(anticlockwise):
    return circular_arrow(anticlockwise, 24, 24, width=3.4)


def sync_icon():
    body = stroke("M5,9 A7.5,7.5 0 0 1 19,9 M19,3.5 L19,9 L13.5,9", width=1.6)
    body += stroke("M19,15 A7.5,7.5 0 0 1 5,15 M5,20.5 L5,15 L10.5,15", width=1.6)
    body += stroke("M9,12 h6", width=1.2)
    return svg(24, 24, body)


def write_icon():
    return svg(24, 24, stroke("M4,20 L5,15 L16,4 L20,8 L9,19 Z M14,6 L18,10 M5,15 L9,19", width=1.5))


SOLID_FLOPPY = "M3,3 h14 l4,4 v14 h-18 Z M7,4.5 v4.5 h8 v-4.5 Z M7,13 v6.5 h10 v-6.5 Z"


def save_solid():
    return svg(24, 24, fill(SOLID_FLOPPY, GREY, ' fill-rule="evenodd"'))


def save_as_solid():
    body = fill(SOLID_FLOPPY, GREY, ' fill-rule="evenodd" transform="scale(0.8)"')
    body += stroke("M19,14 v8 M15,18 h8", width=2)
    return svg(24, 24, body)


def screen_device(right):
    w, h = 48, 24
    body = stroke("M2,4 h16 v11 h-16 Z M7,19 h6 M10,15 v4", width=1.4)  # the screen
    body += stroke("M32,5 h14 v14 h-14 Z M35,8 h2 M39,8 h2 M43,8 h0 M35,12 h2 M39,12 h2", width=1.4)  # the device
    if right:
        body += stroke("M20,12 h9 M26,9 L29,12 L26,15", width=1.6)
    else:
        body += stroke("M29,12 h-9 M23,9 L20,12 L23,15", width=1.6)
    return svg(w, h, body)


def file_upload():
    body = fill("M5,2 h9 l5,5 v15 h-14 Z M12,9 l-4,4 h2.6 v5 h2.8 v-5 h2.6 Z", GREY, ' fill-rule="evenodd"')
    return svg(24, 24, body)


# --- PNG pictures ----------------------------------------------------------------------------------------------------
def png(width, height, pixel):
    """pixel(x, y) -> (r, g, b); every pixel is written opaque, 8-bit RGBA."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        for x in range(width):
            r, g, b = pixel(x, y)
            raw += bytes((r, g, b, 255))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def shade(colour, k):
    return tuple(max(0, min(255, int(c * k))) for c in colour)


ORANGE = (255, 140, 0)
DARK_BLUE = (16, 32, 140)
DARK_RED = (140, 16, 16)
GREEN = (30, 170, 60)


def livepad(width, cols, rows, cell_w, cell_h, scene_w, control_h):
    clip_w, clip_h = cols * cell_w, rows * cell_h
    assert clip_w + scene_w == width and clip_h + 3 * control_h == 24

    def pixel(x, y):
        if y < clip_h:
            row = y // cell_h
            if x < clip_w:
                col = x // cell_w
                g = 92 if (row + col) % 2 == 0 else 64
                if y % cell_h == 0:
                    g += 20  # a lighter top edge shades each clip cell
                return (g, g, g)
            return shade(GREEN, 1.0 if row % 2 == 0 else 0.75)
        band = (y - clip_h) // control_h
        col = x // cell_w if x < clip_w else cols
        return shade((ORANGE, DARK_BLUE, DARK_RED)[band], 1.0 if col % 2 == 0 else 0.8)

    return png(width, 24, pixel)


TRACK_COLOURS = [ORANGE] * 5 + [(230, 30, 200), (40, 90, 255)]
TRACK_WHITE_START = {0, 1, 2, 4, 5}  # tracks whose lower row starts with a white pixel
BLOCK_STARTS = (7, 15, 23, 31)


def sequencer_pixel(x, y):
    black = (0, 0, 0)
    if y < 3:  # top band: control glyphs at the left, four page blocks above the step blocks
        if x < 6:
            glyphs = {(0, 0): (0, 200, 70), (0, 1): (0, 200, 70), (1, 1): (0, 200, 70), (0, 2): (0, 200, 70),
                      (3, 1): (220, 20, 20), (5, 0): (30, 60, 255), (5, 1): (30, 60, 255), (5, 2): (30, 60, 255)}
            return glyphs.get((x, y), black)
        for i, start in enumerate(BLOCK_STARTS):
            if start <= x < start + 7 and y >= 1:
                return (150, 150, 150) if i == 0 else (90, 90, 90)
        return black
    if (y - 3) % 3 == 0:  # black rows part the tracks
        return black
    track = (y - 3) // 3
    lower = (y - 3) % 3 == 2
    if x < 6:
        if lower and x == 0 and track in TRACK_WHITE_START:
            return (255, 255, 255)
        return shade(TRACK_COLOURS[track], 1.0 - x * 0.12)  # gradient along the bar
    if x in (14, 22, 30):
        return (110, 110, 110)
    if any(start <= x < start + 7 for start in BLOCK_STARTS):
        return (40, 40, 40)
    if x == 41:
        return (0, 160, 150)
    return black


def icon_png():
    """The program's icon: the device emblem as a gradient outline on a dark ground, 1000 x 1000."""
    size, k = 1000, 1000 / 28.0
    ox = (1000 - 24 * k) / 2
    a, b, c = (12 * k + ox, 3.5 * k), (3 * k + ox, 24.5 * k), (21 * k + ox, 24.5 * k)
    segments = [(a, b), (b, c), (c, a), ((6.4 * k + ox, 16.5 * k), (17.6 * k + ox, 16.5 * k)), (a, (12 * k + ox, 24.5 * k))]
    loop_c, loop_r = (12 * k + ox + 1.2 * k, 7.2 * k), 3.9 * k
    half = 0.75 * k
    pink, violet, ground = (255, 33, 166), (149, 0, 255), (22, 22, 26)

    def seg_dist(px, py, p, q):
        vx, vy = q[0] - p[0], q[1] - p[1]
        t = max(0.0, min(1.0, ((px - p[0]) * vx + (py - p[1]) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - p[0] - t * vx, py - p[1] - t * vy)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        d = min(seg_dist(px, py, p, q) for p, q in segments)
        if px >= loop_c[0] - 0.3 * k:
            d = min(d, abs(math.hypot(px - loop_c[0], py - loop_c[1]) - loop_r))
        cover = max(0.0, min(1.0, half - d + 0.5))
        if cover <= 0:
            return ground
        t = max(0.0, min(1.0, (px + py - 2 * 3 * k) / (2 * 22 * k)))
        line = tuple(int(pink[i] + (violet[i] - pink[i]) * t) for i in range(3))
        return tuple(int(ground[i] + (line[i] - ground[i]) * cover) for i in range(3))

    return png(size, size, pixel)


def main():
    os.makedirs(OUT, exist_ok=True)
    ruvitouch_off, ruvitouch_on = emblem(False), emblem(True)
    fader2d = dots(29, 29, FADER2D, 2.5)
    drawings = {
        "btn_save.svg": btn_save(),
        "btn_saveas.svg": btn_saveas(),
        "btn_new.svg": btn_new(),
        "btn_open.svg": btn_open(),
        "btn_pull.svg": tray_arrow(True),
        "btn_push.svg": tray_arrow(False),
        "btn_undo.svg": circular_arrow(True, 41.79, 33.1),
        "btn_redo.svg": circular_arrow(False, 41.79, 33.1),
        "add_swatch.svg": add_swatch(),
        "alt_disable.svg": alt_switch(False),
        "alt_enable.svg": alt_switch(True),
        "delete.svg": delete_cross(),
        "empty.svg": EMPTY,
        "ruvitouch_off.svg": ruvitouch_off,
        "ruvitouch_on.svg": ruvitouch_on,
        "mirror_off.svg": mirror(False),
        "mirror_notavailable.svg": mirror(False, 0.4),
        "mirror_on.svg": mirror(True),
        "trashcan.svg": trashcan(False),
        "trashcan_active.svg": trashcan(True),
        "button.svg": button_icon(),
        "fader1D.svg": dots(15, 34, FADER1D, 3),
        "fader2D.svg": fader2d,
        "key3D.svg": fader2d,
        "keyboard.svg": dots(34, 34, KEYBOARD, 3),
        "keygrid.svg": dots(27, 28, KEYGRID, 3),
        "launchpad.svg": dots(29, 29, LAUNCHPAD, 2.5),
        "sequencer.svg": dots(49, 29, SEQUENCER, 2),
        "apizone.svg": dots(29, 29, APIZONE, 2.5),
        "copy.svg": copy_icon(),
        "live_disable.svg": ruvitouch_off,
        "live_enable.svg": ruvitouch_on,
        "new.svg": new_icon(),
        "plus_symbol.svg": plus_symbol(),
        "redo.svg": thick_arrow(False),
        "sync.svg": sync_icon(),
        "undo.svg": thick_arrow(True),
        "write.svg": write_icon(),
        "Save-As.svg": save_as_solid(),
        "save-solid.svg": save_solid(),
        "Pull.svg": screen_device(False),
        "Push.svg": screen_device(True),
        "file-upload-solid.svg": file_upload(),
    }
    for name, text in drawings.items():
        write(name, text)

    write("livepad_full_large.png", livepad(41, 9, 5, 4, 3, 5, 3))
    write("livepad_full_small.png", livepad(41, 12, 9, 3, 2, 5, 2))
    write("livepad_half_large.png", livepad(21, 4, 5, 4, 3, 5, 3))
    write("livepad_half_small.png", livepad(21, 6, 9, 3, 2, 3, 2))
    write("sequencer.png", png(42, 24, sequencer_pixel))
    write("ruvizent_icon.png", icon_png())
    print("wrote %d files to %s" % (len(drawings) + 6, os.path.normpath(OUT)))


if __name__ == "__main__":
    main()
