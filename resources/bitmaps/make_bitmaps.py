#!/usr/bin/env python3
"""Draws Molvap's pictures and writes them as XPM files beside this script.

    beaker.xpm   200 x 250  the open glass vessel
    piston.xpm   200 x  50  the red piston disc
    icon_1.xpm    32 x  32  the window icon, a blue V and a red P

Each file is also valid C++ (a `static const char *const NAME_xpm[]` array), so
the program compiles the pictures in. The output depends on nothing but this
script: run it again after a change and commit the files it writes.

Constraints the pictures must keep, because the drawing code relies on them:

* Molecules are erased by drawing their glyph again in white, so the gas space
  of the beaker (everything a molecule can reach: columns 1..198, rows 47..247)
  must be pure #FFFFFF. Anything drawn there would be nibbled away by passing
  molecules, which is why the vessel has no scale marks inside it.
* The walls lie on columns 0 and 199 and the floor on rows 248..249: the
  animation redraws those lines (and one more floor row just below the
  picture) after every molecule step, so nothing there can be rubbed out.
* The piston is as wide as the vessel and its lowest outline pixel sits on
  row 49, two rows below the underside of the gas space.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    """A grid of palette keys; one character per pixel."""

    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    def set(self, x, y, key):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = key

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.rows[y][x]
        return None

    def hline(self, x0, x1, y, key):
        for x in range(x0, x1 + 1):
            self.set(x, y, key)

    def vline(self, x, y0, y1, key):
        for y in range(y0, y1 + 1):
            self.set(x, y, key)


def inside_ellipse(x, y, cx, cy, rx, ry):
    """Whether the centre of pixel (x, y) lies in the ellipse."""
    dx = (x - cx) / rx
    dy = (y - cy) / ry
    return dx * dx + dy * dy <= 1.0


def ellipse_pixels(width, height, cx, cy, rx, ry):
    """The pixels of a filled ellipse and those of its one-pixel outline.

    The outline is every inside pixel with a 4-neighbour outside, which gives a
    closed, gap-free curve without anti-aliasing.
    """
    inside = set()
    for y in range(height):
        for x in range(width):
            if inside_ellipse(x, y, cx, cy, rx, ry):
                inside.add((x, y))
    outline = set()
    for (x, y) in inside:
        for (nx, ny) in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if (nx, ny) not in inside:
                outline.add((x, y))
                break
    return inside, outline


def write_xpm(name, canvas, palette):
    """Writes NAME.xpm; `palette` maps each key to an XPM colour ("#RRGGBB" or "None")."""
    used = sorted({key for row in canvas.rows for key in row})
    missing = [key for key in used if key not in palette]
    if missing:
        raise ValueError(f"{name}: keys without a colour: {missing}")
    if len(used) > 16:
        raise ValueError(f"{name}: {len(used)} colours, at most 16 allowed")
    for key in used:
        if key in '"\\':
            raise ValueError(f"{name}: key {key!r} cannot stand in a C string")

    lines = [f'"{canvas.width} {canvas.height} {len(used)} 1"']
    lines += [f'"{key} c {palette[key]}"' for key in used]
    lines += ['"' + "".join(row) + '"' for row in canvas.rows]
    text = "/* XPM */\n"
    text += f"static const char *const {name}_xpm[] = {{\n"
    text += ",\n".join(lines)
    text += "\n};\n"
    path = os.path.join(HERE, f"{name}.xpm")
    with open(path, "w", newline="\n") as out:
        out.write(text)


# --------------------------------------------------------------------------
# The vessel.
#
# A glass cylinder seen slightly from above: the rim is an ellipse with a
# visible lip (an outer and an inner edge with pale glass between them), the
# back half of the rim is seen through the glass and drawn grey, the sides are
# single black columns and the floor is a two-row black bar. The rim's
# centre row is where the sides begin, as on a real cylinder.

BEAKER_W, BEAKER_H = 200, 250
RIM_CY = 20          # centre row of the rim ellipse
RIM_RY = 19          # its vertical half-axis: the rim fills rows 1..39
RIM_RX = 100.0       # spans columns 0..199 exactly
LIP_X = 5            # thickness of the glass lip at the sides, pixels
LIP_Y = 3.5          # and at the front and back, where it is foreshortened
FLOOR_TOP = 248      # rows 248..249 form the floor

BEAKER_PALETTE = {
    " ": "#FFFFFF",  # paper and the gas space; must stay pure white
    ".": "#000000",  # outline
    "g": "#8C96A0",  # far edge of the rim, seen through the glass
    "l": "#D4E6EE",  # the glass of the lip
    "s": "#B4C8D2",  # the lip's shaded far side
}


def make_beaker():
    c = Canvas(BEAKER_W, BEAKER_H, " ")
    cx = (BEAKER_W - 1) / 2.0

    outer_in, outer_edge = ellipse_pixels(
        BEAKER_W, 45, cx, RIM_CY, RIM_RX, RIM_RY)
    inner_rx = RIM_RX - LIP_X
    inner_ry = RIM_RY - LIP_Y
    inner_in, inner_edge = ellipse_pixels(
        BEAKER_W, 45, cx, RIM_CY, inner_rx, inner_ry)

    # The lip: glass between the two edges, a little darker on the far side.
    for (x, y) in outer_in - inner_in:
        c.set(x, y, "s" if y < RIM_CY else "l")
    # The opening itself shows the white inside of the vessel.
    for (x, y) in inner_in:
        c.set(x, y, " ")
    # Edges: the near half in black, the far half (behind the opening) grey,
    # so the eye reads the ellipse as a round mouth rather than a flat ring.
    for (x, y) in inner_edge:
        c.set(x, y, "g" if y < RIM_CY else ".")
    for (x, y) in outer_edge:
        c.set(x, y, "g" if y < RIM_CY - RIM_RY // 2 else ".")

    # The sides start where the rim is widest and run down to the floor.
    c.vline(0, RIM_CY, BEAKER_H - 1, ".")
    c.vline(BEAKER_W - 1, RIM_CY, BEAKER_H - 1, ".")
    for y in range(FLOOR_TOP, BEAKER_H):
        c.hline(0, BEAKER_W - 1, y, ".")

    write_xpm("beaker", c, BEAKER_PALETTE)


# --------------------------------------------------------------------------
# The piston.
#
# A red disc seen from the same angle as the vessel's rim: the top face is an
# ellipse of the rim's size, and the side band below it is the lower half of
# a second, equal ellipse shifted down by the disc's thickness. The light
# comes from the front left: the band is brightest left of centre and darkens
# in steps towards its ends, where it turns away from the viewer; the top face
# carries a highlight at the front left and a rim of shade along its far edge.
# Short pieces of the vessel wall are drawn below the band's ends so that the
# wall looks unbroken when the piston stands at the very top of the vessel.

PISTON_W, PISTON_H = 200, 50
PISTON_RX = 100.0    # spans columns 0..199 exactly
TOP_CY = 19          # centre row of the top face
TOP_RY = 18.5        # the top face fills rows 1..37
BAND = 12            # thickness of the disc in rows
PISTON_BOTTOM = 49   # lowest outline row, at the front

PISTON_PALETTE = {
    " ": "#FFFFFF",
    ".": "#000000",
    "h": "#FF9C8C",  # highlight on the top face
    "t": "#F04632",  # top face
    "u": "#CD3222",  # top face, shade along the far edge
    "e": "#C8200E",  # side band, lit front
    "b": "#A41A0C",  # side band
    "c": "#861408",  # side band, turning away
    "d": "#620C04",  # side band, ends
}

# Side-band shade by horizontal position: (upper bound of (x - cx) / rx, key).
BAND_SHADES = [
    (-0.88, "d"),
    (-0.70, "c"),
    (-0.50, "b"),
    (0.05, "e"),
    (0.45, "b"),
    (0.75, "c"),
    (1.01, "d"),
]


def make_piston():
    c = Canvas(PISTON_W, PISTON_H, " ")
    cx = (PISTON_W - 1) / 2.0
    rx = PISTON_RX
    low_cy = TOP_CY + BAND
    top_in, top_edge = ellipse_pixels(PISTON_W, PISTON_H, cx, TOP_CY, rx, TOP_RY)
    low_in, low_edge = ellipse_pixels(PISTON_W, PISTON_H, cx, low_cy, rx, TOP_RY)

    # The side band: the rectangle between the two centre rows plus the
    # lower half of the bottom ellipse.
    for y in range(TOP_CY, PISTON_H):
        for x in range(PISTON_W):
            if y <= low_cy or (x, y) in low_in:
                across = (x - cx) / rx
                key = next(k for bound, k in BAND_SHADES if across <= bound)
                c.set(x, y, key)

    # The top face over the band. The shade is the part of the face that a
    # slightly lowered copy of the ellipse does not cover: a crescent along
    # the far edge, widest at the back.
    for (x, y) in top_in:
        key = "t"
        if not inside_ellipse(x, y, cx, TOP_CY + 3, rx - 3, TOP_RY - 1):
            key = "u"
        if inside_ellipse(x, y, cx - 40, TOP_CY + 6, 30, 4.5):
            key = "h"
        c.set(x, y, key)

    # Outline: the whole top ellipse, the front half of the lower one and the
    # two vertical ends of the band.
    for p in top_edge:
        c.set(*p, ".")
    for (x, y) in low_edge:
        if y >= low_cy:
            c.set(x, y, ".")
    c.vline(0, TOP_CY, PISTON_H - 1, ".")
    c.vline(PISTON_W - 1, TOP_CY, PISTON_H - 1, ".")

    lowest = max(y for (x, y) in low_edge)
    if lowest != PISTON_BOTTOM:
        raise ValueError(f"piston: lowest outline row is {lowest}, not {PISTON_BOTTOM}")
    write_xpm("piston", c, PISTON_PALETTE)


# --------------------------------------------------------------------------
# The icon: a bold blue V at the upper left and a red P at the lower right,
# each with a dark outline so they stand out on light and dark title bars,
# and a one-pixel highlight along their upper left edges.

V_GLYPH = [
    "####.......####",
    "####.......####",
    "####.......####",
    ".####.....####.",
    ".####.....####.",
    ".####.....####.",
    "..####...####..",
    "..####...####..",
    "..####...####..",
    "...####.####...",
    "...####.####...",
    "....#######....",
    "....#######....",
    ".....#####.....",
    ".....#####.....",
    "......###......",
]

P_GLYPH = [
    "##########...",
    "###########..",
    "############.",
    "####....#####",
    "####.....####",
    "####.....####",
    "####....#####",
    "############.",
    "###########..",
    "##########...",
    "####.........",
    "####.........",
    "####.........",
    "####.........",
    "####.........",
    "####.........",
]

ICON_PALETTE = {
    " ": "None",
    "B": "#1E50E6",  # V
    "b": "#7896FF",  # V highlight
    "n": "#0A1464",  # V outline
    "R": "#E61E1E",  # P
    "r": "#FF8C82",  # P highlight
    "m": "#640A0A",  # P outline
}


def stamp(c, glyph, left, top, fill, light, edge):
    cells = {(left + x, top + y)
             for y, row in enumerate(glyph)
             for x, ch in enumerate(row) if ch == "#"}
    for (x, y) in cells:
        lit = (x - 1, y) not in cells or (x, y - 1) not in cells
        c.set(x, y, light if lit else fill)
    for (x, y) in cells:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                p = (x + dx, y + dy)
                if p not in cells and c.get(*p) == " ":
                    c.set(*p, edge)


def make_icon():
    c = Canvas(32, 32, " ")
    stamp(c, V_GLYPH, 1, 1, "B", "b", "n")
    stamp(c, P_GLYPH, 17, 15, "R", "r", "m")
    write_xpm("icon_1", c, ICON_PALETTE)


if __name__ == "__main__":
    make_beaker()
    make_piston()
    make_icon()
