#!/usr/bin/env python3
"""Runs the long double function printer built natively and for the web
edition and checks that every result agrees within one unit in the last place
of the 64-bit significand (both NaN, or both the same infinity or zero); the
"sum", "product" and "keep" lines (rounding to 64 bits, images read and written) must be
the same bytes.

Where they are further apart, the exact value (mpmath at 300 bits) decides:
the web result still passes when it is the 64-bit value nearest to it (the
desktop's C library is not always that close: its expm1l of small arguments
errs by up to 1.6 ulp).

usage: compare_math.py NATIVE_PROGRAM WEB_PROGRAM.js"""
import subprocess
import sys

try:
    import mpmath
    mpmath.mp.prec = 300
except ImportError:
    mpmath = None


def ordered(image):
    """The 10-byte image as an integer that counts ulps, sign taken in."""
    bits = int(image, 16)
    negative = bits >> 79
    magnitude = bits & ((1 << 79) - 1)
    return -magnitude if negative else magnitude


def is_nan(image):
    bits = int(image, 16)
    return (bits >> 64) & 0x7FFF == 0x7FFF and bits & ((1 << 63) - 1) != 0


def value(image):
    """The exact value of a finite 10-byte image."""
    bits = int(image, 16)
    exponent = (bits >> 64) & 0x7FFF
    v = mpmath.mpf(bits & ((1 << 64) - 1)) * mpmath.mpf(2) ** (max(exponent, 1) - 16383 - 63)
    return -v if bits >> 79 else v


def exact(name, arguments):
    x = [value(a) for a in arguments.split(",")]
    if name == "pow":
        return mpmath.power(x[0], x[1])
    return getattr(mpmath, name)(x[0])


def nearest(name, arguments, image):
    """True when image holds the 64-bit value nearest the exact result."""
    if mpmath is None:
        return False
    bits = int(image, 16)
    if (bits >> 64) & 0x7FFF == 0x7FFF:
        return False
    unit = mpmath.mpf(2) ** (max((bits >> 64) & 0x7FFF, 1) - 16383 - 63)
    return abs(value(image) - exact(name, arguments)) <= unit / 2 * (1 + mpmath.mpf(2) ** -40)


def main():
    native = subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True).stdout
    web = subprocess.run(["node", "--no-experimental-fetch", sys.argv[2]],
                         capture_output=True, text=True, check=True).stdout
    native_lines, web_lines = native.splitlines(), web.splitlines()
    if len(native_lines) != len(web_lines) or not native_lines:
        print(f"{len(native_lines)} native lines, {len(web_lines)} web lines")
        return 1
    passed = failed = 0
    worst = {}
    for a, b in zip(native_lines, web_lines):
        name, argument, expected = a.split()
        name2, argument2, got = b.split()
        if (name, argument) != (name2, argument2):
            print(f"the arguments differ: {a} / {b}")
            return 1
        if name in ("sum", "product", "keep"):
            good = expected == got
            distance = 0 if good else abs(ordered(expected) - ordered(got))
        elif is_nan(expected) or is_nan(got):
            good = is_nan(expected) and is_nan(got)
            distance = 0 if good else float("inf")
        else:
            distance = abs(ordered(expected) - ordered(got))
            good = distance <= 1 or nearest(name, argument, got)
        worst[name] = max(worst.get(name, 0), distance)
        if good:
            passed += 1
        else:
            failed += 1
            if failed <= 20:
                print(f"{name}({argument}): native {expected}, web {got}")
    for name, distance in sorted(worst.items()):
        print(f"{name}: at most {distance} ulp apart")
    if mpmath is None:
        print("(mpmath is missing: no exact referee for results further apart)")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
