#!/usr/bin/env bash
# Runs fuzz targets, built by the main build, for a few seconds each on a copy of its seed corpus,
# all at once. Usage: smoke.sh <fuzz build folder> [target...] (every target when none is named)
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tests_dir=$(dirname "$source_dir")
# Each target's seed folders: its own corpus, or the frozen texts of the stored versions it reads
# with the hostile texts (deep, wide, long) every stored-text decoder must refuse cheaply.
declare -A seeds=(
    [document_file]="$source_dir/corpus/document_file"
    [result_file]="$source_dir/corpus/result_file"
    [stored_text]="$source_dir/corpus/stored_text"
    [formula]="$source_dir/corpus/formula"
    [pelquin_protocol]="$tests_dir/data/protocol/pelquin/fixtures"
    [miravex_protocol]="$tests_dir/data/protocol/miravex/fixtures"
    [zorvane_protocol]="$tests_dir/data/protocol/zorvane/fixtures $source_dir/corpus/hostile"
    [undecided_protocol]="$tests_dir/data/protocol/undecided/fixtures $source_dir/corpus/hostile"
    [pelquin_result]="$tests_dir/data/assay/pelquin/fixtures $source_dir/corpus/hostile"
    [miravex_result]="$tests_dir/data/assay/miravex/fixtures $source_dir/corpus/hostile"
)
targets=(document_file result_file stored_text formula pelquin_protocol miravex_protocol zorvane_protocol
         undecided_protocol pelquin_result miravex_result)
if [ $# -gt 1 ]; then
    targets=("${@:2}")
fi
for target in "${targets[@]}"; do
    [ -x "$build/fuzz_$target" ] || { echo "No fuzz_$target in $build: install clang (scripts/install-deps.sh) and build"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# All targets at once.
run() {
    local target=$1
    mkdir "$work/$target"
    for folder in ${seeds[$target]}; do
        cp "$folder/"* "$work/$target/"
    done
    "$build/fuzz_$target" -max_total_time=5 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/$target-" \
        "$work/$target" 2> "$work/$target.log"
}
declare -A runs
for target in "${targets[@]}"; do
    run "$target" &
    runs[$target]=$!
done
failed=0
for target in "${targets[@]}"; do
    if wait "${runs[$target]}"; then
        echo "fuzz_$target: $(grep -h '^Done' "$work/$target.log")"
    else
        tail -60 "$work/$target.log"
        failed=1
    fi
done
exit $failed
