"""The cases of tools/update.py, each run on a copy of the checkout after
the contributor's edits (tests/update/run.py runs one).

edits: in each file, old (found once) becomes new. copy: (from, to), an
exercise's folder copied under a new name, its line put in exercises/list.txt
after the first's.
said: words the update's report must hold, its runs of spaces made one.
outcome: "made" (it ends with 0, after which --check finds all current,
each change.diff gives its program, and an edit of the source no exercise
changes is in every program), "refused" (it ends with another status and
git status shows only the edits), "stale" (--check alone, which must fail).
A case is keyed on code, not on a comment's words, where it can be, so that
it still finds its place once those words are reworded."""

# The std::endl comment, one line longer, with its Croatian: char-pointer
# changes the line right after it.
ENDL_OLD = ("// std::endl ends the line and flushes it. The cast prints the pointer\n"
            "    // as an address, whatever it points to: a char* would print as text.\n")
ENDL_NEW = ("// std::endl ends the line and flushes it, so each line is out at once.\n"
            "    // The cast prints the pointer as an address, whatever it points to:\n"
            "    // a char* would print as text.\n")
ENDL_KEY_OLD = ('"std::endl ends the line and flushes it. The cast prints the pointer as an address, '
                'whatever it points to: a char* would print as text.": [\n'
                '  "std::endl završava redak i prazni međuspremnik. Zbog pretvorbe se pokazivač",\n'
                '  "ispisuje kao adresa, na što god pokazivao: char* bi se ispisao kao tekst."\n')
ENDL_KEY_NEW = ('"std::endl ends the line and flushes it, so each line is out at once. The cast prints the '
                'pointer as an address, whatever it points to: a char* would print as text.": [\n'
                '  "std::endl završava redak i prazni međuspremnik, pa je svaki redak odmah ispisan.",\n'
                '  "Zbog pretvorbe se pokazivač ispisuje kao adresa, na što god pokazivao:",\n'
                '  "char* bi se ispisao kao tekst."\n')
STORE = ("src/pokazivac.cpp", "*adresa = 505;", "*adresa = 606;")
# Every exercise that changes the line of the store, or its comment.
STORE_CONFLICTS = ["exercises/change/by-value", "exercises/change/by-reference"]

