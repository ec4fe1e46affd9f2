# What the scripts that read the exercises share: finding an exercise's
# folder, and applying its change.diff to the program's source.
#
# C++ is full of the semicolons that CMake splits a list on, so C++ text is
# kept in strings throughout, never in lists: a text's lines are held in
# numbered variables (<prefix>_count, <prefix>_1, <prefix>_2, ...).

# exercise_split_lines(<prefix> <text>): the lines of text, each without its
# newline (and without a carriage return before it), as <prefix>_1 .. _count.
function(exercise_split_lines prefix text)
    set(count 0)
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        if(end EQUAL -1)
            set(line "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${end} line)
            math(EXPR next "${end} + 1")
            string(SUBSTRING "${text}" ${next} -1 text)
        endif()
        string(REGEX REPLACE "\r$" "" line "${line}")
        math(EXPR count "${count} + 1")
        set(${prefix}_${count} "${line}" PARENT_SCOPE)
    endwhile()
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_script_arguments(<prefix>): the arguments given after the script
# in `cmake [-D...] -P <script> <arguments>`, as <prefix>_1 .. _count.
function(exercise_script_arguments prefix)
    set(count 0)
    set(seen "options") # then "-P", then "script"
    math(EXPR last "${CMAKE_ARGC} - 1")
    foreach(i RANGE 1 ${last})
        if(seen STREQUAL "script")
            math(EXPR count "${count} + 1")
            set(${prefix}_${count} "${CMAKE_ARGV${i}}" PARENT_SCOPE)
        elseif(seen STREQUAL "-P")
            set(seen "script")
        elseif(CMAKE_ARGV${i} STREQUAL "-P")
            set(seen "-P")
        endif()
    endforeach()
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_split_words(<prefix> <line>): the words of a line, as split at
# each single space, as <prefix>_1 .. _count (an empty line has one, empty).
function(exercise_split_words prefix line)
    set(count 1)
    string(FIND "${line}" " " end)
    while(NOT end EQUAL -1)
        string(SUBSTRING "${line}" 0 ${end} word)
        set(${prefix}_${count} "${word}" PARENT_SCOPE)
        math(EXPR count "${count} + 1")
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${line}" ${next} -1 line)
        string(FIND "${line}" " " end)
    endwhile()
    set(${prefix}_${count} "${line}" PARENT_SCOPE)
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_read_words(<prefix> <file>): the key words a compiler's message
# has, from refused.txt or warning.txt, whose lines are "<compiler>: <words>"
# (compilers: GCC, Clang), as <prefix>_count and, for each line i,
# <prefix>_compiler_i and <prefix>_words_i.
function(exercise_read_words prefix file)
    file(READ "${file}" text)
    exercise_split_lines(line "${text}")
    set(count 0)
    if(line_count EQUAL 0)
        message(FATAL_ERROR "${file} is empty; each line is \"<compiler>: <words>\"")
    endif()
    foreach(i RANGE 1 ${line_count})
        if(line_${i} STREQUAL "")
            continue()
        elseif(NOT line_${i} MATCHES "^([A-Za-z+]+): +([^ ].*)$")
            message(FATAL_ERROR "${file}: each line is \"<compiler>: <the words its message "
                                "has>\", as \"GCC: read-only\"; not:\n${line_${i}}")
        endif()
        math(EXPR count "${count} + 1")
        set(${prefix}_compiler_${count} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        set(${prefix}_words_${count} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endforeach()
    if(count EQUAL 0)
        message(FATAL_ERROR "${file} names no compiler; each line is \"<compiler>: <words>\"")
    endif()
    set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# exercise_compiler_words(<out> <file> <compiler-id>): the words that file
# gives for the compiler CMake names <compiler-id> (GNU is GCC, AppleClang
# is Clang).
function(exercise_compiler_words out file id)
    set(compiler "${id}")
    if(id STREQUAL "GNU")
        set(compiler "GCC")
    elseif(id STREQUAL "AppleClang")
        set(compiler "Clang")
    endif()
    exercise_read_words(entry "${file}")
    foreach(i RANGE 1 ${entry_count})
        if(entry_compiler_${i} STREQUAL compiler)
            set(${out} "${entry_words_${i}}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${file} gives no words for ${compiler}: add a line \"${compiler}: "
                        "<the words its message has>\"")
endfunction()

# exercise_split_comment(<code> <comment> <line>): a line of C++ split before
# its // comment, if it has one; a // inside a string literal is no comment.
function(exercise_split_comment code_out comment_out line)
    if(line MATCHES [=[^(([^"/]|"([^"\]|\\.)*"|/[^/"])*)(//.*)$]=])
        set(${code_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        set(${comment_out} "${CMAKE_MATCH_4}" PARENT_SCOPE)
    else()
        set(${code_out} "${line}" PARENT_SCOPE)
        set(${comment_out} "" PARENT_SCOPE)
    endif()
endfunction()

# exercise_code(<out> <line>): what a change matches a line by: the line
# without its comment and without the whitespace around it. Empty for a blank
# line or a line that is only a comment.
function(exercise_code out line)
    exercise_split_comment(code comment "${line}")
    string(STRIP "${code}" code)
    set(${out} "${code}" PARENT_SCOPE)
endfunction()

# exercise_number(<out> <folder>): the number of the exercise in <folder>
# (exercises/<kind>/NN-name), without leading zeros.
function(exercise_number out folder)
    get_filename_component(name "${folder}" NAME)
    if(NOT name MATCHES "^0*([0-9]+)-[a-z0-9-]+$")
        message(FATAL_ERROR "an exercise's folder is named NN-name (digits, a hyphen, then "
                            "lowercase letters, digits and hyphens), not \"${name}\"")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# exercise_folders(<out> <root>): the folders of every exercise in the
# checkout at <root> (each exercises/<kind>/NN-name, holding a change.diff),
# in the order of their numbers. Two exercises with one number are an error.
function(exercise_folders out root)
    if(CMAKE_SCRIPT_MODE_FILE)
        file(GLOB diffs "${root}/exercises/*/*/change.diff")
    else()
        # A folder added or removed configures the project again.
        file(GLOB diffs CONFIGURE_DEPENDS "${root}/exercises/*/*/change.diff")
    endif()
    set(numbered "")
    foreach(diff IN LISTS diffs)
        get_filename_component(folder "${diff}" DIRECTORY)
        exercise_number(number "${folder}")
        if(DEFINED folder_${number})
            message(FATAL_ERROR "two exercises have the number ${number}:\n"
                                "  ${folder_${number}}\n  ${folder}")
        endif()
        set(folder_${number} "${folder}")
        list(APPEND numbered ${number})
    endforeach()
    list(SORT numbered COMPARE NATURAL)
    set(folders "")
    foreach(number IN LISTS numbered)
        list(APPEND folders "${folder_${number}}")
    endforeach()
    set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# exercise_find(<out> <root> <which>): the folder of one exercise, named by
# its number (1 or 01), its folder's name (01-by-value) or its folder's path.
function(exercise_find out root which)
    if(IS_DIRECTORY "${which}" AND EXISTS "${which}/change.diff")
        get_filename_component(folder "${which}" ABSOLUTE)
        set(${out} "${folder}" PARENT_SCOPE)
        return()
    endif()
    exercise_folders(folders "${root}")
    foreach(folder IN LISTS folders)
        get_filename_component(name "${folder}" NAME)
        exercise_number(number "${folder}")
        if(which STREQUAL name OR which MATCHES "^0*${number}$")
            set(${out} "${folder}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "there is no exercise \"${which}\"; "
                        "name one by its number, its folder's name or its folder "
                        "(cmake -P exercises/try.cmake lists them)")
endfunction()

# exercise_results(<folder>): which results the exercise in <folder> states,
# each ON or OFF in the variable of its file's name: refused, warning, output
# and signal (refused.txt, warning.txt, output.txt, signal.txt). No result,
# or results that no program can have together, is an error.
function(exercise_results folder)
    foreach(result IN ITEMS refused warning output signal)
        set(${result} OFF)
        if(EXISTS "${folder}/${result}.txt")
            set(${result} ON)
        endif()
        set(${result} ${${result}} PARENT_SCOPE)
    endforeach()
    if(refused AND (warning OR output OR signal))
        message(FATAL_ERROR "a program the compiler refuses neither warns, prints nor ends by a "
                            "signal: ${folder} holds refused.txt beside other results")
    elseif(signal AND NOT output)
        message(FATAL_ERROR "signal.txt needs output.txt beside it, for the lines written before "
                            "the signal (none: an empty output.txt)")
    elseif(NOT (refused OR warning OR output))
        message(FATAL_ERROR "${folder} states no result: "
                            "it needs refused.txt, warning.txt or output.txt")
    endif()
endfunction()

# exercise_write_changed(<root> <folder> <file>): writes to <file> the
# program's source in the checkout at <root> (src/pokazivac.cpp, left as it
# is) with the change in <folder>/change.diff made.
function(exercise_write_changed root folder file)
    file(READ "${root}/src/pokazivac.cpp" source)
    file(READ "${folder}/change.diff" change)
    file(RELATIVE_PATH name "${root}" "${folder}/change.diff")
    exercise_apply(changed ignored "${source}" "${change}" "${name}")
    file(WRITE "${file}" "${changed}")
endfunction()

# Within exercise_apply, for hunk h: the source line of the first old code
# line met from hunk line <from> on, stepping by <step> (1 or -1), in
# <code_out> (empty if none), and how many other old lines lay between, in
# <between_out>. Added lines are passed over.
macro(_exercise_nearest_code code_out between_out from step)
    set(${code_out} "")
    set(${between_out} 0)
    set(_k ${from})
    while(_k GREATER 0 AND _k LESS_EQUAL ${h}_count)
        if(NOT ${h}_tag_${_k} STREQUAL "+")
            if(DEFINED ${h}_line_${_k})
                set(${code_out} ${${h}_line_${_k}})
                break()
            endif()
            math(EXPR ${between_out} "${${between_out}} + 1")
        endif()
        math(EXPR _k "${_k} + ${step}")
    endwhile()
endmacro()

# Within exercise_apply: how many blank or comment-only source lines follow
# (step 1) or precede (step -1) source line <line>.
macro(_exercise_gap out line step)
    set(${out} 0)
    math(EXPR _i "${line} + ${step}")
    while(_i GREATER 0 AND _i LESS_EQUAL src_count AND src_code_${_i} STREQUAL "")
        math(EXPR ${out} "${${out}} + 1")
        math(EXPR _i "${_i} + ${step}")
    endwhile()
endmacro()

# exercise_apply(<source_out> <diff_out> <source> <diff> [<name>]): the
# source with the change in <diff> (a unified diff) made, and the change as a
# unified diff again, made anew against <source> as `git diff` writes it.
#
# A change depends on the code alone, never on a comment's words, nor on line
# numbers:
# - Each hunk's old lines (context and removed) are matched by their code
#   only (see exercise_code); blank lines and lines that are only a comment
#   are skipped on both sides. The code lines must stand one after another in
#   the source, with only comments or blank lines between, exactly once.
# - Context lines keep the source's current text, comments included. Removed
#   comment lines directly above a line of code remove the whole comment the
#   source has above that line now, whatever its words; no blank line is
#   removed. An added line that carries a removed line's comment
#   carries that comment as the source has it now.
# - Added lines stand where the hunk puts them: next to the code line beside
#   them, or, between comment lines, as many lines from the code as in the hunk.
# <name> names the change in error messages.
function(exercise_apply source_out diff_out source diff)
    set(name "${ARGV4}")
    if(name STREQUAL "")
        set(name "the change")
    endif()
    exercise_split_lines(src "${source}")
    exercise_split_lines(patch "${diff}")
    if(src_count EQUAL 0 OR patch_count EQUAL 0)
        message(FATAL_ERROR "${name}: the source or the change is empty")
    endif()

    # The source's code lines, in order: code_1 .. code_count are line numbers.
    set(code_count 0)
    foreach(i RANGE 1 ${src_count})
        exercise_code(src_code_${i} "${src_${i}}")
        if(NOT src_code_${i} STREQUAL "")
            math(EXPR code_count "${code_count} + 1")
            set(code_${code_count} ${i})
        endif()
    endforeach()

    # Read the hunks: hunk_count, and for hunk h its lines h_tag_k / h_text_k.
    set(hunk_count 0)
    set(in_hunk OFF)
    foreach(k RANGE 1 ${patch_count})
        set(line "${patch_${k}}")
        if(line MATCHES "^@@ ")
            math(EXPR hunk_count "${hunk_count} + 1")
            set(h ${hunk_count})
            set(${h}_count 0)
            set(in_hunk ON)
            continue()
        elseif(NOT in_hunk OR line MATCHES "^\\\\")
            continue() # headers before the first hunk; "\ No newline at end of file"
        elseif(line MATCHES "^diff ")
            set(in_hunk OFF)
            continue()
        endif()
        # An editor may have stripped the one space of an empty context line.
        if(line STREQUAL "")
            set(line " ")
        endif()
        string(SUBSTRING "${line}" 0 1 tag)
        string(SUBSTRING "${line}" 1 -1 text)
        if(NOT tag MATCHES "^[ +-]$")
            message(FATAL_ERROR "${name}: a hunk's line begins with \"${tag}\", not with "
                                "a space, + or -:\n${line}")
        endif()
        math(EXPR ${h}_count "${${h}_count} + 1")
        set(${h}_tag_${${h}_count} "${tag}")
        set(${h}_text_${${h}_count} "${text}")
    endforeach()
    if(hunk_count EQUAL 0)
        message(FATAL_ERROR "${name} has no hunk (no line beginning with @@)")
    endif()

    # Where each line of the source goes: src_gone_i when it is removed;
    # at_i holds the lines added before source line i (at_<n+1>: at the end).
    math(EXPR end "${src_count} + 1")
    foreach(i RANGE 1 ${end})
        set(at_${i} "")
        set(taken_${i} OFF)
    endforeach()

    foreach(h RANGE 1 ${hunk_count})
        # The hunk's old code lines, q_1 .. q_count (each a line index k).
        set(q_count 0)
        set(shown "")
        if(${h}_count EQUAL 0)
            message(FATAL_ERROR "${name} has an empty hunk")
        endif()
        foreach(k RANGE 1 ${${h}_count})
            set(tag "${${h}_tag_${k}}")
            if(tag STREQUAL "+")
                continue()
            endif()
            string(APPEND shown "${${h}_text_${k}}\n")
            exercise_code(c "${${h}_text_${k}}")
            if(c STREQUAL "")
                if(tag STREQUAL "-")
                    string(STRIP "${${h}_text_${k}}" whole)
                    if(whole STREQUAL "")
                        message(FATAL_ERROR "${name} removes a blank line, which no change "
                                            "needs to:\n${${h}_text_${k}}")
                    endif()
                    set(${h}_comment_${k} ON)
                endif()
                continue()
            endif()
            math(EXPR q_count "${q_count} + 1")
            set(q_${q_count} ${k})
            set(q_code_${q_count} "${c}")
        endforeach()
        if(q_count EQUAL 0)
            message(FATAL_ERROR "${name}: a hunk has no line of code among its old lines, "
                                "so there is nothing to find it by")
        endif()

        # Find the one place in the source where those code lines stand.
        set(found "")
        math(EXPR last_start "${code_count} - ${q_count} + 1")
        if(last_start GREATER_EQUAL 1)
            foreach(j RANGE 1 ${last_start})
                set(matches ON)
                foreach(r RANGE 1 ${q_count})
                    math(EXPR c "${j} + ${r} - 1")
                    set(i ${code_${c}})
                    if(NOT src_code_${i} STREQUAL q_code_${r})
                        set(matches OFF)
                        break()
                    endif()
                endforeach()
                if(matches)
                    list(APPEND found ${j})
                endif()
            endforeach()
        endif()
        list(LENGTH found found_count)
        if(found_count EQUAL 0)
            message(FATAL_ERROR "${name}: src/pokazivac.cpp no longer has these lines "
                                "(comments aside):\n${shown}"
                                "If src/pokazivac.cpp was edited by hand, "
                                "`git checkout src/pokazivac.cpp` undoes that.")
        elseif(found_count GREATER 1)
            message(FATAL_ERROR "${name}: src/pokazivac.cpp has these lines more than once "
                                "(comments aside), so the change could go in either place:\n"
                                "${shown}")
        endif()

        # Where each old line of the hunk stands in the source (line_k), and
        # the comments the source now has on removed lines, to carry over.
        set(comment_changes 0)
        foreach(r RANGE 1 ${q_count})
            math(EXPR c "${found} + ${r} - 1")
            set(k ${q_${r}})
            set(i ${code_${c}})
            set(${h}_line_${k} ${i})
            if(taken_${i})
                message(FATAL_ERROR "${name}: two hunks change the same lines:\n${src_${i}}")
            endif()
            set(taken_${i} ON)
            if(${h}_tag_${k} STREQUAL "-")
                set(src_gone_${i} ON)
                exercise_split_comment(ignored old_comment "${${h}_text_${k}}")
                exercise_split_comment(ignored new_comment "${src_${i}}")
                if(NOT old_comment STREQUAL "" AND NOT old_comment STREQUAL new_comment)
                    math(EXPR comment_changes "${comment_changes} + 1")
                    set(old_comment_${comment_changes} "${old_comment}")
                    set(new_comment_${comment_changes} "${new_comment}")
                endif()
            endif()
        endforeach()

        # A removed comment removes the whole comment the source has directly
        # above the code line that follows it in the hunk, as it is worded now.
        foreach(k RANGE 1 ${${h}_count})
            if(NOT ${h}_comment_${k})
                continue()
            endif()
            # The old line before: a comment kept there would be cut in two.
            set(p ${k})
            set(before_comment "")
            math(EXPR p "${p} - 1")
            while(p GREATER 0 AND ${h}_tag_${p} STREQUAL "+")
                math(EXPR p "${p} - 1")
            endwhile()
            if(p GREATER 0 AND NOT ${h}_comment_${p} AND NOT DEFINED ${h}_line_${p})
                string(STRIP "${${h}_text_${p}}" before_comment)
            endif()
            # The old line after: the next comment line of the run, or its code.
            set(n ${k})
            math(EXPR n "${n} + 1")
            while(n LESS_EQUAL ${h}_count AND ${h}_tag_${n} STREQUAL "+")
                math(EXPR n "${n} + 1")
            endwhile()
            if(NOT before_comment STREQUAL "")
                message(FATAL_ERROR "${name} removes part of a comment and keeps the rest; "
                                    "a change removes a comment whole:\n${${h}_text_${k}}")
            elseif(n LESS_EQUAL ${h}_count AND ${h}_comment_${n})
                continue() # the run goes on
            elseif(NOT n LESS_EQUAL ${h}_count OR NOT DEFINED ${h}_line_${n})
                message(FATAL_ERROR "${name} removes a comment that stands above no line of "
                                    "code in the change:\n${${h}_text_${k}}")
            endif()
            set(i ${${h}_line_${n}})
            math(EXPR i "${i} - 1")
            set(removed_lines 0)
            while(i GREATER 0 AND src_code_${i} STREQUAL "")
                string(STRIP "${src_${i}}" whole)
                if(whole STREQUAL "")
                    break()
                endif()
                if(taken_${i})
                    message(FATAL_ERROR "${name}: two hunks change the same lines:\n${src_${i}}")
                endif()
                set(taken_${i} ON)
                set(src_gone_${i} ON)
                math(EXPR removed_lines "${removed_lines} + 1")
                math(EXPR i "${i} - 1")
            endwhile()
            if(removed_lines EQUAL 0)
                message(FATAL_ERROR "${name} removes a comment, but src/pokazivac.cpp has none "
                                    "above this line:\n${src_${${h}_line_${n}}}")
            endif()
        endforeach()

        # Place each run of added lines.
        set(k 1)
        while(k LESS_EQUAL ${h}_count)
            if(NOT ${h}_tag_${k} STREQUAL "+")
                math(EXPR k "${k} + 1")
                continue()
            endif()
            set(run "")
            set(run_start ${k})
            while(k LESS_EQUAL ${h}_count AND ${h}_tag_${k} STREQUAL "+")
                set(added "${${h}_text_${k}}")
                exercise_split_comment(code comment "${added}")
                if(NOT comment STREQUAL "" AND comment_changes GREATER 0)
                    foreach(m RANGE 1 ${comment_changes})
                        if(comment STREQUAL old_comment_${m})
                            set(added "${code}${new_comment_${m}}")
                            break()
                        endif()
                    endforeach()
                endif()
                string(APPEND run "${added}\n")
                math(EXPR k "${k} + 1")
            endwhile()
            # The nearest code lines before and after the run, and how many old
            # lines (blank or comment) stand between each and the run; then
            # how many blank or comment lines the source has after and before
            # those code lines.
            math(EXPR b "${run_start} - 1")
            _exercise_nearest_code(before_code before ${b} -1)
            _exercise_nearest_code(after_code after ${k} 1)
            if(NOT before_code STREQUAL "")
                _exercise_gap(gap_after ${before_code} 1)
            endif()
            if(NOT after_code STREQUAL "")
                _exercise_gap(gap_before ${after_code} -1)
            endif()
            if(NOT before_code STREQUAL "" AND (before EQUAL 0 OR after_code STREQUAL ""
                                                OR NOT after EQUAL 0))
                if(before GREATER gap_after)
                    set(before ${gap_after})
                endif()
                math(EXPR position "${before_code} + 1 + ${before}")
            else()
                if(after GREATER gap_before)
                    set(after ${gap_before})
                endif()
                math(EXPR position "${after_code} - ${after}")
            endif()
            string(APPEND at_${position} "${run}")
        endwhile()
    endforeach()

    # The edited source, and the whole edit: every line of the source and
    # every added line, each after its tag (" ", "-" or "+"). Within a block
    # of changed lines, the removed lines come first, as git writes them.
    set(edited "")
    set(edit "")
    set(removed "")
    set(added "")
    foreach(i RANGE 1 ${end})
        if(NOT at_${i} STREQUAL "")
            string(APPEND edited "${at_${i}}")
            exercise_split_lines(run "${at_${i}}")
            foreach(r RANGE 1 ${run_count})
                string(APPEND added "+${run_${r}}\n")
            endforeach()
        endif()
        if(i LESS end AND src_gone_${i})
            string(APPEND removed "-${src_${i}}\n")
            continue()
        endif()
        string(APPEND edit "${removed}${added}")
        set(removed "")
        set(added "")
        if(i LESS end)
            string(APPEND edit " ${src_${i}}\n")
            string(APPEND edited "${src_${i}}\n")
        endif()
    endforeach()
    set(${source_out} "${edited}" PARENT_SCOPE)
    exercise_unified_diff(remade "${edit}")
    set(${diff_out} "${remade}" PARENT_SCOPE)
endfunction()

# exercise_unified_diff(<out> <edit>): the unified diff of src/pokazivac.cpp,
# with three lines of context, as git diff writes it, from the whole edit:
# every line of the old and the new source, each after its tag (" " in both,
# "-" in the old only, "+" in the new only).
function(exercise_unified_diff out edit)
    # ed_tag_e / ed_text_e, and the line's number in the old and the new
    # source (for a line absent from one, the number there of the line before).
    exercise_split_lines(ed "${edit}")
    set(old 0)
    set(new 0)
    foreach(e RANGE 1 ${ed_count})
        string(SUBSTRING "${ed_${e}}" 0 1 ed_tag_${e})
        string(SUBSTRING "${ed_${e}}" 1 -1 ed_text_${e})
        if(NOT ed_tag_${e} STREQUAL "+")
            math(EXPR old "${old} + 1")
            set(old_${old} "${ed_text_${e}}")
        endif()
        if(NOT ed_tag_${e} STREQUAL "-")
            math(EXPR new "${new} + 1")
        endif()
        set(ed_old_${e} ${old})
        set(ed_new_${e} ${new})
    endforeach()

    set(context 3)
    string(CONCAT diff "diff --git a/src/pokazivac.cpp b/src/pokazivac.cpp\n"
                      "--- a/src/pokazivac.cpp\n+++ b/src/pokazivac.cpp\n")
    math(EXPR apart "2 * ${context}")
    set(e 1)
    while(e LESS_EQUAL ed_count)
        if(ed_tag_${e} STREQUAL " ")
            math(EXPR e "${e} + 1")
            continue()
        endif()
        # A hunk runs from `context` lines before its first change to
        # `context` lines after its last, taking in every change whose
        # context would touch it.
        math(EXPR first "${e} - ${context}")
        if(first LESS 1)
            set(first 1)
        endif()
        set(last ${e})
        set(f ${e})
        set(quiet 0)
        while(f LESS_EQUAL ed_count)
            if(ed_tag_${f} STREQUAL " ")
                math(EXPR quiet "${quiet} + 1")
                if(quiet GREATER apart)
                    break()
                endif()
            else()
                set(quiet 0)
                set(last ${f})
            endif()
            math(EXPR f "${f} + 1")
        endwhile()
        math(EXPR stop "${last} + ${context}")
        if(stop GREATER ed_count)
            set(stop ${ed_count})
        endif()
        set(old_lines 0)
        set(new_lines 0)
        set(body "")
        foreach(g RANGE ${first} ${stop})
            if(NOT ed_tag_${g} STREQUAL "+")
                math(EXPR old_lines "${old_lines} + 1")
            endif()
            if(NOT ed_tag_${g} STREQUAL "-")
                math(EXPR new_lines "${new_lines} + 1")
            endif()
            string(APPEND body "${ed_tag_${g}}${ed_text_${g}}\n")
        endforeach()
        # A side's range starts at its first line in the hunk; a side with no
        # line in it is named by the line before, and a one-line range by its
        # start alone.
        set(old_absent "+")
        set(new_absent "-")
        foreach(side IN ITEMS old new)
            # Where the hunk's first line is absent from this side, its number
            # there is that of the line before.
            set(start ${ed_${side}_${first}})
            if(ed_tag_${first} STREQUAL ${side}_absent AND NOT ${side}_lines EQUAL 0)
                math(EXPR start "${start} + 1")
            endif()
            if(${side}_lines EQUAL 1)
                set(${side}_range "${start}")
            else()
                set(${side}_range "${start},${${side}_lines}")
            endif()
        endforeach()
        # git names the hunk by the last line before it that begins with a
        # letter, _ or $ (a function's or a namespace's first line).
        set(heading "")
        math(EXPR i "${ed_old_${first}} - 1")
        if(ed_tag_${first} STREQUAL "+")
            set(i ${ed_old_${first}})
        endif()
        while(i GREATER 0)
            if(old_${i} MATCHES "^[A-Za-z_$]")
                set(heading " ${old_${i}}")
                break()
            endif()
            math(EXPR i "${i} - 1")
        endwhile()
        string(APPEND diff "@@ -${old_range} +${new_range} @@${heading}\n${body}")
        math(EXPR e "${stop} + 1")
    endwhile()
    set(${out} "${diff}" PARENT_SCOPE)
endfunction()
