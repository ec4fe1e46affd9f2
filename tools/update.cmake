# Remakes everything made from src/pokazivac.cpp and exercises/:
#   cmake -P tools/update.cmake
# - programs: each change/ and wrong/ exercise's pokazivac.cpp (the program
#   with its change made) and change.diff, made by git;
# - session: docs/gdb-session.txt, from a run of gdb/pokazivac.gdb, and
#   docs/gdb-prompt.txt, from gdb/prompt.gdb typed at the prompt that
#   gdb/stop-in-postaviBroj.gdb leaves;
# - documents: the made parts of README.md, README.hr.md and docs/**/*.md,
#   between their marker comments, and the numbers and targets of links to
#   exercises (each link to a heading must find it);
# - steps: the step-by-step pages and their screenshots (tools/trace/remake.cmake).
# With -DCHECK=ON it writes nothing and fails, naming each file that is out
# of date (the tests do this). -DPARTS=programs,documents does only those.
# -DCOMPILER=<g++>, -DGDB=<gdb>, -DPROGRAM=<src/pokazivac.cpp built -g -O0>
# and -DWORK_DIR=<dir> (build/update) choose what it runs and where.
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${root}/exercises/exercise.cmake")
if(NOT DEFINED WORK_DIR)
    set(WORK_DIR "${root}/build/update")
endif()
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
if(NOT DEFINED PARTS)
    set(PARTS programs session documents steps)
endif()
string(REPLACE "," ";" PARTS "${PARTS}")
set(source "${root}/src/pokazivac.cpp")
exercise_list(entries "${root}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(stale "")

# made(<file> <fresh file>): the fresh file is what <file> should hold;
# written over it, or, with CHECK, named as out of date.
function(made file fresh)
    set(kept "")
    if(EXISTS "${file}")
        file(READ "${file}" kept)
    endif()
    file(READ "${fresh}" text)
    if(text STREQUAL kept)
        return()
    endif()
    file(RELATIVE_PATH name "${root}" "${file}")
    if(CHECK)
        set(stale "${stale}  ${name}\n" PARENT_SCOPE)
    else()
        configure_file("${fresh}" "${file}" COPYONLY)
        message(STATUS "remade ${name}")
    endif()
endfunction()

# ---- programs ---------------------------------------------------------------
# git, with no configuration but its own, outside any repository (so it
# works on bare files, as in a download), in <dir>.
function(git dir status)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
                "GIT_CEILING_DIRECTORIES=${WORK_DIR}" "${GIT}" ${ARGN}
        WORKING_DIRECTORY "${dir}"
        RESULT_VARIABLE result
        ERROR_VARIABLE errors
        TIMEOUT 30)
    set(${status} "${result}" PARENT_SCOPE)
    set(git_errors "${errors}" PARENT_SCOPE)
endfunction()

# The conflicts git merge-file marked in <file>, each after its line number.
function(conflicts out file)
    file(READ "${file}" text)
    set(shown "")
    set(line 1)
    string(FIND "${text}" "<<<<<<< " start)
    while(NOT start EQUAL -1)
        string(SUBSTRING "${text}" 0 ${start} before)
        string(SUBSTRING "${text}" ${start} -1 text)
        string(FIND "${text}" "\n>>>>>>> " stop)
        string(SUBSTRING "${text}" ${stop} -1 block)
        string(REGEX MATCH "^\n[^\n]*\n?" last "${block}")
        string(LENGTH "${last}" length)
        math(EXPR stop "${stop} + ${length}")
        string(SUBSTRING "${text}" 0 ${stop} block)
        string(SUBSTRING "${text}" ${stop} -1 text)
        string(REGEX MATCHALL "\n" newlines "${before}")
        list(LENGTH newlines skipped)
        math(EXPR line "${line} + ${skipped}")
        string(APPEND shown "${file}:${line}:\n${block}")
        string(REGEX MATCHALL "\n" newlines "${block}")
        list(LENGTH newlines skipped)
        math(EXPR line "${line} + ${skipped}")
        string(FIND "${text}" "<<<<<<< " start)
    endwhile()
    set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# The program with the exercise's change made, and the change as git diff
