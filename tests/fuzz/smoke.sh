#!/usr/bin/env bash
# Runs one fuzz target, built by the main build with KIVO_FUZZ=ON, for a few seconds on a copy of
# its seed folders (tests/fuzz/fuzz_tests.cmake lists each target's).
# Usage: smoke.sh <fuzz build folder> <target> <seed folder>...
set -euo pipefail
build=$1
target=$2
binary=$build/fuzz_$target
[ -x "$binary" ] || { echo "No fuzz_$target in $build: configure with -DKIVO_FUZZ=ON (needs clang++-16) and build"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
for folder in "${@:3}"; do
    cp "$folder/"* "$work/corpus/"
done
if "$binary" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/" "$work/corpus" 2> "$work/log"; then
    echo "fuzz_$target: $(grep -h '^Done' "$work/log")"
else
    tail -60 "$work/log"
    exit 1
fi
