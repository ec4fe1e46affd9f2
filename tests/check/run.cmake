# Runs the exercise check on the files that one case of cases.cmake names,
# and fails, saying why, unless its report and its status are what the case
# says.
#   cmake -DCASE=<name> -DWORK_DIR=<dir> -DGENERATOR=<generator>
#         -DCXX_COMPILER=<c++> [-DMAKE_PROGRAM=<make>] -P tests/check/run.cmake
# The words of a case may hold semicolons (C++ does), so each argument is
# read on its own, as ARGV<n>, and never put in a list.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(exercises zamijeni podijeli zamijeniReferencama)
set(keywords STATUS ENV PRINTED_IN COMPILER output ${exercises})

# readme_solution(<out> <README> <exercise>): the code of the <details> block
# of the README whose summary names <exercise>.cpp.
function(readme_solution out readme exercise)
    file(READ "${root}/${readme}" text)
    while(TRUE)
        string(FIND "${text}" "<details>" start)
        string(FIND "${text}" "</details>" end)
        if(start EQUAL -1 OR end LESS start)
            message(FATAL_ERROR "${readme} has no <details> block with a solution to ${exercise}.cpp")
        endif()
        math(EXPR length "${end} - ${start}")
        string(SUBSTRING "${text}" ${start} ${length} block)
        math(EXPR after "${end} + 10")
        string(SUBSTRING "${text}" ${after} -1 text)
        if(block MATCHES "<summary>[^\n]*[^A-Za-z]${exercise}\\.cpp")
            string(FIND "${block}" "```cpp\n" code_start)
            string(FIND "${block}" "\n```" code_end REVERSE)
            if(code_start EQUAL -1 OR code_end LESS code_start)
                message(FATAL_ERROR "${readme}: the solution to ${exercise}.cpp has no cpp block")
            endif()
            math(EXPR code_start "${code_start} + 7")
            math(EXPR code_length "${code_end} - ${code_start} + 1")
            string(SUBSTRING "${block}" ${code_start} ${code_length} code)
            set(${out} "${code}" PARENT_SCOPE)
            return()
        endif()
    endwhile()
endfunction()