# writes it, in <work>/b/src/pokazivac.cpp and <work>/change.diff. The
# source the exercise was made from is its pokazivac.cpp with change.diff
# undone; git merge-file carries the change from there onto the source now.
# A folder with only pokazivac.cpp, or only change.diff, is a new exercise,
# made against the source as it is.
function(make_program entry)
    set(folder "${root}/exercises/${entry}")
    set(work "${WORK_DIR}/programs/${entry}")
    file(MAKE_DIRECTORY "${work}/a/src" "${work}/b/src" "${work}/base/src")
    configure_file("${source}" "${work}/a/src/pokazivac.cpp" COPYONLY)
    set(name "exercises/${entry}")
    if(EXISTS "${folder}/pokazivac.cpp" AND EXISTS "${folder}/change.diff")
        configure_file("${folder}/pokazivac.cpp" "${work}/base/src/pokazivac.cpp" COPYONLY)
        git("${work}/base" undone apply -R "${folder}/change.diff")
        if(NOT undone EQUAL 0)
            message(FATAL_ERROR "${name}: change.diff does not undo what pokazivac.cpp holds, "
                                "so one of them was edited by hand. Keep the one you edited, "
                                "delete the other, and run this again.\n${git_errors}")
        endif()
        git("${work}" merged merge-file -p --diff3 -L src/pokazivac.cpp
            -L "${name}/pokazivac.cpp, before its change" -L "${name}/pokazivac.cpp"
            a/src/pokazivac.cpp base/src/pokazivac.cpp "${folder}/pokazivac.cpp"
            OUTPUT_FILE "${work}/b/src/pokazivac.cpp")
        if(merged GREATER 0)
            conflicts(shown "${work}/b/src/pokazivac.cpp")
            message("${shown}")
            message(FATAL_ERROR "${name}: the exercise changes lines that have changed in "
                                "src/pokazivac.cpp since, above, as git merge-file marks them "
                                "in ${work}/b/src/pokazivac.cpp. Make ${name}/pokazivac.cpp "
                                "the source as it is now with the exercise's change, delete "
                                "its change.diff, and run this again. Nothing was written.")
        elseif(NOT merged EQUAL 0)
            message(FATAL_ERROR "${name}: git merge-file failed: ${merged}\n${git_errors}")
        endif()
    elseif(EXISTS "${folder}/pokazivac.cpp")
        configure_file("${folder}/pokazivac.cpp" "${work}/b/src/pokazivac.cpp" COPYONLY)
    elseif(EXISTS "${folder}/change.diff")
        configure_file("${source}" "${work}/b/src/pokazivac.cpp" COPYONLY)
        git("${work}/b" applied apply "${folder}/change.diff")
        if(NOT applied EQUAL 0)
            message(FATAL_ERROR "${name}/change.diff does not apply to src/pokazivac.cpp:\n"
                                "${git_errors}")
        endif()
    else()
        message(FATAL_ERROR "${name} holds neither pokazivac.cpp nor change.diff")
    endif()
    git("${work}" differ diff --no-index --no-prefix --no-color --no-ext-diff --no-textconv
        --diff-algorithm=myers --unified=3 a/src/pokazivac.cpp b/src/pokazivac.cpp
        OUTPUT_FILE "${work}/change.diff")
    if(differ EQUAL 0)
        message(FATAL_ERROR "${name}: the exercise's program is src/pokazivac.cpp unchanged")
    elseif(NOT differ EQUAL 1)
        message(FATAL_ERROR "${name}: git diff failed: ${differ}\n${git_errors}")
    endif()
endfunction()

# Where the change.diff of an exercise is as it should be: made afresh
# where the programs are made, else the kept one.
function(change_of out entry)
    set(fresh "${WORK_DIR}/programs/${entry}/change.diff")
    if(EXISTS "${fresh}")
        set(${out} "${fresh}" PARENT_SCOPE)
    else()
        set(${out} "${root}/exercises/${entry}/change.diff" PARENT_SCOPE)
    endif()
endfunction()

