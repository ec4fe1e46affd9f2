# Runs one case of tests/update/cases.cmake:
#   cmake -DCASE=<name> -DWORK_DIR=<folder> -P tests/update/run.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(NOT DEFINED CASE OR NOT DEFINED WORK_DIR)
    message(FATAL_ERROR "usage: cmake -DCASE=<name> -DWORK_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
include("${root}/tests/table.cmake")
read_case("${CMAKE_CURRENT_LIST_DIR}/cases.cmake" update_case "FAILS" "EDIT;ADD;REPLACE;WITH" "EXPECT")

# What the programs and the documents are made from, and made into.
set(checkout "${WORK_DIR}/checkout")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${checkout}/docs" "${checkout}/tools")
file(COPY "${root}/src" "${root}/exercises" "${root}/README.md" "${root}/README.hr.md"
     "${root}/CONTRIBUTING.md" DESTINATION "${checkout}")
file(COPY "${root}/docs/" DESTINATION "${checkout}/docs" FILES_MATCHING PATTERN "*.md"
     PATTERN "gdb-*.txt")
file(COPY "${root}/tools/update.cmake" DESTINATION "${checkout}/tools")
if(case_ADD)
    set(folder "${checkout}/exercises/${case_ADD}")
    file(MAKE_DIRECTORY "${folder}")
    file(COPY "${checkout}/src/pokazivac.cpp" DESTINATION "${folder}")
    file(COPY "${checkout}/exercises/change/by-value/output.txt" DESTINATION "${folder}")
    file(WRITE "${folder}/en.md" "# New\n\nText.\n\n---\n\nExplanation.\n")
    file(WRITE "${folder}/hr.md" "# Nova\n\nTekst.\n\n---\n\nObjašnjenje.\n")
    file(APPEND "${checkout}/exercises/list.txt" "${case_ADD}\n")
endif()
file(READ "${checkout}/${case_EDIT}" text)
string(FIND "${text}" "${case_REPLACE}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "case ${CASE}: ${case_EDIT} has no \"${case_REPLACE}\"")
endif()
string(REPLACE "${case_REPLACE}" "${case_WITH}" text "${text}")
file(WRITE "${checkout}/${case_EDIT}" "${text}")

function(update status said)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" "-DWORK_DIR=${WORK_DIR}/update" -DPARTS=programs,documents
                ${ARGN} -P "${checkout}/tools/update.cmake"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 60)
    set(${status} "${result}" PARENT_SCOPE)
    set(${said} "${output}" PARENT_SCOPE)
endfunction()
function(fingerprint out)
    file(GLOB_RECURSE files "${checkout}/*")
    set(sums "")
    foreach(file IN LISTS files)
        file(SHA256 "${file}" sum)
        string(APPEND sums "${file} ${sum}\n")
    endforeach()
    set(${out} "${sums}" PARENT_SCOPE)
endfunction()

fingerprint(before)
update(status said)
set(report "tools/update.cmake ended with \"${status}\", writing:\n${said}")
# CMake breaks an error's lines where it likes.
string(REGEX REPLACE "[ \n]+" " " flat "${said}")
expect_written("${flat}")
if(case_FAILS)
    fingerprint(after)
    if(status EQUAL 0)
        message(FATAL_ERROR "it should end with a status other than 0; ${report}")
    elseif(NOT before STREQUAL after)
        message(FATAL_ERROR "it should leave every file as it was; ${report}")
    endif()
    message(STATUS "${report}")
    return()
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "it should end with status 0; ${report}")
endif()
update(status said -DCHECK=ON)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "after it, the check should find all up to date:\n${said}")
endif()
# git apply, on a copy of the source, of each change.diff gives its program.
file(GLOB diffs "${checkout}/exercises/*/*/change.diff")
foreach(diff IN LISTS diffs)
    get_filename_component(folder "${diff}" DIRECTORY)
    set(applied "${WORK_DIR}/applied")
    file(REMOVE_RECURSE "${applied}")
    file(COPY "${checkout}/src" DESTINATION "${applied}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "GIT_CEILING_DIRECTORIES=${WORK_DIR}"
                git apply "${diff}"
        WORKING_DIRECTORY "${applied}"
        RESULT_VARIABLE applies
        TIMEOUT 30)
    file(READ "${applied}/src/pokazivac.cpp" made)
    file(READ "${folder}/pokazivac.cpp" kept)
    if(NOT applies EQUAL 0 OR NOT made STREQUAL kept)
        message(FATAL_ERROR "${diff} does not give ${folder}/pokazivac.cpp")
    endif()
    # An edit of the source that no exercise changes is in every program.
    string(FIND "${kept}" "${case_WITH}" at)
    if(case_EDIT STREQUAL "src/pokazivac.cpp" AND at EQUAL -1)
        message(FATAL_ERROR "${folder}/pokazivac.cpp lacks the edit of the source; ${report}")
    endif()
endforeach()
message(STATUS "${report}")
