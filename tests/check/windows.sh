#!/usr/bin/env bash
# The exercise check's Windows side (a job object, not process groups),
# cross-built with MinGW-w64 and run under Wine, as CI's windows gate runs
# it: a solved exercise, a wrong one, crashes, an endless loop, files past
# their limit and a closed report channel, each told as the judge tells it,
# with its status; and no case leaves its folder, or its files, behind.
#   bash tests/check/windows.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)
mistakes=$root/tests/check/mistakes
mkdir -p "$build/learner"
cp "$root/exercises/write/zamijeni/zamijeni.cpp" "$build/learner/zamijeni.cpp"
cmake -S "$root/exercises/write/check" -B "$build" \
    --toolchain "$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Debug \
    -DPOKAZIVAC_EXERCISES=zamijeni "-DPOKAZIVAC_LEARNER_DIR=$build/learner" >/dev/null
# A prefix of its own, made on first use, so the gate never touches ~/.wine.
export WINEPREFIX=$build/wine WINEDEBUG=-all
# The prefix is made, and Wine's own start-up programs have ended, before any
# case runs: started inside a case's job, they would be told as processes the
# learner's function left behind.
timeout --kill-after=5 120 wineboot --init </dev/null >/dev/null 2>&1 || true
timeout --kill-after=5 120 wineserver --wait </dev/null >/dev/null 2>&1 || true

failures=0
# check FILE STATUS WORDS...: the judge's report on the driver built with
# FILE must end with STATUS and hold each of WORDS.
check() {
    local file=$1 expected=$2 status=0 report
    shift 2
    cp "$file" "$build/learner/zamijeni.cpp"
    cmake --build "$build" --target zamijeni_judge zamijeni_driver >"$build/built.log" 2>&1 ||
        { cat "$build/built.log" >&2; return 1; }
    report=$(cd "$build" && timeout --kill-after=5 120 wine zamijeni_judge.exe zamijeni_driver.exe \
        . en changed </dev/null 2>&1) || status=$?
    local problems=()
    if [ "$status" -ne "$expected" ]; then problems+=("status $status, not $expected"); fi
    if [ -e "$build/case" ] || compgen -G "$build/dnevnik*" >/dev/null; then
        problems+=("the case left its folder or its files behind")
    fi
    for words in "$@"; do
        if ! grep -qF -- "$words" <<<"$report"; then problems+=("no \"$words\""); fi
    done
    if [ ${#problems[@]} -gt 0 ]; then
        echo "windows check of $(basename "$file"): ${problems[*]}; it said:" >&2
        echo "$report" >&2
        failures=$((failures + 1))
    else
        echo "windows check of $(basename "$file"): as it should be"
    fi
}
check "$root/exercises/write/zamijeni/solution.cpp" 0 "zamijeni.cpp: solved"
check "$mistakes/zamijeni.first-lost.cpp" 1 "The first number, 3, is lost"
check "$mistakes/zamijeni.through-null.cpp" 1 "the function crashed" "SIGSEGV"
check "$mistakes/zamijeni.recurses.cpp" 1 "the function crashed" "SIGSEGV"
check "$mistakes/zamijeni.endless.cpp" 1 "did not return within 3 seconds"
check "$mistakes/zamijeni.fills-disk.cpp" 1 "wrote files of more than 16 MiB in all"
check "$mistakes/zamijeni.fills-disk-quickly.cpp" 1 "wrote files of more than 16 MiB in all"
check "$mistakes/zamijeni.closes-channel.cpp" 1 "the function closed file descriptor 3"
[ "$failures" -eq 0 ]
