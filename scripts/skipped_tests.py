#!/usr/bin/env python3
"""Names every test a ctest run skipped, with the reason the test gave, from ctest's log of the run
(Testing/Temporary/LastTest.log): what ctest's summary shows as skipped holds tests that ran too,
and only the test's own output says which of them was skipped and why. GoogleTest writes a skip as

    <file>:<line>: Skipped
    <reason, a line or more>

    [  SKIPPED ] <Suite.Test> (<n> ms)

and Qt Quick Test as "SKIP   : <Case::function(tag)> <reason>". Prints nothing when none was
skipped."""

import re
import sys

ENTRY = re.compile(r"^\d+/\d+ Test: (.+)$")
GOOGLE_PLACE = re.compile(r"^.+:\d+: Skipped$")
GOOGLE_SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+) \(\d+ ms\)$")
QUICK_SKIPPED = re.compile(r"^SKIP\s+: (.+?\)) (.*)$")


def skips(log):
    """(ctest entry, test, reason) of every skip in the log, each once, in the log's order."""
    found = []
    entry = None
    reason = None
    for line in log.splitlines():
        if match := ENTRY.match(line):
            entry, reason = match.group(1), None
        elif GOOGLE_PLACE.match(line):
            reason = []
        elif reason is not None and (match := GOOGLE_SKIPPED.match(line)):
            found.append((entry, match.group(1), " ".join(reason)))
            reason = None
        elif reason is not None and line.strip():
            reason.append(line.strip())
        elif match := QUICK_SKIPPED.match(line):
            found.append((entry, match.group(1), match.group(2)))
    return list(dict.fromkeys(found))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: skipped_tests.py <ctest's LastTest.log>")
    try:
        with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
            found = skips(log.read())
    except OSError as error:
        sys.exit(f"The ctest log cannot be read: {error}")
    if found:
        print("Skipped tests, with the reason each gave:")
        for entry, test, reason in found:
            print(f"  {entry}: {test}: {reason or 'no reason given'}")


if __name__ == "__main__":
    main()
