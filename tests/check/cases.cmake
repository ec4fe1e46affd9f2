# The cases the exercise check is held to, one test each (check.<name>):
#   check_case(<name> [STATUS solved|unsolved] [ENV <VARIABLE=value>...]
#              [PRINTED_IN <README>] [COMPILER <c++>]
#              [<exercise> <file> [NOT] <words>...]... [output [NOT] <words>...])
# Each exercise named is checked with its file: "starter" (the one in
# exercises/write/), "starter-crlf" (the same with CR LF line endings, as
# a Windows checkout may have it), "README.md" or "README.hr.md" (that README's solution),
# or a file of mistakes/; the others are not checked at all. The part of
# the report on each exercise named must hold each of its words, and the whole
# report each of output's; a word behind NOT it must not hold. COMPILER names
# the compiler to check with, instead of the project's (on the PATH, or in
# tests/check/); the case is skipped where it is not installed. STATUS is what the check must end with, "unsolved"
# unless given. The check runs with none of LANGUAGE, LC_ALL, LC_MESSAGES and
# LANG set, except as ENV sets them. PRINTED_IN names a README that must show
# the report as it is.

# What the learner starts from, and the solutions the READMEs give.
check_case(starters PRINTED_IN README.md
    zamijeni starter "zamijeni.cpp: not solved yet" "Call:      zamijeni(&prvi, &drugi)"
        "Before:    prvi = 3, drugi = 7" "After:     prvi = 3, drugi = 7"
        "Expected:  prvi = 7, drugi = 3" "The file is unchanged: zamijeni does nothing yet."
        NOT "copies"
    podijeli starter "podijeli.cpp: not solved yet"
        "After:     returned false; kolicnik = 11, ostatak = 22"
        "Expected:  returned true; kolicnik = 3, ostatak = 1"
        "The file is unchanged: podijeli does nothing yet."
    zamijeniReferencama starter "zamijeniReferencama.cpp: not solved yet"
        "The file is unchanged: zamijeniReferencama does nothing yet." NOT "copies"
    output "Solved: 0 of 3.")
check_case(starters_crlf
    zamijeni starter-crlf "The file is unchanged: zamijeni does nothing yet.")
check_case(readme_solutions STATUS solved
    zamijeni README.md "zamijeni.cpp: solved"
    podijeli README.md "podijeli.cpp: solved"
    zamijeniReferencama README.md "zamijeniReferencama.cpp: solved"
    output "All 3 exercises are solved.")
check_case(readme_hr_solutions STATUS solved ENV LANG=hr_HR.UTF-8
    zamijeni README.hr.md "zamijeni.cpp: riješeno"
    podijeli README.hr.md "podijeli.cpp: riješeno"
    zamijeniReferencama README.hr.md "zamijeniReferencama.cpp: riješeno"
    output "Riješene su sve vježbe (3 od 3).")

# The classic mistakes, each named.
check_case(swapped_addresses
    zamijeni zamijeni.addresses-swapped.cpp "Nothing changed for the caller"
        "only the function's own copies of the two addresses" NOT "unchanged")
check_case(first_number_lost
    zamijeni zamijeni.first-lost.cpp "After:     prvi = 7, drugi = 7"
        "The first number, 3, is lost: both are now 7" "*prvi = *drugi; writes over the 3"
    zamijeniReferencama zamijeniReferencama.first-lost.cpp "After:     prvi = 7, drugi = 7"
        "The first number, 3, is lost" "The line prvi = drugi; writes over")
check_case(output_of_its_own
    zamijeni zamijeni.prints.cpp "zamijeni: 3 and 7" "The first number, 3, is lost")
check_case(second_number_lost
    zamijeni zamijeni.second-lost.cpp "The second number, 7, is lost: both are now 3"
        "*drugi = *prvi; writes over the 7")
check_case(swap_without_helper
    zamijeni zamijeni.xor.cpp "Call:      zamijeni(&broj, &broj)" "After:     broj = 0"
        "Expected:  broj = 5" "Swapping a number with itself" "without a helper variable")
check_case(copies_swapped
    zamijeniReferencama zamijeniReferencama.copies-swapped.cpp "Nothing changed for the caller"
        "Swapping copies of them")
check_case(zero_divisor_unchecked
    podijeli podijeli.zero-unchecked.cpp "podijeli.cpp: the function crashed" "SIGFPE"
        "Call:      podijeli(7, 0, &kolicnik, &ostatak)" "Division by zero was not checked for")
check_case(quotient_too_large_unchecked
    podijeli podijeli.overflow-unchecked.cpp "podijeli.cpp: the function crashed" "SIGFPE"
        "Call:      podijeli(INT32_MIN, -1, &kolicnik, &ostatak)"
        "The division of INT32_MIN by -1 was not checked for")
check_case(stored_on_failure
    podijeli podijeli.stores-on-failure.cpp "Call:      podijeli(7, 0, &kolicnik, &ostatak)"
        "After:     returned false; kolicnik = 0, ostatak = 0"
        "Expected:  returned false; kolicnik = 11, ostatak = 22"
        "returned false but stored all the same: kolicnik went from 11 to 0 and ostatak went from 22 to 0"
        "Make every check before the first store")
check_case(every_minus_one_refused
    podijeli podijeli.every-minus-one-refused.cpp "podijeli(INT32_MAX, -1, &kolicnik, &ostatak)"
        "INT32_MAX / -1 is -2147483647, which fits: only INT32_MIN / -1 does not")
check_case(rounds_down
    podijeli podijeli.rounds-down.cpp "Call:      podijeli(-7, 2, &kolicnik, &ostatak)"
        "rounds toward zero: -7 / 2 is -3, not -4")
