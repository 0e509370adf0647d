#!/bin/bash
# Compiler launcher that records the CPU time of one compile job.
# Usage (as CMAKE_CXX_COMPILER_LAUNCHER): launcher.sh <log file> <compiler> <arguments...>
# Appends "<object> <user+sys seconds> <wall seconds> <user seconds> <sys seconds>" to <log file>.
# CPU time, unlike the wall time in .ninja_log, hardly changes when other builds share the machine.
set -u
log=$1
shift
object=unknown
previous=
for argument in "$@"; do
  [ "$previous" = "-o" ] && object=$argument
  previous=$argument
done
times=$(mktemp)
/usr/bin/time -f '%U %S %e' -o "$times" "$@"
status=$?
tail -n 1 "$times" | awk -v object="$object" '{ printf "%s %.2f %.2f %.2f %.2f\n", object, $1 + $2, $3, $1, $2 }' >>"$log"
rm -f "$times"
exit $status