CASES = {
    "comment_longer": dict(
        edits=[("src/pokazivac.cpp", "#include <cstdint>",
                "// (One line more at the end of the first comment.)\n#include <cstdint>")],
        said=["no Croatian for the comment", "(One line more at the end of the first comment.)\", at src/pokazivac.cpp:1",
              "the address itself stays the same.\" any longer"], outcome="refused"),
    "comment_the_exercise_changes": dict(
        edits=[("src/pokazivac.cpp", "what the caller sees after the call.", "what the caller sees once it returns."),
               ("tools/trace/comments.hr.json", "so the 505 stored there is what the caller sees after the call.",
                "so the 505 stored there is what the caller sees once it returns.")],
        said=["exercises/change/by-value: a conflict", "exercises/change/by-reference: a conflict",
              "what the caller sees once it returns."], outcome="refused"),
    # The two tries that must each report every problem at once.
    "store_changed_with_an_untranslated_comment": dict(
        edits=[STORE, ("src/pokazivac.cpp", "// Hands over the address of broj, not its value.",
                       "// Hands over where broj is, not its value.")],
        said=[f"{name}: a conflict" for name in STORE_CONFLICTS]
        + ["no Croatian for the comment 'Hands over where broj is, not its value.', at src/pokazivac.cpp:32",
           "no program has the comment 'Hands over the address of broj, not its value.' any longer"],
        outcome="refused"),
    "store_changed": dict(
        edits=[STORE], said=[f"{name}: a conflict" for name in STORE_CONFLICTS], outcome="refused"),
    # Edits beside an exercise's change, not in it, apply.
    "beside_char_pointer": dict(
        edits=[("src/pokazivac.cpp", ENDL_OLD, ENDL_NEW), ("tools/trace/comments.hr.json", ENDL_KEY_OLD, ENDL_KEY_NEW)],
        said=["remade exercises/change/char-pointer/pokazivac.cpp"], outcome="made"),
    "beside_dangling": dict(
        edits=[("src/pokazivac.cpp", "} // namespace", "} // Namespace"),
               ("tools/trace/comments.hr.json", '"namespace": [', '"Namespace": [')],
        said=["remade exercises/wrong/dangling/pokazivac.cpp"], outcome="made"),
    "program_edited_in_the_change": dict(
        edits=[("exercises/change/by-value/pokazivac.cpp", "kopija = 505;", "kopija = 506;")],
        said=["exercises/change/by-value: change.diff does not undo what pokazivac.cpp holds"], outcome="refused"),
    # A copy of an exercise under a new name, with its line in the list, needs nothing more.
    "exercise_copied": dict(
        copy=("change/by-value", "change/by-value-again"),
        said=["remade README.md", "remade README.hr.md", "remade docs/debugger.md"], outcome="made"),
    # A link to an exercise follows its heading when its title changes.
    "title_changed": dict(
        edits=[("exercises/wrong/null/en.md", "# Hand over no address: `nullptr`", "# Hand over no address at all")],
        said=["remade docs/change.md", "remade docs/wrong.md"], outcome="made"),
    "link_to_no_heading": dict(
        edits=[("README.md", "[Run it](#run-it)", "[Run it](#run-this)")],
        said=["README.md: the link to #run-this leads to no heading: README.md has no #run-this"],
        outcome="refused"),
    # An anchor as GitHub makes it, written by hand (capitals, backticks, a
    # colon, Croatian letters): the update finds the heading.
    "anchor_by_hand": dict(
        edits=[("README.hr.md", "[Mijenjanje programa](docs/change.hr.md)",
                "[Mijenjanje programa](docs/change.hr.md#6-ispišite-pokbroj-adresu-samog-pokazivača)")],
        said=["every made file was up to date"], outcome="made"),
    # A link in an exercise's text leads from the exercise's folder.
    "link_from_an_exercise": dict(
        edits=[("exercises/wrong/null/en.md", "[step-by-step page](../../../docs/steps/null.html)",
                "[step-by-step page](../../../docs/steps/null.html) ([exit status](../../../CONTRIBUTING.md#exit-status))")],
        said=["remade docs/wrong.md"], outcome="made"),
    # A step page the chapter on the pages does not link.
    "step_page_not_listed": dict(
        edits=[("docs/watching.md", "- [exercise 11, a null pointer](steps/null.html \"wrong/null\"): the store through it "
                "ends the run;\n", "")],
        said=["docs/watching.md: no link leads to the step page docs/steps/null.html, which tools/trace/pages.txt lists"],
        outcome="refused"),
    "link_to_an_exercise_not_listed": dict(
        edits=[("exercises/wrong/null/en.md", '"change/by-reference"', '"change/by-pointer"')],
        said=["names change/by-pointer, which exercises/list.txt does not list"], outcome="refused"),
    # A stale number put back into what the README says of the run.
    "sample_run_by_hand": dict(
        edits=[("README.md", "505\n505\n0x7ffe6c0b10bc\n```\n<!-- end of program-output -->",
                "606\n606\n0x7ffe6c0b10bc\n```\n<!-- end of program-output -->")],
        said=["out of date", "README.md"], outcome="stale"),
    "byte_note_stale": dict(
        edits=[("docs/program.md", "1 × 256 + 249", "2 × 256 + 94")],
        said=['docs/program.md: "2 × 256 + 94" is none of the numbers the program prints (5, 505)'],
        outcome="refused"),
    "bytes_stale": dict(
        edits=[("docs/program.hr.md", "F9 01 00 00 na adresama", "5E 02 00 00 na adresama")],
        said=['docs/program.hr.md: the bytes "5E 02 00 00" are none of the numbers the program prints'],
        outcome="refused"),
}

# A work folder among the sources is refused, touching nothing: src/ keeps
# its edit not yet committed.
CASES["work_dir_in_the_sources"] = dict(
    edits=[("src/pokazivac.cpp", "    return 0;\n", "    return 0; // not committed\n")],
    arguments=["--work-dir", "src"], said=["refused: the work folder", "lies among the sources"], outcome="refused")
