# Remakes the step-by-step pages in docs/steps/ from real runs (tools/update.cmake
# runs it): builds the program, and the programs of the exercises the pages
# show, unoptimized, runs each under gdb with tools/trace/trace.py, writes
# each trace and its pages in English and Croatian, then takes the
# screenshots the READMEs show.
#   cmake -P tools/trace/remake.cmake
# The screenshots need node and Chromium, and tests/browser's packages
# (npm ci --prefix tests/browser); where they are missing, or with
# -DSCREENSHOTS=OFF, the screenshots are left as they are.
#
# With -DCHECK=ON it writes nothing in docs/ and fails when a kept trace or
# page no longer matches a fresh run of the source (the test does this):
#   cmake -DCHECK=ON -DWORK_DIR=<dir> [-DCOMPILER=<g++>] [-DGDB=<gdb>] -P tools/trace/remake.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")
include("${root}/tools/trace/trace.cmake")
set(steps "${root}/docs/steps")
if(NOT DEFINED WORK_DIR)
    set(WORK_DIR "${root}/build/steps")
endif()
# The kept traces are GCC's: other compilers stop on other lines at -O0.
if(NOT DEFINED COMPILER)
    find_program(COMPILER g++ REQUIRED)
endif()
if(NOT DEFINED GDB)
    find_program(GDB gdb REQUIRED)
endif()

# The pages: the program's own, and one for each of these exercises, named
# by its folder's name. A page shows the exercise's number and title, which
# come from exercises/list.txt and its en.md and hr.md.
# A page may also show a run of its own of an exercise's program,
# <folder>/page.<name> for exercises/<folder>/page.<name>.cpp, named <name>
# and titled with the exercise's title and its own words (run_title_<name>).
set(pages pokazivac change/by-value change/by-reference wrong/null wrong/dangling
    wrong/dangling/page.seems-to-work)
set(run_title_seems-to-work_en "a run that seems to work")
set(run_title_seems-to-work_hr "izvođenje koje se čini ispravnim")
# A dangling pointer needs Clang: GCC makes `return &lokalni;` return a null
# pointer, so its run would show the null pointer's crash again. The page
# says which compiler built it; where clang++ is missing it is left as it is.
set(clang_pages wrong/dangling wrong/dangling/page.seems-to-work)

# page_parts(<page>): in the caller, name (the page's), folder (its
# exercise's, or "" for the program's own page) and source.
macro(page_parts page)
    get_filename_component(name "${page}" NAME)
    set(folder "${page}")
    set(source "${root}/exercises/${page}/pokazivac.cpp")
    string(FIND "${name}" "page." own_run)
    if(page STREQUAL "pokazivac")
        set(folder "")
        set(source "${root}/src/pokazivac.cpp")
    elseif(own_run EQUAL 0)
        get_filename_component(folder "${page}" DIRECTORY)
        set(source "${root}/exercises/${page}.cpp")
        string(SUBSTRING "${name}" 5 -1 name)
    endif()
endmacro()
if(NOT DEFINED CLANG)
    find_program(CLANG clang++)
