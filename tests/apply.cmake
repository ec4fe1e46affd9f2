# The test of one case of applying a change (exercises/exercise.cmake's
# exercise_apply), in a folder of tests/apply/:
#   source.cpp   the source the change is made to
#   change.diff  the change
#   edited.cpp   the source with the change made, and
#   remade.diff  the change made anew against source.cpp; or instead
#   error.txt    words the error that refuses the change must contain
#   cmake -DCASE=<folder> -P tests/apply.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED CASE)
    message(FATAL_ERROR "usage: cmake -DCASE=<folder> [-DOUT=<folder>] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# Run as a child (OUT given), it only applies the change and writes what it made.
if(DEFINED OUT)
    include("${root}/exercises/exercise.cmake")
    file(READ "${CASE}/source.cpp" source)
    file(READ "${CASE}/change.diff" change)
    exercise_apply(edited remade "${source}" "${change}" "change.diff")
    file(WRITE "${OUT}/edited.cpp" "${edited}")
    file(WRITE "${OUT}/remade.diff" "${remade}")
    return()
endif()

# A refused change ends the child with an error, which this one reads.
get_filename_component(name "${CASE}" NAME)
set(out "${CMAKE_CURRENT_BINARY_DIR}/apply-${name}")
file(REMOVE_RECURSE "${out}")
file(MAKE_DIRECTORY "${out}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DCASE=${CASE}" "-DOUT=${out}" -P "${CMAKE_CURRENT_LIST_FILE}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)

if(EXISTS "${CASE}/error.txt")
    file(STRINGS "${CASE}/error.txt" words LIMIT_COUNT 1)
    if(status EQUAL 0)
        message(FATAL_ERROR "the change was made; it should be refused with \"${words}\"")
    endif()
    # CMake wraps an error's lines; compare the words with the spaces made one.
    string(REGEX REPLACE "[ \n]+" " " errors_joined "${errors}")
    string(FIND "${errors_joined}" "${words}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the change was refused, but not with \"${words}\":\n${errors}")
    endif()
    return()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the change was refused:\n${errors}")
endif()
foreach(made IN ITEMS edited.cpp remade.diff)
    file(READ "${CASE}/${made}" expected)
    file(READ "${out}/${made}" actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${made} should be:\n${expected}\nbut is:\n${actual}")
    endif()
endforeach()