if("programs" IN_LIST PARTS)
    find_program(GIT git)
    if(NOT GIT)
        message(FATAL_ERROR "git was not found; it makes the exercises' programs and diffs")
    endif()
    # Every program is made before any is written, so a conflict leaves all as they were.
    set(programs "")
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^(change|wrong)/")
            make_program("${entry}")
            list(APPEND programs "${entry}")
        endif()
    endforeach()
    foreach(entry IN LISTS programs)
        set(work "${WORK_DIR}/programs/${entry}")
        made("${root}/exercises/${entry}/pokazivac.cpp" "${work}/b/src/pokazivac.cpp")
        made("${root}/exercises/${entry}/change.diff" "${work}/change.diff")
    endforeach()
endif()

# ---- session ----------------------------------------------------------------
# The session as the debugger tests compare it: the same on every machine but
# for addresses, process numbers and the kind of watchpoint.
function(normalized out text)
    string(REGEX REPLACE "0x[0-9a-f]+" "0x?" text "${text}")
    string(REGEX REPLACE "process [0-9]+" "process ?" text "${text}")
    string(REPLACE "Hardware watchpoint" "Watchpoint" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# What gdb wrote, less what it says about the system's thread library,
# which says nothing of the program.
function(without_threads out text)
    string(REGEX REPLACE "\\[Thread debugging using [^\n]*\n" "" text "${text}")
    string(REGEX REPLACE "Using host libthread_db [^\n]*\n" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# made_session(<file> <text> <variable>): made(), but a kept session whose
# addresses alone differ stays as it is; <variable> is set to the file that
# holds the session as it should be.
function(made_session file text variable)
    get_filename_component(name "${file}" NAME)
    set(kept "")
    if(EXISTS "${file}")
        file(READ "${file}" kept)
    endif()
    normalized(fresh_normal "${text}")
    normalized(kept_normal "${kept}")
    if(NOT fresh_normal STREQUAL kept_normal)
        file(WRITE "${WORK_DIR}/${name}" "${text}")
        made("${file}" "${WORK_DIR}/${name}")
        set(stale "${stale}" PARENT_SCOPE)
        set(${variable} "${WORK_DIR}/${name}" PARENT_SCOPE)
    endif()
endfunction()

set(session_file "${root}/docs/gdb-session.txt")
set(prompt_file "${root}/docs/gdb-prompt.txt")
if("session" IN_LIST PARTS)
    if(NOT DEFINED GDB)
        find_program(GDB gdb REQUIRED)
    endif()
    if(NOT DEFINED PROGRAM)
        if(NOT DEFINED COMPILER)
            find_program(COMPILER NAMES g++ c++ REQUIRED)
        endif()
        set(PROGRAM "${WORK_DIR}/session/pokazivac")
        file(MAKE_DIRECTORY "${WORK_DIR}/session")
        execute_process(COMMAND "${COMPILER}" -std=c++17 -g -O0 "${source}" -o "${PROGRAM}"
                        RESULT_VARIABLE compiled)
        if(NOT compiled EQUAL 0)
            message(FATAL_ERROR "src/pokazivac.cpp does not compile")
        endif()
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env --unset=DEBUGINFOD_URLS
                "${GDB}" -q -batch -nx -x "${root}/gdb/pokazivac.gdb" "${PROGRAM}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE session
        ERROR_VARIABLE errors
        TIMEOUT 60)
    if(NOT status EQUAL 0 OR NOT session MATCHES "exited normally\\]\n$")
        message(FATAL_ERROR "gdb/pokazivac.gdb did not run to the program's end (${status}):\n"
                            "${session}${errors}")
    endif()
    without_threads(session "${session}")
    made_session("${session_file}" "${session}" session_file)

    # The prompt, as a learner meets it: the debugger page's command, run
    # where the Debug build is build/debug/pokazivac, with gdb/prompt.gdb
    # typed at it. gdb, read from a pipe, writes "(gdb) " but not the
    # command; each is put back after its prompt. With no width, gdb breaks
    # no line (the page says where a terminal's width would).
    set(prompt_dir "${WORK_DIR}/prompt")
    file(MAKE_DIRECTORY "${prompt_dir}/build/debug")
    file(COPY_FILE "${PROGRAM}" "${prompt_dir}/build/debug/pokazivac")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env --unset=DEBUGINFOD_URLS
                "${GDB}" -q -nx -iex "set width 0" -x "${root}/gdb/stop-in-postaviBroj.gdb"
                build/debug/pokazivac
        WORKING_DIRECTORY "${prompt_dir}"
        INPUT_FILE "${root}/gdb/prompt.gdb"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE answers
        ERROR_VARIABLE errors
        TIMEOUT 60)
    if(NOT status EQUAL 0 OR NOT answers MATCHES "exited normally\\]\n")
        message(FATAL_ERROR "gdb/prompt.gdb did not run the program to its end at the prompt "
                            "of gdb/stop-in-postaviBroj.gdb (${status}):\n${answers}${errors}")
    endif()
    without_threads(answers "${answers}")
    file(STRINGS "${root}/gdb/prompt.gdb" commands)
    set(prompt "")
    foreach(command IN LISTS commands)
        string(FIND "${answers}" "(gdb) " at)
        if(at EQUAL -1)
            message(FATAL_ERROR "gdb gave no prompt for \"${command}\" of gdb/prompt.gdb:\n"
                                "${prompt}${answers}")
        endif()
        string(SUBSTRING "${answers}" 0 ${at} before)
        math(EXPR at "${at} + 6")
        string(SUBSTRING "${answers}" ${at} -1 answers)
        string(APPEND prompt "${before}(gdb) ${command}\n")
    endforeach()
    string(APPEND prompt "${answers}")
    made_session("${prompt_file}" "${prompt}" prompt_file)
