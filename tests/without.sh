#!/bin/sh
# Runs a command as on a machine without the programs named: in a mount
# namespace of its own (unshare -rm), /dev/null stands over each program of
# those names on the PATH and in the system's folders, so that neither CMake
# nor the learner's commands find one.
#   tests/without.sh NAME... -- COMMAND...
if [ -z "${POKAZIVAC_WITHOUT:-}" ]; then
    POKAZIVAC_WITHOUT=1 exec unshare -rm "$0" "$@"
fi
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    for folder in $(echo "$PATH" | tr ':' ' ') /usr/bin /bin /usr/local/bin; do
        if [ -f "$folder/$1" ]; then
            mount --bind /dev/null "$folder/$1" || exit 1
        fi
    done
    shift
done
shift
exec "$@"
