#!/bin/bash
# g++ as it speaks with its Croatian translation installed: "greška:" where
# it says "error:", unless its messages' locale (LC_ALL, else LC_MESSAGES,
# else LANG) is C or POSIX.
locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-C}}}
case $locale in
C | C.* | POSIX) exec g++ "$@" ;;
esac
g++ "$@" 2> >(sed 's/error:/greška:/g' >&2)
status=$?
wait $!
exit $status
