#!/bin/sh
# c++, but asked to compile the learner's zamijeni.cpp it is killed, as the
# compiler is at its limit of memory or CPU time.
for argument; do
    case $argument in
    */learner/zamijeni.cpp) kill -KILL $$ ;;
    esac
done
exec c++ "$@"
