# Checks the exercises in exercises/write/: builds each with its checker, runs
# it, and says for each that it is solved, or what is wrong with it: the case
# that went wrong and the mistake that most likely made it, the compiler's
# first error, or the case in which the function crashed and by which signal.
# Each is built with the program's own options and warnings (cmake/options.cmake).
# An exercise that does not compile or crashes leaves the others to be checked.
#   cmake -DEXERCISES_DIR=<dir> -DWORK_DIR=<dir> -DGENERATOR=<generator>
#         -DCXX_COMPILER=<c++> [-DMAKE_PROGRAM=<make>] [-DPLATFORM=<-A>]
#         [-DTOOLSET=<-T>] [-DEXECUTABLE_SUFFIX=<.exe>] [-DSTRICT=ON]
#         [-DONLY=<exercises>] -P check.cmake
# The target pokazivac_check passes what the project was configured with.
# The report is in Croatian when the environment asks for it, as gettext reads
# it. The script ends with status 0 whether or not the exercises are solved;
# it writes WORK_DIR/solved.txt, which equals WORK_DIR/all-solved.txt when
# all are, for the target to compare. STRICT=ON makes warnings errors, and
# ONLY checks just the exercises it lists; the tests use both.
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

# The first of these that is set and not empty decides, as for gettext;
# a value that starts with "hr" asks for Croatian.
set(language en)
foreach(variable IN ITEMS LANGUAGE LC_ALL LC_MESSAGES LANG)
    if(NOT "$ENV{${variable}}" STREQUAL "")
        if("$ENV{${variable}}" MATCHES "^hr")
            set(language hr)
        endif()
        break()
    endif()
endforeach()

# say(<English> <Croatian>): a line of the report in the learner's language.
function(say english croatian)
    if(NOT ARGC EQUAL 2)
        message(FATAL_ERROR "say() takes one English text and one Croatian: ${ARGV}")
    endif()
    if(language STREQUAL "hr")
        message("${croatian}")
    else()
        message("${english}")
    endif()
endfunction()

# The label of the signal that ended a crashed run, padded as the checkers
# pad theirs, and the indent that continues its line.
if(language STREQUAL "hr")
    set(signal_label "    Signal:        ")
else()
    set(signal_label "    Signal:    ")
endif()
string(REGEX REPLACE "." " " signal_indent "${signal_label}")

# What CMake says of a program ended by a signal, in the learner's words.
function(signal_words out result)
    set(en "${result}")
    set(hr "${result}")
    set(next "\n${signal_indent}")
    if(result STREQUAL "Segmentation fault")
        set(en "SIGSEGV, a segmentation fault: a read or a write of memory${next}that the program may not touch")
        set(hr "SIGSEGV, segmentacijska pogreška: čitanje ili pisanje${next}memorije kojoj program ne smije pristupiti")
    elseif(result STREQUAL "Floating-point exception")
        set(en "SIGFPE, an arithmetic error, such as an integer division by zero")
        set(hr "SIGFPE, aritmetička pogreška, primjerice cjelobrojno${next}dijeljenje nulom")
    elseif(result STREQUAL "Subprocess aborted")
        set(en "SIGABRT, an abort (std::abort, or an assert that failed)")
        set(hr "SIGABRT, prekid (std::abort ili assert koji nije prošao)")
    elseif(result STREQUAL "Bus error")
        set(en "SIGBUS, a bus error: an access to memory at an address${next}that cannot be used")
        set(hr "SIGBUS, pogreška sabirnice: pristup memoriji na adresi${next}koja se ne može upotrijebiti")
    elseif(result STREQUAL "Illegal instruction")
        set(en "SIGILL, an illegal instruction")
        set(hr "SIGILL, nedopuštena instrukcija")
    endif()
    if(language STREQUAL "hr")
        set(${out} "${hr}" PARENT_SCOPE)
    else()
        set(${out} "${en}" PARENT_SCOPE)
    endif()
endfunction()

