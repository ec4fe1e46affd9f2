# The test of one exercise: builds its program (its pokazivac.cpp) with the
# README's one-line command and checks the result the exercise states.
#   cmake -DEXERCISE=<folder> -DCOMPILER=<c++> -DCOMPILER_ID=<GNU|Clang|...>
#         -DWORK_DIR=<dir> -P exercises/test.cmake
# What an exercise states is in files beside its change.diff:
#   refused.txt  the compiler refuses the program: its key words, per compiler
#   warning.txt  the compiler warns: its key words, per compiler
#   output.txt   what the program prints (A: the address of broj; P, T, D:
#                others, as the lesson names them)
#   signal.txt   the signal that ends the run, after output.txt's lines
# With refused.txt the program is not built; with warning.txt alone it is
# built but not run (what it does is undefined).
cmake_minimum_required(VERSION 3.25)

foreach(required IN ITEMS EXERCISE COMPILER COMPILER_ID WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "usage: cmake -DEXERCISE=<folder> -DCOMPILER=<c++> "
                            "-DCOMPILER_ID=<id> -DWORK_DIR=<dir> -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
endforeach()

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")

exercise_results("${EXERCISE}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The command the README gives a learner without CMake, with the compiler's
# messages in English whatever the machine's language (GCC has a Croatian
# translation), as the exercises quote them.
set(ENV{LC_ALL} C)
execute_process(
    COMMAND "${COMPILER}" -std=c++17 -Wall -Wextra "${EXERCISE}/pokazivac.cpp" -o exercise
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE compiled
    OUTPUT_VARIABLE compiler_output
    ERROR_VARIABLE compiler_output
    TIMEOUT 60)

# The compiler's message must hold the words the exercise gives for this compiler.
function(expect_words file what)
    exercise_compiler_words(words "${EXERCISE}/${file}" "${COMPILER_ID}")
    string(FIND "${compiler_output}" "${words}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the compiler ${what}, but not with the words \"${words}\" "
                            "that ${file} gives:\n${compiler_output}")
    endif()
endfunction()

if(refused)
    if(compiled EQUAL 0)
        message(FATAL_ERROR "the exercise's program compiled; the exercise says the compiler "
                            "refuses it:\n${compiler_output}")
    endif()
    expect_words(refused.txt "refused the program")
    message(STATUS "refused, as the exercise says:\n${compiler_output}")
    return()
endif()
if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "the exercise's program does not compile:\n${compiler_output}")
endif()
if(warning)
    expect_words(warning.txt "built the program")
    message(STATUS "warned, as the exercise says:\n${compiler_output}")
endif()
if(NOT output)
    return()
endif()

execute_process(
    COMMAND "${WORK_DIR}/exercise"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE errors
    TIMEOUT 10)
if(status STREQUAL "Process terminated due to timeout")
    message(FATAL_ERROR "the exercise's program did not end within 10 seconds; it wrote:\n"
                        "${printed}${errors}")
elseif(signal)
    # execute_process names a signal that ended the child in words of its own.
    file(STRINGS "${EXERCISE}/signal.txt" name LIMIT_COUNT 1)
    set(SIGSEGV "Segmentation fault")
    set(SIGABRT "Subprocess aborted")
    set(SIGFPE "Floating-point exception")
    set(SIGILL "Illegal instruction")
    set(SIGBUS "Bus error")
    if(NOT DEFINED "${name}" OR NOT name MATCHES "^SIG")
        message(FATAL_ERROR "signal.txt names \"${name}\"; this test knows "
                            "SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGBUS")
    endif()
    if(NOT status STREQUAL "${${name}}")
        message(FATAL_ERROR "the exercise says the run ends by ${name}, but it ended with "
                            "\"${status}\", writing:\n${printed}${errors}")
    endif()
elseif(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "the exercise's program ended with \"${status}\", writing:\n${errors}")
endif()

# The stated output, line by line and word by word. A stands for the address
# of broj, and P, T and D for others (pokBroj's, a text's, drugi's, as the
# lesson names them): each must be the same wherever it stands, and no two
# may be one address.
set(letters A P T D)
file(READ "${EXERCISE}/output.txt" expected)
exercise_split_lines(want "${expected}")
exercise_split_lines(got "${printed}")
set(in_all "the exercise says:\n${expected}but the exercise's program printed:\n${printed}")
if(NOT printed MATCHES "(^|\n)$")
    message(FATAL_ERROR "the last line printed has no newline; ${in_all}")
endif()
if(NOT want_count EQUAL got_count)
    message(FATAL_ERROR "${want_count} lines expected, ${got_count} printed; ${in_all}")
endif()
foreach(letter IN LISTS letters)
    set(${letter} "")
endforeach()
# (foreach(RANGE 1 0) would count down: an empty output has no lines to check.)
foreach(n RANGE 1 ${want_count})
    if(want_count EQUAL 0)
        break()
    endif()
    exercise_split_words(want_word "${want_${n}}")
    exercise_split_words(got_word "${got_${n}}")
    if(NOT want_word_count EQUAL got_word_count)
        message(FATAL_ERROR "line ${n}: expected \"${want_${n}}\", got \"${got_${n}}\"; "
                            "${in_all}")
    endif()
    foreach(w RANGE 1 ${want_word_count})
        set(word "${want_word_${w}}")
        set(actual "${got_word_${w}}")
        if(word IN_LIST letters)
            if(NOT actual MATCHES "^(0x)?[0-9a-fA-F]+$")
                message(FATAL_ERROR "line ${n}: \"${actual}\" is not an address; ${in_all}")
            elseif("${${word}}" STREQUAL "")
                set(${word} "${actual}")
            elseif(NOT "${${word}}" STREQUAL actual)
                message(FATAL_ERROR "${word} stands for two addresses, ${${word}} and "
                                    "${actual}; ${in_all}")
            endif()
        elseif(NOT word STREQUAL actual)
            message(FATAL_ERROR "line ${n}: expected \"${want_${n}}\", got \"${got_${n}}\"; "
                                "${in_all}")
        endif()
    endforeach()
endforeach()
foreach(letter IN LISTS letters)
    foreach(other IN LISTS letters)
        if(letter STRLESS other AND NOT "${${letter}}" STREQUAL ""
           AND "${${letter}}" STREQUAL "${${other}}")
            message(FATAL_ERROR "${letter} and ${other} must be two addresses, but both are "
                                "${${letter}}; ${in_all}")
        endif()
    endforeach()
endforeach()
message(STATUS "printed what the exercise says:\n${printed}")
