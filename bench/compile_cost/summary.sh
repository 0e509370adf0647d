#!/bin/bash
# Total compile CPU of one measured build and its slowest units.
#   bench/compile_cost/summary.sh <compile_cpu.log> [how many slowest, default 10]
# An object compiled twice (a build resumed after a failure) counts with its last job.
set -euo pipefail
log=$1
count=${2:-10}
awk '{ cpu[$1] = $2 } END { for (object in cpu) print object, cpu[object] }' "$log" >"$log.last"
awk '{ total += $2; n += 1 } END { printf "compile CPU %.0f s in %d jobs\n", total, n }' "$log.last"
sort -k2,2 -g -r "$log.last" | head -n "$count" | awk '{ printf "%7.1f s  %s\n", $2, $1 }'
rm -f "$log.last"
