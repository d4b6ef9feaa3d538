#!/usr/bin/env python3
"""Draws the rows of one tour step of a Molvap data file (molvap-data.csv) as a chart.

    scripts/plot-data.py molvap-data.csv 1 > step-one.svg

The chart plots the two quantities that vary in the step, the way the lab's state graph
does (amount across and pressure up for step one), from the full values, with the line
through the origin that fits the points best when the two are proportional. It needs only
Python's standard library; any browser shows the SVG, and a spreadsheet makes the same chart
from the same two columns.
"""
import csv
import sys

# Columns of the file, by position: the header is in the user's language.
ROW, TIME, MODE, V, V_FULL, N, N_FULL, T, T_FULL, P, P_FULL, VARIABLE = range(12)
# What goes across and up for each step, as the state graph draws it.
AXES = {1: (N_FULL, P_FULL), 2: (V_FULL, P_FULL), 3: (T_FULL, V_FULL),
        4: (T_FULL, P_FULL), 5: (N_FULL, V_FULL), 6: (N_FULL, T_FULL)}


def read_step(path, step):
    with open(path, newline='', encoding='utf-8-sig') as source:
        rows = list(csv.reader(source, strict=True))
    header, body = rows[0], rows[1:]
    # The mode's text is translated; the step is its last number.
    chosen = [r for r in body if r[MODE].split()[-1:] == [str(step)]]
    return header, chosen


def nice_ticks(low, high, count=5):
    span = high - low or 1.0
    raw = span / count
    magnitude = 10 ** len(str(int(raw))) / 10 if raw >= 1 else 10 ** -len(
        str(int(1 / raw)))
    for factor in (1, 2, 2.5, 5, 10):
        step = factor * magnitude
        if span / step <= count:
            break
    first = int(low / step) * step
    ticks = []
    value = first
    while value <= high + step * 1e-9:
        if value >= low - step * 1e-9:
            ticks.append(round(value, 10))
        value += step
    return ticks


def chart(header, rows, step):
    across, up = AXES[step]
    xs = [float(r[across]) for r in rows]
    ys = [float(r[up]) for r in rows]
    width, height, left, bottom, top, right = 640, 420, 80, 60, 30, 30
    x_high, y_high = max(xs) * 1.05, max(ys) * 1.05
    x_low = 0.0 if step in (1, 2, 5, 6) else min(xs) * 0.95
    y_low = 0.0 if step in (1, 4, 5) else min(ys) * 0.95

    def sx(x):
        return left + (x - x_low) / (x_high - x_low) * (width - left - right)

    def sy(y):
        return height - bottom - (y - y_low) / (y_high - y_low) * (height - bottom - top)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="DejaVu Sans, sans-serif" font-size="13">',
           f'<rect width="{width}" height="{height}" fill="white"/>']
    for x in nice_ticks(x_low, x_high):
        out.append(f'<line x1="{sx(x):.1f}" y1="{top}" x2="{sx(x):.1f}" '
                   f'y2="{height - bottom}" stroke="#ddd"/>')
        out.append(f'<text x="{sx(x):.1f}" y="{height - bottom + 18}" '
                   f'text-anchor="middle">{x:g}</text>')
    for y in nice_ticks(y_low, y_high):
        out.append(f'<line x1="{left}" y1="{sy(y):.1f}" x2="{width - right}" '
                   f'y2="{sy(y):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 8}" y="{sy(y) + 4:.1f}" text-anchor="end">{y:g}</text>')
    out.append(f'<line x1="{left}" y1="{height - bottom}" x2="{width - right}" '
               f'y2="{height - bottom}" stroke="black"/>')
    out.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{height - bottom}" '
               f'stroke="black"/>')
    out.append(f'<text x="{(left + width - right) / 2}" y="{height - 15}" '
               f'text-anchor="middle">{header[across]}</text>')
    out.append(f'<text transform="translate(20 {(top + height - bottom) / 2}) rotate(-90)" '
               f'text-anchor="middle">{header[up]}</text>')
    if step in (1, 4, 5):
        # Proportional: the least-squares line through the origin, y = k x.
        k = sum(x * y for x, y in zip(xs, ys)) / sum(x * x for x in xs)
        out.append(f'<line x1="{sx(0 if x_low == 0 else x_low):.1f}" '
                   f'y1="{sy(k * (0 if x_low == 0 else x_low)):.1f}" x2="{sx(max(xs)):.1f}" '
                   f'y2="{sy(k * max(xs)):.1f}" stroke="#d00" stroke-width="1.5"/>')
        out.append(f'<text x="{width - right - 4}" y="{top + 16}" text-anchor="end" '
                   f'fill="#d00">y = {k:.4g} x</text>')
    for x, y in zip(xs, ys):
        out.append(f'<circle cx="{sx(x):.1f}" cy="{sy(y):.1f}" r="2.5" fill="#0000ff"/>')
    out.append('</svg>')
    return '\n'.join(out) + '\n'


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    step = int(sys.argv[2])
    header, rows = read_step(sys.argv[1], step)
    if not rows:
        sys.exit(f'no rows of step {step} in {sys.argv[1]}')
    sys.stdout.write(chart(header, rows, step))


if __name__ == '__main__':
    main()
