# Runs the exercise check on the files that one case of cases.cmake names,
# and fails, saying why, unless its report and its status are what the case
# says.
#   cmake -DCASE=<name> -DWORK_DIR=<dir> -DGENERATOR=<generator>
#         -DCXX_COMPILER=<c++> [-DMAKE_PROGRAM=<make>] -P tests/check/run.cmake
# The words of a case may hold semicolons (C++ does), so each argument is
# read on its own, as ARGV<n>, and never put in a list.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
# The writing exercises, from exercises/list.txt.
include("${root}/exercises/exercise.cmake")
exercise_list(entries "${root}")
list(FILTER entries INCLUDE REGEX "^write/")
list(TRANSFORM entries REPLACE "^write/" "" OUTPUT_VARIABLE exercises)
set(keywords STATUS ENV PRINTED_IN COMPILER EVERY TWICE NOEXEC NOT_STARTED FIRST BREAK_CACHE output
    ${exercises})

function(check_case name)
    if(NOT name STREQUAL CASE)
        return()
    endif()
    set(case_found ON PARENT_SCOPE)
    math(EXPR last "${ARGC} - 1")

    # The files, the status, the environment, and the words, each word kept
    # in a variable of its own, with the part of the report it is sought in.
    set(status unsolved)
    set(twice OFF)
    set(interrupt OFF)
    set(noexec OFF)
    set(break_cache OFF)
    set(first_file "")
    set(not_started OFF)
    set(printed_in "")
    set(compiler_name "")
    set(environment "")
    set(named "")
    set(group "")
    set(expect_file OFF)
    set(every OFF)
    set(word_count 0)
    set(absent OFF)
    foreach(index RANGE 1 ${last})
        set(argument "${ARGV${index}}")
        if(argument STREQUAL "NOT")
            set(absent ON)
        elseif(argument STREQUAL "TWICE")
            set(twice ON)
        elseif(argument STREQUAL "NOEXEC")
            set(noexec ON)
        elseif(argument STREQUAL "BREAK_CACHE")
            set(break_cache ON)
        elseif(argument STREQUAL "FIRST")
            set(group FIRST)
        elseif(group STREQUAL "FIRST")
            set(first_file "${argument}")
            set(group "")
        elseif(argument STREQUAL "NOT_STARTED")
            set(not_started ON)
            set(group "NOT_STARTED")
        elseif(argument IN_LIST keywords)
            set(group "${argument}")
            set(expect_file ON)
        elseif(argument STREQUAL "INTERRUPT")
            set(interrupt ON)
        elseif(group STREQUAL "STATUS")
            set(status "${argument}")
        elseif(group STREQUAL "ENV")
            list(APPEND environment "${argument}")
        elseif(group STREQUAL "PRINTED_IN")
            set(printed_in "${argument}")
        elseif(group STREQUAL "COMPILER")
            set(compiler_name "${argument}")
        elseif(expect_file AND group STREQUAL "EVERY")
            foreach(exercise IN LISTS exercises)
                set(file_${exercise} "${argument}")
            endforeach()
            set(named ${exercises})
            set(every ON)
            set(expect_file OFF)
        elseif(expect_file AND group IN_LIST exercises)
            set(file_${group} "${argument}")
            list(APPEND named ${group})
            set(expect_file OFF)
        else()
            # EVERY's words are sought in each exercise's part, with <name>
            # standing for the exercise's name.
            set(parts "${group}")
            if(group STREQUAL "EVERY")
                set(parts ${exercises})
            endif()
            foreach(part IN LISTS parts)
                math(EXPR word_count "${word_count} + 1")
                string(REPLACE "<name>" "${part}" word "${argument}")
                set(word_${word_count} "${word}")
                set(word_${word_count}_in "${part}")
                set(word_${word_count}_absent ${absent})
            endforeach()
            set(absent OFF)
        endif()
    endforeach()

    # The compiler the project was configured with, or the one the case
    # names (on the PATH, or here); the case is skipped where that one is not
    # installed.
    set(compiler "${CXX_COMPILER}")
    if(IS_ABSOLUTE "${compiler_name}")
        set(compiler "${compiler_name}")
    elseif(NOT compiler_name STREQUAL "")
        find_program(compiler_found NAMES "${compiler_name}" PATHS "${CMAKE_CURRENT_LIST_DIR}"
                     NO_CACHE)
        if(NOT compiler_found)
            message(FATAL_ERROR "skipped: ${compiler_name} is not installed")
        endif()
        set(compiler "${compiler_found}")
    endif()

    # A check before the case's, with FIRST's file for the first exercise
    # named, as a learner's earlier check: the case's files then come with
    # a time long past (as `cp -p` of an older file gives), and the build
    # tree that check left, broken if the case says so.
    set(passes case)
    if(NOT first_file STREQUAL "")
        set(passes first case)
    endif()
    file(REMOVE_RECURSE "${WORK_DIR}")
    foreach(pass IN LISTS passes)
        # The exercises as the case has them, in a tree of their own: the list,
        # and each exercise's file as the case names it.
        set(exercises_dir "${WORK_DIR}/tree/exercises")
        file(REMOVE_RECURSE "${WORK_DIR}/tree")
        # As the project's own list has them: a comment, with a semicolon, and
        # an exercise of another chapter first, so that a write/ exercise's
        # number is not its place among the write/ ones.
        list(TRANSFORM exercises PREPEND "write/" OUTPUT_VARIABLE write_entries)
        string(JOIN "\n" list_text "# The exercises; one a line." "change/by-value" ${write_entries})
        file(WRITE "${exercises_dir}/list.txt" "${list_text}\n")
        set(strict ON)
        foreach(exercise IN LISTS named)
            set(file "${file_${exercise}}")
            list(GET named 0 first)
            if(pass STREQUAL "first" AND exercise STREQUAL first)
                set(file "${first_file}")
            endif()
            set(folder "${exercises_dir}/write/${exercise}")
            set(copy "${folder}/${exercise}.cpp")
            set(starter "${root}/exercises/write/${exercise}/${exercise}.cpp")
            file(MAKE_DIRECTORY "${folder}")
            if(NOT file MATCHES "^(starter|solution)")
                set(strict OFF)
            endif()
            if(file STREQUAL "starter")
                file(COPY_FILE "${starter}" "${copy}")
            elseif(file MATCHES "^starter-(crlf|bom|no-final-newline|blank-lines)$")
                # The starter as an editor may save it: CR LF line ends, a
                # byte-order mark, no newline at its end, or blank lines more.
                file(READ "${starter}" code)
                if(file STREQUAL "starter-crlf")
                    string(REPLACE "\n" "\r\n" code "${code}")
                elseif(file STREQUAL "starter-bom")
                    file(READ "${CMAKE_CURRENT_LIST_DIR}/mistakes/bom.txt" bom)
                    string(PREPEND code "${bom}")
                elseif(file STREQUAL "starter-no-final-newline")
                    string(REGEX REPLACE "\n$" "" code "${code}")
                else()
                    string(APPEND code "\n\n")
                    string(REPLACE "{\n" "{\n\n" code "${code}")
                endif()
                file(WRITE "${copy}" "${code}")
            elseif(file STREQUAL "solution")
                file(COPY_FILE "${root}/exercises/write/${exercise}/solution.cpp" "${copy}")
            elseif(file STREQUAL "missing")
            elseif(file STREQUAL "empty")
                file(WRITE "${copy}" "")
            elseif(file STREQUAL "folder")
                file(MAKE_DIRECTORY "${copy}")
            elseif(file STREQUAL "fifo")
                execute_process(COMMAND mkfifo "${copy}")
            elseif(file STREQUAL "dev-zero")
                file(CREATE_LINK /dev/zero "${copy}" SYMBOLIC)
            elseif(file STREQUAL "solution-long-comment")
                # The solution behind a comment of 30 KB, as a learner's notes may be.
                string(REPEAT "Bilješka. " 3000 notes)
                file(READ "${root}/exercises/write/${exercise}/solution.cpp" code)
                file(WRITE "${copy}" "/* ${notes} */\n${code}")
            elseif(file STREQUAL "huge")
                string(REPEAT "// ${exercise}\n" 150000 code)
                file(WRITE "${copy}" "${code}")
            else()
                file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/mistakes/${file}" "${copy}")
            endif()
            if(pass STREQUAL "case" AND EXISTS "${copy}" AND NOT first_file STREQUAL "")
                execute_process(COMMAND touch -d "2000-01-01 00:00:00" "${copy}")
            endif()
        endforeach()

        # The check, as the target pokazivac_check runs it, with a mark in its
        # environment that every process it starts inherits, so that any left
        # running after it can be found. The starters and the solutions must
        # not even warn; the mistakes may.
        string(RANDOM LENGTH 12 mark)
        set(check_command "${CMAKE_COMMAND}" -E env ${environment} "POKAZIVAC_CHECK_CASE=${mark}"
            "${CMAKE_COMMAND}" "-DEXERCISES_DIR=${exercises_dir}" "-DWORK_DIR=${WORK_DIR}"
            "-DGENERATOR=${GENERATOR}" "-DMAKE_PROGRAM=${MAKE_PROGRAM}"
            "-DCXX_COMPILER=${compiler}" -DSTRICT=${strict})
        if(NOT every)
            string(REPLACE ";" "," only "${named}")
            list(APPEND check_command "-DONLY=${only}")
        endif()
        list(APPEND check_command -P "${root}/exercises/write/check/check.cmake")
        if(noexec)
            # The build tree on a drive mounted noexec, in a mount namespace
            # of the check's own; skipped where that is not allowed.
            execute_process(COMMAND unshare -rm true RESULT_VARIABLE shared
                            OUTPUT_QUIET ERROR_QUIET)
            if(NOT shared EQUAL 0)
                message(FATAL_ERROR "skipped: unshare -rm is not allowed here")
            endif()
            set(build "${WORK_DIR}/build")
            list(PREPEND check_command unshare -rm sh -c
                 "mkdir -p '${build}' && mount -t tmpfs -o noexec tmpfs '${build}' && exec \"$@\"" sh)
        endif()
        if(interrupt)
            # A temporary folder of the check's own, which must be left empty.
            file(REMOVE_RECURSE "${WORK_DIR}/tmp")
            file(MAKE_DIRECTORY "${WORK_DIR}/tmp")
            list(PREPEND check_command "${CMAKE_COMMAND}" -E env "TMPDIR=${WORK_DIR}/tmp")
            # Ctrl-C to the check's whole process group (a session of its
            # own, where SIGINT is not ignored as it is for a command the
            # shell puts in the background), as a terminal sends it, once the case of the first
            # exercise says, in a file "running" of the case's folder, that it
            # runs (or after a minute): the check may say what it will.
            execute_process(
                COMMAND sh -c "running=$1/learner/case/running; shift
                    setsid env --default-signal=INT \"$@\" >\"$0.out\" 2>&1 & check=$!
                    for wait in $(seq 1200); do [ -e \"$running\" ] && break; sleep 0.05; done
                    kill -INT -$check; wait $check; true"
                        "${WORK_DIR}/report" "${WORK_DIR}" ${check_command}
                RESULT_VARIABLE reported)
            file(READ "${WORK_DIR}/report.out" report)
        elseif(twice)
            # Two checks at once in the same folder, each writing to a file.
            execute_process(
                COMMAND sh -c "\"$@\" >\"$0.1\" 2>&1 & \"$@\" >\"$0.2\" 2>&1; s=$?; wait $! && exit $s"
                        "${WORK_DIR}/report" ${check_command}
                RESULT_VARIABLE reported)
            file(READ "${WORK_DIR}/report.1" report)
            file(READ "${WORK_DIR}/report.2" second_report)
        else()
            execute_process(COMMAND ${check_command}
                RESULT_VARIABLE reported OUTPUT_VARIABLE report ERROR_VARIABLE report)
        endif()
        if(NOT reported EQUAL 0)
            message(FATAL_ERROR "the check itself failed (${reported}):\n${report}")
        endif()
        if(interrupt)
            break()
        endif()
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/solved.txt"
                    "${WORK_DIR}/all-solved.txt"
            RESULT_VARIABLE compared)
        if(pass STREQUAL "first" AND break_cache)
            file(WRITE "${WORK_DIR}/build/CMakeCache.txt" "CMAKE_CXX_COMPILER:FILEPATH\n")
        endif()
    endforeach()

    # What the judge says when it cannot start its driver: as on a drive
    # mounted noexec, the driver is there but may not be run.
    if(not_started)
        list(GET named 0 first)
        set(build "${WORK_DIR}/build")
        file(COPY_FILE "${build}/${first}_driver" "${WORK_DIR}/not-executable")
        file(CHMOD "${WORK_DIR}/not-executable" PERMISSIONS OWNER_READ OWNER_WRITE)
        execute_process(
            COMMAND "${build}/${first}_judge" "${WORK_DIR}/not-executable" "${WORK_DIR}/learner"
                    en changed
            RESULT_VARIABLE judged OUTPUT_VARIABLE judge_report ERROR_VARIABLE judge_report)
        # And a driver that is busy, open for writing, as it is while a
        # check that runs at the same time writes it: the judge tries again,
        # then says so.
        execute_process(
            COMMAND sh -c "exec 9>>\"$1\"; exec \"$0\" \"$1\" \"$2\" en changed"
                    "${build}/${first}_judge" "${build}/${first}_driver" "${WORK_DIR}/learner"
            RESULT_VARIABLE busy_judged OUTPUT_VARIABLE busy_report ERROR_VARIABLE busy_report)
        string(APPEND judge_report "${busy_report}")
    endif()

    # Nothing the check started may outlive it: whatever still carries the
    # mark is reported, and ended. Other users' processes, and those that end
    # while looked at, cannot be read: the shell's own complaints are silenced
    # before any file is opened, as a redirection of the loop would come too late.
    execute_process(
        COMMAND sh -c "exec 2>/dev/null; for e in /proc/[0-9]*/environ; do if tr '\\0' '\\n' <\"$e\" 2>/dev/null | grep -qx \"POKAZIVAC_CHECK_CASE=$0\"; then p=\${e#/proc/}; p=\${p%/environ}; [ \"$p\" != $$ ] && echo \"$p $(tr '\\0' ' ' </proc/$p/cmdline)\" && kill -9 \"$p\"; fi; done; true"
                "${mark}"
        OUTPUT_VARIABLE survivors)

    set(faults "")
    # A line of the check's own words (indented by four) never begins inside
    # code, as "-)" or ";" would.
    if(report MATCHES "\n    (-\\)|\\)|;)")
        string(APPEND faults "a line of the report begins inside code\n")
    endif()
    if(NOT survivors STREQUAL "")
        string(APPEND faults "processes outlived the check:\n${survivors}")
    endif()
    if(interrupt)
        file(GLOB left "${WORK_DIR}/tmp/*")
        if(left)
            string(REPLACE ";" "\n" left "${left}")
            string(APPEND faults "the interrupted check left in its temporary folder:\n${left}\n")
        endif()
    endif()
    if(twice AND NOT second_report STREQUAL report)
        string(REGEX REPLACE "^[^\n]*waits for it to end.\n" "" first_alone "${report}")
        string(REGEX REPLACE "^[^\n]*waits for it to end.\n" "" second_alone "${second_report}")
        if(NOT first_alone STREQUAL second_alone)
            string(APPEND faults "two checks at once reported differently; the other said:\n${second_report}\n")
        endif()
    endif()
    if(not_started AND NOT (judged EQUAL 2 AND busy_judged EQUAL 2))
        string(APPEND faults "a driver that cannot be started ended the judge with ${judged} "
                             "(busy: ${busy_judged}), not 2\n")
    endif()
    if(status STREQUAL "solved" AND NOT compared EQUAL 0)
        string(APPEND faults "the check should have passed, and failed\n")
    elseif(status STREQUAL "unsolved" AND compared EQUAL 0)
        string(APPEND faults "the check should have failed, and passed\n")
    endif()

    # The chapter that shows what the check prints must show it as it is.
    if(NOT printed_in STREQUAL "")
        file(READ "${root}/${printed_in}" readme)
        string(STRIP "${report}" printed)
        string(FIND "${readme}" "\n${printed}\n" found)
        if(found EQUAL -1)
            string(APPEND faults "${printed_in} does not show the report as the check prints it\n")
        endif()
    endif()

    # Each exercise's part of the report: from the line that names its file
    # to the first empty line. Every exercise named must have one, unless
    # the check was interrupted.
    if(interrupt)
        set(named "")
        set(word_count 0)
    endif()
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
    if(not_started)
        set(part_NOT_STARTED "${judge_report}")
        string(APPEND report "\nThe judge, with a driver it cannot start:\n${judge_report}")
    endif()

    # Then the words, wherever the report's lines are broken: every run of
    # spaces and line breaks counts as one space, in the report and the words.
    foreach(part IN ITEMS output NOT_STARTED ${named})
        string(REGEX REPLACE "[ \n]+" " " part_${part} "${part_${part}}")
    endforeach()
    # <count>: how many exercises the case checks (EVERY's may be named again).
    set(checked ${named})
    list(REMOVE_DUPLICATES checked)
    list(LENGTH checked checked_count)
    foreach(index RANGE 1 ${word_count})
        set(group "${word_${index}_in}")
        string(REPLACE "<count>" "${checked_count}" word_${index} "${word_${index}}")
        string(REGEX REPLACE "[ \n]+" " " words "${word_${index}}")
        string(FIND "${part_${group}}" "${words}" found)
        if(word_${index}_absent)
            if(NOT found EQUAL -1 AND group MATCHES "^(output|NOT_STARTED)$")
                string(APPEND faults "the report shows \"${word_${index}}\"\n")
            elseif(NOT found EQUAL -1)
                string(APPEND faults "the report on ${group}.cpp shows \"${word_${index}}\"\n")
            endif()
        elseif(NOT found EQUAL -1)
            continue()
        elseif(group MATCHES "^(output|NOT_STARTED)$")
            string(APPEND faults "the report lacks \"${word_${index}}\"\n")
        else()
            string(APPEND faults "the report on ${group}.cpp lacks \"${word_${index}}\"\n")
        endif()
    endforeach()

    # A step page names its exercise by the number the lesson gives it: its
    # place in list.txt, after the one of another chapter.
    foreach(exercise IN LISTS named)
        list(FIND exercises "${exercise}" index)
        math(EXPR number "${index} + 2")
        foreach(page IN ITEMS "${exercise}.html" "${exercise}.hr.html")
            if(EXISTS "${WORK_DIR}/steps/${page}")
                file(READ "${WORK_DIR}/steps/${page}" html)
                if(NOT html MATCHES "<title>(Exercise|Zadatak) ${number}: ")
                    string(REGEX MATCH "<title>[^<]*" title "${html}")
                    string(APPEND faults "the step page ${page} should name exercise ${number}: "
                                         "${title}\n")
                endif()
            endif()
        endforeach()
    endforeach()

    # An exercise solved keeps no step page of an earlier check.
    foreach(exercise IN LISTS named)
        file(GLOB left "${WORK_DIR}/steps/${exercise}.*")
        if(left AND part_${exercise} MATCHES "${exercise}\\.cpp: solved")
            string(APPEND faults "the solved ${exercise}.cpp kept its step pages: ${left}\n")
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
