#!/usr/bin/env python3
"""CPU seconds of compiling chosen units of configured builds, side by side.

    bench/compile_cost/units.py [-j <units at once>] <regex> <build folder>...

Compiles every source of each build's compile_commands.json whose path (relative to its checkout)
matches <regex>, output to /dev/null, and prints user+sys seconds per unit and build. The builds'
jobs of one unit run at the same time, so they share the machine's load alike: on a busy machine
this compares units fairly where two cold builds at different times cannot. A build folder needs
its generated files and precompiled header (build the targets once, or use a measured build).
"""
import json
import os
import re
import shlex
import subprocess
import sys


def units(build, pattern):
    commands = json.load(open(os.path.join(build, "compile_commands.json")))
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        checkout = next(line.split("=", 1)[1].strip() for line in cache if line.startswith("CMAKE_HOME_DIRECTORY:"))
    found = {}
    for entry in commands:
        source = os.path.relpath(entry["file"], checkout)
        if not source.startswith("..") and re.search(pattern, source):
            arguments = shlex.split(entry["command"])
            arguments[arguments.index("-o") + 1] = "/dev/null"
            found["/".join(source.split("/")[-2:])] = (entry["directory"], arguments)
    return found


def cpu_seconds(process):
    _, status, usage = os.wait4(process.pid, 0)
    return usage.ru_utime + usage.ru_stime if status == 0 else float("nan")


def main():
    arguments = sys.argv[1:]
    at_once = 1
    if arguments[0] == "-j":
        at_once, arguments = int(arguments[1]), arguments[2:]
    pattern, builds = arguments[0], arguments[1:]
    chosen = [units(build, pattern) for build in builds]
    names = sorted(set().union(*chosen))
    totals = [0.0] * len(builds)
    print("unit", *[os.path.basename(os.path.normpath(build)) for build in builds], sep="\t")
    for first in range(0, len(names), at_once):
        group = names[first:first + at_once]
        running = [[subprocess.Popen(found[name][1], cwd=found[name][0]) if name in found else None
                    for found in chosen] for name in group]
        for name, processes in zip(group, running):
            seconds = [cpu_seconds(process) if process else 0.0 for process in processes]
            totals = [total + second for total, second in zip(totals, seconds)]
            print(name, *[f"{second:.1f}" for second in seconds], sep="\t", flush=True)
    print("total", *[f"{total:.1f}" for total in totals], sep="\t")


if __name__ == "__main__":
    main()
