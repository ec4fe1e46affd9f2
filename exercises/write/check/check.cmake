# Checks the exercises a learner writes, the write/ entries of
# exercises/list.txt: builds each, runs it case by case, fenced (judge.hpp),
# and says for each that it is solved, or what is wrong with it: the case
# that went wrong and the mistake that most likely made it, the compiler's
# first error, or how the run ended (a crash, a limit, an early exit), with
# the compiler's warnings on the learner's file beside it. Each is built
# with the program's own options and warnings (cmake/options.cmake), and
# each on its own: one that is missing, does not compile or crashes leaves
# the others to be checked.
#   cmake -DEXERCISES_DIR=<dir> -DWORK_DIR=<dir> -DGENERATOR=<generator>
#         -DCXX_COMPILER=<c++> [-DMAKE_PROGRAM=<make>] [-DPLATFORM=<-A>]
#         [-DTOOLSET=<-T>] [-DEXECUTABLE_SUFFIX=<.exe>] [-DSTRICT=ON]
#         [-DONLY=<exercise>,...] [-DCOMPILER_INFO=<dir>] -P check.cmake
# EXERCISES_DIR is the exercises/ folder (list.txt and write/). The target
# pokazivac_check passes what the project was configured with. The report
# is in Croatian when the environment asks for it, as gettext reads it. The
# script ends with status 0 whether or not the exercises are solved, so
# that nothing follows its summary; it writes WORK_DIR/solved.txt, which
# equals WORK_DIR/all-solved.txt when all are, for a quiet step to compare.
# STRICT=ON makes warnings errors, and ONLY checks just the exercises it
# lists; the tests use both. COMPILER_INFO is the CMakeFiles/<version>
# folder of a build tree configured by this CMake with CXX_COMPILER and
# GENERATOR, whose findings a new build tree takes rather than detects the
# compiler again. Two checks of one WORK_DIR take turns.
cmake_minimum_required(VERSION 3.25)

foreach(required IN ITEMS EXERCISES_DIR WORK_DIR GENERATOR CXX_COMPILER)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "usage: cmake -DEXERCISES_DIR=<dir> -DWORK_DIR=<dir> "
                            "-DGENERATOR=<generator> -DCXX_COMPILER=<c++> "
                            "-P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
endforeach()
get_filename_component(exercises_dir "${EXERCISES_DIR}" ABSOLUTE)
set(build_dir "${WORK_DIR}/build")