endif()

# ---- documents --------------------------------------------------------------
set(fence "```")
# The words around each exercise's files, in each language.
set(en_change "The change, in")
set(en_prints "It prints:")
set(en_signal "It prints these lines, and then the run is ended by the signal")
set(en_refused "It does not compile. The compiler's error has the words")
set(en_warns "The compiler warns with the words")
set(en_or " or ")
set(en_file "Write it in")
set(en_solution "A solution to")
set(en_commands "The commands, in")
set(en_answers "Among its answers, gdb writes these lines (A is the address of `broj`, line 4 of the output):")
set(hr_change "Izmjena, u datoteci")
set(hr_prints "Program ispisuje:")
set(hr_signal "Program ispisuje ove retke, a zatim njegovo izvođenje prekida signal")
set(hr_refused "Program se ne može prevesti. Poruka prevoditelja sadrži riječi")
set(hr_warns "Prevoditelj upozorava riječima")
set(hr_or ", odnosno ")
set(hr_file "Pišete je u datoteci")
set(hr_solution "Rješenje za")
set(hr_commands "Naredbe, u datoteci")
set(hr_answers "Među odgovorima gdb ispisuje ove retke (A je adresa varijable `broj`, iz četvrtog retka ispisa):")

# One exercise's text in one language: its title, the text before the
# change (or the solution) and the explanation after it.
function(read_text folder language)
    set(file "${folder}/${language}.md")
    file(READ "${file}" text)
    if(NOT text MATCHES "^# ([^\n]+)\n(.*)\n---\n(.*)$")
        message(FATAL_ERROR "${file}: write a \"# Title\" line, the text before the change, "
                            "a line \"---\", and the explanation after the result")
    endif()
    string(STRIP "${CMAKE_MATCH_2}" before)
    string(STRIP "${CMAKE_MATCH_3}" after)
    set(title "${CMAKE_MATCH_1}" PARENT_SCOPE)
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

# <text> with each relative link target, written from <from> (an exercise's
# folder, where its en.md and hr.md stand), rewritten to lead from <to>.
function(rebase_links out text from to)
    set(result "")
    while(text MATCHES "\\]\\(([^ )#:/\n][^ )#:\n]*)")
        set(target "${CMAKE_MATCH_1}")
        string(FIND "${text}" "](${target}" at)
        math(EXPR at "${at} + 2")
        string(SUBSTRING "${text}" 0 ${at} head)
        string(LENGTH "${target}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${text}" ${at} -1 text)
        get_filename_component(target "${from}/${target}" ABSOLUTE)
        file(RELATIVE_PATH target "${to}" "${target}")
        string(APPEND result "${head}${target}")
    endwhile()
    set(${out} "${result}${text}" PARENT_SCOPE)
