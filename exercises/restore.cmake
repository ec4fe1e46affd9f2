# Puts the original program back in src/pokazivac.cpp, undoing whatever was
# changed there by hand for an exercise; for a learner without git:
#   cmake -P exercises/restore.cmake
# The original is exercises/original/pokazivac.cpp, a copy of
# src/pokazivac.cpp as the project ships it (a test holds the two equal).
# It speaks Croatian where the environment asks for it, as try.cmake does.
# 3.21 (for file(COPY_FILE)), not the project's 3.25: a learner whose CMake
# is too old for the presets can still get the program back.
cmake_minimum_required(VERSION 3.21)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")
exercise_language(language)

set(original "${root}/exercises/original/pokazivac.cpp")
set(program "${root}/src/pokazivac.cpp")
if(NOT EXISTS "${original}")
    # Said in a line of its own, which CMake does not wrap; then the status.
    if(language STREQUAL "hr")
        message("Nema izvornog programa, ${original}: preuzmite projekt ponovno.")
    else()
        message("The original program, ${original}, is missing: download the project again.")
    endif()
    if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
        cmake_language(EXIT 1)
    endif()
    if(language STREQUAL "hr")
        message(FATAL_ERROR "Datoteka src/pokazivac.cpp ostala je kakva je bila.")
    endif()
    message(FATAL_ERROR "src/pokazivac.cpp is as it was.")
endif()
if(EXISTS "${program}")
    file(SHA256 "${original}" kept)
    file(SHA256 "${program}" now)
    if(kept STREQUAL now)
        if(language STREQUAL "hr")
            message("src/pokazivac.cpp već je izvorni program.")
        else()
            message("src/pokazivac.cpp is the original program already.")
        endif()
        return()
    endif()
endif()
file(COPY_FILE "${original}" "${program}")
if(language STREQUAL "hr")
    message("src/pokazivac.cpp ponovno je izvorni program.")
else()
    message("src/pokazivac.cpp is the original program again.")
endif()
