# pokazivac_sanitize(<interface library>)
#
# AddressSanitizer and UndefinedBehaviorSanitizer for every target that links
# the library (GCC and Clang); any finding stops the program.
include_guard(GLOBAL)

function(pokazivac_sanitize library)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(${library} INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(${library} INTERFACE ${sanitizers})
endfunction()