endif()
exercise_list(entries "${root}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Each page is the same shell around its own trace, in each language.
file(READ "${root}/tools/trace/page.html.in" shell)
set(stale "")

# Each page's exercise, as a Python literal, and the list of the pages in
# order, which each page links.
set(pages_literal "")
foreach(page IN LISTS pages)
    set(exercise "None")
    page_parts("${page}")
    if(NOT folder STREQUAL "")
        list(FIND entries "${folder}" number)
        if(number EQUAL -1)
            message(FATAL_ERROR "exercises/list.txt does not list ${folder}, which a page shows")
        endif()
        math(EXPR number "${number} + 1")
        exercise_title(en "${root}/exercises/${folder}" en)
        exercise_title(hr "${root}/exercises/${folder}" hr)
        python_string(en "${en}")
        python_string(hr "${hr}")
        set(exercise "{'number': ${number}, 'title': {'en': ${en}, 'hr': ${hr}}")
        if(DEFINED run_title_${name}_en)
            python_string(run_en "${run_title_${name}_en}")
            python_string(run_hr "${run_title_${name}_hr}")
            string(APPEND exercise ", 'run': {'en': ${run_en}, 'hr': ${run_hr}}")
        endif()
        string(APPEND exercise "}")
    endif()
    set(exercise_${name} "${exercise}")
    string(APPEND pages_literal "{'name': '${name}', 'exercise': ${exercise}}, ")
endforeach()

foreach(page IN LISTS pages)
    page_parts("${page}")
    set(exercise "${exercise_${name}}")

    set(compiler "${COMPILER}")
    set(built_by "")
    if(page IN_LIST clang_pages)
        if(NOT CLANG)
            message(STATUS "${name}.trace.js is left as it is: its run needs clang++, which is not installed")
            continue()
        endif()
        set(compiler "${CLANG}")
        set(built_by ", 'compiler': 'clang++'")
    endif()
    set(program "${WORK_DIR}/${name}.program")
    execute_process(
        COMMAND "${compiler}" -std=c++17 -g -O0 "${source}" -o "${program}"
        RESULT_VARIABLE compiled
        OUTPUT_VARIABLE compiler_said
        ERROR_VARIABLE compiler_said
        TIMEOUT 60)
    if(NOT compiled EQUAL 0)
        message(FATAL_ERROR "${source} does not compile:\n${compiler_said}")
    endif()

    set(trace "${steps}/${name}.trace.js")
    python_string(source_literal "${source}")
    python_string(trace_literal "${trace}")
    python_string(noscript_literal "${WORK_DIR}/${name}")
    set(arguments "'source': ${source_literal}, 'trace': ${trace_literal}, 'exercise': ${exercise}${built_by}")
    string(APPEND arguments ", 'noscript': ${noscript_literal}, 'pages': [${pages_literal}]")
    # A kept trace that matches a fresh run (its addresses aside, which move
    # with the checkout's path) is kept as it is; only a stale one is written.
    set(modes check)
    if(NOT CHECK AND EXISTS "${trace}")
        set(modes check write)
    elseif(NOT CHECK)
        set(modes write)
    endif()
    foreach(mode IN LISTS modes)
        set(given "${arguments}")
        if(mode STREQUAL "check")
            string(APPEND given ", 'check': True")
        endif()
        trace_run(traced said "${GDB}" "${given}" "${program}")
        if(traced STREQUAL "Process terminated due to timeout")
            string(APPEND said "\n${name}: the run under gdb did not end within 60 seconds")
        endif()
        # gdb -batch ends with status 0 even where the script failed, so the
        # script's last line, which it writes only when done, is what counts.
        string(REGEX MATCH "[^\n]*$" summary "${said}")
        set(pattern "^${name}\\.trace\\.js: (matches a fresh run, )?[0-9]+ steps$")
        if(traced EQUAL 0 AND summary MATCHES "${pattern}")
            message(STATUS "${summary}")
            break()
        elseif(NOT CHECK AND mode STREQUAL "check")
            continue()
        endif()
        message("${said}")
        string(APPEND stale " ${name}.trace.js")
    endforeach()

    set(TRACE "${name}.trace.js")
    foreach(lang IN ITEMS en hr)
        set(LANG ${lang})
        if(lang STREQUAL "en")
            set(PAGE "${name}.html")
        else()
            set(PAGE "${name}.${lang}.html")
        endif()
        file(READ "${WORK_DIR}/${name}.${lang}.noscript" NOSCRIPT)
        file(READ "${WORK_DIR}/${name}.${lang}.title" TITLE)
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
        message(FATAL_ERROR "stale:${stale}; remake them with: cmake -P tools/update.cmake")
    endif()
    message(FATAL_ERROR "not made:${stale}")
elseif(CHECK)
    return()
endif()
# The screenshots need what the browser tests need; without it they stay.
find_program(NODE node)
find_program(CHROMIUM NAMES chromium chromium-browser)
if(NOT DEFINED SCREENSHOTS)
    set(SCREENSHOTS OFF)
    if(NODE AND (CHROMIUM OR DEFINED ENV{CHROMIUM})
       AND EXISTS "${root}/tests/browser/node_modules/puppeteer-core")
        set(SCREENSHOTS ON)
    else()
        message(STATUS "the screenshots are left as they are: they need node, Chromium and "
                       "npm ci --prefix tests/browser")
    endif()
endif()
if(SCREENSHOTS)
    # The exercise check's page is made with the compiler the traces are.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "CXX_COMPILER=${COMPILER}" "CMAKE=${CMAKE_COMMAND}"
                "GDB=${GDB}" "${NODE}" "${root}/tools/trace/screenshots.mjs"
        RESULT_VARIABLE shot
        TIMEOUT 300)
    if(NOT shot EQUAL 0)
        message(FATAL_ERROR "the screenshots were not taken: ${shot}")
    endif()
endif()
