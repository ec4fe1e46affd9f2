# Makes one exercise's change in a copy of the program, builds it and runs it,
# leaving src/pokazivac.cpp as it is:
#   cmake -P exercises/try.cmake 1
# The exercise is named by its number, its folder's name (01-by-value) or its
# folder. With no exercise named, lists them. The copy and its build are in
# build/exercises/<the exercise's folder name>/, or in the folder given by
# -DWORK_DIR=<folder> before -P.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")

exercise_script_arguments(argument)
if(argument_count EQUAL 0)
    exercise_folders(folders "${root}")
    set(list "")
    foreach(folder IN LISTS folders)
        exercise_number(number "${folder}")
        file(STRINGS "${folder}/en.md" title LIMIT_COUNT 1)
        string(REGEX REPLACE "^# " "" title "${title}")
        # The title is Markdown; a terminal shows its backticks as they are.
        string(REPLACE "`" "" title "${title}")
        file(RELATIVE_PATH where "${root}" "${folder}")
        string(APPEND list "  ${number}. ${title}  (${where})\n")
    endforeach()
    message("usage: cmake -P exercises/try.cmake <number>\n\nThe exercises:\n${list}")
    return()
endif()

exercise_find(folder "${root}" "${argument_1}")
get_filename_component(name "${folder}" NAME)
file(RELATIVE_PATH where "${root}" "${folder}")
set(work "${root}/build/exercises/${name}")
if(DEFINED WORK_DIR)
    get_filename_component(work "${WORK_DIR}" ABSOLUTE)
endif()

exercise_write_changed("${root}" "${folder}" "${work}/pokazivac.cpp")
message(STATUS "${where}/change.diff, made in a copy: ${work}/pokazivac.cpp")

# Configured once per exercise; a second run only builds.
if(NOT EXISTS "${work}/CMakeCache.txt")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${root}/exercises/program" -B "${work}"
                "-DPOKAZIVAC_EXERCISE_SOURCE=${work}/pokazivac.cpp"
        OUTPUT_QUIET
        RESULT_VARIABLE configured)
    if(NOT configured EQUAL 0)
        file(REMOVE "${work}/CMakeCache.txt")
        message(FATAL_ERROR "CMake could not set up the exercise's build (see above); "
                            "most often, no C++ compiler is installed")
    endif()
endif()
# The compiler's own words are the point of some exercises, so they are shown.
execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${work}" --config Debug
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message("\nThe compiler refused the program; its messages are above.")
    return()
endif()

set(program "${work}/pokazivac")
if(CMAKE_HOST_WIN32)
    string(APPEND program ".exe")
endif()
message(STATUS "Running ${program}\n")
execute_process(COMMAND "${program}" RESULT_VARIABLE status)
if(status EQUAL 0)
    message("\nThe program ended with status 0.")
elseif(status MATCHES "^[0-9]+$")
    message("\nThe program ended with status ${status}.")
else()
    # execute_process puts a signal that ended the program into words.
    message("\nThe program was ended by a signal: ${status}.")
endif()