endfunction()

# The exercises of one kind (change, wrong, write or debug), as Markdown in one
# language, for a document in <directory>, whose links lead from there.
function(render_kind out kind language directory)
    set(made "")
    set(number 0)
    foreach(entry IN LISTS entries)
        math(EXPR number "${number} + 1")
        if(NOT entry MATCHES "^${kind}/")
            continue()
        endif()
        set(folder "${root}/exercises/${entry}")
        file(RELATIVE_PATH where "${directory}" "${folder}")
        read_text("${folder}" ${language})
        rebase_links(before "${before}" "${folder}" "${directory}")
        rebase_links(after "${after}" "${folder}" "${directory}")
        string(APPEND made "\n### ${number}. ${title}\n\n${before}\n")
        if(kind STREQUAL "write")
            get_filename_component(name "${entry}" NAME)
            file(READ "${folder}/solution.cpp" solution)
            string(APPEND made
                "\n${${language}_file} [`${name}.cpp`](${where}/${name}.cpp).\n\n"
                "<details>\n<summary>${${language}_solution} <code>${name}.cpp</code></summary>\n\n"
                "${fence}cpp\n${solution}${fence}\n\n${after}\n\n</details>\n")
            continue()
        elseif(kind STREQUAL "debug")
            file(READ "${folder}/commands.gdb" commands)
            file(READ "${folder}/answers.txt" answers)
            string(APPEND made
                "\n${${language}_commands} [`exercises/${entry}/commands.gdb`]"
                "(${where}/commands.gdb):\n\n${fence}text\n${commands}${fence}\n"
                "\n${${language}_answers}\n\n${fence}text\n${answers}${fence}\n\n${after}\n")
            continue()
        endif()
        exercise_results("${folder}")
        # The README shows the hunks, without the header that names the file
        # and without what git writes after a hunk's line numbers (the
        # function or namespace it stands in), which would only puzzle.
        change_of(diff "${entry}")
        file(READ "${diff}" hunks)
        string(FIND "${hunks}" "\n@@ " start)
        math(EXPR start "${start} + 1")
        string(SUBSTRING "${hunks}" ${start} -1 hunks)
        string(REGEX REPLACE "(^|\n)(@@ [^@\n]+ @@)[^\n]*" "\\1\\2" hunks "${hunks}")
        string(APPEND made "\n${${language}_change} [`exercises/${entry}/change.diff`]"
                           "(${where}/change.diff):\n\n${fence}diff\n${hunks}${fence}\n")
        if(refused)
            words_text(words "${folder}/refused.txt" ${language})
            string(APPEND made "\n${${language}_refused} ${words}.\n")
        endif()
        if(warning)
            words_text(words "${folder}/warning.txt" ${language})
            string(APPEND made "\n${${language}_warns} ${words}.\n")
        endif()
        if(output)
            file(READ "${folder}/output.txt" printed)
            set(lead "${${language}_prints}")
            if(signal)
                file(STRINGS "${folder}/signal.txt" signal_name LIMIT_COUNT 1)
                set(lead "${${language}_signal} `${signal_name}`:")
            endif()
            string(APPEND made "\n${lead}\n\n${fence}text\n${printed}${fence}\n")
        endif()
        string(APPEND made "\n${after}\n")
    endforeach()
    set(${out} "${made}\n" PARENT_SCOPE)
endfunction()

# Puts <content> between the markers of <part> in the document held in
# <variable>, where it has them; <found> says whether it did.
function(replace_part variable found part from content)
    set(begin "<!-- ${part}: made from ${from} by tools/update.cmake; do not edit here -->\n")
    set(end "<!-- end of ${part} -->")
    set(document "${${variable}}")
    string(REGEX MATCH "<!-- ${part}:[^\n]*-->\n" old_begin "${document}")
    set(${found} OFF PARENT_SCOPE)
    if(old_begin STREQUAL "")
        return()
    endif()
    string(FIND "${document}" "${old_begin}" start)
    string(FIND "${document}" "${end}" stop)
    if(stop LESS start)
        message(FATAL_ERROR "the part ${part} has no end marker: ${end}")
    endif()
    string(SUBSTRING "${document}" 0 ${start} head)
    string(SUBSTRING "${document}" ${stop} -1 tail)
    set(${variable} "${head}${begin}${content}${tail}" PARENT_SCOPE)
    set(${found} ON PARENT_SCOPE)
