# Writes the program's source with one exercise's change made.
#   cmake -P tools/apply-exercise.cmake <exercise> <output.cpp>
# <exercise> is the exercise's folder (exercises/change/01-by-value), its
# number or its folder's name. src/pokazivac.cpp itself is left as it is.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")

exercise_script_arguments(argument)
if(NOT argument_count EQUAL 2)
    message(FATAL_ERROR "usage: cmake -P tools/apply-exercise.cmake <exercise> <output.cpp>")
endif()
exercise_find(folder "${root}" "${argument_1}")
get_filename_component(output "${argument_2}" ABSOLUTE)
exercise_write_changed("${root}" "${folder}" "${output}")
