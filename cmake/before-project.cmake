# What the top CMakeLists.txt does before project(): finds whether the build
# folder can be written in, takes its lock, and names a compiler or a build
# tool that is missing. Where configure cannot go on,
# POKAZIVAC_CANNOT_CONFIGURE is the sentence that says why, for
# CMakeLists.txt itself to end with, so that CMake shows no call stack.
include("${CMAKE_CURRENT_LIST_DIR}/../exercises/messages.cmake")
set(POKAZIVAC_CANNOT_CONFIGURE "")

# A build folder set up before in a folder that can no longer be written (a
# clone made read-only, another user's): file(LOCK) would stop with a call
# stack. A copy of this file, which stops nothing where it fails, finds it;
# a copy of each configure's own, as two at once (two first checks) would
# otherwise write the same file at once, and one of them fail. (A new build
# folder there CMake refuses itself, before any code of ours: the README's
# "If a command fails" names its words.)
string(RANDOM LENGTH 12 own)
set(probe "${CMAKE_BINARY_DIR}/CMakeFiles/pokazivac-writable-${own}")
file(COPY_FILE "${CMAKE_CURRENT_LIST_FILE}" "${probe}" RESULT copied)
file(REMOVE "${probe}")
if(NOT copied EQUAL 0)
    exercise_text(POKAZIVAC_CANNOT_CONFIGURE configure.unwritable folder "${CMAKE_BINARY_DIR}")
    return()
endif()

# Held until this cmake ends, its cache written.
set(lock "${CMAKE_BINARY_DIR}/CMakeFiles/pokazivac-configure.lock")
file(LOCK "${lock}" GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE locked)
if(NOT locked EQUAL 0)
    exercise_say(configure.waiting)
    file(LOCK "${lock}" GUARD PROCESS TIMEOUT 300 RESULT_VARIABLE locked)
endif()

# Where no compiler is named, CMake looks for one by these names (and fails
# in words about CMAKE_CXX_COMPILER): none of them there, one line says to
# install one, and how. A toolchain file or an IDE's generator finds its own.
exercise_environment(cxx CXX)
if(NOT DEFINED CMAKE_CXX_COMPILER AND cxx STREQUAL "" AND NOT DEFINED CMAKE_TOOLCHAIN_FILE
   AND CMAKE_GENERATOR MATCHES "Makefiles|Ninja")
    find_program(pokazivac_compiler NAMES c++ g++ clang++ CC aCC cl bcc xlC icpx icx icpc NO_CACHE)
    if(NOT pokazivac_compiler)
        exercise_install_text(POKAZIVAC_CANNOT_CONFIGURE system.no_compiler compiler)
        return()
    endif()
endif()

# CMake's default generator on Linux and macOS is make's, which fails
# without make in words that name the compiler, not make.
if(CMAKE_GENERATOR MATCHES "Makefiles" AND NOT CMAKE_MAKE_PROGRAM AND NOT CMAKE_HOST_WIN32)
    find_program(pokazivac_make NAMES gmake make NO_CACHE)
    find_program(pokazivac_ninja NAMES ninja ninja-build NO_CACHE)
    if(NOT pokazivac_make AND pokazivac_ninja)
        exercise_text(POKAZIVAC_CANNOT_CONFIGURE configure.make_missing_ninja)
    endif()
endif()
