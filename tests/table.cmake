# read_case(<table> <command> <options> <one-value keywords> <many-value keywords>):
# reads the table, a file of rows <command>(<name> <arguments>...), and
# gives the arguments of the row named ${CASE} as case_<keyword>, as
# cmake_parse_arguments gives them. A function, not a macro, takes each
# row: a macro's arguments would lose the backslashes of regular expressions.
macro(read_case table command options one many)
    set(case_keywords ${options} ${one} ${many})
    set(case_options "${options}")
    set(case_one "${one}")
    set(case_many "${many}")
    function(${command} name)
        if(name STREQUAL CASE)
            cmake_parse_arguments(PARSE_ARGV 1 case "${case_options}" "${case_one}" "${case_many}")
            foreach(keyword IN LISTS case_keywords)
                set(case_${keyword} "${case_${keyword}}" PARENT_SCOPE)
            endforeach()
            set(case_found ON PARENT_SCOPE)
        endif()
    endfunction()
    include("${table}")
    if(NOT case_found)
        message(FATAL_ERROR "${table} has no case ${CASE}")
    endif()
endmacro()

# expect_written(<text>): fails, with ${report}, unless <text> matches each
# regular expression of the row's EXPECT.
function(expect_written text)
    foreach(expected IN LISTS case_EXPECT)
        if(NOT text MATCHES "${expected}")
            message(FATAL_ERROR "it should write \"${expected}\"; ${report}")
        endif()
    endforeach()
endfunction()
