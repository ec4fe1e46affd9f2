# Applies one README exercise to a copy of the program, builds the copy and
# checks the result the README states for it.
#   cmake -DEXERCISE=<index> -DCOMPILER=<c++> -DWORK_DIR=<dir> -P tests/exercise.cmake
# The text is handled as strings throughout, never as lists: C++ is full of
# the semicolons that CMake would split a list on.
cmake_minimum_required(VERSION 3.25)

foreach(required IN ITEMS EXERCISE COMPILER WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "usage: cmake -DEXERCISE=<index> -DCOMPILER=<c++> -DWORK_DIR=<dir> "
                            "-P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
endforeach()

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(READ "${root}/docs/exercises.json" exercises)
file(READ "${root}/src/pokazivac.cpp" source)
string(JSON exercise GET "${exercises}" exercises ${EXERCISE})

include("${root}/cmake/exercises.cmake")

# Each edit replaces whole lines that must stand exactly once in the source,
# so an exercise whose lines the source no longer has fails here, by name.
string(PREPEND source "\n")
string(JSON edit_count LENGTH "${exercise}" edits)
math(EXPR last_edit "${edit_count} - 1")
foreach(index RANGE ${last_edit})
    exercise_edit(before after "${exercise}" ${index})
    string(FIND "${source}" "\n${before}" first)
    string(FIND "${source}" "\n${before}" final REVERSE)
    if(first EQUAL -1)
        message(FATAL_ERROR "src/pokazivac.cpp no longer has these lines:\n${before}")
    elseif(NOT first EQUAL final)
        message(FATAL_ERROR "src/pokazivac.cpp has these lines more than once:\n${before}")
    endif()
    string(REPLACE "\n${before}" "\n${after}" source "${source}")
endforeach()
string(SUBSTRING "${source}" 1 -1 source)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/pokazivac.cpp" "${source}")
# The command the README gives a learner without CMake.
execute_process(
    COMMAND "${COMPILER}" -std=c++17 -Wall -Wextra pokazivac.cpp -o exercise
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE compiled
    OUTPUT_VARIABLE compiler_output
    ERROR_VARIABLE compiler_output)

string(JSON refused ERROR_VARIABLE no_refusal GET "${exercise}" refused)
if(NOT no_refusal)
    if(compiled EQUAL 0)
        message(FATAL_ERROR "the edited program compiled; the README says the compiler refuses it")
    endif()
    string(FIND "${compiler_output}" "${refused}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the compiler refused the edit, but its message lacks "
                            "\"${refused}\":\n${compiler_output}")
    endif()
    message(STATUS "refused, as the README says:\n${compiler_output}")
    return()
endif()

if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "the edited program does not compile:\n${compiler_output}")
endif()
execute_process(
    COMMAND "${WORK_DIR}/exercise"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 10)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "the edited program ended with ${status}, writing:\n${errors}")
endif()

# The stated output, line by line. A stands for the address of broj and P
# for another address: each must be the same wherever it stands, and they
# must differ.
string(JSON expected_json GET "${exercise}" output)
json_lines(expected "${expected_json}")
string(REPLACE "\n" ";" expected_lines "${expected}")
string(REPLACE "\n" ";" actual_lines "${output}")
list(LENGTH expected_lines expected_count)
list(LENGTH actual_lines actual_count)
if(NOT expected_count EQUAL actual_count)
    message(FATAL_ERROR "expected:\n${expected}\nbut the edited program printed:\n${output}")
endif()
set(A "")
set(P "")
foreach(expected_line actual_line IN ZIP_LISTS expected_lines actual_lines)
    string(REPLACE " " ";" expected_words "${expected_line}")
    string(REPLACE " " ";" actual_words "${actual_line}")
    list(LENGTH expected_words expected_word_count)
    list(LENGTH actual_words actual_word_count)
    if(NOT expected_word_count EQUAL actual_word_count)
        message(FATAL_ERROR "expected \"${expected_line}\", got \"${actual_line}\"\n"
                            "in all, the edited program printed:\n${output}")
    endif()
    foreach(want got IN ZIP_LISTS expected_words actual_words)
        if(want STREQUAL "A" OR want STREQUAL "P")
            if(NOT got MATCHES "^(0x)?[0-9a-fA-F]+$")
                message(FATAL_ERROR "\"${got}\" is not an address; the edited program "
                                    "printed:\n${output}")
            elseif("${${want}}" STREQUAL "")
                set(${want} "${got}")
            elseif(NOT "${${want}}" STREQUAL got)
                message(FATAL_ERROR "${want} stands for two addresses, ${${want}} and ${got}; "
                                    "the edited program printed:\n${output}")
            endif()
        elseif(NOT want STREQUAL got)
            message(FATAL_ERROR "expected \"${expected_line}\", got \"${actual_line}\"\n"
                                "in all, the edited program printed:\n${output}")
        endif()
    endforeach()
endforeach()
if(NOT P STREQUAL "" AND P STREQUAL A)
    message(FATAL_ERROR "P must be another address than A, but both are ${A}")
endif()
message(STATUS "printed what the README says:\n${output}")
