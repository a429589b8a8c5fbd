#!/usr/bin/env bash
# Installs what is missing, builds Corvane and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-tests.sh
build_dir="${CORVANE_BUILD_DIR:-build}"
jobs="$(nproc)"
cd "$build_dir"
# Most tests spend much of their time waiting (on timers, a private X or sound server, a child
# process), so two per core keep the processors busy; three starved the busiest timed tests.
ctest --output-on-failure --parallel "$((jobs * 2))" --timeout 300
