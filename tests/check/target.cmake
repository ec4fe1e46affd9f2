# The check as `cmake --workflow --preset check` runs it, on the starter
# files as they are, in a build tree of its own configured by the check
# preset: its build step must report every exercise of exercises/list.txt as
# not solved yet and end with the report's summary, nothing after it, and
# its quiet test step must fail, without a word. ctest runs this with none
# of the language variables set, so the report is in English.
# With -DTWICE=ON, two such commands run at once in the new build tree, as
# a learner who starts the check twice does, and both must configure and
# report (only the first's report is read).
# With -DWITHOUT=make, it runs where no make is installed (tests/without.sh)
# but Ninja is: configuring must fail, saying in one line to set
# CMAKE_GENERATOR, and with it set the check must report. With
# -DWITHOUT=compiler, where no C++ compiler is installed: configuring must
# fail, saying in one line to install one. With -DWITHOUT=write, where the
# build folder cannot be written (a read-only mount in a namespace of its
# own, as a clone made read-only is): a new build folder CMake refuses
# before any code of ours, in the words README.md's "If a command fails"
# quotes; one set up before, configuring must refuse in one line, with no
# call stack.
#   cmake -DSOURCE_DIR=<dir> -DWORK_DIR=<dir> [-DTWICE=ON] [-DWITHOUT=make|compiler|write]
#         -P tests/check/target.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(wrapper "")
if(DEFINED WITHOUT)
    execute_process(COMMAND unshare -rm true RESULT_VARIABLE shared OUTPUT_QUIET ERROR_QUIET)
    if(NOT shared EQUAL 0)
        message(FATAL_ERROR "skipped: needs unshare -rm")
    endif()
endif()
if(WITHOUT STREQUAL "write")
    set(read_only "${WORK_DIR}/read-only")
    # "old" holds what CMake leaves in every build folder it has set up.
    file(MAKE_DIRECTORY "${read_only}/old/CMakeFiles/pkgRedirects")
    set(said_new "Unable to (re)create the private pkgRedirects directory")
    set(said_old "CMake cannot write in the build folder ${read_only}/old: "
                 "is the project's folder read-only?")
    string(CONCAT said_old ${said_old})
    set(mount_read_only "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\"")
    foreach(folder IN ITEMS new old)
        execute_process(
            COMMAND unshare -rm sh -c "${mount_read_only} && exec \"$@\"" "${read_only}"
                    "${CMAKE_COMMAND}" --preset check -S "${SOURCE_DIR}" -B "${read_only}/${folder}"
            WORKING_DIRECTORY "${SOURCE_DIR}"
            RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
            TIMEOUT 50)
        string(FIND "${output}" "${said_${folder}}" found)
        if(status EQUAL 0 OR found EQUAL -1 OR output MATCHES "Call Stack")
            message(FATAL_ERROR "in the ${folder} build folder that cannot be written, configuring "
                                "should fail, saying \"${said_${folder}}\", with no call stack; it "
                                "ended with ${status}, saying:\n${output}")
        endif()
    endforeach()
    foreach(readme IN ITEMS README.md README.hr.md)
        file(READ "${SOURCE_DIR}/${readme}" text)
        string(FIND "${text}" "**`${said_new}`**" quoted)
        if(quoted EQUAL -1)
            message(FATAL_ERROR "${readme} should quote, among the messages a command can stop "
                                "with, what CMake says in a new build folder it cannot write in: "
                                "\"${said_new}\"")
        endif()
    endforeach()
    message(STATUS "where the build folder cannot be written, configuring said so")
    return()