endfunction()

# GitHub's anchor for a heading: lower case, every character but letters,
# digits, "_", "-" and spaces dropped, spaces made hyphens. CMake's case
# change knows only ASCII, so the capitals of Croatian are lowered here.
# Brackets and ";" go first: in a CMake list they would join its items.
set(anchor_dropped
    "!" "\"" "#" "$" "%" "&" "'" "(" ")" "*" "+" "," "." "/" ":" "<" "=" ">" "?"
    "@" "\\" "^" "`" "{" "|" "}" "~" "„" "”" "“" "’" "–" "—" "…")
function(heading_anchor out heading)
    string(TOLOWER "${heading}" anchor)
    foreach(dropped IN ITEMS "[" "]" ";")
        string(REPLACE "${dropped}" "" anchor "${anchor}")
    endforeach()
    foreach(dropped IN LISTS anchor_dropped)
        string(REPLACE "${dropped}" "" anchor "${anchor}")
    endforeach()
    foreach(upper lower IN ZIP_LISTS anchor_upper anchor_lower)
        string(REPLACE "${upper}" "${lower}" anchor "${anchor}")
    endforeach()
    string(REPLACE " " "-" anchor "${anchor}")
    set(${out} "${anchor}" PARENT_SCOPE)
endfunction()
set(anchor_upper Č Ć Đ Š Ž)
set(anchor_lower č ć đ š ž)

# The anchors of every heading in a Markdown text, as GitHub makes them: a
# heading whose anchor came before gets -1, -2, ... after it. Lines in
# fenced code are not headings.
function(heading_anchors out text)
    foreach(dropped IN ITEMS "[" "]" ";")
        string(REPLACE "${dropped}" "" text "${text}")
    endforeach()
    set(text "\n${text}")
    set(outside "")
    string(FIND "${text}" "\n```" start)
    while(NOT start EQUAL -1)
        string(SUBSTRING "${text}" 0 ${start} before)
        string(APPEND outside "${before}")
        math(EXPR start "${start} + 4")
        string(SUBSTRING "${text}" ${start} -1 text)
        string(FIND "${text}" "\n```" stop)
        if(stop EQUAL -1)
            set(text "")
            break()
        endif()
        math(EXPR stop "${stop} + 4")
        string(SUBSTRING "${text}" ${stop} -1 text)
        string(FIND "${text}" "\n" start)
        if(start EQUAL -1)
            set(text "")
            break()
        endif()
        string(SUBSTRING "${text}" ${start} -1 text)
        string(FIND "${text}" "\n```" start)
    endwhile()
    string(APPEND outside "${text}")
    string(REGEX MATCHALL "\n#+ +[^\n]*" headings "${outside}")
    set(anchors "")
    foreach(heading IN LISTS headings)
        string(REGEX REPLACE "^\n#+ +" "" heading "${heading}")
        string(REGEX REPLACE " +#+$" "" heading "${heading}")
        string(STRIP "${heading}" heading)
        heading_anchor(anchor "${heading}")
        set(unique "${anchor}")
        set(count 0)
        while(unique IN_LIST anchors)
            math(EXPR count "${count} + 1")
            set(unique "${anchor}-${count}")
        endwhile()
        list(APPEND anchors "${unique}")
    endforeach()
    set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