# The exercises, in the order the README gives them. Each is <name>.cpp in
# EXERCISES_DIR, checked by <name>_check.cpp here.
set(exercises zamijeni podijeli zamijeniReferencama)
if(DEFINED ONLY)
    set(exercises ${ONLY})
endif()
list(LENGTH exercises exercise_count)

# The starter files as they come, by the SHA-256 of their text with lines
# ended by LF. When a starter changes, its `cmake -E sha256sum` goes here:
# until then the test check.starters fails.
set(starter_sha256_zamijeni 73a9a7b60aca440814b8c7952554be317f2567a1e2f0c9cf342ac9eee285eac3)
set(starter_sha256_podijeli 0469bbb988b5e8dd5060abfade89770dab6e10d7a6b3ce2a5f9a5d89c1ce1b3f)
set(starter_sha256_zamijeniReferencama
    39a54ed392f1a1789ecc8aae21c1ae73a0753b18e5628f0dce82d3f053832262)

# One build tree for all of them, kept between checks so that a second check
# builds only what changed. It is configured again on every check, which is
# quick in a tree already set up, because ONLY may name other exercises.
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
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${build_dir}"
            -G "${GENERATOR}" ${configure_options}
            "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Debug
            "-DPOKAZIVAC_EXERCISES=${exercises}" "-DPOKAZIVAC_EXERCISES_DIR=${exercises_dir}"
    RESULT_VARIABLE configured
    OUTPUT_VARIABLE configure_output
    ERROR_VARIABLE configure_output)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the exercises could not be set up for building:\n${configure_output}")
endif()

