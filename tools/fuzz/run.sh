#!/usr/bin/env bash
# Builds the libFuzzer programs of every reader with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for a given time.
#   tools/fuzz/run.sh [SECONDS [TARGET...]]     (default 60 s, every target)
# NUMBRIX_FUZZ_JOBS targets run at once (default 6); NUMBRIX_FUZZ_DIR is the
# build and work folder (default build-fuzz/). Each target starts from its
# seeds in tests/fuzz_corpus/<target>/ and grows its corpus in
# $NUMBRIX_FUZZ_DIR/corpus/<target>/; a crash leaves its input in
# $NUMBRIX_FUZZ_DIR/<target>/crash-*. At the end every target's executions
# are listed; the status is 1 when any target found a fault.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(formula data_file label_overlay settings csv csv_number clipboard
                                     print_stream)
out=${NUMBRIX_FUZZ_DIR:-$here/build-fuzz}
jobs=${NUMBRIX_FUZZ_JOBS:-6}

cmake -S "$here" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNUMBRIX_FUZZERS=ON -DNUMBRIX_TESTS=OFF -DNUMBRIX_BENCHMARKS=OFF >/dev/null
cmake --build "$out" -j"$jobs" --target "${targets[@]/#/fuzz_}"

run_one() {
  local name=$1 dir="$out/$1" options=()
  mkdir -p "$dir" "$out/corpus/$name"
  case $name in
    formula) options+=(-dict="$here/tools/fuzz/formula.dict" -max_len=300) ;;
    csv | clipboard) options+=(-dict="$here/tools/fuzz/table.dict") ;;
  esac
  (cd "$dir" && UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
     "$out/tools/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
     -print_final_stats=1 "${options[@]}" "$out/corpus/$name" "$here/tests/fuzz_corpus/$name" \
     >"$dir/log" 2>&1)
}

failed=0
pids=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$name" &
  pids+=("$!")
done
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || failed=1
done

printf '%-14s %12s %10s %s\n' target execs "execs/s" result
for name in "${targets[@]}"; do
  log="$out/$name/log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  result=ok
  find "$out/$name" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | grep -q . && result="FAULT (see $out/$name/log)"
  printf '%-14s %12s %10s %s\n' "$name" "${execs:-?}" "${rate:-?}" "$result"
done
exit $failed
