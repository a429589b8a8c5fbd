#!/usr/bin/env bash
# Builds Corvane and its tests with AddressSanitizer (leak detection included) and
# UndefinedBehaviorSanitizer in build-asan, and runs every test there.
#
#   scripts/sanitize.sh [ctest arguments…]     e.g. scripts/sanitize.sh -R CorvaneCoreTests
#
# CORVANE_JOBS sets how many compiles and tests run at once (default: one per core).
# CORVANE_SANITIZE_CXX_FLAGS replaces the optimisation and debug flags (default: -O2 with line
# tables only).
#
# CC and CXX choose another clang than the default clang 16 (CC=clang-19 CXX=clang++-19); its
# own release's lld and symbolizer are used. A build folder keeps the compiler it was made with.
#
# CORVANE_SANITIZERS=thread builds with ThreadSanitizer instead, in build-tsan; its reports in
# Qt's own code are suppressed through cmake/tsan.supp, ours never are.
#
# The tests' environment (cmake/CorvaneTesting.cmake) turns leak detection on, symbolises the
# reports with the compiler's own llvm-symbolizer and suppresses only the outside libraries'
# leaks (cmake/lsan.supp). A sanitizer build shares nothing with the ordinary one.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# The compiler is clang 16 unless CC/CXX name another clang (e.g. CC=clang-19 CXX=clang++-19);
# its release's symbolizer, which the ordinary set-up does not need, reads its debug information,
# and another release brings its own linker and sanitizer runtimes.
compiler="${CXX:-clang++-16}"
clang_major="$("$compiler" -dumpversion | cut -d. -f1)"
for package in "llvm-$clang_major" "lld-$clang_major" "libclang-rt-$clang_major-dev"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$package" >/dev/null
    fi
done

sanitizers="${CORVANE_SANITIZERS:-address;undefined}"
default_dir=build-asan
[ "$sanitizers" = thread ] && default_dir=build-tsan
build_dir="${CORVANE_SANITIZE_BUILD_DIR:-$default_dir}"
jobs="${CORVANE_JOBS:-$(nproc)}"
# Line tables only: the reports name functions and lines, which is all they need, and the build
# is a fraction of the size full debug information makes it (about 30 GB for ASan).
cxx_flags="${CORVANE_SANITIZE_CXX_FLAGS:--O2 -gline-tables-only -DNDEBUG}"
cmake -S . -B "$build_dir" -G Ninja -DBUILD_TESTING=ON -DCORVANE_SANITIZE="$sanitizers" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$cxx_flags" >/dev/null
cmake --build "$build_dir" --parallel "$jobs"
cd "$build_dir"
# The sanitizers make the tests several times slower, so fewer run at once than in test.sh
# and each may take longer.
ctest --output-on-failure --parallel "$jobs" --timeout 900 "$@"