# A link whose title names exercises, [exercise 9](#exercises "wrong/dangling")
# or [exercises 8 to 10](#exercises "wrong/null wrong/uninitialized"), has the
# numbers of those exercises in its text, in order, and leads to the heading
# of the first: "#<anchor>" in the document that holds it, a relative path
# and "#<anchor>" from any other (heading_<kind>_<language> names it). A
# link to a page that is not Markdown (a step page) keeps its target.
function(number_links out text where language)
    set(result "")
    get_filename_component(directory "${root}/${where}" DIRECTORY)
    set(link "\\[([^]\n]*)\\]\\(([^ )\n]*) \"((change|wrong|write|debug)/[^\"\n]*)\"\\)")
    while(text MATCHES "${link}")
        set(whole "${CMAKE_MATCH_0}")
        set(words "${CMAKE_MATCH_1}")
        set(target "${CMAKE_MATCH_2}")
        set(named "${CMAKE_MATCH_3}")
        set(kind "${CMAKE_MATCH_4}")
        string(FIND "${text}" "${whole}" at)
        string(SUBSTRING "${text}" 0 ${at} head)
        string(LENGTH "${whole}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${text}" ${at} -1 text)
        string(REPLACE " " ";" named_list "${named}")
        set(renumbered "")
        set(first "")
        foreach(entry IN LISTS named_list)
            list(FIND entries "${entry}" index)
            if(index EQUAL -1)
                message(FATAL_ERROR "${where}: ${whole} names ${entry}, which "
                                    "exercises/list.txt does not list")
            endif()
            math(EXPR index "${index} + 1")
            if(first STREQUAL "")
                set(first "${entry}")
                set(first_number ${index})
            endif()
            if(NOT words MATCHES "^([^0-9]*)[0-9]+(.*)$")
                message(FATAL_ERROR "${where}: ${whole} has fewer numbers than exercises")
            endif()
            string(APPEND renumbered "${CMAKE_MATCH_1}${index}")
            set(words "${CMAKE_MATCH_2}")
        endforeach()
        if(words MATCHES "[0-9]")
            message(FATAL_ERROR "${where}: ${whole} has more numbers than exercises")
        endif()
        if(target MATCHES "^#" OR target MATCHES "\\.md(#|$)")
            set(heading_document "${heading_${kind}_${language}}")
            read_text("${root}/exercises/${first}" ${language})
            heading_anchor(anchor "${first_number}. ${title}")
            if(heading_document STREQUAL where)
                set(target "#${anchor}")
            else()
                file(RELATIVE_PATH path "${directory}" "${root}/${heading_document}")
                set(target "${path}#${anchor}")
            endif()
        endif()
        string(APPEND result "${head}[${renumbered}${words}](${target} \"${named}\")")
    endwhile()
    set(${out} "${result}${text}" PARENT_SCOPE)
endfunction()

# Fails naming every link of <document> (as made, in <text>) to a heading,
# "#<anchor>" or "<file>.md#<anchor>", whose file has no such heading.
function(check_anchors document text)
    get_filename_component(directory "${root}/${document}" DIRECTORY)
    # A "]" would hide the ";" between the matches from the list.
    string(REPLACE "](" "<link>(" text "${text}")
    string(REGEX MATCHALL "<link>\\(([^ )\n#:]*\\.md)?#[^] )\n]+[ )]" links "${text}")
    set(wrong "")
    foreach(link IN LISTS links)
        string(REGEX MATCH "^<link>\\(([^#]*)#(.*).$" link "${link}")
        set(file "${CMAKE_MATCH_1}")
        set(anchor "${CMAKE_MATCH_2}")
        if(file STREQUAL "")
            set(target "${document}")
        else()
            get_filename_component(target "${directory}/${file}" ABSOLUTE)
            file(RELATIVE_PATH target "${root}" "${target}")
        endif()
        if(EXISTS "${WORK_DIR}/documents/${target}")
            file(READ "${WORK_DIR}/documents/${target}" target_text)
        elseif(EXISTS "${root}/${target}")
            file(READ "${root}/${target}" target_text)
        else()
            string(APPEND wrong "  ${file}#${anchor}: there is no ${target}\n")
            continue()
        endif()
        heading_anchors(anchors "${target_text}")
        if(NOT anchor IN_LIST anchors)
            string(APPEND wrong "  ${file}#${anchor}: ${target} has no such heading\n")
        endif()
    endforeach()
    if(NOT wrong STREQUAL "")
        message(FATAL_ERROR "${document} has links to headings that are not there:\n${wrong}")
    endif()
endfunction()

