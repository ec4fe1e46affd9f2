# shellcheck shell=bash
# What the benchmarks share (sourced, not run). hyperfine times one command's
# runs, then the next's, and a machine drifts in the meantime, so the commands
# are timed in rounds, each starting with the next command, and the table
# takes the median over the rounds.

# time_in_rounds ROUNDS DIR HYPERFINE_OPTION...
# Times the commands of the arrays names and commands (and, where it is set,
# prepares: what hyperfine runs before each run of the command beside it),
# writing DIR/<round>.csv.
# shellcheck disable=SC2154 # the arrays are the caller's
time_in_rounds() {
    local rounds=$1 dir=$2 round each index count=${#commands[@]}
    shift 2
    for ((round = 0; round < rounds; round++)); do
        local arguments=()
        for ((each = 0; each < count; each++)); do
            index=$(((round + each) % count))
            arguments+=(-n "${names[index]}" "${commands[index]}")
            if [ -n "${prepares+set}" ]; then arguments+=(--prepare "${prepares[index]}"); fi
        done
        echo "round $((round + 1)) of $rounds"
        hyperfine --style none "$@" --export-csv "$dir/$round.csv" "${arguments[@]}"
    done
}

# median_table DIR UNIT FIXED SIDE HEADER AIMS
# Prints a Markdown table of each command's median run over the rounds in
# DIR, in UNIT (us or s), and the median of one ratio a round: the command
# FIXED over each command when SIDE is "over", each command over FIXED when
# it is "under". HEADER heads the ratio's column; AIMS is "name=aim|..." for
# the last column.
median_table() {
    local names_text
    names_text=$(IFS='|'; echo "${names[*]}")
    # Each CSV's columns: command,mean,stddev,median,user,system,min,max (seconds).
    awk -F, -v names="$names_text" -v unit="$2" -v fixed="$3" -v side="$4" -v header="$5" \
        -v aims="$6" '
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
            count = split(names, name, "|")
            split(aims, pairs, "|")
            for (i in pairs) { split(pairs[i], pair, "="); aim[pair[1]] = pair[2] }
            scale = unit == "us" ? 1e6 : 1
            format = unit == "us" ? "%.1f" : "%.2f"
            print ""
            printf "Median over %d rounds:\n\n", round
            print "| command | median run | " header " | aim |"
            print "|---|---:|---:|---|"
            for (i = 1; i <= count; i++) {
                for (r = 1; r <= round; r++) {
                    times[r] = time[name[i], r]
                    ratios[r] = side == "over" ? time[fixed, r] / time[name[i], r] \
                                               : time[name[i], r] / time[fixed, r]
                }
                printf "| %s | " format " %s | %.3f | %s |\n", name[i], median(times, round) * scale,
                       unit, median(ratios, round), (name[i] in aim) ? aim[name[i]] : ""
            }
        }' "$1"/*.csv
}
