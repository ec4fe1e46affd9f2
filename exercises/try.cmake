# Builds one exercise's program (exercises/<folder>/pokazivac.cpp, the
# program with the exercise's change made) and runs it, leaving
# src/pokazivac.cpp as it is:
#   cmake -P exercises/try.cmake 1
# The exercise is named by its number in exercises/list.txt, or by its
# folder (change/by-value). With no exercise named, lists them; for a write/ or
# debug/ exercise, says where it is done instead. The copy and its build are
# in build/exercises/<folder>/, or in the folder given by -DWORK_DIR=<folder>
# before -P, which must be new, empty, or one this script made: it marks each
# folder it uses, and refuses one among the project's sources or one holding
# files it did not make, touching nothing. The program is stopped after 10
# seconds (-DDEADLINE=<seconds>). It speaks Croatian where the environment
# asks for it, as the check of the exercises you write does; what it says is
# in exercises/messages.json.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/messages.cmake")
set(language "${EXERCISE_MESSAGES_LANGUAGE}")
if(NOT DEFINED DEADLINE)
    set(DEADLINE 10)
endif()
set(marker ".pokazivac-try")

exercise_list(entries "${root}" MISSING_TOO)
set(list "")
set(number 0)
foreach(entry IN LISTS entries)
    math(EXPR number "${number} + 1")
    if(EXISTS "${root}/exercises/${entry}/${language}.md")
        exercise_title(title "${root}/exercises/${entry}" ${language})
        # The title is Markdown; a terminal shows its backticks as they are.
        string(REPLACE "`" "" title "${title}")
        string(APPEND list "  ${number}. ${title}  (${entry})\n")
    else()
        string(APPEND list "  ${number}. ${entry}\n")
    endif()
endforeach()

# stop(): leaves try_exercise with ${failure}, the sentence that says why
# the exercise could not be tried, for the top level to end with. A macro,
# so that its return() leaves try_exercise.
macro(stop)
    set(failure "${failure}" PARENT_SCOPE)
    return()
endmacro()

# claim_folder(<out> <folder> <default>): where the folder may be written
# in: "ok", after marking it; "sources", among the project's own files
# (build/ aside); "foreign", holding files this script did not make; or
# "unwritable". The folder of its own under build/ is always its own.
function(claim_folder out work default)
    file(REAL_PATH "${root}" real_root)
    # The folder as it will be, its links followed as far as it is there.
    set(real_work "${work}")
    set(rest "")
    while(NOT EXISTS "${real_work}")
        get_filename_component(name "${real_work}" NAME)
        get_filename_component(real_work "${real_work}" DIRECTORY)
        set(rest "/${name}${rest}")
    endwhile()
    file(REAL_PATH "${real_work}" real_work)
    string(APPEND real_work "${rest}")
    string(FIND "${real_work}/" "${real_root}/" in_root)
    string(FIND "${real_work}/" "${real_root}/build/" in_build)
    if(NOT default AND in_root EQUAL 0 AND NOT in_build EQUAL 0)
        set(${out} sources PARENT_SCOPE)
        return()
    endif()
    if(NOT default AND EXISTS "${work}" AND NOT EXISTS "${work}/${marker}")
        file(GLOB held LIST_DIRECTORIES true "${work}/*")
        if(NOT IS_DIRECTORY "${work}" OR held)
            set(${out} foreign PARENT_SCOPE)
            return()
        endif()
    endif()
    exercise_make_writable(writable "${work}" "${marker}")
    if(NOT writable)
        set(${out} unwritable PARENT_SCOPE)
        return()
    endif()
    file(WRITE "${work}/${marker}"
         "exercises/try.cmake builds exercises here, and may rewrite or delete what it made.\n")
    set(${out} ok PARENT_SCOPE)
endfunction()

# The generator, on a folder not yet set up: the environment's
# CMAKE_GENERATOR, else CMake's default, which on Linux and macOS is make's;
# where make is missing and Ninja is there, Ninja. Empty where neither is.
function(choose_generator out)
    set(${out} "default" PARENT_SCOPE)
    exercise_environment(named CMAKE_GENERATOR)
    if(NOT named STREQUAL "" OR CMAKE_HOST_WIN32)
        return()
    endif()
    find_program(make_program NAMES gmake make NO_CACHE)
    if(NOT make_program)
        find_program(ninja_program NAMES ninja ninja-build NO_CACHE)
        if(ninja_program)
            set(${out} "Ninja" PARENT_SCOPE)
        else()
            set(${out} "" PARENT_SCOPE)
        endif()
    endif()
endfunction()

