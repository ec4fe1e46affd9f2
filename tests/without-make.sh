#!/bin/sh
# Runs a command as on a machine without make: in a mount namespace of its
# own (unshare -rm), /dev/null stands over every make on the PATH and in the
# system's folders, so that neither CMake nor the learner's commands find one.
#   tests/without-make.sh COMMAND...
if [ -z "${POKAZIVAC_WITHOUT_MAKE:-}" ]; then
    POKAZIVAC_WITHOUT_MAKE=1 exec unshare -rm "$0" "$@"
fi
for folder in $(echo "$PATH" | tr ':' ' ') /usr/bin /bin /usr/local/bin; do
    for name in make gmake; do
        if [ -f "$folder/$name" ]; then
            mount --bind /dev/null "$folder/$name" || exit 1
        fi
    done
done
exec "$@"
