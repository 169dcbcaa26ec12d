#!/usr/bin/env bash
# Sets up, builds and runs every test: once normally, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the web pages in
# headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-web-packages.sh
jobs=$(nproc)

# Line tables are all the debug information a failure's stack trace needs,
# and they compile in two thirds of the time full debug information takes.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build -j"$jobs"

# Warnings are errors in the build above; with the sanitizers g++ 12 warns
# wrongly about the standard library (values "maybe uninitialized").
# -O1, as the sanitizers advise: it compiles in half the time of -O2 under
# them and keeps their reports exact.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DWERROR=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
cmake --build build-sanitize -j"$jobs"

export NODE_PATH=/usr/share/nodejs  # emcc finds its node module acorn there
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$jobs"

status=0
echo "== source format =="
# Every source file as the project's .clang-format writes it.
find numeric platform tramonta radedi tools tests bench web \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror || status=1
echo "== sanitizer build =="
# The tests labelled "flights" (the planner's searches, the flight tool's
# plans and grids) fly hundreds of whole missions through the same model code
# the other tests run; under the sanitizers they would take longer than
# everything else together, so they run in the release build only.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
(cd build-sanitize && ctest --output-on-failure -j"$jobs" -LE flights) || status=1
echo "== release build =="
(cd build && ctest --output-on-failure -j"$jobs") || status=1
echo "== web pages =="
(cd build-web && ctest --output-on-failure -j"$jobs") || status=1
exit $status
