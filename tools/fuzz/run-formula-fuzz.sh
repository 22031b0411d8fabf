#!/usr/bin/env bash
# The formula target alone: tools/fuzz/run-formula-fuzz.sh [SECONDS] (default 60).
exec "$(dirname "$0")/run.sh" "${1:-60}" formula
