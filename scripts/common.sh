# Shared by the run and test commands: install what is missing, configure and build.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${KIVO_BUILD_DIR:-$repo/build}

kivo_build() {
  "$repo/scripts/install-deps.sh"
  if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$build_dir" --parallel "${KIVO_JOBS:-$(nproc)}" "$@"
}
