#!/usr/bin/env bash
# Runs each fuzz target, built by the main build, for a few seconds on a copy of its seed corpus.
# Usage: smoke.sh <fuzz build folder>
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for target in document_file stored_text formula; do
    [ -x "$build/fuzz_$target" ] || { echo "No fuzz_$target in $build: install clang (scripts/install-deps.sh) and build"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# All targets at once (the test holds three processors).
run() {
    local target=$1
    mkdir "$work/$target"
    cp "$source_dir/corpus/$target/"* "$work/$target/"
    "$build/fuzz_$target" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/$target-" \
        "$work/$target" 2> "$work/$target.log"
}
declare -A runs
for target in document_file stored_text formula; do
    run "$target" &
    runs[$target]=$!
done
failed=0
for target in document_file stored_text formula; do
    if wait "${runs[$target]}"; then
        echo "fuzz_$target: $(grep -h '^Done' "$work/$target.log")"
    else
        tail -60 "$work/$target.log"
        failed=1
    fi
done
exit $failed
