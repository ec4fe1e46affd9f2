# The step-by-step pages in docs/steps/: their traces must match a fresh run
# of the source, and the pages must show them right in a real browser.

# The kept traces are GCC's (other compilers stop on other lines at -O0), so
# they are checked against GCC's build whatever compiler this build uses.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(POKAZIVAC_TRACE_COMPILER "${CMAKE_CXX_COMPILER}")
else()
    find_program(POKAZIVAC_TRACE_COMPILER g++)
endif()
if(POKAZIVAC_TRACE_COMPILER AND POKAZIVAC_PYTHON)
    add_test(NAME steps.traces_current
        COMMAND "${POKAZIVAC_PYTHON}" "${POKAZIVAC_UPDATE}" --check --parts steps
                --work-dir "${CMAKE_CURRENT_BINARY_DIR}/steps"
                --compiler "${POKAZIVAC_TRACE_COMPILER}" --gdb "${POKAZIVAC_GDB}")
    # Each page's run under gdb takes seconds; on a busy machine, more than 60 in all.
    set_tests_properties(steps.traces_current PROPERTIES LABELS docs TIMEOUT 240)
else()
    message(STATUS "pokazivac: g++, or python3 with markdown-it-py, was not found, so the "
                   "step-by-step traces are not checked")
endif()

# The Croatian pages show the source's comments in Croatian: every comment of
# the program and of each exercise's program must have its Croatian.
if(POKAZIVAC_PYTHON)
    add_test(NAME steps.comments_translated
        COMMAND "${POKAZIVAC_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/trace/comments.py" "${PROJECT_SOURCE_DIR}")
    set_tests_properties(steps.comments_translated PROPERTIES LABELS docs TIMEOUT 30)
else()
    message(STATUS "pokazivac: python3 was not found, so the comments' Croatian is not checked")
endif()

# Skipped, saying why, where Chromium or tools/browser's packages are
# missing: a learner needs no browser to run the tests. CI runs them itself.
find_program(POKAZIVAC_NODE node)
if(POKAZIVAC_NODE)
    add_test(NAME steps.browser
        COMMAND "${POKAZIVAC_NODE}" "${PROJECT_SOURCE_DIR}/tests/browser/steps.test.mjs"
                --skip-if-missing)
    # Chromium walks every page step by step, which takes longer than the test
    # presets' 60 s allow on a busy machine; the browser gate allows as long.
    set_tests_properties(steps.browser PROPERTIES LABELS browser SKIP_RETURN_CODE 77 TIMEOUT 300)
    # The page the exercise check makes of a learner's wrong swap, with this
    # build's CMake, compiler and generator, and its gdb.
    add_test(NAME steps.own_page
        COMMAND "${POKAZIVAC_NODE}" "${PROJECT_SOURCE_DIR}/tests/browser/own.test.mjs"
                --skip-if-missing)
    set_tests_properties(steps.own_page PROPERTIES LABELS browser SKIP_RETURN_CODE 77
        TIMEOUT 300 ENVIRONMENT_MODIFICATION
        "CMAKE=set:${CMAKE_COMMAND};CXX_COMPILER=set:${CMAKE_CXX_COMPILER};CMAKE_GENERATOR=set:${CMAKE_GENERATOR};GDB=set:${POKAZIVAC_GDB};LANGUAGE=unset:;LC_ALL=unset:;LC_MESSAGES=unset:;LANG=unset:")
    # ctest says only "(Skipped)", and why only under -V; the reason, as the
    # tests themselves find it (browser.mjs), is said here, at configure time.
    execute_process(
        COMMAND "${POKAZIVAC_NODE}" --input-type=module -e
                "const { pathToFileURL } = await import('node:url');
                 const { missing } = await import(pathToFileURL(process.argv[1]).href);
                 console.log((await missing()) ?? '')"
                "${PROJECT_SOURCE_DIR}/tools/browser/browser.mjs"
        RESULT_VARIABLE asked OUTPUT_VARIABLE lacking ERROR_VARIABLE lacking
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE TIMEOUT 30)
    if(NOT asked EQUAL 0)
        message(STATUS "pokazivac: whether the browser tests can run here is not known "
                       "(node ended with ${asked}): ${lacking}")
    elseif(NOT lacking STREQUAL "" AND DEFINED ENV{POKAZIVAC_BROWSER_REQUIRED})
        message(STATUS "pokazivac: steps.browser and steps.own_page will fail, as "
                       "POKAZIVAC_BROWSER_REQUIRED asks: ${lacking}")
    elseif(NOT lacking STREQUAL "")
        message(STATUS "pokazivac: steps.browser and steps.own_page will be skipped: ${lacking}")
    endif()
else()
    message(STATUS "pokazivac: node was not found, so the step-by-step pages are not "
                   "tested in a browser (CI tests them: bash .ci/run browser)")
endif()
