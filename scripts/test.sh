#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Exits non-zero on any failure.
# Arguments go to ctest, e.g. --schedule-random or --repeat until-fail:3.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
kivo_build
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure --parallel "${KIVO_JOBS:-$(nproc)}" --timeout 600 "$@"
