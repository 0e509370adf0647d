#!/usr/bin/env python3
"""Compile CPU per target of two measured builds (measure.sh), for changes that regroup a target's
sources (unity builds), where the objects of the two builds do not correspond one to one.

    bench/compile_cost/targets.py <before build> <after build> [path prefix...]

Counts the targets of the later build whose folder starts with a prefix (default platform/ src/
qml/ bench/), in both builds. Objects that both builds compile alike (same object path, in targets
outside the prefixes) give the load factor between the two builds, as in compare.py.
"""
import collections
import re
import sys

from compare import read_log


def target_of(output):
    found = re.match(r"(.*?)/?CMakeFiles/([^/]+)\.dir/", output)
    return (found.group(1), found.group(2)) if found else ("", output)


def main():
    before, after = read_log(sys.argv[1]), read_log(sys.argv[2])
    prefixes = tuple(sys.argv[3:]) or ("platform/", "src/", "qml/", "bench/")
    chosen = {target_of(o) for o in after if target_of(o)[0].startswith(prefixes) or target_of(o)[0] + "/" in prefixes}
    totals = collections.defaultdict(lambda: [0.0, 0, 0.0, 0])
    for side, jobs in ((0, before), (2, after)):
        for output, cpu in jobs.items():
            target = target_of(output)
            if target in chosen:
                totals[target][side] += cpu
                totals[target][side + 1] += 1
    same = [o for o in after if o in before and target_of(o) not in chosen]
    factor = sum(after[o] for o in same) / sum(before[o] for o in same) if same else 1.0
    print(f"load factor {factor:.2f} from {len(same)} objects both builds compile alike")
    print(f"{'before s':>9} {'jobs':>4} {'after s':>8} {'jobs':>4} {'at before load':>14}  target")
    rows = sorted(totals.items(), key=lambda item: -item[1][0])
    for (folder, name), (b, bn, a, an) in rows:
        print(f"{b:9.1f} {bn:4d} {a:8.1f} {an:4d} {a / factor:14.1f}  {name}")
    b = sum(v[0] for v in totals.values())
    a = sum(v[2] for v in totals.values())
    print(f"{b:9.1f} {sum(v[1] for v in totals.values()):4d} {a:8.1f} {sum(v[3] for v in totals.values()):4d} "
          f"{a / factor:14.1f}  all ({100.0 * (a / factor - b) / b:+.0f}% at equal load)")


if __name__ == "__main__":
    main()
