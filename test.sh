#!/usr/bin/env bash
# Sets up, builds and runs every test: once normally, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-packages.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=ON >/dev/null
cmake --build build -j"$jobs"

# Warnings are errors in the build above; with the sanitizers g++ 12 warns
# wrongly about the standard library (values "maybe uninitialized").
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DWERROR=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"

status=0
echo "== source format =="
# Every source file as the project's .clang-format writes it.
find platform tramonta radedi tools tests bench web \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror || status=1
echo "== sanitizer build =="
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
(cd build-sanitize && ctest --output-on-failure -j"$jobs") || status=1
echo "== release build =="
(cd build && ctest --output-on-failure -j"$jobs") || status=1
exit $status
