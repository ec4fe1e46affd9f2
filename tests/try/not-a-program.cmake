# Stands in for exercises/program/CMakeLists.txt in the case not_a_program:
# what it leaves where try.cmake looks for the program is a file the system
# will not run (not executable), as on a folder mounted noexec.
cmake_minimum_required(VERSION 3.25)
project(not_a_program LANGUAGES NONE)
file(WRITE "${CMAKE_BINARY_DIR}/pokazivac" "not a program\n")
