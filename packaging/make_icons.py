#!/usr/bin/env python3
"""Turns the window icon (resources/bitmaps/icon_1.xpm, 32 x 32) into the PNG icons
that desktop menus show, one per hicolor size:

    icons/<N>x<N>/molvap.png   for N in 16, 24, 32, 48, 64, 128, 192, 256, 512
    icons/maskable/molvap-512.png

The maskable one is for an installed web app, whose launcher may cut any shape out of it:
the icon, nine times its size, stands on white in the middle, inside the circle of 80 %
of the width that every such shape keeps.

Whole multiples of 32 are scaled by pixel repetition, so the pixel art stays
crisp. The other sizes are resampled by area: every output pixel takes the
average of the source area it covers, weighted by coverage, with colours
premultiplied by their opacity so that transparent pixels lend no colour to
the edges. That gives a clean 16 and 24 px reduction and a 48 px enlargement
whose seams are blended rather than doubled unevenly.

Only the standard library is used, and the output depends on nothing but the
XPM file: run this again after the icon changes and commit what it writes.

    packaging/make_icons.py [--xpm FILE] [--output DIR]
"""

import argparse
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_XPM = os.path.join(HERE, os.pardir, "resources", "bitmaps", "icon_1.xpm")
DEFAULT_OUTPUT = os.path.join(HERE, "icons")
SIZES = (16, 24, 32, 48, 64, 128, 192, 256, 512)
MASKABLE_SIZE = 512
MASKABLE_FACTOR = 9
WHITE = (255, 255, 255, 255)

TRANSPARENT = (0, 0, 0, 0)
NAMED_COLOURS = {"black": (0, 0, 0), "white": (255, 255, 255)}


def parse_colour(value):
    """An XPM colour as (r, g, b, a)."""
    if value.lower() == "none":
        return TRANSPARENT
    if value.startswith("#"):
        digits = value[1:]
        if len(digits) not in (3, 6, 12) or not re.fullmatch(r"[0-9A-Fa-f]+", digits):
            raise ValueError(f"bad colour {value!r}")
        width = len(digits) // 3
        channels = [int(digits[i * width:(i + 1) * width], 16) for i in range(3)]
        # Keep the top eight bits of each channel, whatever its width.
        top = [c * 255 // (16 ** width - 1) for c in channels]
        return (top[0], top[1], top[2], 255)
    if value.lower() in NAMED_COLOURS:
        return NAMED_COLOURS[value.lower()] + (255,)
    raise ValueError(f"unsupported colour {value!r}")


def read_xpm(path):
    """The picture of an XPM file as a list of rows of (r, g, b, a) tuples."""
    with open(path, encoding="ascii") as source:
        text = source.read()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    if not strings:
        raise ValueError(f"{path}: no XPM strings")
    header = strings[0].split()
    width, height, colours, per_pixel = (int(v) for v in header[:4])
    if len(strings) < 1 + colours + height:
        raise ValueError(f"{path}: {len(strings)} strings, expected {1 + colours + height}")

    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        # The rest holds pairs of a visual (c, m, g4, g, s) and its value; use the colour one.
        visuals = dict(zip(rest[0::2], rest[1::2]))
        if "c" not in visuals:
            raise ValueError(f"{path}: colour {key!r} has no 'c' value")
        palette[key] = parse_colour(visuals["c"])

    rows = []
    for line in strings[1 + colours:1 + colours + height]:
        if len(line) != width * per_pixel:
            raise ValueError(f"{path}: row {len(rows)} is {len(line)} characters long")
        rows.append([palette[line[x:x + per_pixel]] for x in range(0, len(line), per_pixel)])
    return rows


def repeat_pixels(rows, factor):
    """Each pixel becomes a factor x factor block."""
    return [[p for p in row for _ in range(factor)] for row in rows for _ in range(factor)]


def coverage(source_size, target_size):
    """For each target pixel along one axis, the (source index, weight) pairs it covers.

    The weights of one target pixel add up to one."""
    scale = source_size / target_size
    result = []
    for t in range(target_size):
        start, end = t * scale, (t + 1) * scale
        pairs = []
        s = int(start)
        while s < end and s < source_size:
            overlap = min(end, s + 1) - max(start, s)
            if overlap > 1e-12:
                pairs.append((s, overlap / scale))
            s += 1
        result.append(pairs)
    return result


def resample_by_area(rows, size):
    """The picture resampled to size x size by coverage-weighted, premultiplied averages."""
    across = coverage(len(rows[0]), size)
    down = coverage(len(rows), size)
    result = []
    for y_pairs in down:
        out_row = []
        for x_pairs in across:
            r = g = b = a = 0.0
            for sy, wy in y_pairs:
                source_row = rows[sy]
                for sx, wx in x_pairs:
                    pr, pg, pb, pa = source_row[sx]
                    w = wx * wy * pa
                    r += pr * w
                    g += pg * w
                    b += pb * w
                    a += w
            if a <= 0:
                out_row.append(TRANSPARENT)
                continue
            out_row.append((round_half_up(r / a), round_half_up(g / a), round_half_up(b / a),
                            round_half_up(a)))
        result.append(out_row)
    return result


def round_half_up(value):
    return min(255, int(value + 0.5))


def scale(rows, size):
    width = len(rows[0])
    if size % width == 0 and len(rows) == width:
        return repeat_pixels(rows, size // width)
    return resample_by_area(rows, size)


def maskable(rows):
    """The icon enlarged by MASKABLE_FACTOR, centred on a white square of MASKABLE_SIZE."""
    icon = repeat_pixels(rows, MASKABLE_FACTOR)
    offset = (MASKABLE_SIZE - len(icon)) // 2
    page = [[WHITE] * MASKABLE_SIZE for _ in range(MASKABLE_SIZE)]
    for y, row in enumerate(icon):
        for x, (r, g, b, a) in enumerate(row):
            # Over white: the colour blended by its opacity.
            page[y + offset][x + offset] = tuple(round_half_up((c * a + 255 * (255 - a)) / 255)
                                                 for c in (r, g, b)) + (255,)
    return page


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(rows):
    """An 8-bit RGBA PNG of the picture, without any time stamp or text chunk."""
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type: none
        for pixel in row:
            raw.extend(pixel)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--xpm", default=DEFAULT_XPM, help="the source icon")
    parser.add_argument("--output", default=DEFAULT_OUTPUT, help="where <N>x<N>/ folders go")
    args = parser.parse_args()

    rows = read_xpm(args.xpm)
    if len(rows) != len(rows[0]):
        raise SystemExit(f"{args.xpm}: the icon is not square")
    for size in SIZES:
        folder = os.path.join(args.output, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "molvap.png"), "wb") as out:
            out.write(encode_png(scale(rows, size)))
    folder = os.path.join(args.output, "maskable")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"molvap-{MASKABLE_SIZE}.png"), "wb") as out:
        out.write(encode_png(maskable(rows)))


if __name__ == "__main__":
    main()
