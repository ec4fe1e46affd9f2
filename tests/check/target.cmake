# Builds the target pokazivac_check, which `cmake --workflow --preset check`
# builds, in this build tree, on the starter files as they are, and fails
# unless the build fails and the report names all three exercises as not
# solved yet. ctest runs it with none of the language variables set, so the
# report is in English.
#   cmake -DBUILD_DIR=<dir> -DCONFIG=<config> -P tests/check/target.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target pokazivac_check --config "${CONFIG}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "pokazivac_check succeeded on the starter files:\n${output}")
endif()
foreach(exercise IN ITEMS zamijeni podijeli zamijeniReferencama)
    string(FIND "${output}" "\n${exercise}.cpp: not solved yet\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "pokazivac_check did not name ${exercise}.cpp as not solved yet:\n"
                            "${output}")
    endif()
endforeach()
message(STATUS "pokazivac_check failed, naming all three as not solved yet")
