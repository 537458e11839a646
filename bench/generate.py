#!/usr/bin/env python3
"""Writes the benchmark's answers, the same for the same arguments.

generate.py numconv CYCLES   one answer a line: a first base from 8, 10 and 16, a second base
                             from 2 to 16, then a random 32-bit number
generate.py numconv-bc CYCLES  the same conversions as a bc program
"""
import random
import sys


def numconv_cycles(cycles):
    chooser = random.Random(20261215)
    for _ in range(cycles):
        yield (chooser.choice((8, 10, 16)), chooser.randint(2, 16),
               chooser.randint(-2**31, 2**31 - 1))


def main():
    kind, cycles = sys.argv[1], int(sys.argv[2])
    out = sys.stdout
    if kind == "numconv":
        for first, second, number in numconv_cycles(cycles):
            out.write(f"{first}\n{second}\n{number}\n")
    elif kind == "numconv-bc":
        for _, second, number in numconv_cycles(cycles):
            out.write(f"obase={second}\n{number}\n")
    else:
        sys.exit(f"unknown kind {kind}")


if __name__ == "__main__":
    main()
