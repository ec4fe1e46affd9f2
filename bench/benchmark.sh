#!/usr/bin/env bash
# Times whole runs of the program with hyperfine, against two C programs that
# write the same seven lines through stdio: one linked dynamically, as a user
# would write it, and one static, the floor (start a process, write seven
# lines). Prints hyperfine's statistics, then a Markdown table of the medians.
#   bench/benchmark.sh PROGRAM DYNAMIC_C STATIC_C
# POKAZIVAC_BENCH_RUNS sets the runs of each (default 3000).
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

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# -N starts each command without a shell, so the shell's start is not timed;
# hyperfine sends their output to /dev/null, so the terminal's speed is not either.
hyperfine -N --warmup 200 --runs "${POKAZIVAC_BENCH_RUNS:-3000}" --export-csv "$results" \
    -n program "$1" -n "dynamic C" "$2" -n "static C" "$3"

# The CSV's columns: command,mean,stddev,median,user,system,min,max (seconds).
awk -F, '
    NR > 1 { name[NR - 1] = $1; median[NR - 1] = $4 }
    END {
        target["dynamic C"] = "at most 0.90"
        target["static C"] = "at most 1.25"
        print ""
        print "| command | median | program / command | target |"
        print "|---|---:|---:|---|"
        for (i = 1; i in name; i++) {
            printf "| %s | %.1f us | %.3f | %s |\n", name[i], median[i] * 1e6,
                   median[1] / median[i], (name[i] in target) ? target[name[i]] : ""
        }
    }' "$results"