set(solved 0)
foreach(exercise IN LISTS exercises)
    message("")
    # The compiler's messages in the C locale, whatever the learner's: its
    # Croatian translation would hide the first error from the search below.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
                "${CMAKE_COMMAND}" --build "${build_dir}" --target "${exercise}" --config Debug
        RESULT_VARIABLE built
        OUTPUT_VARIABLE build_output
        ERROR_VARIABLE build_output)
    if(NOT built EQUAL 0)
        # The compiler's or the linker's first error, whole: its line, the
        # lines of source and the carets it shows below it (indented), and
        # the notes that belong to it, up to the next line that is neither,
        # such as the next error, an "In function" header, or the build
        # tool's own lines.
        string(REPLACE "${exercises_dir}/" "" build_output "${build_output}")
        string(REPLACE "${CMAKE_CURRENT_LIST_DIR}/" "" build_output "${build_output}")
        string(ASCII 27 escape)
        string(REGEX REPLACE "${escape}\\[[0-9;]*[mK]" "" build_output "${build_output}")
        string(REPLACE ";" "\\;" build_output "${build_output}")
        string(REPLACE "\n" ";" build_lines "${build_output}")
        set(first_error "")
        foreach(line IN LISTS build_lines)
            if(first_error STREQUAL "")
                if(line MATCHES "error( [A-Z]+[0-9]+)?:|undefined reference|unresolved external")
                    set(first_error "    ${line}")
                endif()
            elseif(line MATCHES "^[ \t]|: note:")
                string(APPEND first_error "\n    ${line}")
            else()
                break()
            endif()
        endforeach()
        if(first_error STREQUAL "")
            set(first_error "${build_output}")
        endif()
        say("${exercise}.cpp: does not compile. The compiler's first error:"
            "${exercise}.cpp: ne može se prevesti. Prva pogreška koju javlja prevoditelj:")
        message("${first_error}")
        if(first_error MATCHES "undefined reference|unresolved external|undefined symbol")
            say("    The checker calls ${exercise} as the starter file declares it: keep its name,
    its parameters and its return type as they are, outside any namespace."
                "    Provjera poziva funkciju ${exercise} onako kako je deklarira početna
    datoteka: zadržite njezino ime, parametre i povratni tip i ne stavljajte je
    u imenski prostor.")
        endif()
        continue()
    endif()

    # A file still as it comes is the starter, whose function does nothing
    # yet, which its checker then says rather than name a mistake.
    file(READ "${exercises_dir}/${exercise}.cpp" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(SHA256 text_hash "${text}")
    set(starter "")
    if(text_hash STREQUAL "${starter_sha256_${exercise}}")
        set(starter starter)
    endif()
    execute_process(
        COMMAND "${build_dir}/${exercise}${EXECUTABLE_SUFFIX}" ${language} ${starter}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 10)
    # The checker's lines: "@case" begins a case, "@ " and "@why " lines say
    # which it is and what a crash in it means, shown only if the run ends
    # inside it; every other line is the report. What the learner's function
    # wrote without a newline ends up before "@case" or "@solved".
    string(REPLACE ";" "\\;" output "${output}")
    string(REPLACE "\n" ";" lines "${output}")
    set(report "")
    set(current_case "")
    set(crash_means "")
    set(ending "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^(.*)@(case|solved|unsolved)$")
            set(marker "@${CMAKE_MATCH_2}")
            set(written "${CMAKE_MATCH_1}")
            if(NOT written STREQUAL "")
                string(APPEND report "${written}\n")
            endif()
            if(marker STREQUAL "@case")
                set(current_case "")
                set(crash_means "")
            else()
                set(ending "${marker}")
            endif()
        elseif(line MATCHES "^@ (.*)$")
            string(APPEND current_case "${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^@why (.*)$")
            string(APPEND crash_means "${CMAKE_MATCH_1}\n")
        else()
            string(APPEND report "${line}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "\n+$" "" report "${report}")
    string(REGEX REPLACE "\n$" "" current_case "${current_case}")
    string(REGEX REPLACE "\n$" "" crash_means "${crash_means}")

    if(status STREQUAL "0" AND ending STREQUAL "@solved")
        say("${exercise}.cpp: solved" "${exercise}.cpp: riješeno")
        math(EXPR solved "${solved} + 1")
    elseif(status STREQUAL "1" AND ending STREQUAL "@unsolved")
        say("${exercise}.cpp: not solved yet" "${exercise}.cpp: još nije riješeno")
        message("${report}")
    elseif(status MATCHES "timeout")
        say("${exercise}.cpp: the function did not return within 10 seconds, so the check
stopped it (an endless loop is the usual cause), in this case:"
            "${exercise}.cpp: funkcija nije završila u 10 sekundi, pa ju je provjera
zaustavila (uzrok je obično beskonačna petlja), i to u ovom slučaju:")
        message("${current_case}")
    elseif(status MATCHES "^[0-9]+$")
        say("${exercise}.cpp: the program ended with status ${status} before the check was
done (does the function call std::exit?), in this case:"
            "${exercise}.cpp: program je završio statusom ${status} prije kraja provjere
(poziva li funkcija std::exit?), i to u ovom slučaju:")
        message("${current_case}")
    else()
        signal_words(signal "${status}")
        say("${exercise}.cpp: the function crashed, in this case:"
            "${exercise}.cpp: funkcija se srušila, i to u ovom slučaju:")
        message("${current_case}\n${signal_label}${signal}")
        if(NOT crash_means STREQUAL "")
            message("${crash_means}")
        endif()
    endif()
    # Whatever the function itself wrote, as the learner may be looking for it.
    if(NOT status STREQUAL "0" AND NOT status STREQUAL "1" AND NOT report STREQUAL "")
        say("    It wrote:" "    Ispisala je:")
        message("${report}")
    endif()
endforeach()

message("")
if(solved EQUAL exercise_count)
    say("All ${exercise_count} exercises are solved."
        "Riješene su sve vježbe (${exercise_count} od ${exercise_count}).")
else()
    say("Solved: ${solved} of ${exercise_count}. Edit the files in exercises/write/ and run the check again."
        "Riješeno: ${solved} od ${exercise_count}. Izmijenite datoteke u exercises/write/ i ponovite provjeru.")
endif()
file(WRITE "${WORK_DIR}/solved.txt" "${solved} of ${exercise_count}\n")
file(WRITE "${WORK_DIR}/all-solved.txt" "${exercise_count} of ${exercise_count}\n")
