#!/usr/bin/env bash
# Installs what is missing, builds Corvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir="${CORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
app="$build_dir/Sources/Corvane/App/corvane"
if [ -x "$app" ]; then
    exec "$app" "$@"
fi
echo "Built the libraries; the Corvane application itself is not part of this build yet."
