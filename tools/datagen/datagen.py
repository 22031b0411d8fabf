#!/usr/bin/env python3
"""Writes the example data sets of data/ in NUMBRIX's own file layout.

Each set becomes NAME.FMA (the values) and NAME.TXT (the column labels):

  .FMA  10-byte records, each an 80-bit x87 extended real, little-endian
        (64-bit significand with explicit integer bit, then 15-bit biased
        exponent and the sign bit): the row count, the column count, the
        values row by row, then the field width and the decimal places.
  .TXT  for each of the 20 columns a length byte and that many characters.

The values are typed in below as they were published; each is converted
exactly (round to nearest, ties to even) from its decimal text, which is the
value the program gets when the same number is typed into the editor.

Usage: python3 tools/datagen/datagen.py [OUTPUT_DIR]   (default: data/)
"""

import os
import sys
from fractions import Fraction

MAX_ROWS, MAX_COLUMNS, LABEL_LIMIT, NAME_LIMIT = 200, 20, 12, 8


def x87_bytes(text):
    """The 10 bytes of the extended real nearest to the decimal text."""
    value = Fraction(text)
    sign = 1 if value < 0 else 0
    value = abs(value)
    if value == 0:
        return bytes(8) + (sign << 15).to_bytes(2, "little")
    # The exponent e with 2^e <= value < 2^(e+1).
    e = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** e > value:
        e -= 1
    elif Fraction(2) ** (e + 1) <= value:
        e += 1
    scaled = value * Fraction(2) ** (63 - e)
    significand = round(scaled)  # Fraction rounds halves to even
    if significand == 1 << 64:
        significand >>= 1
        e += 1
    biased = e + 16383
    assert 0 < biased < 0x7FFF, text
    return significand.to_bytes(8, "little") + ((sign << 15) | biased).to_bytes(2, "little")


def default_label(column):
    """The label a fresh two-variable sheet gives an unused column."""
    return "Column %3d" % column


def value_file(data):
    rows, columns = len(data["rows"]), len(data["labels"])
    out = bytearray(x87_bytes(str(rows)) + x87_bytes(str(columns)))
    for row in data["rows"]:
        for cell in row:
            out += x87_bytes(cell)
    out += x87_bytes(str(data["width"])) + x87_bytes(str(data["places"]))
    return bytes(out)


def label_file(data):
    labels = data["labels"] + [default_label(k) for k in range(len(data["labels"]) + 1, 21)]
    out = bytearray()
    for label in labels:
        raw = label.encode("ascii")
        out.append(len(raw))
        out += raw
    return bytes(out)


def check(name, data):
    assert len(name) <= NAME_LIMIT and name.isalnum() and name.isupper(), name
    labels, rows = data["labels"], data["rows"]
    assert 1 <= len(labels) <= MAX_COLUMNS, name
    assert all(len(label) <= LABEL_LIMIT for label in labels), name
    assert 1 <= len(rows) <= MAX_ROWS, name
    assert all(len(row) == len(labels) for row in rows), name
    assert 4 <= data["width"] <= 23 and 0 <= data["places"] <= 20, name


def columns(*cols):
    """Rows from columns given as whitespace-separated texts."""
    split = [c.split() for c in cols]
    assert len({len(c) for c in split}) == 1, [len(c) for c in split]
    return [list(r) for r in zip(*split)]


# ---------------------------------------------------------------------------
# The data sets. See data/README.md for their sources.

SETS = {}

# Forbes (1857): boiling point of water (degrees F) and barometric pressure
# (inches of mercury) at 17 places in the Alps and Scotland.
SETS["FORBES"] = dict(
    labels=["Boil deg F", "Press in Hg"],
    width=7, places=2,
    rows=columns(
        "194.5 194.3 197.9 198.4 199.4 199.9 200.9 201.1 201.4 201.3 203.6 204.6"
        " 209.5 208.6 210.7 211.9 212.2",
        "20.79 20.79 22.40 22.67 23.15 23.35 23.89 23.99 24.02 24.01 25.14 26.57"
        " 28.49 27.76 29.04 29.88 30.06"))

# Anscombe (1973): four x-y sets with the same means, variances, correlation
# and regression line, and very different scatter plots.
SETS["ANSCOMBE"] = dict(
    labels=["x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"],
    width=7, places=2,
    rows=columns(
        "10 8 13 9 11 14 6 4 12 7 5",
        "8.04 6.95 7.58 8.81 8.33 9.96 7.24 4.26 10.84 4.82 5.68",
        "10 8 13 9 11 14 6 4 12 7 5",
        "9.14 8.14 8.74 8.77 9.26 8.10 6.13 3.10 9.13 7.26 4.74",
        "10 8 13 9 11 14 6 4 12 7 5",
        "7.46 6.77 12.74 7.11 7.81 8.84 6.08 5.39 8.15 6.42 5.73",
        "8 8 8 8 8 8 8 19 8 8 8",
        "6.58 5.76 7.71 8.84 8.47 7.04 5.25 12.50 5.56 7.91 6.89"))

# Old Faithful geyser: eruption time and waiting time to the next eruption
# (minutes), the first 20 of the 272 eruptions in the usual data set.
SETS["FAITHFUL"] = dict(
    labels=["Eruption min", "Waiting min"],
    width=7, places=3,
    rows=columns(
        "3.600 1.800 3.333 2.283 4.533 2.883 4.700 3.600 1.950 4.350"
        " 1.833 3.917 4.200 1.750 4.700 2.167 1.750 4.800 1.600 4.250",
        "79 54 74 62 85 55 88 85 51 85 54 84 78 47 83 52 62 84 52 79"))

