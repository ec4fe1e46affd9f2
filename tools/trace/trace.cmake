# How the exercise check (exercises/write/check/check.cmake) runs the tracer,
# for the step page of a learner's case that went wrong. (tools/update.py
# runs it in the same way for the pages in docs/steps/.)
include_guard(GLOBAL)
set(POKAZIVAC_TRACE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/trace.py")

# python_string(<out> <text>): a Python string literal of the text, for the
# arguments gdb hands trace.py.
function(python_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "'" "\\'" text "${text}")
    set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# trace_run(<status> <said> <gdb> <arguments> <program>): runs the program
# under gdb with trace.py and trace_args = {<arguments>}; what gdb said,
# stripped, and its status. gdb reads its command line, and hands Python
# file names, in the locale's character set: UTF-8, for a path that is not
# ASCII. The 60 seconds are there should gdb itself hang. A sixth argument
# names a command that gdb runs under (the exercise check's fence).
function(trace_run status said gdb arguments program)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 ${ARGN}
                "${gdb}" -q -batch -nx -iex "maint set worker-threads 0"
                -ex "python trace_args = {${arguments}}"
                -x "${POKAZIVAC_TRACE_SCRIPT}" "${program}"
        RESULT_VARIABLE traced
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 60)
    string(STRIP "${output}" output)
    set(${status} "${traced}" PARENT_SCOPE)
    set(${said} "${output}" PARENT_SCOPE)
endfunction()
