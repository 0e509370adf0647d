#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Exits non-zero on any failure.
# Arguments go to ctest, e.g. --schedule-random or --repeat until-fail:3. After ctest's summary, it
# names every test that was skipped with the reason the test gave: ctest's summary shows a skip
# only by the program that ran it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
kivo_build
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
status=0
ctest --output-on-failure --parallel "${KIVO_JOBS:-$(nproc)}" --timeout 600 "$@" || status=$?
if [ -f Testing/Temporary/LastTest.log ]; then
  python3 "$repo/scripts/skipped_tests.py" Testing/Temporary/LastTest.log || true
fi
exit "$status"
