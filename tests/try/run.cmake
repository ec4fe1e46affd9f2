# Runs one case of tests/try/cases.cmake:
#   cmake -DCASE=<name> -DWORK_DIR=<folder> -P tests/try/run.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
foreach(required IN ITEMS CASE WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "usage: cmake -DCASE=<name> -DWORK_DIR=<folder> "
                            "-P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# A checkout of its own, with one exercise, "change/endless", whose program
# is <program>; and, given, a project of the test's own to build it with.
function(checkout_with program)
    set(checkout "${WORK_DIR}/checkout")
    file(MAKE_DIRECTORY "${checkout}/exercises/change/endless")
    file(COPY "${root}/exercises/try.cmake" "${root}/exercises/exercise.cmake"
              "${root}/exercises/program" DESTINATION "${checkout}/exercises")
    file(WRITE "${checkout}/exercises/list.txt" "change/endless\n")
    file(WRITE "${checkout}/exercises/change/endless/en.md" "# Never ends\n\n---\n")
    file(WRITE "${checkout}/exercises/change/endless/hr.md" "# Nikad ne završava\n\n---\n")
    file(WRITE "${checkout}/exercises/change/endless/pokazivac.cpp" "${program}")
    if(ARGC GREATER 1)
        configure_file("${ARGV1}" "${checkout}/exercises/program/CMakeLists.txt" COPYONLY)
    endif()
    set(try "${checkout}/exercises/try.cmake" PARENT_SCOPE)
endfunction()

include("${root}/tests/table.cmake")
read_case("${CMAKE_CURRENT_LIST_DIR}/cases.cmake" try_case "FAILS" "SETUP;LISTS" "ARGS;ENV;EXPECT")

# @<folder>@ is that exercise's number, @PAST@ the number after the last.
include("${root}/exercises/exercise.cmake")
exercise_list(entries "${root}")
foreach(variable IN ITEMS ARGS EXPECT)
    set(number 0)
    foreach(entry IN LISTS entries)
        math(EXPR number "${number} + 1")
        list(TRANSFORM case_${variable} REPLACE "@${entry}@" "${number}")
    endforeach()
    math(EXPR past "${number} + 1")
    list(TRANSFORM case_${variable} REPLACE "@PAST@" "${past}")
endforeach()

set(try "${root}/exercises/try.cmake")
set(build "${WORK_DIR}/build")
set(deadline 30)
if(case_SETUP STREQUAL "endless")
    checkout_with("int main()\n{\n    for (volatile bool on = true; on;) {\n    }\n}\n")
elseif(case_SETUP STREQUAL "not-a-program")
    checkout_with("int main() {}\n" "${CMAKE_CURRENT_LIST_DIR}/not-a-program.cmake")
elseif(case_SETUP STREQUAL "broken-cache")
    file(MAKE_DIRECTORY "${build}")
    file(WRITE "${build}/CMakeCache.txt" "This is no cache ]] {\n")
elseif(case_SETUP STREQUAL "locked")
    # Held by this script until it ends: the run must say it waits, and is
    # stopped while it does.
    file(MAKE_DIRECTORY "${build}")
    file(LOCK "${build}" DIRECTORY)
    set(deadline 5)
elseif(NOT "${case_SETUP}" STREQUAL "" AND NOT case_SETUP STREQUAL "twice")
    message(FATAL_ERROR "case ${CASE}: no setup \"${case_SETUP}\"")
endif()

set(environment --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG ${case_ENV})
set(command "${CMAKE_COMMAND}" -E env ${environment}
            "${CMAKE_COMMAND}" "-DWORK_DIR=${build}" -DDEADLINE=2 -P "${try}" ${case_ARGS})
if(case_SETUP STREQUAL "twice")
    # Both at once, through a shell that waits for the two.
    list(JOIN command "' '" quoted)
    execute_process(
        COMMAND sh -c "'${quoted}' > '${WORK_DIR}/first.txt' 2>&1 & first=$!
                       '${quoted}' > '${WORK_DIR}/second.txt' 2>&1; second=$?
                       wait $first && exit $second"
        RESULT_VARIABLE status
        TIMEOUT ${deadline})
    file(READ "${WORK_DIR}/first.txt" first)
    file(READ "${WORK_DIR}/second.txt" second)
    set(said "${first}\n${second}")
else()
    execute_process(COMMAND ${command}
                    RESULT_VARIABLE status
                    OUTPUT_VARIABLE said
                    ERROR_VARIABLE said
                    TIMEOUT ${deadline})
endif()

set(report "exercises/try.cmake ${case_ARGS} ended with \"${status}\", writing:\n${said}")
if(case_SETUP STREQUAL "locked")
    if(NOT status STREQUAL "Process terminated due to timeout")
        message(FATAL_ERROR "it should still wait for the lock this test holds; ${report}")
    endif()
elseif(status STREQUAL "Process terminated due to timeout")
    message(FATAL_ERROR "exercises/try.cmake did not end within ${deadline} seconds; ${report}")
elseif(case_FAILS AND status EQUAL 0)
    message(FATAL_ERROR "it should end with a status other than 0; ${report}")
elseif(NOT case_FAILS AND NOT status EQUAL 0)
    message(FATAL_ERROR "it should end with status 0; ${report}")
endif()
expect_written("${said}")
if(case_LISTS)
    set(number 0)
    foreach(entry IN LISTS entries)
        math(EXPR number "${number} + 1")
        exercise_title(title "${root}/exercises/${entry}" ${case_LISTS})
        string(REPLACE "`" "" title "${title}")
        string(FIND "${said}" "\n  ${number}. ${title}  (${entry})\n" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "it should list \"${number}. ${title}  (${entry})\"; ${report}")
        endif()
    endforeach()
endif()
# Advice that would throw away the learner's edits, in a clone or a download.
if(said MATCHES "git (checkout|restore|reset|clean)")
    message(FATAL_ERROR "it advises a command that discards edits; ${report}")
endif()
# A failure ends with the learner's next step, not CMake's call stack, which
# reads as a fault of the script.
if(said MATCHES "Call Stack")
    message(FATAL_ERROR "it shows CMake's call stack; ${report}")
endif()
message(STATUS "${report}")
