#!/bin/bash
# Cold build of the tests of a Kivo checkout with every test compile and link job's CPU time
# recorded, the product code taken from ccache (time_tests.cmake).
#   bench/compile_cost/measure_tests.sh <checkout> <new build folder inside it> [jobs, default 4] [cmake -D...]
# A build folder inside the checkout lets the product code hit the cache of other checkouts.
# Leaves compile_cpu.log and compile_cpu.log.link (one line per job) and build_wall.txt.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$1" && pwd)
build_dir=$2
jobs=${3:-4}
if [ -e "$build_dir" ]; then
  echo "$build_dir exists: give a new folder, the build must be cold" >&2
  exit 1
fi
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
log=$build_dir/compile_cpu.log
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_PROJECT_INCLUDE=$here/time_tests.cmake" "-DKIVO_MEASURE_LOG=$log" \
  -DKIVO_FUZZ_CLANG=KIVO_FUZZ_CLANG-NOTFOUND "${@:4}" >"$build_dir/configure.txt"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
start=$(date +%s.%N)
status=0
nice cmake --build "$build_dir" -j "$jobs" -- -k 0 >"$build_dir/build.txt" || status=$?
end=$(date +%s.%N)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
printf 'wall %.0f s with -j%s; load average before %s, after %s; %s; build status %s\n' \
  "$(echo "$end - $start" | awk '{ print $1 - $3 }')" "$jobs" "$load_before" "$load_after" \
  "$(git -C "$source_dir" log -1 --format=%h)" "$status" | tee "$build_dir/build_wall.txt"
"$here/summary.sh" "$log"
"$here/summary.sh" "$log.link" 3
