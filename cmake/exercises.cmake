# Helpers for the scripts that read docs/exercises.json.

# json_lines(<out> <array>): the strings of a JSON array, each ended by a
# newline, as one string.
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

# exercise_edit(<before> <after> <exercise> <index>): the lines that edit
# number <index> of an exercise replaces, and the lines it puts in their place.
function(exercise_edit before_out after_out exercise index)
    string(JSON before_json GET "${exercise}" edits ${index} before)
    string(JSON after_json GET "${exercise}" edits ${index} after)
    json_lines(before_text "${before_json}")
    json_lines(after_text "${after_json}")
    set(${before_out} "${before_text}" PARENT_SCOPE)
    set(${after_out} "${after_text}" PARENT_SCOPE)
endfunction()
