#!/usr/bin/env bash
# Installs what is missing and builds Corvane with its tests in the build folder
# (CORVANE_BUILD_DIR, default build); the test scripts start with it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir="${CORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DBUILD_TESTING=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