# Motor Trend (1974) road tests of 32 cars: weight (1000 lb), miles per US
# gallon, gross horsepower and cylinders, in the order of the usual data set.
SETS["MTCARS"] = dict(
    labels=["Wt 1000 lb", "MPG", "Horsepower", "Cylinders"],
    width=7, places=3,
    rows=columns(
        "2.620 2.875 2.320 3.215 3.440 3.460 3.570 3.190 3.150 3.440 3.440 4.070"
        " 3.730 3.780 5.250 5.424 5.345 2.200 1.615 1.835 2.465 3.520 3.435 3.840"
        " 3.845 1.935 2.140 1.513 3.170 2.770 3.570 2.780",
        "21.0 21.0 22.8 21.4 18.7 18.1 14.3 24.4 22.8 19.2 17.8 16.4 17.3 15.2 10.4"
        " 10.4 14.7 32.4 30.4 33.9 21.5 15.5 15.2 13.3 19.2 27.3 26.0 30.4 15.8 19.7"
        " 15.0 21.4",
        "110 110 93 110 175 105 245 62 95 123 123 180 180 180 205 215 230 66 52 65"
        " 97 150 150 245 175 66 91 113 264 175 335 109",
        "6 6 4 6 8 6 8 4 4 6 6 8 8 8 8 8 8 4 4 4 4 8 8 8 8 4 4 4 8 6 8 4"))

# Anderson's iris measurements (cm) as published by Fisher (1936): the first
# ten flowers of each species (1 setosa, 2 versicolor, 3 virginica).
SETS["IRIS"] = dict(
    labels=["Species", "Sepal length", "Sepal width", "Petal length", "Petal width"],
    width=7, places=1,
    rows=columns(
        "1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2 2 3 3 3 3 3 3 3 3 3 3",
        "5.1 4.9 4.7 4.6 5.0 5.4 4.6 5.0 4.4 4.9 7.0 6.4 6.9 5.5 6.5 5.7 6.3 4.9"
        " 6.6 5.2 6.3 5.8 7.1 6.3 6.5 7.6 4.9 7.3 6.7 7.2",
        "3.5 3.0 3.2 3.1 3.6 3.9 3.4 3.4 2.9 3.1 3.2 3.2 3.1 2.3 2.8 2.8 3.3 2.4"
        " 2.9 2.7 3.3 2.7 3.0 2.9 3.0 3.0 2.5 2.9 2.5 3.6",
        "1.4 1.4 1.3 1.5 1.4 1.7 1.4 1.5 1.4 1.5 4.7 4.5 4.9 4.0 4.6 4.5 4.7 3.3"
        " 4.6 3.9 6.0 5.1 5.9 5.6 5.8 6.6 4.5 6.3 5.8 6.1",
        "0.2 0.2 0.2 0.2 0.2 0.4 0.3 0.2 0.2 0.1 1.4 1.5 1.5 1.3 1.5 1.3 1.6 1.0"
        " 1.3 1.4 2.5 1.9 2.1 1.8 2.2 2.1 1.7 1.8 1.8 2.5"))

# Michelson (1879): the speed of light in air, five experiments of 20 runs,
# in km/s with 299000 taken off.
MICHELSON_RUNS = [
    "850 740 900 1070 930 850 950 980 980 880 1000 980 930 650 760 810 1000 1000 960 960",
    "960 940 960 940 880 800 850 880 900 840 830 790 810 880 880 830 800 790 760 800",
    "880 880 880 860 720 720 620 860 970 950 880 910 850 870 840 840 850 840 840 840",
    "890 810 810 820 800 770 760 740 750 760 910 920 890 860 880 720 840 850 850 780",
    "890 840 780 810 760 810 790 810 820 850 870 870 810 740 810 940 950 800 810 870",
]
SETS["MICHELSN"] = dict(
    labels=["Experiment", "Run", "Speed-299000"],
    width=7, places=0,
    rows=[[str(e + 1), str(r + 1), speed]
          for e, runs in enumerate(MICHELSON_RUNS)
          for r, speed in enumerate(runs.split())])

# Darwin (1876), Zea mays: heights (inches) of 15 pairs of plants grown in the
# same pots, one cross-fertilised and one self-fertilised.
SETS["DARWIN"] = dict(
    labels=["Crossed", "Self-fert"],
    width=7, places=3,
    rows=columns(
        "23.5 12 21 22 19.125 21.5 22.125 20.375 18.25 21.625 23.25 21 22.125 23 12",
        "17.375 20.375 20 20 18.375 18.625 18.625 15.25 16.5 18 16.25 18 12.75 15.5 18"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    os.makedirs(out_dir, exist_ok=True)
    for name, data in SETS.items():
        check(name, data)
        with open(os.path.join(out_dir, name + ".FMA"), "wb") as f:
            f.write(value_file(data))
        with open(os.path.join(out_dir, name + ".TXT"), "wb") as f:
            f.write(label_file(data))
        print("%-8s %3d rows x %2d columns" % (name, len(data["rows"]), len(data["labels"])))


if __name__ == "__main__":
    main()
