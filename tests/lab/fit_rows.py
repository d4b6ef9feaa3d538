#!/usr/bin/env python3
"""Fits a straight line to rows of the data table's CSV file on its own, with Python's
statistics module, as a check on the graph window's arithmetic that shares none of its code.

Usage: fit_rows.py FILE MODE ACROSS UP

MODE is the mode column's text of the rows to take ("step 1", "manual"); ACROSS and UP are
each a quantity's letter, V, n, T or P, or its reciprocal written 1/V. The full-value columns
are read (their headers start "V full", "n full", "T full", "P full"), and rows where a
reciprocal would divide by zero are left out. Prints one line for each line fitted, numbers
as Python's repr writes them:

  origin SLOPE R2
  intercept INTERCEPT SLOPE R2
  points COUNT LEFT_OUT
"""
import csv
import math
import statistics
import sys


def column(headers, letter):
    for i, header in enumerate(headers):
        if header.startswith(letter + " full"):
            return i
    raise SystemExit(f"no full-value column for {letter}")


def reader(headers, axis):
    reciprocal = axis.startswith("1/")
    index = column(headers, axis[2:] if reciprocal else axis)

    def value(record):
        x = float(record[index])
        if not reciprocal:
            return x
        return None if x == 0 else 1 / x
    return value


def main():
    path, mode, across, up = sys.argv[1:5]
    with open(path, encoding="utf-8-sig", newline="") as file:
        records = list(csv.reader(file, strict=True))
    headers, rows = records[0], records[1:]
    x_of, y_of = reader(headers, across), reader(headers, up)
    xs, ys, left_out = [], [], 0
    for record in rows:
        if record[2] != mode:
            continue
        x, y = x_of(record), y_of(record)
        if x is None or y is None:
            left_out += 1
            continue
        xs.append(x)
        ys.append(y)

    # Through the origin: R² measured from y = 0, as for any line forced through zero.
    origin = statistics.linear_regression(xs, ys, proportional=True)
    residual = math.fsum((y - origin.slope * x) ** 2 for x, y in zip(xs, ys))
    spread = math.fsum(y * y for y in ys)
    print("origin", repr(origin.slope), repr(1 - residual / spread if spread else 1.0))

    line = statistics.linear_regression(xs, ys)
    mean = statistics.fmean(ys)
    residual = math.fsum((y - line.intercept - line.slope * x) ** 2 for x, y in zip(xs, ys))
    spread = math.fsum((y - mean) ** 2 for y in ys)
    print("intercept", repr(line.intercept), repr(line.slope),
          repr(1 - residual / spread if spread else 1.0))
    print("points", len(xs), left_out)


if __name__ == "__main__":
    main()
