#!/usr/bin/env python3
"""usage: carries_no_test_code.py <nm> <program> <library> ...

Passes when the program defines none of the functions and data that the libraries, which only the
test programs link, define themselves. A static library compiled as one unit brings all of its
code into a program that uses one function of it, so a test-only part kept in a library the
program links would be shipped, unused."""

import subprocess
import sys

# nm's types of what an object file defines for others to link: code, data, read-only data,
# uninitialised data. Weak and unique definitions (inline functions, templates) are left out: the
# program may well make the same instance of a library's header.
STRONG = {"T", "D", "R", "B"}


def definitions(nm, path, strong_only):
    listed = subprocess.run([nm, "--defined-only", "-C", path], capture_output=True, text=True, check=True)
    names = set()
    for line in listed.stdout.splitlines():
        fields = line.split(" ", 2)
        if len(fields) == 3 and (fields[1] in STRONG or not strong_only):
            names.add(fields[2])
    return names


def main(nm, program, libraries):
    shipped = definitions(nm, program, strong_only=False)
    carried = sorted(set().union(*(definitions(nm, library, strong_only=True) for library in libraries)) & shipped)
    for name in carried:
        print(f"{program} carries {name}, which only the test programs need")
    return 1 if carried else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
