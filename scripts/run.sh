#!/usr/bin/env bash
# Installs what is missing, builds Kivo and starts it. With no reader attached, simulated
# readers stand in (KIVO_SIMULATED_READERS, default "pelquin,miravex"; "none" for none; see README.md).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
kivo_build --target kivo
export KIVO_SIMULATED_READERS=${KIVO_SIMULATED_READERS:-pelquin,miravex}
exec "$build_dir/src/kivo" "$@"
