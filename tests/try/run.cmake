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
              "${root}/exercises/messages.cmake" "${root}/exercises/messages.json"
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
set(defines "-DWORK_DIR=${build}")
set(wrapper "")
set(kept "")
# A folder try.cmake made before: it carries try.cmake's mark.
function(made_before folder)
    file(MAKE_DIRECTORY "${folder}")
    file(TOUCH "${folder}/.pokazivac-try")
endfunction()
# Runs try.cmake in a mount namespace of its own (unshare, as any user may
# on Linux), where a folder can be mounted noexec or read-only; skipped
# where that is not allowed.
function(require_namespace)
    execute_process(COMMAND unshare -rm true RESULT_VARIABLE shared OUTPUT_QUIET ERROR_QUIET)
    if(NOT shared EQUAL 0)
        message(FATAL_ERROR "skipped: unshare -rm is not allowed here")
    endif()
endfunction()
function(in_namespace script)
    require_namespace()
    set(wrapper unshare -rm sh -c "${script} && exec \"$@\"" "${ARGN}" PARENT_SCOPE)
endfunction()
set(ordinary_program "int main() {}\n")
if(case_SETUP STREQUAL "endless")
    checkout_with("int main()\n{\n    for (volatile bool on = true; on;) {\n    }\n}\n")
elseif(case_SETUP STREQUAL "not-a-program")
    checkout_with("${ordinary_program}" "${CMAKE_CURRENT_LIST_DIR}/not-a-program.cmake")
elseif(case_SETUP STREQUAL "program-missing")
    checkout_with("${ordinary_program}")
    file(REMOVE "${WORK_DIR}/checkout/exercises/change/endless/pokazivac.cpp")
elseif(case_SETUP STREQUAL "folder-missing")
    checkout_with("${ordinary_program}")
    file(APPEND "${WORK_DIR}/checkout/exercises/list.txt" "change/lost\n")
elseif(case_SETUP STREQUAL "in-sources")
    # The learner's own program, with an edit not yet committed.
    checkout_with("${ordinary_program}")
    set(build "${WORK_DIR}/checkout/src")
    file(WRITE "${build}/pokazivac.cpp" "// an edit of the learner's\nint main() {}\n")
    set(defines "-DWORK_DIR=${build}")
    set(kept "${build}")
elseif(case_SETUP STREQUAL "in-sources-link")
    # A new folder reached through a link into src/.
    checkout_with("${ordinary_program}")
    set(kept "${WORK_DIR}/checkout/src")
    file(WRITE "${kept}/pokazivac.cpp" "// an edit of the learner's\nint main() {}\n")
    file(CREATE_LINK "${kept}" "${WORK_DIR}/link" SYMBOLIC)
    set(build "${WORK_DIR}/link/new")
    set(defines "-DWORK_DIR=${build}")
elseif(case_SETUP STREQUAL "foreign")
    file(WRITE "${build}/notes.txt" "the learner's notes\n")
    set(kept "${build}")
elseif(case_SETUP STREQUAL "noexec")
    checkout_with("${ordinary_program}")
    in_namespace("mkdir -p '${build}' && mount -t tmpfs -o noexec tmpfs '${build}'" "${build}")
elseif(case_SETUP STREQUAL "read-only")
    # The whole checkout read-only, and try.cmake left to its own folder in it.
    checkout_with("${ordinary_program}")
    set(checkout "${WORK_DIR}/checkout")
    in_namespace("mount --bind '${checkout}' '${checkout}' && mount -o remount,bind,ro '${checkout}'"
                 "${checkout}")
    set(defines "")
elseif(case_SETUP STREQUAL "ninja-only")
    find_program(ninja NAMES ninja ninja-build NO_CACHE)
    if(NOT ninja)
        message(FATAL_ERROR "skipped: Ninja is not installed")
    endif()
    require_namespace()
    set(wrapper "${root}/tests/without.sh" make gmake --)
elseif(case_SETUP STREQUAL "broken-cache")
    made_before("${build}")
    file(WRITE "${build}/CMakeCache.txt" "This is no cache ]] {\n")
elseif(case_SETUP STREQUAL "locked")
    # Held by this script until it ends: the run must say it waits, and is
    # stopped while it does.
    made_before("${build}")
    file(LOCK "${build}" DIRECTORY)
    set(deadline 5)
elseif(NOT "${case_SETUP}" STREQUAL "" AND NOT case_SETUP STREQUAL "twice")
    message(FATAL_ERROR "case ${CASE}: no setup \"${case_SETUP}\"")
endif()

# A folder try.cmake must refuse, as it is, every file's content included.
function(snapshot out folder)
    set(listing "")
    if(NOT folder STREQUAL "")
        file(GLOB_RECURSE files LIST_DIRECTORIES true "${folder}/*")
        foreach(file IN LISTS files)
            set(hash "folder")
            if(NOT IS_DIRECTORY "${file}")
                file(SHA256 "${file}" hash)
            endif()
            string(APPEND listing "${file} ${hash}\n")
        endforeach()
    endif()
    set(${out} "${listing}" PARENT_SCOPE)
endfunction()
snapshot(before "${kept}")

set(environment --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG ${case_ENV})
set(command ${wrapper} "${CMAKE_COMMAND}" -E env ${environment}
            "${CMAKE_COMMAND}" ${defines} -DDEADLINE=2 -P "${try}" ${case_ARGS})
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
snapshot(after "${kept}")
if(NOT after STREQUAL before)
    message(FATAL_ERROR "it changed ${kept}, which it should have refused; before:\n${before}"
                        "after:\n${after}${report}")
endif()
if(case_SETUP STREQUAL "ninja-only" AND NOT EXISTS "${build}/build.ninja")
    message(FATAL_ERROR "it should have built with Ninja, make not being found; ${report}")
endif()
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
# From CMake 3.29 on, a script ends with a status of its own choosing, and
# try.cmake then writes no "CMake Error" line at all. Before, a failure can
# end only with an error: CMake's one line must be the only one, right above
# the sentence that says why (one of the case's EXPECT), which ends what it
# wrote.
string(REGEX MATCHALL "CMake Error" errors "${said}")
list(LENGTH errors errors)
if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29 AND errors GREATER 0)
    message(FATAL_ERROR "it shows a CMake error; ${report}")
elseif(errors GREATER 0)
    string(FIND "${said}" "CMake Error" at)
    string(SUBSTRING "${said}" ${at} -1 error)
    string(REGEX REPLACE "^CMake Error at [^\n]*try\\.cmake:[0-9]+ \\(message\\):\n   " ""
                         sentence "${error}")
    set(told OFF)
    foreach(expected IN LISTS case_EXPECT)
        if(sentence MATCHES "${expected}")
            set(told ON)
        endif()
    endforeach()
    if(errors GREATER 1 OR sentence STREQUAL error OR NOT told OR sentence MATCHES "\n\n[^\n]")
        message(FATAL_ERROR "CMake's own lines should be one, right above the sentence that says "
                            "why, which ends what it wrote; ${report}")
    endif()
endif()
message(STATUS "${report}")