# The learner's language, as try.cmake reads it (exercise.cmake): the first
# of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set decides. What the
# check says is in exercises/messages.json (messages.cmake).
get_filename_component(project_dir "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
include("${project_dir}/exercises/messages.cmake")
include("${project_dir}/tools/trace/trace.cmake")
set(language "${EXERCISE_MESSAGES_LANGUAGE}")

# The exercises, in the order of exercises/list.txt: each write/<name> entry
# is exercises/write/<name>/<name>.cpp, judged by the code beside it. The
# list is read without the check that each folder is there, so that a folder
# the learner has lost is reported for itself, and the others still checked.
get_filename_component(list_root "${exercises_dir}/.." ABSOLUTE)
exercise_list(all_entries "${list_root}" MISSING_TOO)
set(entries "${all_entries}")
list(FILTER entries INCLUDE REGEX "^write/")
set(exercises "")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^write/" "" name "${entry}")
    list(APPEND exercises "${name}")
endforeach()
if(DEFINED ONLY)
    string(REPLACE "," ";" exercises "${ONLY}")
endif()
list(LENGTH exercises exercise_count)

# Nothing is solved until this check says so, whatever a check before it said.
# A folder that cannot be written in (a read-only clone) is said in a line.
exercise_make_writable(writable "${WORK_DIR}" solved.txt)
if(NOT writable)
    exercise_say(check.cannot_write work "${WORK_DIR}")
    return()
endif()
file(WRITE "${WORK_DIR}/solved.txt" "not checked\n")
file(WRITE "${WORK_DIR}/all-solved.txt" "${exercise_count} of ${exercise_count}\n")

# One check at a time in this folder: a second one waits, and says so.
file(LOCK "${WORK_DIR}/check.lock" GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE locked)
if(NOT locked EQUAL 0)
    exercise_say(check.waiting)
    file(LOCK "${WORK_DIR}/check.lock" GUARD PROCESS TIMEOUT 600 RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        exercise_say(check.lock_timeout)
        return()
    endif()
endif()

# The exercises whose checker is whole: each needs its judge.cpp and
# driver.cpp. One whose checker files are missing is told for itself, the
# others still checked.
get_filename_component(root_dir "${exercises_dir}/.." ABSOLUTE)
set(learner_dir "${WORK_DIR}/learner")
file(MAKE_DIRECTORY "${learner_dir}")
set(usable "")
foreach(exercise IN LISTS exercises)
    set(source "${exercises_dir}/write/${exercise}/${exercise}.cpp")
    file(RELATIVE_PATH shown_${exercise} "${root_dir}" "${source}")
    set(problem_${exercise} "")
    set(checker_missing_${exercise} "")
    foreach(part IN ITEMS judge.cpp driver.cpp)
        if(NOT EXISTS "${project_dir}/exercises/write/${exercise}/${part}")
            file(RELATIVE_PATH part "${project_dir}" "${project_dir}/exercises/write/${exercise}/${part}")
            list(APPEND checker_missing_${exercise} "${part}")
        endif()
    endforeach()
    if(checker_missing_${exercise})
        set(problem_${exercise} checker)
    else()
        list(APPEND usable "${exercise}")
    endif()
endforeach()

# One build tree for all of them, kept between checks so that a second check
# builds only what changed. It is configured again on every check, which is
# quick in a tree already set up, because the exercises to build may differ.
set(configure_options "")
if(PLATFORM)
    list(APPEND configure_options -A "${PLATFORM}")
endif()
if(TOOLSET)
    list(APPEND configure_options -T "${TOOLSET}")
endif()
if(MAKE_PROGRAM)
    list(APPEND configure_options "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(STRICT)
    list(APPEND configure_options -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
else()
    list(APPEND configure_options -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF)
endif()
# A new tree takes what COMPILER_INFO found of the compiler (CMake's own
# files, as it keeps them for a tree it configures again), which saves the
# detection's two small builds; a tree made afresh detects it itself.
set(seed_compiler ON)
macro(configure)
    set(seeded "")
    if(seed_compiler AND COMPILER_INFO AND GENERATOR MATCHES "Makefiles$|^Ninja"
       AND EXISTS "${COMPILER_INFO}/CMakeSystem.cmake"
       AND EXISTS "${COMPILER_INFO}/CMakeCXXCompiler.cmake"
       AND NOT EXISTS "${build_dir}/CMakeCache.txt")
        file(COPY "${COMPILER_INFO}/CMakeSystem.cmake" "${COMPILER_INFO}/CMakeCXXCompiler.cmake"
             DESTINATION "${build_dir}/CMakeFiles/${CMAKE_VERSION}")
        set(seeded -DCMAKE_PLATFORM_INFO_INITIALIZED:INTERNAL=1)
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${build_dir}"
                -G "${GENERATOR}" ${configure_options} ${seeded}
                "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Debug
                "-DPOKAZIVAC_EXERCISES=${usable}" "-DPOKAZIVAC_LEARNER_DIR=${learner_dir}"
        RESULT_VARIABLE configured
        OUTPUT_VARIABLE configure_output
        ERROR_VARIABLE configure_output)
endmacro()
# A tree configured with the same options is not configured again: its own
# build step configures it anew should check/CMakeLists.txt change.
string(JOIN "\n" configured_with ${configure_options} "${CXX_COMPILER}" "${GENERATOR}" ${usable})
set(configured 1)
set(configure_output "")
if(EXISTS "${build_dir}/CMakeCache.txt" AND EXISTS "${build_dir}/configured-with.txt")
    file(READ "${build_dir}/configured-with.txt" configured_before)
    if(configured_before STREQUAL configured_with)
        set(configured 0)
    endif()
endif()
if(NOT configured EQUAL 0)
    configure()
endif()
if(configured EQUAL 0)
    file(WRITE "${build_dir}/configured-with.txt" "${configured_with}")
endif()
if(NOT configured EQUAL 0 AND EXISTS "${build_dir}")
    # A build tree left broken (a cache from another compiler or generator,
    # a file cut short) is made afresh once.
    file(REMOVE_RECURSE "${build_dir}")
    set(seed_compiler OFF)
    configure()
endif()
if(configured EQUAL 0)
    file(WRITE "${build_dir}/configured-with.txt" "${configured_with}")
endif()

# build(<out> <result> <target>...): builds, a few files at a time, with the compiler's messages in
# the C locale whatever the learner's (its Croatian translation would hide
# the errors and warnings from the search below), and with the paths of the
# learner's files as the learner knows them.
string(ASCII 27 escape)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
function(build out result)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
                "${CMAKE_COMMAND}" --build "${build_dir}" --config Debug --parallel ${cores} --target ${ARGN}
        RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # The linker names the copy the compiler was given; the learner knows
    # the file, and the object file that defined something first is noise.
    foreach(exercise IN LISTS usable)
        string(REPLACE "${learner_dir}/${exercise}.cpp" "${shown_${exercise}}" output "${output}")
    endforeach()
    string(REGEX REPLACE "; [^\n]*: first defined here" "" output "${output}")
    string(REPLACE "${root_dir}/" "" output "${output}")
    string(REPLACE "${project_dir}/" "" output "${output}")
    string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" output "${output}")
    set(${out} "${output}" PARENT_SCOPE)
    set(${result} "${built}" PARENT_SCOPE)
endfunction()

# The learner's files are copied into the build tree by the check's own
# reader (learner.cpp), which reads at most a bounded prefix of each, so
# that no file of any size, kind or encoding can stop the check, and tells
# what it found: a file that is not there, not a file, too large, not text,
# empty, still the starter, or changed. Each copy is written only when its
# bytes differ, so that what is built follows what the file holds, not when
# it was last written; a "#line" first names the learner's own file in the
# compiler's messages. A file that is still the starter, whose function
# does nothing yet, is told so rather than given a mistake's diagnosis.
# copy_files(): copies each of usable_configured, leaving in usable those
# that can be built.
macro(copy_files)
    set(checked_usable "")
    foreach(exercise IN LISTS usable_configured)
        set(problem_${exercise} "")
        set(starter_${exercise} "")
        set(source "${exercises_dir}/write/${exercise}/${exercise}.cpp")
        set(copy "${learner_dir}/${exercise}.cpp")
        execute_process(COMMAND "${build_dir}/learner${EXECUTABLE_SUFFIX}" copy "${source}" "${copy}"
                        RESULT_VARIABLE read OUTPUT_VARIABLE verdict ERROR_QUIET TIMEOUT 20)
        string(STRIP "${verdict}" verdict)
        string(REPLACE " " ";" verdict "${verdict}")
        list(LENGTH verdict words)
        if(NOT read EQUAL 0 OR NOT words EQUAL 2)
            # The reader itself not run is the folder's fault, not the file's.
            exercise_folder_runs_programs(runs "${build_dir}")
            if(runs)
                set(verdict unreadable same)
            else()
                set(verdict noexec same)
            endif()
        endif()
        list(GET verdict 0 kind)
        list(GET verdict 1 anew)
        # The compiler's warnings are kept with the copy: once it is built, it
        # is not compiled again, and its warnings are not shown again, until it
        # changes.
        if(anew STREQUAL "new")
            file(REMOVE "${learner_dir}/${exercise}.warnings")
        endif()
        if(kind STREQUAL "starter" OR kind STREQUAL "changed")
            set(starter_${exercise} ${kind})
            list(APPEND checked_usable "${exercise}")
        elseif(kind STREQUAL "folder")
            set(problem_${exercise} unreadable)
        else()
            set(problem_${exercise} ${kind})
        endif()
    endforeach()
    set(usable "${checked_usable}")
endmacro()

# Where a check before this one has built the reader, the files are copied
# first, and the judges and the drivers built in one build; should that
# build change the reader, the files are copied, and the drivers built,
# again.
set(usable_configured "${usable}")
set(reader "${build_dir}/learner${EXECUTABLE_SUFFIX}")
set(copied_early OFF)
set(all_output "")
set(all_built 1)
if(configured EQUAL 0 AND usable AND EXISTS "${reader}")
    file(SHA256 "${reader}" reader_before)
    copy_files()
    set(copied_early ON)
endif()

set(broken "")
if(NOT configured EQUAL 0)
    set(broken "${configure_output}")
elseif(usable_configured)
    if(copied_early AND usable STREQUAL usable_configured)
        build(all_output all_built check_all)
    endif()
    set(judges_built "${all_built}")
    if(NOT all_built EQUAL 0)
        build(judge_output judges_built judges)
    endif()
    if(NOT judges_built EQUAL 0 AND NOT configure_output)
        # Not configured this time, and broken since: made afresh once.
        file(REMOVE_RECURSE "${build_dir}")
        set(seed_compiler OFF)
        configure()
        if(configured EQUAL 0)
            file(WRITE "${build_dir}/configured-with.txt" "${configured_with}")
            build(judge_output judges_built judges)
        else()
            set(judge_output "${configure_output}")
        endif()
    endif()
    if(NOT judges_built EQUAL 0)
        set(broken "${judge_output}")
    endif()
endif()
if(NOT broken STREQUAL "")
    # Not the learner's code: the compiler, CMake or the build tree.
    string(REGEX MATCHALL "[^\n]*(Error|error|No such|No rule|not found|failed)[^\n]*" causes
           "${broken}")
    list(JOIN causes "\n    " causes)
    if(causes STREQUAL "")
        string(STRIP "${broken}" causes)
    endif()
    message("")
    exercise_say(check.not_built)
    message("    ${causes}")
    exercise_say(check.not_built_advice work "${WORK_DIR}")
    foreach(exercise IN LISTS exercises)
        message("")
        exercise_say(check.not_checked file "${exercise}.cpp")
    endforeach()
    message("")
    exercise_say(check.none_solved_unbuilt count "${exercise_count}")
    return()
endif()
if(NOT copied_early OR NOT all_built EQUAL 0 OR NOT EXISTS "${reader}")
    copy_files()
else()
    file(SHA256 "${reader}" reader_after)
    if(NOT reader_after STREQUAL reader_before)
        copy_files()
        set(all_output "")
        set(all_built 1)
    endif()
endif()


# lines(<out> <text>): the lines of a text as a list, semicolons kept.
function(lines out text)
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A message's block: its line, the lines of source and the carets it shows
# below it (indented), and its notes, up to the next line that is neither.
# first_message(<out> <lines> <regex>): the first block whose line matches.
function(first_message out build_lines pattern)
    set(found "")
    foreach(line IN LISTS build_lines)
        if(found STREQUAL "")
            if(line MATCHES "${pattern}")
                set(found "    ${line}")
            endif()
        elseif(line MATCHES "^[ \t]|: note:")
            string(APPEND found "\n    ${line}")
        else()
            break()
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A step page of the case that went wrong, traced by gdb where it is
# installed (GDB in the environment names another, or one not there): the
# driver's call and the learner's function, line by line, fenced as the
# judge fences a case (tools/trace/trace.py), which only Linux can. It is
# written in WORK_DIR/steps/, with copies of the step pages' script and
# style, and its address said in one line; where gdb is missing, a line says
# how to install it on this system.
if(DEFINED ENV{GDB})
    set(gdb_program "$ENV{GDB}")
else()
    find_program(gdb_program gdb NO_CACHE)
endif()
function(step_page exercise)
    set(kept "${learner_dir}/${exercise}.case")
    if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
        exercise_say(check.steps_linux_only)
        return()
    elseif(NOT gdb_program OR NOT EXISTS "${gdb_program}" OR IS_DIRECTORY "${gdb_program}")
        exercise_install_text(text check.no_gdb gdb)
        message("${text}")
        return()
    endif()
    get_filename_component(pages "${WORK_DIR}/steps" ABSOLUTE)
    set(steps "${project_dir}/tools/trace")
    foreach(needed IN ITEMS "${steps}/steps.js" "${steps}/steps.css"
                            "${project_dir}/tools/trace/page.html.in")
        if(NOT EXISTS "${needed}")
            file(RELATIVE_PATH needed "${project_dir}" "${needed}")
            exercise_say(check.page_file_missing file "${needed}")
            return()
        endif()
    endforeach()
    file(MAKE_DIRECTORY "${pages}")
    foreach(shared IN ITEMS steps.js steps.css)
        file(COPY_FILE "${steps}/${shared}" "${pages}/${shared}" ONLY_IF_DIFFERENT)
    endforeach()
    # A Python string literal of each text handed to trace.py. The case
    # itself (its arguments, call, numbers before it and what the judge
    # found) trace.py reads from the judge's file, which is JSON.
    foreach(text IN ITEMS kept source caller shown trace noscript en hr)
        set(value_source "${exercises_dir}/write/${exercise}/${exercise}.cpp")
        set(value_caller "${project_dir}/exercises/write/${exercise}/driver.cpp")
        set(value_shown "${shown_${exercise}}")
        set(value_trace "${pages}/${exercise}.trace.js")
        set(value_noscript "${pages}/${exercise}")
        set(value_kept "${kept}")
        # A text the learner has lost leaves the page its name for a title.
        set(folder "${project_dir}/exercises/write/${exercise}")
        if((text STREQUAL "en" OR text STREQUAL "hr") AND EXISTS "${folder}/${text}.md")
            exercise_title(value_${text} "${folder}" ${text})
        elseif(text STREQUAL "en" OR text STREQUAL "hr")
            set(value_${text} "${exercise}")
        endif()
        python_string(${text} "${value_${text}}")
    endforeach()
    list(FIND all_entries "write/${exercise}" number)
    math(EXPR number "${number} + 1")
    set(arguments "'own': True, 'source': ${source}, 'caller': ${caller}, 'shown': ${shown}")
    string(APPEND arguments ", 'trace': ${trace}, 'noscript': ${noscript}, 'case': ${kept}")
    string(APPEND arguments ", 'exercise': {'number': ${number}, 'title': {'en': ${en}, 'hr': ${hr}}}")
    # The trace's own deadlines end it well before trace_run's.
    # gdb itself runs fenced (learner.cpp's trace): 1 GiB, 20 seconds for the
    # whole traced run, nothing the learner's code started left after it.
    set(fence "")
    if(NOT WIN32)
        set(fence "${build_dir}/learner${EXECUTABLE_SUFFIX}" trace)
    endif()
    trace_run(traced said "${gdb_program}" "${arguments}" "${build_dir}/${exercise}_driver"
              ${fence})
    # Its last line (a gdb that says nothing, such as /bin/false, leaves none).
    set(summary "${traced}")
    if(NOT said STREQUAL "")
        string(REGEX MATCH "[^\n]+$" summary "${said}")
    endif()
    if(NOT traced EQUAL 0 OR NOT summary MATCHES "^${exercise}\\.trace\\.js: [0-9]+ steps$")
        if(traced STREQUAL "Process terminated due to timeout")
            exercise_say(check.page_timeout)
        else()
            exercise_say(check.page_failed reason "${summary}")
        endif()
        return()
    endif()
    file(READ "${project_dir}/tools/trace/page.html.in" shell)
    set(name "${exercise}")
    set(TRACE "${exercise}.trace.js")
    foreach(LANG IN ITEMS en hr)
        set(PAGE "${exercise}.html")
        if(LANG STREQUAL "hr")
            set(PAGE "${exercise}.hr.html")
        endif()
        file(READ "${pages}/${exercise}.${LANG}.noscript" NOSCRIPT)
        # The page's own title, which the trace wrote beside its text.
        set(TITLE "${exercise}")
        if(EXISTS "${pages}/${exercise}.${LANG}.title")
            file(READ "${pages}/${exercise}.${LANG}.title" TITLE)
            string(STRIP "${TITLE}" TITLE)
        endif()
        string(CONFIGURE "${shell}" made @ONLY)
        file(WRITE "${pages}/${PAGE}" "${made}")
    endforeach()
    # The address as a terminal shows it as a link: a space would end it.
    set(page "${pages}/${exercise}.html")
    if(language STREQUAL "hr")
        set(page "${pages}/${exercise}.hr.html")
    endif()
    string(REPLACE "%" "%25" page "${page}")
    string(REPLACE " " "%20" page "${page}")
    string(REPLACE "#" "%23" page "${page}")
    string(REPLACE "?" "%3F" page "${page}")
    if(NOT page MATCHES "^/")
        set(page "/${page}")
    endif()
    exercise_say(check.step_link page "${page}")
endfunction()

# Every driver at once first, side by side (the target drivers, where every
# exercise is to be built; one build of several targets would build them
# one after another). Where one fails, each is then built again on its own,
# which does nothing where this one built it, for its own messages.
set(drivers "")
foreach(exercise IN LISTS usable)
    list(APPEND drivers "${exercise}_driver")
endforeach()
if(all_built EQUAL 0)
    # Built already, with the judges.
elseif(usable STREQUAL usable_configured)
    build(all_output all_built drivers)
elseif(drivers)
    build(all_output all_built ${drivers})
endif()

set(solved 0)
# Set where an exercise could not be checked for a fault not in its file.
set(unchecked OFF)
foreach(exercise IN LISTS exercises)
    message("")
    set(shown "${shown_${exercise}}")
    if(problem_${exercise} STREQUAL "checker")
        list(JOIN checker_missing_${exercise} "\n        " missing_parts)
        exercise_say(check.file_checker name "${exercise}" missing "${missing_parts}")
        continue()
    elseif(problem_${exercise} STREQUAL "noexec")
        exercise_say(check.noexec name "${exercise}" work "${WORK_DIR}")
        set(unchecked ON)
        continue()
    elseif(NOT problem_${exercise} STREQUAL "")
        exercise_say(check.file_${problem_${exercise}} name "${exercise}" shown "${shown}")
        continue()
    endif()
    set(build_output "")
    set(built 0)
    if(NOT all_built EQUAL 0)
        build(build_output built "${exercise}_driver")
    endif()
    lines(build_lines "${build_output}")
    # Its warnings may have come when all were built at once.
    lines(all_lines "${all_output}")
    # The compiler's warnings on the learner's file, kept from when it was compiled.
    set(warnings_file "${learner_dir}/${exercise}.warnings")
    if(EXISTS "${warnings_file}")
        file(READ "${warnings_file}" warnings)
    else()
        # A file that did not compile at once is compiled again on its own,
        # so each of its warnings may come twice: each is kept once.
        set(warnings "")
        set(warning "")
        foreach(line IN LISTS all_lines build_lines)
            if(NOT warning STREQUAL "" AND line MATCHES "^[ \t]|: note:")
                string(APPEND warning "    ${line}\n")
                continue()
            endif()
            string(FIND "${warnings}" "${warning}" seen)
            if(seen EQUAL -1)
                string(APPEND warnings "${warning}")
            endif()
            set(warning "")
            if(line MATCHES "^${shown}[:(][0-9]+.*warning")
                set(warning "    ${line}\n")
            endif()
        endforeach()
        # The last block, which no line after it ended.
        string(FIND "${warnings}" "${warning}" seen)
        if(seen EQUAL -1)
            string(APPEND warnings "${warning}")
        endif()
        if(built EQUAL 0)
            file(WRITE "${warnings_file}" "${warnings}")
        endif()
    endif()

    if(NOT built EQUAL 0 AND NOT EXISTS "${build_dir}/CMakeCache.txt")
        # Not the learner's code: the build folder went while the check ran.
        exercise_say(check.deleted name "${exercise}" build "${build_dir}")
        set(unchecked ON)
        continue()
    elseif(NOT built EQUAL 0)
        # The first error that names the cause: the linker's own words
        # before its "ld returned 1", the compiler's first error otherwise.
        first_message(first_error "${build_lines}"
            "multiple definition|undefined reference|unresolved external|undefined symbol|duplicate symbol")
        if(first_error STREQUAL "")
            first_message(first_error "${build_lines}" "error( [A-Z]+[0-9]+)?:|: out of memory")
        endif()
        if(first_error STREQUAL "")
            set(first_error "${build_output}")
        endif()
        if(first_error MATCHES "undefined reference|unresolved external")
            string(REGEX REPLACE "^    [^\n]*(undefined reference|unresolved external)" "    \\1"
                   first_error "${first_error}")
        endif()
        # The compiler stopped by its fence (learner.cpp's limit), whose own
        # line is English: told in the learner's language instead.
        if(build_output MATCHES "error: the compiler did not finish within ([0-9]+) seconds")
            exercise_say(check.compiler_timeout name "${exercise}" seconds "${CMAKE_MATCH_1}")
            continue()
        elseif(build_output MATCHES
               "error: the compiler was stopped at its limit of ([0-9]+) MiB of memory or ([0-9]+) seconds")
            exercise_say(check.compiler_limit name "${exercise}" mebibytes "${CMAKE_MATCH_1}"
                         seconds "${CMAKE_MATCH_2}")
            continue()
        endif()
        exercise_say(check.no_compile name "${exercise}")
        message("${first_error}")
        # What a link error or a missing return means, told by the check's
        # reader from the whole build output.
        file(WRITE "${learner_dir}/${exercise}.build" "${build_output}")
        set(declaration "${project_dir}/exercises/write/${exercise}/solution.cpp")
        if(NOT EXISTS "${declaration}")
            set(declaration "${project_dir}/exercises/write/${exercise}/driver.cpp")
        endif()
        execute_process(
            COMMAND "${build_dir}/learner${EXECUTABLE_SUFFIX}" explain "${exercise}" ${language}
                    "${learner_dir}/${exercise}.build" "${learner_dir}/${exercise}.cpp"
                    "${declaration}"
            OUTPUT_VARIABLE explained ERROR_QUIET TIMEOUT 20)
        string(REGEX REPLACE "\n$" "" explained "${explained}")
        if(NOT explained STREQUAL "")
            message("${explained}")
        elseif(first_error MATCHES "multiple definition of .main|duplicate symbol _?main|main already defined")
            exercise_say(check.own_main name "${exercise}")
        elseif(first_error MATCHES "invalid type argument of unary|indirection requires pointer operand|illegal indirection")
            exercise_say(check.star)
        elseif(first_error MATCHES "invalid conversion from '[^']*\\*'[^|]* to '[^'*]*'|with an [lr]value of type '[^']*\\*'|cannot convert from '[^']*\\*' to '[^'*]*'")
            exercise_say(check.address)
        elseif(first_error MATCHES "No such file|cannot open source file|file not found|are not for the exercise.s file")
            exercise_say(check.include name "${exercise}")
        endif()
        if(NOT warnings STREQUAL "")
            exercise_say(check.also_warns)
            message("${warnings}")
        endif()
        continue()
    endif()

    file(REMOVE "${learner_dir}/${exercise}.case")
    execute_process(
        COMMAND "${build_dir}/${exercise}_judge${EXECUTABLE_SUFFIX}"
                "${build_dir}/${exercise}_driver${EXECUTABLE_SUFFIX}" "${learner_dir}"
                ${language} ${starter_${exercise}} "${learner_dir}/${exercise}.cpp"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE report
        ERROR_VARIABLE report
        TIMEOUT 90)
    string(REGEX REPLACE "\n+$" "" report "${report}")
    if(status STREQUAL "0")
        math(EXPR solved "${solved} + 1")
        message("${report}")
        # A step page of an earlier check would show code no longer there.
        file(GLOB old_pages "${WORK_DIR}/steps/${exercise}.*")
        if(old_pages)
            file(REMOVE ${old_pages})
        endif()
    elseif(status STREQUAL "1" OR status STREQUAL "2")
        message("${report}")
        if(EXISTS "${learner_dir}/${exercise}.case")
            step_page("${exercise}")
        endif()
    elseif(NOT EXISTS "${build_dir}/${exercise}_judge${EXECUTABLE_SUFFIX}")
        exercise_say(check.deleted name "${exercise}" build "${build_dir}")
        set(unchecked ON)
    else()
        # Not the learner's code, which runs only in the judge's children:
        # the judge could not be started, or it failed.
        set(unchecked ON)
        exercise_folder_runs_programs(runs "${build_dir}")
        if(NOT runs)
            exercise_say(check.noexec name "${exercise}" work "${WORK_DIR}")
        else()
            exercise_say(check.failed_itself name "${exercise}" status "${status}"
                         work "${WORK_DIR}")
            if(NOT report STREQUAL "")
                message("${report}")
            endif()
        endif()
    endif()
    if(NOT warnings STREQUAL "")
        exercise_say(check.warns)
        string(REGEX REPLACE "\n$" "" warnings "${warnings}")
        message("${warnings}")
    endif()
endforeach()

message("")
if(solved EQUAL exercise_count)
    exercise_say(check.all_solved count "${exercise_count}")
elseif(unchecked)
    exercise_say(check.solved_unchecked solved "${solved}" count "${exercise_count}")
else()
    exercise_say(check.solved_some solved "${solved}" count "${exercise_count}")
endif()
file(WRITE "${WORK_DIR}/solved.txt" "${solved} of ${exercise_count}\n")
