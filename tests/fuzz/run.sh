#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the definition reader and form builder for a while.
# usage: tests/fuzz/run.sh [SECONDS]   (60 unless given; build with the preset "fuzz" first)
# Seeds: the program's three definitions, the layer tests' definition files and corpus/. What
# the fuzzer learns stays in build-fuzz/corpus for the next run; a finding is written to
# build-fuzz/findings/ and ends the run with a failure.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
fuzzer=build-fuzz/tests/fuzz/fuzz_definition
[ -x "$fuzzer" ] || {
    echo "no $fuzzer: cmake --preset fuzz && cmake --build --preset fuzz" >&2
    exit 2
}
mkdir -p build-fuzz/corpus build-fuzz/findings
cp resources/*.form tests/fuzz/corpus/*.form build-fuzz/corpus/
find tests/formlib -name "*.form" -exec cp {} build-fuzz/corpus/ \;
# Qt's font and style caches live as long as the program, which the leak check would report.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict=tests/fuzz/definition.dict -artifact_prefix=build-fuzz/findings/ \
    -print_final_stats=1 build-fuzz/corpus
