# The cases of tools/update.cmake (its programs and documents), each run in a
# copy of the checkout after one edit:
#   update_case(<name> EDIT <file> REPLACE <old> WITH <new>
#               [ADD <folder>] EXPECT <regex>... [FAILS])
# EDIT: in <file>, <old> (found once) becomes <new>; with ADD, <file> is
# first a copy of src/pokazivac.cpp in the new exercise <folder>, which is
# added to exercises/list.txt with the results of change/by-value. What the
# update writes, its runs of spaces and newlines made one space, must match
# each regex; it must end with status 0, after
# which the copy must be up to date and each exercise's change.diff must
# give its pokazivac.cpp from src/pokazivac.cpp; or, with FAILS, end with
# another status and leave every file as it was.
# The case is keyed on code, not on a comment's words, so that it still
# finds its place once those words are reworded.
update_case(comment_reworded EDIT src/pokazivac.cpp
    REPLACE "#include <cstdint>"
    WITH "// (One line more at the end of the first comment.)\n#include <cstdint>"
    EXPECT "remade exercises/change/by-value/pokazivac.cpp" "remade docs/change.md")
update_case(comment_the_exercise_changes EDIT src/pokazivac.cpp
    REPLACE "what the caller sees after the call." WITH "what the caller sees once it returns."
    EXPECT "exercises/change/by-value: the exercise changes lines that have changed"
           "what the caller sees once it returns\\." FAILS)
update_case(program_edited_in_the_change EDIT exercises/change/by-value/pokazivac.cpp
    REPLACE "kopija = 505;" WITH "kopija = 506;"
    EXPECT "exercises/change/by-value: change.diff does not undo what pokazivac.cpp holds" FAILS)
update_case(new_exercise EDIT exercises/change/print-sizeof/pokazivac.cpp ADD change/print-sizeof
    REPLACE "std::cout << broj << std::endl;                              // read directly"
    WITH "std::cout << sizeof(broj) << std::endl;                      // its size"
    EXPECT "remade exercises/change/print-sizeof/change.diff")
# A link to an exercise follows its heading when its title changes.
update_case(title_changed EDIT exercises/wrong/null/en.md
    REPLACE "# Hand over no address: `nullptr`" WITH "# Hand over no address at all"
    EXPECT "remade docs/glossary.md" "remade exercises/change/by-reference/en.md")
# A link to a heading that is not there is named, and nothing is written.
update_case(link_to_no_heading EDIT README.md REPLACE "[Run it](#run-it)" WITH "[Run it](#run-this)"
    EXPECT "README.md has links to headings that are not there: #run-this: README.md has no such heading"
    FAILS)
# An anchor as GitHub makes it, written by hand (capitals, backticks, "&", a
# comma, Croatian letters): the update must find the heading and write nothing.
update_case(anchor_by_hand EDIT docs/wrong.hr.md REPLACE "(change.hr.md#kako-isprobati-vježbu)"
    WITH "(change.hr.md#6-ispišite-pokbroj-adresu-samog-pokazivača)" EXPECT "^ ?$")
# A link in an exercise's text leads from the exercise's folder, and leads to
# the same file from each document the text is made into.
update_case(link_from_an_exercise EDIT exercises/wrong/null/en.md
    REPLACE "[step-by-step page](../../../docs/steps/null.html)"
    WITH "[step-by-step page](../../../docs/steps/null.html) ([exit status](../../../CONTRIBUTING.md#exit-status))"
    EXPECT "remade docs/wrong.md")
