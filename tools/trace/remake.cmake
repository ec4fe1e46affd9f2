# Remakes the step-by-step pages in docs/steps/ from real runs: builds the
# program, and the program as exercises 1 and 2 change it, unoptimized, runs
# each under gdb with tools/trace/trace.py, writes each trace and its pages in
# English and Croatian, then takes the screenshots the READMEs show.
#   cmake -P tools/trace/remake.cmake
# The screenshots need node and Chromium, and tests/browser's packages
# (npm ci --prefix tests/browser); -DSCREENSHOTS=OFF leaves them as they are.
#
# With -DCHECK=ON it writes nothing in docs/ and fails when a kept trace or
# page no longer matches a fresh run of the source (the test does this):
#   cmake -DCHECK=ON -DWORK_DIR=<dir> [-DCOMPILER=<g++>] [-DGDB=<gdb>] -P tools/trace/remake.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")
set(steps "${root}/docs/steps")
if(NOT DEFINED WORK_DIR)
    set(WORK_DIR "${root}/build/steps")
endif()
option(SCREENSHOTS "Take the screenshots" ON)
# The kept traces are GCC's: other compilers stop on other lines at -O0.
if(NOT DEFINED COMPILER)
    find_program(COMPILER g++ REQUIRED)
endif()
if(NOT DEFINED GDB)
    find_program(GDB gdb REQUIRED)
endif()

# Each page: its name, then the exercise whose change it shows (none for the
# program as it is).
set(pages "pokazivac:" "by-value:exercises/change/01-by-value"
          "by-reference:exercises/change/02-by-reference" "null:exercises/wrong/08-null")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Each page is the same shell around its own trace, in each language.
file(READ "${root}/tools/trace/page.html.in" shell)
set(stale "")
foreach(page IN LISTS pages)
    string(REPLACE ":" ";" page "${page}")
    list(GET page 0 name)
    set(source "${root}/src/pokazivac.cpp")
    list(GET page 1 exercise)
    if(NOT exercise STREQUAL "")
        set(source "${WORK_DIR}/${name}/pokazivac.cpp")
        exercise_write_changed("${root}" "${root}/${exercise}" "${source}")
    endif()

    set(program "${WORK_DIR}/${name}.program")
    execute_process(
        COMMAND "${COMPILER}" -std=c++17 -g -O0 "${source}" -o "${program}"
        RESULT_VARIABLE compiled)
    if(NOT compiled EQUAL 0)
        message(FATAL_ERROR "${source} does not compile")
    endif()

    # The exercise, numbered as its folder is, titled as its texts are.
    set(about "None")
    if(NOT exercise STREQUAL "")
        string(REGEX MATCH "/0*([0-9]+)-[^/]*$" _ "${exercise}")
        set(about "{'number': ${CMAKE_MATCH_1}, 'title': {")
        foreach(lang IN ITEMS en hr)
            file(STRINGS "${root}/${exercise}/${lang}.md" title LIMIT_COUNT 1 ENCODING UTF-8)
            string(REGEX REPLACE "^# " "" title "${title}")
            string(REPLACE "\\" "\\\\" title "${title}")
            string(REPLACE "'" "\\'" title "${title}")
            string(APPEND about "'${lang}': '${title}', ")
        endforeach()
        string(APPEND about "}}")
    endif()
    set(trace "${steps}/${name}.trace.js")
    set(arguments "'source': '${source}', 'trace': '${trace}', 'exercise': ${about}")
    string(APPEND arguments ", 'noscript': '${WORK_DIR}/${name}'")
    if(CHECK)
        string(APPEND arguments ", 'check': True")
    endif()
    # gdb reads its command line, and hands Python file names, in the
    # locale's character set: UTF-8, for a checkout whose path is not ASCII.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8
                "${GDB}" -q -batch -nx -ex "python trace_args = {${arguments}}"
                -x "${root}/tools/trace/trace.py" "${program}"
        RESULT_VARIABLE traced
        OUTPUT_VARIABLE said
        ERROR_VARIABLE said)
    string(STRIP "${said}" said)
    # gdb -batch ends with status 0 even where the script failed, so the
    # script's last line, which it writes only when done, is what counts.
    string(REGEX MATCH "[^\n]*$" summary "${said}")
    if(traced EQUAL 0 AND summary MATCHES "^${name}\\.trace\\.js: (matches a fresh run, )?[0-9]+ steps$")
        message(STATUS "${summary}")
    else()
        message("${said}")
        string(APPEND stale " ${name}.trace.js")
    endif()

    set(TRACE "${name}.trace.js")
    foreach(lang IN ITEMS en hr)
        set(LANG ${lang})
        if(lang STREQUAL "en")
            set(PAGE "${name}.html")
        else()
            set(PAGE "${name}.${lang}.html")
        endif()
        file(READ "${WORK_DIR}/${name}.${lang}.noscript" NOSCRIPT)
        string(CONFIGURE "${shell}" made @ONLY)
        set(kept "")
        if(EXISTS "${steps}/${PAGE}")
            file(READ "${steps}/${PAGE}" kept)
        endif()
        if(made STREQUAL kept)
            continue()
        elseif(CHECK)
            message("docs/steps/${PAGE} is not as tools/trace/page.html.in makes it")
            string(APPEND stale " ${PAGE}")
        else()
            file(WRITE "${steps}/${PAGE}" "${made}")
        endif()
    endforeach()
endforeach()

if(NOT stale STREQUAL "")
    if(CHECK)
        message(FATAL_ERROR "stale:${stale}; remake them with: cmake -P tools/trace/remake.cmake")
    endif()
    message(FATAL_ERROR "not made:${stale}")
elseif(CHECK)
    return()
endif()
if(SCREENSHOTS)
    find_program(NODE node REQUIRED)
    execute_process(
        COMMAND "${NODE}" "${root}/tools/trace/screenshots.mjs"
        RESULT_VARIABLE shot)
    if(NOT shot EQUAL 0)
        message(FATAL_ERROR "the screenshots were not taken")
    endif()
endif()
