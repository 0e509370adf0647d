#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a few seconds on a copy of its seed corpus.
# Usage: smoke.sh <clang++> <build folder>
set -euo pipefail
command -v "$1" > /dev/null || { echo "No clang for the fuzz targets ($1): run scripts/install-deps.sh"; exit 1; }
compiler=$1
build=$2
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" > /dev/null
cmake --build "$build" -j "${KIVO_FUZZ_JOBS:-2}" > "$build/smoke-build.log" || { tail -50 "$build/smoke-build.log"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in document_file stored_text formula; do
    mkdir "$work/$target"
    cp "$source_dir/corpus/$target/"* "$work/$target/"
    if ! "$build/fuzz_$target" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/" \
        "$work/$target" 2> "$work/$target.log"; then
        tail -60 "$work/$target.log"
        exit 1
    fi
    echo "fuzz_$target: $(grep -h '^Done' "$work/$target.log")"
done