check_case(results_swapped
    podijeli podijeli.results-swapped.cpp "kolicnik and ostatak are swapped")

# What ends a run other than a wrong answer; the other exercises are checked
# all the same.
check_case(crash
    zamijeni README.md "zamijeni.cpp: solved"
    podijeli podijeli.null-unchecked.cpp "podijeli.cpp: the function crashed"
        "SIGSEGV, a segmentation fault" "Call:      podijeli(7, 2, nullptr, &ostatak)"
        "Before:    ostatak = 22" "A null pointer was not checked for"
    zamijeniReferencama README.md "zamijeniReferencama.cpp: solved"
    output "Solved: 2 of 3.")
check_case(does_not_compile
    zamijeni zamijeni.does-not-compile.cpp "zamijeni.cpp: does not compile"
        "The compiler's first error:" "zamijeni.cpp:6:" "error" "nepoznato"
    podijeli README.md "podijeli.cpp: solved"
    zamijeniReferencama README.md "zamijeniReferencama.cpp: solved")
# The first error whole, as each compiler shows it: every line of source, caret
# and fix-it below it, and not the error after it.
check_case(first_error_whole_gcc COMPILER g++
    zamijeni zamijeni.missing-semicolon.cpp "zamijeni.cpp: does not compile"
        "zamijeni.cpp:11:5: error: invalid operands" "10 | *prvi = *drugi | ~~~~~~"
        "11 | *drugi = pomocna; | ^~~~~~ | | | int32_t* {aka int*}" NOT "nepoznato"
    zamijeniReferencama zamijeniReferencama.missing-semicolon.cpp
        "zamijeniReferencama.cpp:10:5: error: expected" "10 | prvi = drugi; | ^~~~"
        NOT "nepoznato")
check_case(first_error_whole_clang COMPILER clang++
    zamijeni zamijeni.missing-semicolon.cpp "zamijeni.cpp: does not compile"
        "zamijeni.cpp:11:5: error: invalid operands" "*drugi = pomocna; ^~~~~~" NOT "nepoznato"
    zamijeniReferencama zamijeniReferencama.missing-semicolon.cpp
        "zamijeniReferencama.cpp:9:38: error: expected ';' at end of declaration"
        "const std::int32_t pomocna = prvi ^ ;" NOT "nepoznato")
# The first error found under a learner's Croatian locale too, with a g++
# that, as its Croatian translation does, says "greška:" for "error:" unless
# its messages are in the C locale.
check_case(first_error_croatian_locale COMPILER g++-hr.sh ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.missing-semicolon.cpp "zamijeni.cpp: ne može se prevesti"
        "zamijeni.cpp:11:5: error: invalid operands" NOT "greška:" NOT "nepoznato")
check_case(other_parameters
    zamijeni zamijeni.other-parameters.cpp "zamijeni.cpp: does not compile"
        "zamijeni(int*, int*)" "keep its name")
check_case(never_returns
    zamijeni zamijeni.endless.cpp "did not return within 10 seconds"
        "Call:      zamijeni(&prvi, &drugi)"
    podijeli README.md "podijeli.cpp: solved")
check_case(ends_the_program
    zamijeni zamijeni.exits.cpp "the program ended with status 0 before the check was done"
        "Call:      zamijeni(&prvi, &drugi)")

# The language, as gettext chooses it: the first of LANGUAGE, LC_ALL,
# LC_MESSAGES and LANG that is set and not empty.
check_case(starters_croatian PRINTED_IN README.hr.md ENV LANG=hr_HR.UTF-8
    zamijeni starter "zamijeni.cpp: još nije riješeno"
    podijeli starter "podijeli.cpp: još nije riješeno"
    zamijeniReferencama starter "zamijeniReferencama.cpp: još nije riješeno")
check_case(croatian ENV LANG=hr_HR.UTF-8
    zamijeni starter "zamijeni.cpp: još nije riješeno" "Poziv:         zamijeni(&prvi, &drugi)"
        "Prije poziva:  prvi = 3, drugi = 7" "Očekivano:     prvi = 7, drugi = 3"
        "Datoteka je nepromijenjena: funkcija zamijeni još ništa ne radi."
    podijeli podijeli.null-unchecked.cpp "podijeli.cpp: funkcija se srušila"
        "SIGSEGV, segmentacijska pogreška" "Nul-pokazivač nije provjeren"
    zamijeniReferencama zamijeniReferencama.first-lost.cpp
        "Prvi broj, 3, izgubljen je: oba su sada 7" "Naredba prvi = drugi; prepisuje broj 3"
    output "Riješeno: 0 od 3.")
check_case(language_before_lang ENV LANGUAGE=en_GB:en LANG=hr_HR.UTF-8
    zamijeni starter "zamijeni.cpp: not solved yet")
check_case(language_chooses_croatian ENV LANGUAGE=hr LC_ALL=C.UTF-8 LANG=en_US.UTF-8
    zamijeni starter "zamijeni.cpp: još nije riješeno")
check_case(lc_all_before_lang ENV LC_ALL=hr_HR.UTF-8 LC_MESSAGES=en_US.UTF-8 LANG=en_US.UTF-8
    zamijeni starter "zamijeni.cpp: još nije riješeno")
check_case(lc_messages_before_lang ENV LC_MESSAGES=en_US.UTF-8 LANG=hr_HR.UTF-8
    zamijeni starter "zamijeni.cpp: not solved yet")
check_case(empty_is_not_set ENV LANGUAGE= LC_ALL= LANG=hr_HR.UTF-8
    zamijeni starter "zamijeni.cpp: još nije riješeno")
