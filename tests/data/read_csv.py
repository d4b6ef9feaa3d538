#!/usr/bin/env python3
"""Reads a CSV file the way a spreadsheet's import does, with Python's csv module, and
prints each record on its own line, fields separated by tabs. A backslash, tab or line
break inside a field is written as \\\\, \\t, \\r or \\n, so that one record stays one line.

Usage: read_csv.py FILE
"""
import csv
import sys


def escaped(field):
    return (field.replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\r", "\\r").replace("\n", "\\n"))


def main():
    # utf-8-sig takes off the byte-order mark, as a spreadsheet does; newline="" leaves
    # the line ends to the csv module, which is what lets a quoted field hold one.
    with open(sys.argv[1], encoding="utf-8-sig", newline="") as file:
        for record in csv.reader(file, strict=True):
            sys.stdout.buffer.write(
                ("\t".join(escaped(field) for field in record) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()
