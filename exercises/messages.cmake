# Every sentence that exercises/try.cmake and the exercise check say, read
# from one catalogue, exercises/messages.json, by key: each message is
# written whole for each language, with @name@ standing for a value, and, where
# the sentence depends on a number, a form for each plural category of that
# language (English: one, other; Croatian: one, few, other, as 1, 3, 5). A
# message is a string or a list of lines. tools/messages.py renders every
# message with sample values into docs/messages.en.txt and
# docs/messages.hr.txt, which the test messages.transcript_current keeps
# current.
#   exercise_say(<key> [<name> <value>]...)          prints the message
#   exercise_text(<out> <key> [<name> <value>]...)   gives it
# The language is the learner's (exercise_language in exercise.cmake), or
# EXERCISE_MESSAGES_LANGUAGE where that is set before this is included.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/exercise.cmake")
file(READ "${CMAKE_CURRENT_LIST_DIR}/messages.json" EXERCISE_MESSAGES)
if(NOT DEFINED EXERCISE_MESSAGES_LANGUAGE)
    exercise_language(EXERCISE_MESSAGES_LANGUAGE)
endif()

# The values are handed on in variables of their own (_exercise_value_<name>),
# never as a list, so that a value with a semicolon stays whole.
# A macro, so that it sets them in the function that calls it, whose ARGC
# it is handed (in a macro, ARGC would be its own).
macro(_exercise_values first count)
    math(EXPR _exercise_last "${count} - 1")
    if(_exercise_last GREATER_EQUAL ${first})
        foreach(_exercise_index RANGE ${first} ${_exercise_last} 2)
            math(EXPR _exercise_next "${_exercise_index} + 1")
            set("_exercise_value_${ARGV${_exercise_index}}" "${ARGV${_exercise_next}}")
        endforeach()
    endif()
endmacro()

function(exercise_say key)
    _exercise_values(1 ${ARGC})
    _exercise_render(text "${key}")
    message("${text}")
endfunction()

function(exercise_text out key)
    _exercise_values(2 ${ARGC})
    _exercise_render(text "${key}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# _exercise_plural(<out> <language> <number>): the plural category of the
# number in that language, as Unicode's plural rules name them.
function(_exercise_plural out language number)
    math(EXPR ten "${number} % 10")
    math(EXPR hundred "${number} % 100")
    if(language STREQUAL "hr")
        if(ten EQUAL 1 AND NOT hundred EQUAL 11)
            set(category one)
        elseif(ten GREATER_EQUAL 2 AND ten LESS_EQUAL 4
               AND NOT (hundred GREATER_EQUAL 12 AND hundred LESS_EQUAL 14))
            set(category few)
        else()
            set(category other)
        endif()
    elseif(number EQUAL 1)
        set(category one)
    else()
        set(category other)
    endif()
    set(${out} ${category} PARENT_SCOPE)
endfunction()

# _exercise_render(<out> <key>): the message in the learner's language, its
# form chosen, its lines joined, and each @name@ replaced, in one pass, by
# _exercise_value_<name>. A key or a value that is not there is the
# catalogue's fault or its caller's, never the learner's.
function(_exercise_render out key)
    set(language "${EXERCISE_MESSAGES_LANGUAGE}")
    set(path "${key}" "${language}")
    string(JSON type ERROR_VARIABLE missing TYPE "${EXERCISE_MESSAGES}" ${path})
    if(missing)
        message(FATAL_ERROR "exercises/messages.json: no ${language} text for ${key}: ${missing}")
    endif()
    if(type STREQUAL "OBJECT")
        string(JSON plural GET "${EXERCISE_MESSAGES}" "${key}" plural)
        _exercise_plural(category ${language} "${_exercise_value_${plural}}")
        list(APPEND path ${category})
        string(JSON type TYPE "${EXERCISE_MESSAGES}" ${path})
    endif()
    if(type STREQUAL "ARRAY")
        string(JSON count LENGTH "${EXERCISE_MESSAGES}" ${path})
        math(EXPR last "${count} - 1")
        set(template "")
        foreach(index RANGE ${last})
            string(JSON line GET "${EXERCISE_MESSAGES}" ${path} ${index})
            if(index GREATER 0)
                string(APPEND template "\n")
            endif()
            string(APPEND template "${line}")
        endforeach()
    else()
        string(JSON template GET "${EXERCISE_MESSAGES}" ${path})
    endif()

    set(text "")
    string(FIND "${template}" "@" at)
    while(NOT at EQUAL -1)
        string(SUBSTRING "${template}" 0 ${at} before)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${template}" ${at} -1 template)
        string(FIND "${template}" "@" end)
        string(SUBSTRING "${template}" 0 ${end} name)
        if(end EQUAL -1 OR NOT DEFINED "_exercise_value_${name}")
            message(FATAL_ERROR "${key}: no value given for @${name}@")
        endif()
        string(APPEND text "${before}${_exercise_value_${name}}")
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${template}" ${end} -1 template)
        string(FIND "${template}" "@" at)
    endwhile()
    set(${out} "${text}${template}" PARENT_SCOPE)
endfunction()

# exercise_install_text(<out> <key> <tool>): the sentence <key>_with, which
# names the command that installs the tool on this system, or <key>_any
# where there is none to name.
function(exercise_install_text out key tool)
    exercise_install_command(command ${tool})
    if(command STREQUAL "")
        exercise_text(text "${key}_any")
    else()
        exercise_text(text "${key}_with" command "${command}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# exercise_install_command(<out> <tool>): the command that installs the tool
# (compiler, make or gdb) on this system, or nothing where it is not known:
# Debian and Ubuntu, Fedora and its kin, Arch, openSUSE, macOS (its
# command-line tools, which have no gdb), and MSYS2 on Windows.
function(exercise_install_command out tool)
    set(command "")
    if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
        cmake_host_system_information(RESULT id QUERY DISTRIB_ID)
        cmake_host_system_information(RESULT like QUERY DISTRIB_ID_LIKE)
        # ID_LIKE is a list in words: "ubuntu debian" for Linux Mint.
        string(REPLACE " " ";" like "${like}")
        set(systems ${id} ${like})
        set(packages_compiler gcc-c++)
        set(packages_make make)
        set(packages_gdb gdb)
        if("debian" IN_LIST systems OR "ubuntu" IN_LIST systems)
            set(packages_compiler g++)
            set(install "sudo apt install")
        elseif("fedora" IN_LIST systems OR "rhel" IN_LIST systems)
            set(install "sudo dnf install")
        elseif("arch" IN_LIST systems)
            set(packages_compiler gcc)
            set(install "sudo pacman -S")
        elseif("suse" IN_LIST systems OR "opensuse" IN_LIST systems)
            set(install "sudo zypper install")
        endif()
        if(DEFINED install)
            set(command "${install} ${packages_${tool}}")
        endif()
    elseif(CMAKE_HOST_SYSTEM_NAME STREQUAL "Darwin" AND NOT tool STREQUAL "gdb")
        set(command "xcode-select --install")
    elseif(CMAKE_HOST_WIN32)
        # MSYS2's own shell names the package set of its environment (UCRT64, ...).
        exercise_environment(prefix MINGW_PACKAGE_PREFIX)
        set(packages_compiler "${prefix}-gcc")
        set(packages_make "${prefix}-ninja")
        set(packages_gdb "${prefix}-gdb")
        if(NOT prefix STREQUAL "")
            set(command "pacman -S ${packages_${tool}}")
        endif()
    endif()
    set(${out} "${command}" PARENT_SCOPE)
endfunction()
