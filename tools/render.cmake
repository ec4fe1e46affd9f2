# Writes what is made from other files: in the READMEs and the pages of docs/,
# the exercises (from exercises/) and the gdb session (from docs/gdb-session.txt),
# each between a pair of marker comments; and each exercise's change.diff,
# made anew against the current src/pokazivac.cpp, so that its context lines
# and line numbers are the source's own.
#   cmake -P tools/render.cmake             rewrite what is out of date
#   cmake -DCHECK=ON -P tools/render.cmake  fail, naming it, if anything is
# The text is handled as strings throughout, never as lists: C++ is full of
# the semicolons that CMake would split a list on.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")
file(READ "${root}/src/pokazivac.cpp" source)
file(READ "${root}/docs/gdb-session.txt" session)

set(fence "```")

# The README's own words around each exercise's files.
set(en_change "The change, in")
set(en_prints "It prints (A is the address of `broj`, as above):")
set(en_signal_1 "It prints these lines, and then the run is ended by the signal")
set(en_refused "It does not compile. The compiler's error has the words")
set(en_warns "The compiler warns with the words")
set(en_or " or ")
set(hr_change "Izmjena, u datoteci")
set(hr_prints "Program ispisuje (A je adresa varijable `broj`, kao gore):")
set(hr_signal_1 "Program ispisuje ove retke, a zatim njegovo izvođenje prekida signal")
set(hr_refused "Program se ne može prevesti. Poruka prevoditelja sadrži riječi")
set(hr_warns "Prevoditelj upozorava riječima")
set(hr_or ", odnosno ")

set(stale "")

# One exercise's text in one language (en.md or hr.md): its title, the text
# before the change and the explanation after the result. The file is a
# "# Title" line, the text before, a line "---", and the explanation.
function(read_text folder language)
    set(file "${folder}/${language}.md")
    file(READ "${file}" text)
    if(NOT text MATCHES "^# ([^\n]+)\n(.*)\n---\n(.*)$")
        message(FATAL_ERROR "${file}: write a \"# Title\" line, the text before the change, "
                            "a line \"---\", and the explanation after the result")
    endif()
    set(title "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" before)
    string(STRIP "${CMAKE_MATCH_3}" after)
    set(title "${title}" PARENT_SCOPE)
    set(before "${before}" PARENT_SCOPE)
    set(after "${after}" PARENT_SCOPE)
endfunction()

# "`w1` (GCC) or `w2` (Clang)", or "`w`" where every compiler says the same.
function(words_text out file language)
    exercise_read_words(entry "${file}")
    set(same ON)
    foreach(i RANGE 1 ${entry_count})
        if(NOT entry_words_${i} STREQUAL entry_words_1)
            set(same OFF)
        endif()
    endforeach()
    if(same)
        set(${out} "`${entry_words_1}`" PARENT_SCOPE)
        return()
    endif()
    set(text "")
    foreach(i RANGE 1 ${entry_count})
        if(i EQUAL entry_count)
            string(APPEND text "${${language}_or}")
        elseif(i GREATER 1)
            string(APPEND text ", ")
        endif()
        string(APPEND text "`${entry_words_${i}}` (${entry_compiler_${i}})")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Each exercise's change.diff, made anew against the source; and the
