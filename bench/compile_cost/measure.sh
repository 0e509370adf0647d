#!/bin/bash
# Cold build of a Kivo checkout with every compile job's CPU time recorded.
#   bench/compile_cost/measure.sh <checkout> <new build folder> [jobs, default 8] [target...]
# Configures Release without ccache (CCACHE_DISABLE=1 and this folder's launcher in its place),
# builds the targets (default everything) and leaves in the build folder:
#   compile_cpu.log   one line per compile job: object, user+sys seconds, wall seconds
#   link_cpu.log      the same for every link of an executable or shared library
#   build_wall.txt    the build's wall time and the load average before and after
#   build_cpu.txt     user+sys seconds of the whole configure and of the whole build, every
#                     process counted: the code generators, archives and AUTOMOC runs the launcher
#                     does not see are the difference to the two logs
# It builds what the test command builds. The libFuzzer targets (a clang project of their own,
# KIVO_FUZZ=ON) are not part of that; checkouts from before that option built them whenever clang
# was found, which KIVO_FUZZ_CLANG-NOTFOUND lets them do here too (its jobs land in fuzz/.ninja_log,
# not in compile_cpu.log). Summarise with
# summary.sh; compare two runs with compare.py. Further configure options (say
# -DKIVO_UNITY_BUILD=OFF) come from the environment variable MEASURE_CMAKE_ARGS.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$1" && pwd)
build_dir=$2
jobs=${3:-8}
targets=("${@:4}")
if [ -e "$build_dir" ]; then
  echo "$build_dir exists: give a new folder, the build must be cold" >&2
  exit 1
fi
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
log=$build_dir/compile_cpu.log
link_log=$build_dir/link_cpu.log
export CCACHE_DISABLE=1
/usr/bin/time -f 'configure %U %S %e' -o "$build_dir/build_cpu.txt" cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_COMPILER_LAUNCHER=$here/launcher.sh;$log" \
  "-DCMAKE_CXX_LINKER_LAUNCHER=$here/launcher.sh;$link_log" -DKIVO_FUZZ_CLANG=KIVO_FUZZ_CLANG-NOTFOUND \
  ${MEASURE_CMAKE_ARGS:-} \
  >"$build_dir/configure.txt"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
start=$(date +%s.%N)
# Every unit is compiled even when one fails, so that a failure leaves a whole measurement.
status=0
nice /usr/bin/time -f 'build %U %S %e' -a -o "$build_dir/build_cpu.txt" cmake --build "$build_dir" -j "$jobs" ${targets[@]:+--target "${targets[@]}"} -- -k 0 >"$build_dir/build.txt" || status=$?
end=$(date +%s.%N)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
printf 'wall %.0f s with -j%s; load average before %s, after %s; %s; build status %s\n' \
  "$(echo "$end - $start" | awk '{ print $1 - $3 }')" "$jobs" "$load_before" "$load_after" \
  "$(git -C "$source_dir" log -1 --format=%h)" "$status" | tee "$build_dir/build_wall.txt"
"$here/summary.sh" "$log"
awk '{ cpu[$1] = $2 + $3 } END { printf "configure CPU %.0f s, build CPU %.0f s (every process)\n", cpu["configure"], cpu["build"] }' \
  "$build_dir/build_cpu.txt"
