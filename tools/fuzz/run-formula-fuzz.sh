#!/usr/bin/env bash
# Builds the formula fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) against the formula sources, and runs it.
#   tools/fuzz/run-formula-fuzz.sh [SECONDS]     (default 60)
# The build and the growing corpus live in build-fuzz/ (NUMBRIX_FUZZ_DIR);
# a crash leaves its input there as crash-*.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
seconds=${1:-60}
out=${NUMBRIX_FUZZ_DIR:-$here/build-fuzz}
mkdir -p "$out/corpus"

clang++ -std=c++20 -O1 -g -Wall -Wextra \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I "$here/src" \
  "$here"/src/formula/*.cpp "$here/src/platform/random.cpp" \
  "$here/tools/fuzz/formula_fuzz.cpp" \
  -o "$out/formula_fuzz"

# A few seeds of what users type.
seeds=("A*EXP(-0.5*SQ((X-M)/S))" "EXP(M*LN(X)+N)" "JOIN(X|2,X^2)" "SUM(4,N)" "ITER(3,X^2)"
       "2X+1" "(-8)^(1/3)" "MAX(1,5,2)" "ROOT(3,-8)" "BINOM(5,2)" "X!" "[X+1]*{2}")
for i in "${!seeds[@]}"; do printf '%s' "${seeds[$i]}" > "$out/corpus/seed$i"; done

cd "$out"
UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  ./formula_fuzz -max_total_time="$seconds" -max_len=300 -timeout=10 \
  -dict="$here/tools/fuzz/formula.dict" corpus
