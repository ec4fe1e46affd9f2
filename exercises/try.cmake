# Builds one exercise's program (exercises/<folder>/pokazivac.cpp, the
# program with the exercise's change made) and runs it, leaving
# src/pokazivac.cpp as it is:
#   cmake -P exercises/try.cmake 1
# The exercise is named by its number in exercises/list.txt, or by its
# folder (change/by-value). With no exercise named, lists them; for a write/ or
# debug/ exercise, says where it is done instead. The copy and
# its build are in build/exercises/<folder>/, or in the folder given by
# -DWORK_DIR=<folder> before -P. The program is stopped after 10 seconds
# (-DDEADLINE=<seconds>). It speaks Croatian where the environment asks for
# it, as the check of the exercises you write does.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")
exercise_language(language)
if(NOT DEFINED DEADLINE)
    set(DEADLINE 10)
endif()

# words(<out> EN <words>... HR <words>...): the words in the learner's language.
function(words out)
    cmake_parse_arguments(PARSE_ARGV 1 text "" "" "EN;HR")
    if(language STREQUAL "hr")
        string(CONCAT chosen ${text_HR})
    else()
        string(CONCAT chosen ${text_EN})
    endif()
    set(${out} "${chosen}" PARENT_SCOPE)
endfunction()

# say(EN <words>... HR <words>...): a line in the learner's language.
function(say)
    words(text ${ARGN})
    message("${text}")
endfunction()

# fail(EN <words>... HR <words>...): says why the exercise could not be
# tried and leaves try_exercise, so that the script ends with a status
# other than 0. A macro, so that its return() leaves try_exercise.
macro(fail)
    words(text ${ARGN})
    message("${text}")
    set(failed ON PARENT_SCOPE)
    return()
endmacro()

exercise_list(entries "${root}")
set(list "")
set(number 0)
foreach(entry IN LISTS entries)
    math(EXPR number "${number} + 1")
    exercise_title(title "${root}/exercises/${entry}" ${language})
    # The title is Markdown; a terminal shows its backticks as they are.
    string(REPLACE "`" "" title "${title}")
    string(APPEND list "  ${number}. ${title}  (${entry})\n")
endforeach()
set(usage_en "usage: cmake -P exercises/try.cmake <number>\n\nThe exercises:\n${list}")
set(usage_hr "upotreba: cmake -P exercises/try.cmake <broj>\n\nVježbe i zadaci:\n${list}")

# Everything from here on is in one function, so that fail() can leave it
# and the script can end with its status at the top level, where CMake
# names no call stack.
set(failed OFF)
function(try_exercise)
    exercise_script_arguments(argument)
    if(argument_count EQUAL 0)
        say(EN "${usage_en}" HR "${usage_hr}")
        return()
    elseif(argument_count GREATER 1)
        fail(EN "Name one exercise, not ${argument_count}.\n${usage_en}"
             HR "Navedite jednu vježbu, a ne ${argument_count}.\n${usage_hr}")
    endif()
    set(which "${argument_1}")
    set(entry "")
    if(which MATCHES "^[0-9]+$" AND which GREATER 0 AND NOT which GREATER number)
        math(EXPR index "${which} - 1")
        list(GET entries ${index} entry)
    elseif(which IN_LIST entries)
        set(entry "${which}")
    endif()
    if(entry STREQUAL "")
        fail(EN "There is no exercise \"${which}\".\n${usage_en}"
             HR "Nema vježbe „${which}”.\n${usage_hr}")
    elseif(entry MATCHES "^write/")
        # Not a failure: the learner is told where this exercise is done.
        say(EN "In ${entry} you write the function yourself. Check it with: "
               "cmake --workflow --preset check"
            HR "U zadatku ${entry} funkciju pišete sami. Provjerite je naredbom: "
               "cmake --workflow --preset check")
        return()
    elseif(entry MATCHES "^debug/")
        set(start "cmake --preset debug && cmake --build --preset debug && "
                  "gdb -q -x gdb/stop-in-postaviBroj.gdb build/debug/pokazivac")
        say(EN "Exercise ${entry} is done in gdb. Start it with:\n  ${start}\nand type at the "
               "(gdb) prompt the commands in exercises/${entry}/commands.gdb."
            HR "Vježba ${entry} radi se u gdb-u. Pokrenite ga naredbom:\n  ${start}\ni u odzivnik "
               "(gdb) upišite naredbe iz datoteke exercises/${entry}/commands.gdb.")
        return()
    endif()

    set(folder "${root}/exercises/${entry}")
    set(work "${root}/build/exercises/${entry}")
    if(DEFINED WORK_DIR)
        get_filename_component(work "${WORK_DIR}" ABSOLUTE)
    endif()
    file(MAKE_DIRECTORY "${work}")

    # Two runs in one build folder would build over each other: the second waits.
    file(LOCK "${work}" DIRECTORY GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        say(EN "Waiting for another exercises/try.cmake that builds in ${work} ..."
            HR "Čekam drugi exercises/try.cmake koji gradi u mapi ${work} ...")
        file(LOCK "${work}" DIRECTORY GUARD PROCESS TIMEOUT 120 RESULT_VARIABLE locked)
        if(NOT locked EQUAL 0)
            fail(EN "The other exercises/try.cmake has not finished in 2 minutes: ${locked}"
                 HR "Drugi exercises/try.cmake nije završio ni nakon 2 minute: ${locked}")
        endif()
    endif()

    # The copy is rewritten only when the exercise's program has changed, so
    # that an unchanged program is not built again.
    configure_file("${folder}/pokazivac.cpp" "${work}/pokazivac.cpp" COPYONLY)
    say(EN "-- exercises/${entry}/pokazivac.cpp, in a copy: ${work}/pokazivac.cpp"
        HR "-- exercises/${entry}/pokazivac.cpp, u kopiji: ${work}/pokazivac.cpp")

    # Set up anew each time, which takes a moment once a cache is there: a
    # failure here is then the build folder's, not the compiler's.
    set(cached OFF)
    if(EXISTS "${work}/CMakeCache.txt")
        set(cached ON)
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${root}/exercises/program" -B "${work}"
                "-DPOKAZIVAC_EXERCISE_SOURCE=${work}/pokazivac.cpp"
        RESULT_VARIABLE configured
        OUTPUT_VARIABLE said
        ERROR_VARIABLE said
        TIMEOUT 120)
    if(NOT configured EQUAL 0)
        message("${said}")
        if(cached)
            fail(EN "The exercise's build folder is broken (CMake cannot read what it keeps "
                 "there, above). It holds only a copy of the exercise, so delete the folder "
                 "${work} and run this again."
                 HR "Mapa u kojoj se vježba gradi oštećena je (CMake ne može pročitati ono što "
                 "ondje čuva, gore). U njoj je samo kopija vježbe, pa obrišite mapu ${work} "
                 "i pokrenite ovo ponovno.")
        endif()
        fail(EN "CMake could not set up the exercise's build (above). Most often, no C++ "
             "compiler is installed."
             HR "CMake nije mogao pripremiti izgradnju vježbe (gore). Najčešće zato što nije "
             "instaliran prevoditelj za C++.")
    endif()

    # The compiler's own words are the point of some exercises, so they are
    # shown; the build tool's lines around them are not.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --build "${work}" --config Debug
        RESULT_VARIABLE built
        OUTPUT_VARIABLE said
        ERROR_VARIABLE said
        TIMEOUT 120)
    string(REGEX REPLACE "(^|\n)(\\[ *[0-9]+%\\]|g?make(\\[[0-9]+\\])?:|\\[[0-9]+/[0-9]+\\]|ninja:)[^\n]*"
                         "" said "${said}")
    string(REGEX REPLACE "(^|\n)FAILED: [^\n]*\n[^\n]*" "" said "${said}")
    string(STRIP "${said}" said)
    if(NOT said STREQUAL "")
        message("${said}")
    endif()
    if(NOT built EQUAL 0)
        say(EN "\nThe compiler refused the program. Its messages are above."
            HR "\nPrevoditelj je odbio program. Njegove su poruke gore.")
        return()
    endif()

    set(program "${work}/pokazivac")
    if(CMAKE_HOST_WIN32)
        string(APPEND program ".exe")
    endif()
    say(EN "-- Running ${program}\n" HR "-- Pokrećem ${program}\n")
    execute_process(COMMAND "${program}" RESULT_VARIABLE status TIMEOUT ${DEADLINE})
    # execute_process puts what ended the program into words: a number is its
    # status; a signal and its deadline have words of CMake's own; any other
    # words are the system's reason why it could not be started.
    set(signals "Segmentation fault|Bus error|Floating-point exception|Illegal instruction"
                "|User interrupt|Subprocess (aborted|killed|terminated)|SIG[A-Z0-9]+|Signal [0-9]+")
    string(CONCAT signals ${signals})
    if(status MATCHES "^[0-9]+$")
        say(EN "\nThe program ended with status ${status}."
            HR "\nProgram je završio s izlaznim statusom ${status}.")
    elseif(status STREQUAL "Process terminated due to timeout")
        say(EN "\nThe program did not end within ${DEADLINE} seconds, so it was stopped."
            HR "\nProgram nije završio ni nakon ${DEADLINE} sekundi, pa je zaustavljen.")
    elseif(status MATCHES "^(${signals})$")
        say(EN "\nThe program was ended by a signal: ${status}."
            HR "\nProgram je prekinut signalom: ${status}.")
    else()
        fail(EN "The program could not be started: ${status}. The system refused to run "
             "${program}. On a folder mounted noexec, give another with -DWORK_DIR=<folder>."
             HR "Program se nije mogao pokrenuti: ${status}. Sustav nije htio pokrenuti "
             "${program}. Ako je mapa montirana s noexec, zadajte drugu s -DWORK_DIR=<mapa>.")
    endif()
endfunction()
try_exercise()
if(failed)
    if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
        cmake_language(EXIT 1)
    endif()
    words(next EN "Nothing was run: do as said above, then run exercises/try.cmake again."
               HR "Ništa nije pokrenuto: učinite ono što piše gore pa ponovno pokrenite "
                  "exercises/try.cmake.")
    message(FATAL_ERROR "${next}")
endif()