if("documents" IN_LIST PARTS)
    file(READ "${session_file}" session)
    file(READ "${prompt_file}" prompt)
    file(GLOB_RECURSE pages RELATIVE "${root}" "${root}/docs/*.md")
    set(documents README.md README.hr.md ${pages})
    foreach(entry IN LISTS entries)
        list(APPEND documents "exercises/${entry}/en.md" "exercises/${entry}/hr.md")
    endforeach()
    set(parts change-exercises wrong-exercises write-exercises debug-exercises gdb-session
              gdb-prompt)
    foreach(part IN LISTS parts)
        set(en_${part} OFF)
        set(hr_${part} OFF)
    endforeach()
    # The document that holds each kind's headings, in each language.
    foreach(document IN LISTS documents)
        if(EXISTS "${root}/${document}")
            set(language en)
            if(document MATCHES "(^|[./])hr\\.md$")
                set(language hr)
            endif()
            file(READ "${root}/${document}" text)
            foreach(kind IN ITEMS change wrong write debug)
                if(text MATCHES "<!-- ${kind}-exercises:")
                    set(heading_${kind}_${language} "${document}")
                endif()
            endforeach()
        endif()
    endforeach()
    set(remade "")
    foreach(document IN LISTS documents)
        if(NOT EXISTS "${root}/${document}")
            continue()
        endif()
        set(language en)
        if(document MATCHES "(^|[./])hr\\.md$")
            set(language hr)
        endif()
        get_filename_component(directory "${root}/${document}" DIRECTORY)
        file(READ "${root}/${document}" text)
        set(current "${text}")
        foreach(kind IN ITEMS change wrong write debug)
            if(text MATCHES "<!-- ${kind}-exercises:")
                render_kind(made ${kind} ${language} "${directory}")
                replace_part(text found ${kind}-exercises "exercises/" "${made}")
                set(${language}_${kind}-exercises ON)
            endif()
        endforeach()
        replace_part(text found gdb-session "docs/gdb-session.txt"
                     "${fence}text\n${session}${fence}\n")
        if(found)
            set(${language}_gdb-session ON)
        endif()
        replace_part(text found gdb-prompt "docs/gdb-prompt.txt" "${fence}text\n${prompt}${fence}\n")
        if(found)
            set(${language}_gdb-prompt ON)
        endif()
        number_links(text "${text}" "${document}" ${language})
        file(WRITE "${WORK_DIR}/documents/${document}" "${text}")
        if(NOT text STREQUAL current)
            list(APPEND remade "${document}")
        endif()
    endforeach()
    # Every link to a heading must lead to one, in the documents as made,
    # before any is written.
    foreach(document IN LISTS documents)
        if(EXISTS "${WORK_DIR}/documents/${document}")
            file(READ "${WORK_DIR}/documents/${document}" text)
            check_anchors("${document}" "${text}")
        endif()
    endforeach()
    foreach(document IN LISTS remade)
        made("${root}/${document}" "${WORK_DIR}/documents/${document}")
    endforeach()
    foreach(part IN LISTS parts)
        foreach(language IN ITEMS en hr)
            if(NOT ${language}_${part})
                message(FATAL_ERROR "no ${language} document (README.md, README.hr.md, docs/**/"
                                    "*.md) has the markers of ${part}:\n<!-- ${part}: made "
                                    "from ... -->\n<!-- end of ${part} -->")
            endif()
        endforeach()
    endforeach()
endif()

# ---- steps ------------------------------------------------------------------
if("steps" IN_LIST PARTS)
    set(options "-DCHECK=${CHECK}" "-DWORK_DIR=${WORK_DIR}/steps")
    foreach(variable IN ITEMS COMPILER GDB SCREENSHOTS)
        if(DEFINED ${variable})
            list(APPEND options "-D${variable}=${${variable}}")
        endif()
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" ${options} -P "${root}/tools/trace/remake.cmake"
                    RESULT_VARIABLE remade)
    if(NOT remade EQUAL 0)
        string(APPEND stale "  docs/steps/ (above)\n")
    endif()
endif()

if(NOT stale STREQUAL "")
    if(CHECK)
        message(FATAL_ERROR "out of date with what they are made from:\n${stale}"
                            "Remake them with: cmake -P tools/update.cmake")
    endif()
    message(FATAL_ERROR "not made:\n${stale}")
endif()