# Everything from here on is in one function, so that stop() can leave it
# and the script can end with its status at the top level, where CMake
# names no call stack.
set(failure "")
function(try_exercise)
    exercise_script_arguments(argument)
    if(argument_count EQUAL 0)
        exercise_say(try.usage list "${list}")
        return()
    elseif(argument_count GREATER 1)
        exercise_say(try.usage list "${list}")
        exercise_text(failure try.not_one count "${argument_count}")
        stop()
    endif()
    set(which "${argument_1}")
    set(entry "")
    if(which MATCHES "^[0-9]+$" AND which GREATER 0 AND NOT which GREATER number)
        math(EXPR index "${which} - 1")
        list(GET entries ${index} entry)
    elseif(which IN_LIST entries)
        set(entry "${which}")
    endif()
    set(folder "${root}/exercises/${entry}")
    if(entry STREQUAL "")
        exercise_say(try.usage list "${list}")
        exercise_text(failure try.no_such which "${which}")
        stop()
    elseif(NOT IS_DIRECTORY "${folder}")
        exercise_text(failure try.folder_missing entry "${entry}")
        stop()
    elseif(entry MATCHES "^write/")
        # Not a failure: the learner is told where this exercise is done.
        exercise_say(try.write entry "${entry}")
        return()
    elseif(entry MATCHES "^debug/")
        set(program "build/debug/pokazivac")
        if(CMAKE_HOST_WIN32)
            string(APPEND program ".exe")
        endif()
        set(start "cmake --preset debug && cmake --build --preset debug && "
                  "gdb -q -x gdb/stop-in-postaviBroj.gdb ${program}")
        string(CONCAT start ${start})
        exercise_say(try.debug entry "${entry}" start "${start}")
        find_program(gdb_program gdb NO_CACHE)
        if(NOT gdb_program)
            exercise_install_text(text try.no_gdb gdb)
            message("${text}")
        endif()
        return()
    elseif(NOT EXISTS "${folder}/pokazivac.cpp")
        exercise_text(failure try.program_missing entry "${entry}")
        stop()
    endif()

    set(default ON)
    set(work "${root}/build/exercises/${entry}")
    if(DEFINED WORK_DIR)
        get_filename_component(work "${WORK_DIR}" ABSOLUTE)
        set(default OFF)
    endif()
    claim_folder(claimed "${work}" ${default})
    if(NOT claimed STREQUAL "ok")
        exercise_text(failure try.folder_${claimed} work "${work}")
        stop()
    endif()

    # Two runs in one build folder would build over each other: the second waits.
    file(LOCK "${work}" DIRECTORY GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        exercise_say(try.waiting work "${work}")
        file(LOCK "${work}" DIRECTORY GUARD PROCESS TIMEOUT 120 RESULT_VARIABLE locked)
        if(NOT locked EQUAL 0)
            exercise_text(failure try.lock_timeout)
            stop()
        endif()
    endif()

    # The copy is rewritten only when the exercise's program has changed, so
    # that an unchanged program is not built again.
    configure_file("${folder}/pokazivac.cpp" "${work}/pokazivac.cpp" COPYONLY)
    exercise_say(try.copy entry "${entry}" copy "${work}/pokazivac.cpp")

    # Set up anew each time, which takes a moment once a cache is there. A
    # cache left broken is made afresh once, in this folder of our own; what
    # CMake says when it cannot set up is kept in a file, not shown, for its
    # call stacks are CMake's, not the learner's.
    set(log "${work}/configure.log")
    foreach(attempt IN ITEMS first again)
        set(generator_options "")
        if(NOT EXISTS "${work}/CMakeCache.txt")
            choose_generator(generator)
            if(generator STREQUAL "")
                exercise_install_text(failure try.no_build_tool make)
                stop()
            elseif(NOT generator STREQUAL "default")
                set(generator_options -G "${generator}")
            endif()
        endif()
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -S "${root}/exercises/program" -B "${work}"
                    ${generator_options} "-DPOKAZIVAC_EXERCISE_SOURCE=${work}/pokazivac.cpp"
            RESULT_VARIABLE configured
            OUTPUT_VARIABLE said
            ERROR_VARIABLE said
            TIMEOUT 120)
        if(configured EQUAL 0 OR attempt STREQUAL "again" OR NOT EXISTS "${work}/CMakeCache.txt")
            break()
        endif()
        exercise_say(try.cache_remade)
        file(REMOVE_RECURSE "${work}/CMakeCache.txt" "${work}/CMakeFiles")
    endforeach()
    if(NOT configured EQUAL 0)
        file(WRITE "${log}" "${said}")
        load_cache("${work}" READ_WITH_PREFIX cached_ CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM)
        if(NOT EXISTS "${work}/CMakeCache.txt" AND NOT IS_DIRECTORY "${work}")
            exercise_text(failure try.deleted work "${work}")
        elseif(NOT cached_CMAKE_CXX_COMPILER OR NOT EXISTS "${cached_CMAKE_CXX_COMPILER}")
            exercise_install_text(failure system.no_compiler compiler)
        elseif(NOT cached_CMAKE_MAKE_PROGRAM OR NOT EXISTS "${cached_CMAKE_MAKE_PROGRAM}")
            exercise_install_text(failure try.no_build_tool make)
        else()
            exercise_text(failure try.not_set_up log "${log}")
        endif()
        stop()
    endif()

    # The compiler's own words are the point of some exercises, so they are
    # shown; the build tool's lines around them are not.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --build "${work}" --config Debug
        RESULT_VARIABLE built
        OUTPUT_VARIABLE said
        ERROR_VARIABLE said
        TIMEOUT 120)
    if(NOT built EQUAL 0 AND NOT EXISTS "${work}/CMakeCache.txt")
        exercise_text(failure try.deleted work "${work}")
        stop()
    endif()
    string(REGEX REPLACE "(^|\n)(\\[ *[0-9]+%\\]|g?make(\\[[0-9]+\\])?:|\\[[0-9]+/[0-9]+\\]|ninja:)[^\n]*"
                         "" said "${said}")
    string(REGEX REPLACE "(^|\n)FAILED: [^\n]*\n[^\n]*" "" said "${said}")
    string(STRIP "${said}" said)
    if(NOT said STREQUAL "")
        message("${said}")
    endif()
    if(NOT built EQUAL 0)
        exercise_say(try.refused)
        return()
    endif()

    set(program "${work}/pokazivac")
    if(CMAKE_HOST_WIN32)
        string(APPEND program ".exe")
    endif()
    exercise_say(try.running program "${program}")
    execute_process(COMMAND "${program}" RESULT_VARIABLE status TIMEOUT ${DEADLINE})
    # execute_process puts what ended the program into words: a number is its
    # status; its deadline and a signal have words of CMake's own (which
    # differ between its versions, so are compared without case); any other
    # words are the system's reason why it could not be started.
    string(TOLOWER "${status}" reason)
    set(signal_segmentation_fault segv)
    set(signal_sigsegv segv)
    set(signal_bus_error bus)
    set(signal_sigbus bus)
    set(signal_floating-point_exception fpe)
    set(signal_sigfpe fpe)
    set(signal_illegal_instruction ill)
    set(signal_sigill ill)
    set(signal_user_interrupt int)
    set(signal_sigint int)
    set(signal_subprocess_aborted abrt)
    set(signal_sigabrt abrt)
    set(signal_subprocess_killed kill)
    set(signal_sigkill kill)
    set(signal_subprocess_terminated term)
    set(signal_sigterm term)
    string(REPLACE " " "_" signal "signal_${reason}")
    if(status MATCHES "^[0-9]+$")
        exercise_say(try.status status "${status}")
    elseif(reason MATCHES "timeout")
        exercise_say(try.timeout seconds "${DEADLINE}")
    elseif(DEFINED ${signal})
        exercise_say(try.signal_${${signal}})
    elseif(reason MATCHES "^(sig[a-z0-9]+|signal [0-9]+)$")
        exercise_say(try.signal_other signal "${status}")
    elseif(NOT EXISTS "${program}")
        exercise_text(failure try.deleted work "${work}")
        stop()
    else()
        exercise_folder_runs_programs(runs "${work}")
        if(runs)
            exercise_text(failure try.not_started program "${program}" reason "${status}")
        else()
            exercise_text(failure try.noexec work "${work}")
        endif()
        stop()
    endif()
endfunction()
try_exercise()
if(NOT failure STREQUAL "")
    # CMake 3.29 and later end a script with a status of its choosing.
    # Before, only an error ends it with a status other than 0, and CMake
    # heads every error with a line of its own, "CMake Error at
    # exercises/try.cmake:<line> (message):", whatever raises it: doing the
    # work in a child cmake -P and filtering what it writes would leave this
    # script the same error to end with, and having it killed by a signal
    # would read as the learner's Ctrl-C (status 130), with no Windows form.
    # Raised here, at the top level, that line is CMake's only one, with no
    # call stack after it. The space keeps CMake from reflowing the sentence.
    if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
        message(NOTICE "${failure}")
        cmake_language(EXIT 1)
    endif()
    message(FATAL_ERROR " ${failure}")
endif()
