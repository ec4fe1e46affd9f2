# The learner's way back to the original program without git,
# exercises/restore.cmake, and the original it copies:
#   cmake -DCASE=<current|restores|missing> -DWORK_DIR=<folder> -P tests/restore/run.cmake
# current: exercises/original/pokazivac.cpp is src/pokazivac.cpp, byte for byte.
# restores: in a copy of what the script needs, an edited src/pokazivac.cpp is
# made the original again, and a second run says it already is, in English
# and in Croatian; missing: without the original, it fails and says so.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT DEFINED CASE OR NOT DEFINED WORK_DIR)
    message(FATAL_ERROR "usage: cmake -DCASE=<name> -DWORK_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
set(original "exercises/original/pokazivac.cpp")

if(CASE STREQUAL "current")
    file(SHA256 "${root}/src/pokazivac.cpp" source)
    file(SHA256 "${root}/${original}" kept)
    if(NOT source STREQUAL kept)
        message(FATAL_ERROR "${original} is not src/pokazivac.cpp as it is now, so "
                            "exercises/restore.cmake would bring back an old program: "
                            "copy src/pokazivac.cpp there")
    endif()
    return()
endif()

set(checkout "${WORK_DIR}/checkout")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${checkout}/src" "${checkout}/exercises/original")
file(COPY "${root}/exercises/restore.cmake" "${root}/exercises/exercise.cmake"
     DESTINATION "${checkout}/exercises")
file(COPY "${root}/${original}" DESTINATION "${checkout}/exercises/original")
file(READ "${root}/${original}" text)
string(REPLACE "*adresa = 505;" "*adresa = 506;" edited "${text}")
file(WRITE "${checkout}/src/pokazivac.cpp" "${edited}")

# restore(<language> <said>): runs the script with the environment asking for
# <language>; fails unless it ends with status 0.
function(restore language said)
    set(environment LANGUAGE=en LC_ALL= LC_MESSAGES= LANG=)
    if(language STREQUAL "hr")
        set(environment LANGUAGE=hr LC_ALL= LC_MESSAGES= LANG=)
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env ${environment}
                "${CMAKE_COMMAND}" -P "${checkout}/exercises/restore.cmake"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 30)
    set(${said} "${output}" PARENT_SCOPE)
    set(restore_status "${status}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "missing")
    file(REMOVE "${checkout}/${original}")
    restore(en said)
    if(restore_status EQUAL 0)
        message(FATAL_ERROR "without the original, the script ended with status 0:\n${said}")
    endif()
    if(NOT said MATCHES "is missing: download the project again")
        message(FATAL_ERROR "without the original, the script did not say so:\n${said}")
    endif()
    file(READ "${checkout}/src/pokazivac.cpp" after)
    if(NOT after STREQUAL edited)
        message(FATAL_ERROR "without the original, the script changed src/pokazivac.cpp")
    endif()
    return()
endif()

if(NOT CASE STREQUAL "restores")
    message(FATAL_ERROR "no case ${CASE}")
endif()
restore(en said)
if(NOT restore_status EQUAL 0 OR NOT said MATCHES "is the original program again")
    message(FATAL_ERROR "the script ended with \"${restore_status}\", saying:\n${said}")
endif()
file(READ "${checkout}/src/pokazivac.cpp" after)
if(NOT after STREQUAL text)
    message(FATAL_ERROR "src/pokazivac.cpp is not the original after the script:\n${after}")
endif()
restore(hr said)
if(NOT restore_status EQUAL 0 OR NOT said MATCHES "već je izvorni program")
    message(FATAL_ERROR "a second run, in Croatian, ended with \"${restore_status}\", "
                        "saying:\n${said}")
endif()