function(check_case name)
    if(NOT name STREQUAL CASE)
        return()
    endif()
    set(case_found ON PARENT_SCOPE)
    math(EXPR last "${ARGC} - 1")

    # The files, the status, the environment, and the words, each word kept
    # in a variable of its own, with the part of the report it is sought in.
    set(status unsolved)
    set(printed_in "")
    set(compiler_name "")
    set(environment "")
    set(named "")
    set(group "")
    set(expect_file OFF)
    set(word_count 0)
    set(absent OFF)
    foreach(index RANGE 1 ${last})
        set(argument "${ARGV${index}}")
        if(argument STREQUAL "NOT")
            set(absent ON)
        elseif(argument IN_LIST keywords)
            set(group "${argument}")
            set(expect_file ON)
        elseif(group STREQUAL "STATUS")
            set(status "${argument}")
        elseif(group STREQUAL "ENV")
            list(APPEND environment "${argument}")
        elseif(group STREQUAL "PRINTED_IN")
            set(printed_in "${argument}")
        elseif(group STREQUAL "COMPILER")
            set(compiler_name "${argument}")
        elseif(expect_file AND group IN_LIST exercises)
            set(file_${group} "${argument}")
            list(APPEND named ${group})
            set(expect_file OFF)
        else()
            math(EXPR word_count "${word_count} + 1")
            set(word_${word_count} "${argument}")
            set(word_${word_count}_in "${group}")
            set(word_${word_count}_absent ${absent})
            set(absent OFF)
        endif()
    endforeach()

    # The compiler the project was configured with, or the one the case
    # names (on the PATH, or here); the case is skipped where that one is not
    # installed.
    set(compiler "${CXX_COMPILER}")
    if(NOT compiler_name STREQUAL "")
        find_program(compiler_found NAMES "${compiler_name}" PATHS "${CMAKE_CURRENT_LIST_DIR}"
                     NO_CACHE)
        if(NOT compiler_found)
            message(FATAL_ERROR "skipped: ${compiler_name} is not installed")
        endif()
        set(compiler "${compiler_found}")
    endif()

    set(exercises_dir "${WORK_DIR}/exercises")
    file(REMOVE_RECURSE "${exercises_dir}")
    file(MAKE_DIRECTORY "${exercises_dir}")
    foreach(exercise IN LISTS named)
        set(file "${file_${exercise}}")
        set(copy "${exercises_dir}/${exercise}.cpp")
        if(file STREQUAL "starter")
            file(COPY_FILE "${root}/exercises/write/${exercise}.cpp" "${copy}")
        elseif(file STREQUAL "starter-crlf")
            file(READ "${root}/exercises/write/${exercise}.cpp" code)
            string(REPLACE "\n" "\r\n" code "${code}")
            file(WRITE "${copy}" "${code}")
        elseif(file MATCHES "^README")
            readme_solution(code "${file}" ${exercise})
            file(WRITE "${copy}" "${code}")
        else()
            file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/mistakes/${file}" "${copy}")
        endif()
    endforeach()

    # The two commands of the target pokazivac_check.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env ${environment}
                "${CMAKE_COMMAND}" "-DEXERCISES_DIR=${exercises_dir}" "-DWORK_DIR=${WORK_DIR}"
                "-DGENERATOR=${GENERATOR}" "-DMAKE_PROGRAM=${MAKE_PROGRAM}"
                "-DCXX_COMPILER=${compiler}" -DSTRICT=ON "-DONLY=${named}"
                -P "${root}/exercises/write/check/check.cmake"
        RESULT_VARIABLE reported
        OUTPUT_VARIABLE report
        ERROR_VARIABLE report)
    if(NOT reported EQUAL 0)
        message(FATAL_ERROR "the check itself failed (${reported}):\n${report}")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/solved.txt"
                "${WORK_DIR}/all-solved.txt"
        RESULT_VARIABLE compared)

    set(faults "")
    if(status STREQUAL "solved" AND NOT compared EQUAL 0)
        string(APPEND faults "the check should have passed, and failed\n")
    elseif(status STREQUAL "unsolved" AND compared EQUAL 0)
        string(APPEND faults "the check should have failed, and passed\n")
    endif()

    # The README that shows what the check prints must show it as it is.
    if(NOT printed_in STREQUAL "")
        file(READ "${root}/${printed_in}" readme)
        string(STRIP "${report}" printed)
        string(FIND "${readme}" "\n${printed}\n" found)
        if(found EQUAL -1)
            string(APPEND faults "${printed_in} does not show the report as the check prints it\n")
        endif()
    endif()

    # Each exercise's part of the report: from the line that names its file
    # to the first empty line. Every exercise named must have one.
    string(PREPEND report "\n")
    foreach(exercise IN LISTS named)
        string(FIND "${report}" "\n${exercise}.cpp: " start)
        if(start EQUAL -1)
            set(part_${exercise} "")
            string(APPEND faults "the report says nothing of ${exercise}.cpp\n")
        else()
            string(SUBSTRING "${report}" ${start} -1 part)
            string(FIND "${part}" "\n\n" end)
            string(SUBSTRING "${part}" 0 ${end} part_${exercise})
        endif()
    endforeach()
    set(part_output "${report}")

    # Then the words, wherever the report's lines are broken: every run of
    # spaces and line breaks counts as one space, in the report and the words.
    foreach(part IN ITEMS output ${named})
        string(REGEX REPLACE "[ \n]+" " " part_${part} "${part_${part}}")
    endforeach()
    foreach(index RANGE 1 ${word_count})
        set(group "${word_${index}_in}")
        string(REGEX REPLACE "[ \n]+" " " words "${word_${index}}")
        string(FIND "${part_${group}}" "${words}" found)
        if(word_${index}_absent)
            if(NOT found EQUAL -1 AND group STREQUAL "output")
                string(APPEND faults "the report shows \"${word_${index}}\"\n")
            elseif(NOT found EQUAL -1)
                string(APPEND faults "the report on ${group}.cpp shows \"${word_${index}}\"\n")
            endif()
        elseif(NOT found EQUAL -1)
            continue()
        elseif(group STREQUAL "output")
            string(APPEND faults "the report lacks \"${word_${index}}\"\n")
        else()
            string(APPEND faults "the report on ${group}.cpp lacks \"${word_${index}}\"\n")
        endif()
    endforeach()

    # Indented, so that message() shows the report's lines as they are.
    string(REPLACE "\n" "\n    " report "${report}")
    if(NOT faults STREQUAL "")
        message(FATAL_ERROR "${faults}The report was:${report}")
    endif()
    message(STATUS "the check reported as it should:${report}")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/cases.cmake")
if(NOT case_found)
    message(FATAL_ERROR "cases.cmake has no case named \"${CASE}\"")
endif()
