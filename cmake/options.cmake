# pokazivac_options(<name>)
#
# An interface library <name> with the options every target of ours is built
# with: C++17, the warnings (warnings.cmake) and, for MSVC and clang-cl,
# standard conformance and UTF-8 sources (the program's error message has a
# "š"; the exercise checkers' messages have "č", "š" and "ž"). It also turns
# compiler extensions off for every target the caller's directory defines
# after it, which an interface library cannot carry to its users.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/warnings.cmake")

function(pokazivac_options name)
    add_library(${name} INTERFACE)
    target_compile_features(${name} INTERFACE cxx_std_17)
    if(MSVC) # MSVC and clang-cl
        target_compile_options(${name} INTERFACE /permissive- /utf-8)
    endif()
    pokazivac_warnings(${name})
    set(CMAKE_CXX_EXTENSIONS OFF PARENT_SCOPE)
endfunction()
