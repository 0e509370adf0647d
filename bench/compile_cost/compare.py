#!/usr/bin/env python3
"""Compile CPU of two measured builds (measure.sh), in total and at equal code.

    bench/compile_cost/compare.py <before build> <after build> [slowest, default 10]

Each build folder holds compile_cpu.log and compile_commands.json from measure.sh. A compile job
counts as equal code when it compiles a checked-in source that both checkouts have (followed
through renames with git); jobs on sources that only the later checkout has are new code, and
generated sources (moc, QML registration, resources, precompiled headers) are listed apart.

CPU seconds of one compile job grow with the load of the machine (shared caches and memory), so
two builds measured at different loads differ also where nothing changed. The jobs that compile
the same object from the same files in both builds (no file they read differs between the two
commits) show that factor; the later build's figures are also given divided by it.
"""
import json
import os
import re
import shlex
import subprocess
import sys


def source_of_objects(build):
    """Object (as the launcher logged it) -> (checkout, source path relative to it or None)."""
    commands = json.load(open(os.path.join(build, "compile_commands.json")))
    checkout = None
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                checkout = line.split("=", 1)[1].strip()
    sources = {}
    for entry in commands:
        arguments = shlex.split(entry["command"])
        output = arguments[arguments.index("-o") + 1]
        path = os.path.realpath(entry["file"])
        relative = os.path.relpath(path, checkout) if path.startswith(checkout + os.sep) else None
        sources[output] = relative
    # Precompiled headers are compiled by the same launcher but not listed as sources.
    return checkout, sources


def read_log(build):
    jobs = {}
    with open(os.path.join(build, "compile_cpu.log")) as log:
        for line in log:
            output, cpu = line.split()[:2]
            jobs[output] = float(cpu)
    return jobs


def dependencies(build):
    """Object -> the files it was compiled from, as ninja recorded them."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                             text=True).stdout
    files, current = {}, None
    for line in listing.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":", 1)[0]
            files[current] = []
        elif line.strip() and current is not None:
            files[current].append(line.strip())
    return files


def unchanged_objects(before, after, before_checkout, after_checkout, changed):
    """Objects both builds compile at the same path from files that did not change."""
    before_deps, after_deps = dependencies(before), dependencies(after)
    same = set()
    for output, files in after_deps.items():
        if output not in before_deps:
            continue
        relative = [os.path.relpath(f, after_checkout) for f in files if f.startswith(after_checkout + os.sep)]
        if not any(f in changed for f in relative):
            same.add(output)
    return same


def changed_files(checkout, before, after):
    listing = subprocess.run(["git", "-C", checkout, "diff", "--name-only", "--no-renames", before, after],
                             check=True, capture_output=True, text=True).stdout
    return set(listing.splitlines())


def renames(checkout, before, after):
    """Paths at `before` -> paths at `after`, for the sources both commits have."""
    listing = subprocess.run(
        ["git", "-C", checkout, "diff", "-M", "--name-status", before, after],
        check=True, capture_output=True, text=True).stdout
    moved, gone = {}, set()
    for line in listing.splitlines():
        fields = line.split("\t")
        if fields[0].startswith("R"):
            moved[fields[1]] = fields[2]
        elif fields[0] == "D":
            gone.add(fields[1])
    return moved, gone


def short(output):
    """An object's path without CMake's target folder."""
    return re.sub(r"CMakeFiles/[^/]+\.dir/", "", output)


def head(checkout):
    return subprocess.run(["git", "-C", checkout, "rev-parse", "--short", "HEAD"],
                          check=True, capture_output=True, text=True).stdout.strip()


def classify(build, kept):
    """CPU seconds of a build's jobs by kind: equal code, new code, generated."""
    checkout, sources = source_of_objects(build)
    totals = {"equal code": 0.0, "new code": 0.0, "generated": 0.0}
    for output, cpu in read_log(build).items():
        source = sources.get(output)
        if source is None:
            totals["generated"] += cpu
        elif source in kept:
            totals["equal code"] += cpu
        else:
            totals["new code"] += cpu
    return totals


def main():
    before, after = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    before_checkout, before_sources = source_of_objects(before)
    after_checkout, after_sources = source_of_objects(after)
    before_commit, after_commit = head(before_checkout), head(after_checkout)
    moved, gone = renames(after_checkout, before_commit, after_commit)
    before_files = {s for s in before_sources.values() if s is not None}
    after_files = {s for s in after_sources.values() if s is not None}
    # Equal code: a source of the earlier build that the later one compiles too, under its new path.
    kept_before = {s for s in before_files if s not in gone and moved.get(s, s) in after_files}
    kept_after = {moved.get(s, s) for s in kept_before}

    rows = []
    for name, build, kept in ((before_commit, before, kept_before), (after_commit, after, kept_after)):
        jobs = read_log(build)
        totals = classify(build, kept)
        rows.append((name, sum(jobs.values()), len(jobs), totals))
    for name, total, jobs, totals in rows:
        parts = ", ".join(f"{kind} {cpu:.0f} s" for kind, cpu in totals.items())
        print(f"{name}: compile CPU {total:.0f} s in {jobs} jobs ({parts})")
    equal_before, equal_after = rows[0][3]["equal code"], rows[1][3]["equal code"]
    print(f"equal code ({len(kept_after)} sources): {equal_before:.0f} s -> {equal_after:.0f} s, "
          f"{100.0 * (equal_after - equal_before) / equal_before:+.0f}%")
    total_before, total_after = rows[0][1], rows[1][1]
    print(f"all jobs: {total_before:.0f} s -> {total_after:.0f} s, "
          f"{100.0 * (total_after - total_before) / total_before:+.0f}%")
    same = unchanged_objects(before, after, before_checkout, after_checkout,
                             changed_files(after_checkout, before_commit, after_commit))
    before_jobs, after_jobs = read_log(before), read_log(after)
    same = [o for o in same if o in before_jobs and o in after_jobs]
    if same:
        factor = sum(after_jobs[o] for o in same) / sum(before_jobs[o] for o in same)
        print(f"load factor {factor:.2f} from {len(same)} unchanged jobs; at the earlier build's load: "
              f"equal code {equal_after / factor:.0f} s ({100.0 * (equal_after / factor - equal_before) / equal_before:+.0f}%), "
              f"all jobs {total_after / factor:.0f} s ({100.0 * (total_after / factor - total_before) / total_before:+.0f}%)")
    for name, build in ((before_commit, before), (after_commit, after)):
        print(f"\n{count} slowest units at {name}:")
        jobs = read_log(build)
        for output, cpu in sorted(jobs.items(), key=lambda item: -item[1])[:count]:
            print(f"  {cpu:6.1f} s  {short(output)}")


if __name__ == "__main__":
    main()
