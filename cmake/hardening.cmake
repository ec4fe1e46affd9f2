# pokazivac_harden(<target> [STATIC])
#
# Hardens the Release build of <target> with whatever of the usual flags the
# toolchain takes; none of them changes what the program writes. With STATIC
# it is also linked statically where the toolchain can: by preference as a
# static PIE, which needs no shared library and no particular glibc and keeps
# address randomization; failing that with the C++ runtime inside it; failing
# that with the shared runtime.
#
# The flags are GCC's and Clang's; MSVC's own defaults are left as they are.
# The probes run only where a Release program is configured (a single-config
# Release build, or a multi-config one), quietly, and one status line says
# what they found. Their results are cached, so they run once a build tree.
include_guard(GLOBAL)

include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

function(pokazivac_harden target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "" "")
    if(NOT (CMAKE_BUILD_TYPE STREQUAL "Release" OR CMAKE_CONFIGURATION_TYPES))
        return()
    endif()
    if(MSVC OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang") # MSVC, clang-cl and others
        message(STATUS "pokazivac: the Release program keeps ${CMAKE_CXX_COMPILER_ID}'s own defaults")
        return()
    endif()
    # Each check prints two lines otherwise; the one line at the end says it all.
    set(CMAKE_REQUIRED_QUIET ON)
    set(compile_options "")
    set(link_options "")
    set(link_mode "the shared C++ runtime")

    # Each probe compiles a function with a local array with the flag and links
    # it without, as the program is built, so that a flag whose checks need a
    # runtime library of their own (-fstack-protector-strong on MinGW) is found
    # out here rather than when the program links.
    foreach(flag IN ITEMS
            -fstack-protector-strong -fstack-clash-protection -fcf-protection=full
            -fstrict-flex-arrays=3)
        string(MAKE_C_IDENTIFIER "POKAZIVAC_CXX_TAKES${flag}" probe)
        set(CMAKE_REQUIRED_DEFINITIONS ${flag}) # definitions reach the compiler only
        check_cxx_source_compiles("
            #include <cstring>
            int main(int argc, char** argv)
            {
                char copy[64];
                std::strncpy(copy, argv[0], sizeof copy - 1);
                return copy[argc % 2];
            }
            " ${probe} FAIL_REGEX "unrecognized|unknown|not supported|ignored")
        unset(CMAKE_REQUIRED_DEFINITIONS)
        if(${probe})
            list(APPEND compile_options ${flag})
        endif()
    endforeach()
    # Fortification is a macro the C library reads, not a flag the compiler
    # knows, so the probe asks the library which level it has put in force.
    foreach(level IN ITEMS 3 2)
        set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level}")
        check_cxx_source_compiles("
            #include <cstdio>
            #if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < ${level}
            #error fortification is not in force
            #endif
            int main() { return 0; }
            " POKAZIVAC_FORTIFIES_${level})
        unset(CMAKE_REQUIRED_FLAGS)
        if(POKAZIVAC_FORTIFIES_${level})
            list(APPEND compile_options -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level})
            break()
        endif()
    endforeach()
    foreach(flag IN ITEMS
            -Wl,-z,relro,-z,now -Wl,-z,noexecstack -Wl,-z,nodlopen
            -Wl,--as-needed -Wl,--no-copy-dt-needed-entries)
        string(MAKE_C_IDENTIFIER "POKAZIVAC_LINKER_TAKES${flag}" probe)
        check_linker_flag(CXX ${flag} ${probe})
        if(${probe})
            list(APPEND link_options ${flag})
        endif()
    endforeach()

    if(arg_STATIC)
        # A static PIE is an ELF notion; MinGW takes the flag and ignores it.
        if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
            set(CMAKE_REQUIRED_FLAGS -fPIE)
            set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
            check_cxx_source_compiles([[
                #include <iostream>
                int main() { std::cout << 1 << std::endl; }
            ]] POKAZIVAC_LINKS_STATIC_PIE)
            unset(CMAKE_REQUIRED_FLAGS)
            unset(CMAKE_REQUIRED_LINK_OPTIONS)
        endif()
        check_linker_flag(CXX -static-libstdc++ POKAZIVAC_LINKS_STATIC_LIBSTDCXX)
        check_linker_flag(CXX -static-libgcc POKAZIVAC_LINKS_STATIC_LIBGCC)
        if(POKAZIVAC_LINKS_STATIC_PIE)
            set(link_mode "a static PIE")
            list(APPEND compile_options -fPIE -ffunction-sections -fdata-sections)
            list(APPEND link_options -static-pie -Wl,--gc-sections)
            # Relative relocations packed into a table take less time to apply at start.
            check_linker_flag(CXX -Wl,-z,pack-relative-relocs POKAZIVAC_LINKER_PACKS_RELOCS)
            if(POKAZIVAC_LINKER_PACKS_RELOCS)
                list(APPEND link_options -Wl,-z,pack-relative-relocs)
            endif()
        elseif(POKAZIVAC_LINKS_STATIC_LIBSTDCXX AND POKAZIVAC_LINKS_STATIC_LIBGCC)
            set(link_mode "the C++ runtime linked in")
            list(APPEND link_options -static-libstdc++ -static-libgcc)
        endif()
    endif()

    target_compile_options(${target} PRIVATE "$<$<CONFIG:Release>:${compile_options}>")
    target_link_options(${target} PRIVATE "$<$<CONFIG:Release>:${link_options}>")
    list(JOIN compile_options " " compile_text)
    list(JOIN link_options " " link_text)
    message(STATUS "pokazivac: the Release program is built as ${link_mode}, "
                   "with ${compile_text} ${link_text}")
endfunction()