# exercises as Markdown in both languages (en_text, hr_text).
exercise_folders(folders "${root}")
set(en_text "")
set(hr_text "")
foreach(folder IN LISTS folders)
    exercise_number(number "${folder}")
    exercise_results("${folder}")
    file(RELATIVE_PATH where "${root}" "${folder}")
    file(READ "${folder}/change.diff" change)
    exercise_apply(ignored remade "${source}" "${change}" "${where}/change.diff")
    if(NOT remade STREQUAL change)
        if(CHECK)
            string(APPEND stale "  ${where}/change.diff\n")
        else()
            file(WRITE "${folder}/change.diff" "${remade}")
            message(STATUS "rewrote ${where}/change.diff")
        endif()
    endif()
    # The README shows the hunks, without the header that names the file and
    # without the line git writes after each hunk's line numbers (the
    # function or namespace it stands in), which would only puzzle a learner.
    string(FIND "${remade}" "\n@@ " hunks)
    math(EXPR hunks "${hunks} + 1")
    string(SUBSTRING "${remade}" ${hunks} -1 hunks)
    string(REGEX REPLACE "(^|\n)(@@ [^@\n]+ @@)[^\n]*" "\\1\\2" hunks "${hunks}")

    foreach(language IN ITEMS en hr)
        read_text("${folder}" ${language})
        string(CONCAT text
            "\n### ${number}. ${title}\n\n${before}\n\n"
            "${${language}_change} [`${where}/change.diff`](${where}/change.diff):\n\n"
            "${fence}diff\n${hunks}${fence}\n")
        if(refused)
            words_text(words "${folder}/refused.txt" ${language})
            string(APPEND text "\n${${language}_refused} ${words}.\n")
        endif()
        if(warning)
            words_text(words "${folder}/warning.txt" ${language})
            string(APPEND text "\n${${language}_warns} ${words}.\n")
        endif()
        if(output)
            file(READ "${folder}/output.txt" printed)
            if(signal)
                file(STRINGS "${folder}/signal.txt" signal_name LIMIT_COUNT 1)
                set(lead "${${language}_signal_1} `${signal_name}`:")
            else()
                set(lead "${${language}_prints}")
            endif()
            string(APPEND text "\n${lead}\n\n${fence}text\n${printed}${fence}\n")
        endif()
        string(APPEND ${language}_text "${text}\n${after}\n")
    endforeach()
endforeach()

# Puts the text between the markers of the part in the document held in
# variable, and the begin marker as it is now; sets found when the document
# has the part.
function(replace_part variable part from text)
    set(begin "<!-- ${part}: made from ${from} by tools/render.cmake; do not edit here -->\n")
    set(end "<!-- end of ${part} -->")
    set(document "${${variable}}")
    string(REGEX MATCH "<!-- ${part}:[^\n]*-->\n" old_begin "${document}")
    set(found OFF PARENT_SCOPE)
    if(old_begin STREQUAL "")
        return()
    endif()
    string(FIND "${document}" "${old_begin}" start)
    string(FIND "${document}" "${end}" stop)
    if(stop LESS start)
        message(FATAL_ERROR "a part lacks its end marker:\n${begin}${end}")
    endif()
    string(SUBSTRING "${document}" 0 ${start} head)
    string(SUBSTRING "${document}" ${stop} -1 tail)
    set(${variable} "${head}${begin}${text}${tail}" PARENT_SCOPE)
    set(found ON PARENT_SCOPE)
endfunction()

# Each part stands in one document of each language: the README, or a page of
# docs/ it links to.
foreach(language IN ITEMS en hr)
    if(language STREQUAL "en")
        set(suffix "")
    else()
        set(suffix ".${language}")
    endif()
    set(parts_found "")
    foreach(name IN ITEMS "README${suffix}.md" "docs/debugger${suffix}.md")
        if(NOT EXISTS "${root}/${name}")
            continue()
        endif()
        file(READ "${root}/${name}" current)
        set(document "${current}")
        replace_part(document exercises "exercises/" "${${language}_text}\n")
        if(found)
            list(APPEND parts_found exercises)
        endif()
        replace_part(document gdb-session "docs/gdb-session.txt"
                     "${fence}text\n${session}${fence}\n")
        if(found)
            list(APPEND parts_found gdb-session)
        endif()
        if(current STREQUAL document)
            continue()
        elseif(CHECK)
            string(APPEND stale "  ${name}\n")
        else()
            file(WRITE "${root}/${name}" "${document}")
            message(STATUS "rewrote ${name}")
        endif()
    endforeach()
    foreach(part IN ITEMS exercises gdb-session)
        if(NOT part IN_LIST parts_found)
            message(FATAL_ERROR "no ${language} document has the markers of ${part}")
        endif()
    endforeach()
endforeach()
if(NOT stale STREQUAL "")
    message(FATAL_ERROR "out of date with what they are made from:\n${stale}"
                        "Run: cmake -P tools/render.cmake")
endif()
