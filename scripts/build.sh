#!/usr/bin/env bash
# Builds both configurations: native (portable core + unit tests) in build/native,
# Windows (mingw-w64 i686) in build/win32, deliverables in out/win32.
# Usage: build.sh [native|win32|fuzz]...   (native and win32 when none given; fuzz: the
# libFuzzer targets built with clang in build/fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(native win32)
jobs=$(nproc)
for t in "${targets[@]}"; do
  case $t in
    native) cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null ;;
    # The Windows deliverables are downloaded and copied around by users: built for size.
    win32) cmake -S "$root" -B "$root/build/win32" -DCMAKE_BUILD_TYPE=MinSizeRel \
             -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null ;;
    fuzz) cmake -S "$root" -B "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_FUZZ=ON \
            -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null ;;
    *) echo "build.sh: unknown configuration $t" >&2; exit 2 ;;
  esac
  cmake --build "$root/build/$t" -j "$jobs"
done
