#!/usr/bin/env bash
# Sets up, builds and runs every test. With --sanitize the tests run once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/. FORMDECK_WERROR=ON in the
# environment makes compiler warnings errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
werror="-DFORMDECK_WERROR=${FORMDECK_WERROR:-OFF}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" >/dev/null
ninja -C build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
if [ "${1:-}" = "--sanitize" ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFORMDECK_SANITIZE=ON "$werror" \
        >/dev/null
    ninja -C build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS=suppressions="$(pwd)/tests/lsan.supp" \
        ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi
