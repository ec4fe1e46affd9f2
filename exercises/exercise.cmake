# What the scripts that read the exercises share: the list of exercises,
# their titles and stated results, the arguments of a script, the learner's
# language.
#
# C++ is full of the semicolons that CMake splits a list on, so C++ text is
# kept in strings, never in lists: a text's lines are held in numbered
# variables (<prefix>_count, <prefix>_1, <prefix>_2, ...).

# exercise_list(<out> <root> [MISSING_TOO]): every exercise in
# exercises/list.txt of the checkout at <root>, in its order, each as its
# folder under exercises/ (change/by-value). An exercise's number is its
# place in this list. MISSING_TOO keeps a line whose folder is not there,
# for the learner's command to say so, rather than stopping.
function(exercise_list out root)
    set(file "${root}/exercises/list.txt")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        # A line added or removed configures the project again.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endif()
    file(STRINGS "${file}" lines)
    set(entries "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        elseif(NOT line MATCHES "^(change|wrong|write|debug)/[A-Za-z][A-Za-z0-9-]*$")
            message(FATAL_ERROR "exercises/list.txt: \"${line}\" is no exercise; a line is "
                                "change/<name>, wrong/<name>, write/<name> or debug/<name>, "
                                "with no number")
        elseif(NOT IS_DIRECTORY "${root}/exercises/${line}" AND NOT "MISSING_TOO" IN_LIST ARGN)
            message(FATAL_ERROR "exercises/list.txt names exercises/${line}, which is no folder")
        elseif(line IN_LIST entries)
            message(FATAL_ERROR "exercises/list.txt names ${line} twice")
        endif()
        list(APPEND entries "${line}")
    endforeach()
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# exercise_title(<out> <folder> <language>): the title of the exercise in
# <folder>, the "# " line that begins its en.md or hr.md.
function(exercise_title out folder language)
    file(STRINGS "${folder}/${language}.md" title LIMIT_COUNT 1 ENCODING UTF-8)
    if(NOT title MATCHES "^# (.+)$")
        message(FATAL_ERROR "${folder}/${language}.md begins with no \"# Title\" line")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# exercise_environment(<out> <name>): the environment variable's value, or
# nothing where it is not set; read only where it is set, for CMake 4 warns
# of an environment variable read that is not (--warn-uninitialized).
function(exercise_environment out name)
    set(value "")
    if(DEFINED ENV{${name}})
        set(value "$ENV{${name}}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# exercise_language(<out>): hr where the environment asks for Croatian,
# else en. The first of these that is set and not empty decides, as for
# gettext; a value that starts with "hr" asks for Croatian.
function(exercise_language out)
    set(language en)
    foreach(variable IN ITEMS LANGUAGE LC_ALL LC_MESSAGES LANG)
        exercise_environment(value ${variable})
        if(NOT value STREQUAL "")
            if(value MATCHES "^hr")
                set(language hr)
            endif()
            break()
        endif()
    endforeach()
    set(${out} ${language} PARENT_SCOPE)
endfunction()

# exercise_split_lines(<prefix> <text>): the lines of text, each without its
# newline (and without a carriage return before it), as <prefix>_1 .. _count.
function(exercise_split_lines prefix text)
    set(count 0)
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        if(end EQUAL -1)
            set(line "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${end} line)
            math(EXPR next "${end} + 1")
            string(SUBSTRING "${text}" ${next} -1 text)
        endif()
        string(REGEX REPLACE "\r$" "" line "${line}")
        math(EXPR count "${count} + 1")
        set(${prefix}_${count} "${line}" PARENT_SCOPE)
    endwhile()
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_script_arguments(<prefix>): the arguments given after the script
# in `cmake [-D...] -P <script> <arguments>`, as <prefix>_1 .. _count.
function(exercise_script_arguments prefix)
    set(count 0)
    set(seen "options") # then "-P", then "script"
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE 1 ${last})
        if(seen STREQUAL "script")
            math(EXPR count "${count} + 1")
            set(${prefix}_${count} "${CMAKE_ARGV${i}}" PARENT_SCOPE)
        elseif(seen STREQUAL "-P")
            set(seen "script")
        elseif(CMAKE_ARGV${i} STREQUAL "-P")
            set(seen "-P")
        endif()
    endforeach()
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_split_words(<prefix> <line>): the words of a line, as split at
# each single space, as <prefix>_1 .. _count (an empty line has one, empty).
function(exercise_split_words prefix line)
    set(count 1)
    string(FIND "${line}" " " end)
    while(NOT end EQUAL -1)
        string(SUBSTRING "${line}" 0 ${end} word)
        set(${prefix}_${count} "${word}" PARENT_SCOPE)
        math(EXPR count "${count} + 1")
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${line}" ${next} -1 line)
        string(FIND "${line}" " " end)
    endwhile()
    set(${prefix}_${count} "${line}" PARENT_SCOPE)
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_read_words(<prefix> <file>): the key words a compiler's message
# has, from refused.txt or warning.txt, whose lines are "<compiler>: <words>"
# (compilers: GCC, Clang), as <prefix>_count and, for each line i,
# <prefix>_compiler_i and <prefix>_words_i.
function(exercise_read_words prefix file)
    file(READ "${file}" text)
    exercise_split_lines(line "${text}")
    set(count 0)
    if(line_count EQUAL 0)
        message(FATAL_ERROR "${file} is empty; each line is \"<compiler>: <words>\"")
    endif()
    foreach(i RANGE 1 ${line_count})
        if(line_${i} STREQUAL "")
            continue()
        elseif(NOT line_${i} MATCHES "^([A-Za-z+]+): +([^ ].*)$")
            message(FATAL_ERROR "${file}: each line is \"<compiler>: <the words its message "
                                "has>\", as \"GCC: read-only\"; not:\n${line_${i}}")
        endif()
        math(EXPR count "${count} + 1")
        set(${prefix}_compiler_${count} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        set(${prefix}_words_${count} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endforeach()
    if(count EQUAL 0)
        message(FATAL_ERROR "${file} names no compiler; each line is \"<compiler>: <words>\"")
    endif()
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_compiler_words(<out> <file> <compiler-id>): the words that file
# gives for the compiler CMake names <compiler-id> (GNU is GCC, AppleClang
# is Clang).
function(exercise_compiler_words out file id)
    set(compiler "${id}")
    if(id STREQUAL "GNU")
        set(compiler "GCC")
    elseif(id STREQUAL "AppleClang")
        set(compiler "Clang")
    endif()
    exercise_read_words(entry "${file}")
    foreach(i RANGE 1 ${entry_count})
        if(entry_compiler_${i} STREQUAL compiler)
            set(${out} "${entry_words_${i}}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${file} gives no words for ${compiler}: add a line \"${compiler}: "
                        "<the words its message has>\"")
endfunction()

# exercise_results(<folder>): which results the exercise in <folder> states,
# each ON or OFF in the variable of its file's name: refused, warning, output
# and signal (refused.txt, warning.txt, output.txt, signal.txt). No result,
# or results that no program can have together, is an error.
function(exercise_results folder)
    foreach(result IN ITEMS refused warning output signal)
        set(${result} OFF)
        if(EXISTS "${folder}/${result}.txt")
            set(${result} ON)
        endif()
        set(${result} ${${result}} PARENT_SCOPE)
    endforeach()
    if(refused AND (warning OR output OR signal))
        message(FATAL_ERROR "a program the compiler refuses neither warns, prints nor ends by a "
                            "signal: ${folder} holds refused.txt beside other results")
    elseif(signal AND NOT output)
        message(FATAL_ERROR "signal.txt needs output.txt beside it, for the lines written before "
                            "the signal (none: an empty output.txt)")
    elseif(NOT (refused OR warning OR output))
        message(FATAL_ERROR "${folder} states no result: "
                            "it needs refused.txt, warning.txt or output.txt")
    endif()
endfunction()

# exercise_folder_runs_programs(<out> <folder>): OFF where the system will
# not run a program from <folder> (a drive mounted noexec), found by running
# a two-line script there; ON otherwise, and always on Windows, which has no
# such mounts. So a program that could not be started is told by the
# folder's fault or its own, whatever words the system and CMake use.
function(exercise_folder_runs_programs out folder)
    set(${out} ON PARENT_SCOPE)
    if(CMAKE_HOST_WIN32)
        return()
    endif()
    set(probe "${folder}/.pokazivac-probe")
    file(WRITE "${probe}" "#!/bin/sh\nexit 0\n")
    file(CHMOD "${probe}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    execute_process(COMMAND "${probe}" RESULT_VARIABLE ran OUTPUT_QUIET ERROR_QUIET TIMEOUT 10)
    file(REMOVE "${probe}")
    if(NOT ran EQUAL 0)
        set(${out} OFF PARENT_SCOPE)
    endif()
endfunction()

# exercise_make_writable(<out> <folder> <file>): makes the folder, where it
# is not there, and touches the file in it; ON where both could be done, OFF
# where not (a read-only drive), never stopping the script as file() would.
function(exercise_make_writable out folder file)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
                    RESULT_VARIABLE made OUTPUT_QUIET ERROR_QUIET)
    if(made EQUAL 0)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E touch "${folder}/${file}"
                        RESULT_VARIABLE made OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(made EQUAL 0)
        set(${out} ON PARENT_SCOPE)
    else()
        set(${out} OFF PARENT_SCOPE)
    endif()
endfunction()
