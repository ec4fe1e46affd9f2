#!/bin/sh
# c++, but asked to compile the learner's zamijeni.cpp it first deletes the
# folder it is run in, the check's build tree (as `rm -rf build` in another
# terminal would mid-check), and fails as a compiler then does.
for argument; do
    case $argument in
    */learner/zamijeni.cpp)
        rm -rf "$PWD"
        echo "c++: fatal error: cannot open output file: No such file or directory" >&2
        exit 1
        ;;
    esac
done
exec c++ "$@"
