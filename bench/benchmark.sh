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
names=(program "dynamic C" "static C")
commands=("$1" "$2" "$3")
# hyperfine times one command's runs, then the next's. A machine drifts in
# the meantime, so the commands are timed in rounds, each starting with the
# next command, and the table takes the median over the rounds.
for ((round = 0; round < rounds; round++)); do
    arguments=()
    for ((each = 0; each < 3; each++)); do
        index=$(((round + each) % 3))
        arguments+=(-n "${names[index]}" "${commands[index]}")
    done
    echo "round $((round + 1)) of $rounds: $runs runs of each"
    # -N starts each command without a shell, so no shell's start is timed;
    # hyperfine sends their output to /dev/null, so no terminal's speed is either.
    hyperfine -N --style none --warmup 100 --runs "$runs" \
        --export-csv "$results/$round.csv" "${arguments[@]}"
done

# Each CSV's columns: command,mean,stddev,median,user,system,min,max (seconds).
awk -F, -v aim_dynamic="$aim_dynamic" -v aim_static="$aim_static" '
    function median(list, count,    i, j, t) {
        for (i = 2; i <= count; i++)
            for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
                t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
            }
        return count % 2 ? list[(count + 1) / 2] : (list[count / 2] + list[count / 2 + 1]) / 2
    }
    FNR == 1 { round++ }
    FNR > 1 { time[$1, round] = $4 }
    END {
        split("program|dynamic C|static C", name, "|")
        target["dynamic C"] = "at most " aim_dynamic
        target["static C"] = "at most " aim_static
        print ""
        printf "Median over %d rounds:\n\n", round
        print "| command | median run | program / command | target |"
        print "|---|---:|---:|---|"
        for (i = 1; i <= 3; i++) {
            for (r = 1; r <= round; r++) {
                times[r] = time[name[i], r]
                ratios[r] = time["program", r] / time[name[i], r]
            }
            printf "| %s | %.1f us | %.3f | %s |\n", name[i], median(times, round) * 1e6,
                   median(ratios, round), (name[i] in target) ? target[name[i]] : ""
        }
    }' "$results"/*.csv
