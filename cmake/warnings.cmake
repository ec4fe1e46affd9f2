# pokazivac_warnings(<interface library>)
#
# The compiler's warnings for every target that links the library: MSVC's
# level 4 (clang-cl takes MSVC's options too), or GCC's and Clang's common set.
# They stay warnings in a user's build; CI makes them errors.
include_guard(GLOBAL)

function(pokazivac_warnings library)
    if(MSVC) # MSVC and clang-cl
        target_compile_options(${library} INTERFACE /W4)
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang") # GCC, Clang and AppleClang
        target_compile_options(${library} INTERFACE
            -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
            -Wold-style-cast -Wcast-qual -Wformat=2 -Wimplicit-fallthrough)
    endif()
endfunction()
