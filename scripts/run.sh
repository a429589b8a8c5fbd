#!/usr/bin/env bash
# Installs what is missing, builds Corvane and starts it. Arguments go to corvane, e.g.
# `scripts/run.sh corvane://open`; a running Corvane receives them and this launch ends.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir="${CORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target corvane corvane-widgets
# The desktop widgets beside the application; a second start for the same folder ends at once.
"$build_dir/Sources/Corvane/App/corvane-widgets" >/dev/null 2>&1 &
exec "$build_dir/Sources/Corvane/App/corvane" "$@"
