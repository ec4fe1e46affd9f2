#!/usr/bin/env bash
# Times whole runs of the program with hyperfine, against two C programs that
# write the same seven lines through stdio: one linked dynamically, as a user
# would write it, and one static, the floor (start a process, write seven
# lines). Prints a Markdown table of the medians and of the program's ratios.
#   bench/benchmark.sh PROGRAM DYNAMIC_C STATIC_C
# POKAZIVAC_BENCH_ROUNDS (default 5) and POKAZIVAC_BENCH_RUNS (runs of each
# command a round, default 1000) set how long it takes.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM DYNAMIC_C STATIC_C" >&2
    exit 2
fi
if ! command -v hyperfine >/dev/null; then
    echo "benchmark: hyperfine is missing: install it (on Debian, hyperfine)," \
         "or run bash .ci/setup" >&2
    exit 1
fi
rounds=${POKAZIVAC_BENCH_ROUNDS:-5}
runs=${POKAZIVAC_BENCH_RUNS:-1000}
# The aims: the program's median run at most these times each C program's.
# They stand in the table's last column; nothing fails when they are missed.
aim_dynamic=0.90
aim_static=1.25

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# shellcheck source=bench/rounds.sh
source "$(dirname "${BASH_SOURCE[0]}")/rounds.sh"
names=(program "dynamic C" "static C")
commands=("$1" "$2" "$3")
echo "$runs runs of each command a round"
# -N starts each command without a shell, so no shell's start is timed;
# hyperfine sends their output to /dev/null, so no terminal's speed is either.
time_in_rounds "$rounds" "$results" -N --warmup 100 --runs "$runs"
median_table "$results" us program over "program / command" \
    "dynamic C=at most $aim_dynamic|static C=at most $aim_static"
