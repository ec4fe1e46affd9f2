#!/usr/bin/env bash
# Times the learner's three commands on a fresh clone of the last commit,
# each run starting with no build tree, against a minimal CMake project (one
# add_executable of src/pokazivac.cpp, Release, the same default generator)
# that configures, builds and runs the program the same way; then the check
# after a one-line edit against the minimal project's rebuild and run. Prints
# a Markdown table of the medians and of each command's time over the
# minimal project's, for each.
#   bash bench/learner.sh
# POKAZIVAC_BENCH_ROUNDS (default 5) and POKAZIVAC_BENCH_RUNS (runs of each
# command a round, default 2) set how long it takes.
set -euo pipefail

if ! command -v hyperfine >/dev/null; then
    echo "learner benchmark: hyperfine is missing: install it (on Debian, hyperfine)," \
         "or run bash .ci/setup" >&2
    exit 1
fi
rounds=${POKAZIVAC_BENCH_ROUNDS:-5}
runs=${POKAZIVAC_BENCH_RUNS:-2}
# Every command has this deadline, so one that hangs ends the benchmark.
deadline=120

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet "$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)" "$work/clone"
mkdir "$work/minimal" "$work/results"
cp "$work/clone/src/pokazivac.cpp" "$work/minimal/"
cat >"$work/minimal/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(minimal LANGUAGES CXX)
add_executable(pokazivac pokazivac.cpp)
CMAKE

# shellcheck source=bench/rounds.sh
source "$(dirname "${BASH_SOURCE[0]}")/rounds.sh"
in_clone="cd '$work/clone' && timeout $deadline"
names=(minimal run check try)
commands=(
    "cd '$work/minimal' && timeout $deadline cmake -S . -B build -DCMAKE_BUILD_TYPE=Release &&
     timeout $deadline cmake --build build && timeout $deadline build/pokazivac"
    "$in_clone cmake --workflow --preset run"
    "$in_clone cmake --workflow --preset check"
    "$in_clone cmake -P exercises/try.cmake 1"
)
prepares=("rm -rf '$work/minimal/build'" "rm -rf '$work/clone/build'" "rm -rf '$work/clone/build'"
          "rm -rf '$work/clone/build'")

# One run of each first, shown, which also brings the compiler's files into
# memory. The check ends with a failure while the exercises are unsolved, as
# on a fresh clone, so only the others must succeed; hyperfine then times
# each command whatever its status (-i).
for ((each = 0; each < ${#names[@]}; each++)); do
    echo "==> ${names[each]}"
    bash -c "${prepares[each]}"
    status=0
    bash -c "${commands[each]}" || status=$?
    echo "==> ${names[each]}: status $status"
    if [ "$status" -ne 0 ] && [ "${names[each]}" != check ]; then exit 1; fi
done
echo "$runs runs of each command a round, each from no build tree"
time_in_rounds "$rounds" "$work/results" -i --runs "$runs"
median_table "$work/results" s minimal under "command / minimal" \
    "run=at most 1.5|check=at most 2|try=at most 2"

# Then after a one-line edit, with the build trees kept: the minimal
# project's rebuild and run of its program, and the check after an edit of
# one exercise's file (a comment line added, which changes its bytes).
names=(minimal-edit check-edit)
commands=("${commands[0]}" "${commands[2]}")
prepares=("echo '// edit' >>'$work/minimal/pokazivac.cpp'"
          "echo '// edit' >>'$work/clone/exercises/write/zamijeni/zamijeni.cpp'")
for ((each = 0; each < ${#names[@]}; each++)); do
    bash -c "${commands[each]}" >/dev/null 2>&1 || true
done
mkdir "$work/edits"
echo "after a one-line edit, $runs runs of each command a round"
time_in_rounds "$rounds" "$work/edits" -i --runs "$runs"
median_table "$work/edits" s minimal-edit under "command / minimal-edit" "check-edit=at most 1.5"
