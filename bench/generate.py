#!/usr/bin/env python3
"""Writes the benchmark's answers, the same for the same arguments.

generate.py numconv CYCLES   one answer a line: a first base from 8, 10 and 16, a second base
                             from 2 to 16, then a random 32-bit number
generate.py numconv-bc CYCLES  the same conversions as a bc program
generate.py decbin CYCLES    one number a line: half of them integers below 2^31, three tenths
                             decimals with six places below a million, one fifth like 5.123e250
                             with exponents from -5 to 300
generate.py decbin-bc CYCLES   the same conversions as a bc program
"""
import decimal
import random
import sys


def numconv_cycles(cycles):
    chooser = random.Random(20261215)
    for _ in range(cycles):
        yield (chooser.choice((8, 10, 16)), chooser.randint(2, 16),
               chooser.randint(-2**31, 2**31 - 1))


def decbin_numbers(cycles):
    chooser = random.Random(20261216)
    for _ in range(cycles):
        kind = chooser.random()
        if kind < 0.5:
            yield str(chooser.randrange(2**31))
        elif kind < 0.8:
            yield f"{chooser.randrange(10**6)}.{chooser.randrange(10**6):06d}"
        else:
            yield f"{chooser.randint(1, 9)}.{chooser.randrange(1000):03d}e{chooser.randint(-5, 300)}"


def main():
    kind, cycles = sys.argv[1], int(sys.argv[2])
    out = sys.stdout
    if kind == "numconv":
        for first, second, number in numconv_cycles(cycles):
            out.write(f"{first}\n{second}\n{number}\n")
    elif kind == "numconv-bc":
        for _, second, number in numconv_cycles(cycles):
            out.write(f"obase={second}\n{number}\n")
    elif kind == "decbin":
        for number in decbin_numbers(cycles):
            out.write(number + "\n")
    elif kind == "decbin-bc":
        out.write("obase=2\nscale=0\n")
        for number in decbin_numbers(cycles):
            out.write(format(decimal.Decimal(number), "f") + "/1\n")
    else:
        sys.exit(f"unknown kind {kind}")


if __name__ == "__main__":
    main()