elseif(DEFINED WITHOUT)
    find_program(ninja NAMES ninja ninja-build NO_CACHE)
    if(NOT ninja)
        message(FATAL_ERROR "skipped: needs Ninja")
    endif()
    set(hidden_make make gmake)
    set(advice_make "make is not installed, but Ninja is: set the environment variable CMAKE_GENERATOR")
    set(hidden_compiler c++ g++ clang++)
    set(advice_compiler "No C++ compiler was found: install one")
    set(wrapper "${SOURCE_DIR}/tests/without.sh" ${hidden_${WITHOUT}} --
                "${CMAKE_COMMAND}" -E env --unset=CXX)
    execute_process(
        COMMAND ${wrapper} "${CMAKE_COMMAND}" --preset check -S "${SOURCE_DIR}" -B "${WORK_DIR}"
        WORKING_DIRECTORY "${SOURCE_DIR}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
        TIMEOUT 50)
    string(FIND "${output}" "${advice_${WITHOUT}}" found)
    if(status EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "without ${WITHOUT}, configuring should fail, saying "
                            "\"${advice_${WITHOUT}}\"; it ended with ${status}, saying:\n${output}")
    elseif(WITHOUT STREQUAL "compiler")
        message(STATUS "without a compiler, configuring said so in one line")
        return()
    endif()
    file(REMOVE_RECURSE "${WORK_DIR}")
    list(APPEND wrapper CMAKE_GENERATOR=Ninja)
endif()
if(TWICE)
    set(cmake "\"${CMAKE_COMMAND}\"")
    set(run "${cmake} --preset check -S \"$0\" -B \"$1\" && ${cmake} --build \"$1\" --target pokazivac_check")
    execute_process(
        COMMAND sh -c "(${run}) >\"$1.1\" 2>&1 & (${run}) >\"$1.2\" 2>&1; s=$?; wait $! && exit $s"
                "${SOURCE_DIR}" "${WORK_DIR}"
        WORKING_DIRECTORY "${SOURCE_DIR}"
        RESULT_VARIABLE status
        TIMEOUT 50)
    file(READ "${WORK_DIR}.1" first)
    file(READ "${WORK_DIR}.2" second)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "two checks at once in a new build tree: one failed (${status}); "
                            "the first said:\n${first}\nthe second said:\n${second}")
    endif()
endif()
execute_process(
    COMMAND ${wrapper} "${CMAKE_COMMAND}" --preset check -S "${SOURCE_DIR}" -B "${WORK_DIR}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the check preset did not configure:\n${output}")
endif()
execute_process(
    COMMAND ${wrapper} "${CMAKE_COMMAND}" --build "${WORK_DIR}" --target pokazivac_check
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pokazivac_check failed, where it should only report:\n${output}")
endif()
include("${SOURCE_DIR}/exercises/exercise.cmake")
exercise_list(entries "${SOURCE_DIR}")
list(FILTER entries INCLUDE REGEX "^write/")
list(LENGTH entries count)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^write/" "" exercise "${entry}")
    string(FIND "${output}" "\n${exercise}.cpp: not solved yet\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "pokazivac_check did not name ${exercise}.cpp as not solved yet:\n"
                            "${output}")
    endif()
endforeach()
set(summary "Solved: 0 of ${count}. Edit the files in exercises/write/ and run the check again.")
string(STRIP "${output}" output)
string(FIND "${output}" "\n${summary}" found REVERSE)
string(LENGTH "\n${summary}" summary_length)
string(LENGTH "${output}" output_length)
math(EXPR after "${found} + ${summary_length}")
if(found EQUAL -1 OR NOT after EQUAL output_length)
    message(FATAL_ERROR "the report does not end with \"${summary}\":\n${output}")
endif()
execute_process(
    COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK_DIR}" -C Debug -Q
    RESULT_VARIABLE status OUTPUT_VARIABLE tested ERROR_VARIABLE tested)
if(status EQUAL 0 OR NOT tested STREQUAL "")
    message(FATAL_ERROR "the quiet step should fail without a word; it ended with ${status}, "
                        "saying:\n${tested}")
endif()
message(STATUS "the check reported all ${count} as not solved yet, ended with its summary, "
               "and its quiet step failed")
