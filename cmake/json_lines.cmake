# json_lines(<out> <array>): the strings of a JSON array, each ended by a
# newline, as one string. For the scripts that read docs/exercises.json.
function(json_lines out array)
    set(text "")
    string(JSON count LENGTH "${array}")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON line GET "${array}" ${index})
        string(APPEND text "${line}\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
