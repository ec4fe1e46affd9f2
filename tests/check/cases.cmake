# The cases the exercise check is held to, one test each (check.<name>):
#   check_case(<name> [STATUS solved|unsolved] [ENV <VARIABLE=value>...]
#              [PRINTED_IN <document>] [COMPILER <c++>] [TWICE] [NOEXEC] [FIRST <file>]
#              [BREAK_CACHE] [EVERY <file> [NOT] <words>...]
#              [<exercise> <file> [NOT] <words>...]... [output [NOT] <words>...]
#              [NOT_STARTED [NOT] <words>...])
# Each exercise named is checked with its file: "starter" (the one in
# exercises/write/<exercise>/), the starter as an editor may save it
# ("starter-crlf", "starter-bom", "starter-no-final-newline",
# "starter-blank-lines"), "solution" (its solution.cpp, which the lesson
# links), "missing", "empty", "folder" (a folder where the file should be),
# "fifo" (a named pipe), "dev-zero" (a link to /dev/zero), "huge" (over
# 1 MiB), "solution-long-comment" (the solution behind a 30 KB comment),
# or a file of mistakes/; the others are not checked at all. EVERY names the
# file for every writing exercise of exercises/list.txt, and its words are
# sought in each one's part, <name> standing for the exercise's name. In
# any word, <count> stands for the number of exercises the case checks: with
# EVERY, every writing exercise of the list. The
# part of the report on each exercise named must hold each of its words, and
# the whole report each of output's; a word behind NOT it must not hold.
# COMPILER names the compiler to check with, instead of the project's (on
# the PATH, in tests/check/, or a path); the case is skipped where it is not
# installed. STATUS is what the check must end with, "unsolved" unless given.
# TWICE runs two checks at once in one folder, which must report alike.
# INTERRUPT sends the check's process group SIGINT, as Ctrl-C does, once
# the first exercise's case runs; only what it leaves behind is then checked.
# NOEXEC puts the check's build tree on a drive mounted noexec (the case is
# skipped where `unshare -rm` is not allowed).
# FIRST runs a check with that file for the first exercise named before
# the case's own, whose files then carry a time long past; BREAK_CACHE then
# spoils the build tree's cache. NOT_STARTED runs the first exercise's judge
# with a driver it may not run, and with one that is busy being written,
# which it must say, in those words, ending with status 2 each time. The check runs with none of LANGUAGE, LC_ALL, LC_MESSAGES
# and LANG set, except as ENV sets them. PRINTED_IN names a chapter of the lesson that
# must show the report as it is. Whatever the case, no process the check
# started may be left running after it.

# What the learner starts from, and the solutions the lesson links.
check_case(starters PRINTED_IN docs/write.md
    EVERY starter "<name>.cpp: not solved yet" "The file is unchanged: <name> does nothing yet."
        NOT "copies" NOT "Step by step" NOT "gdb"
    zamijeni starter "Call:      zamijeni(&prvi, &drugi)"
        "Before:    prvi = 3, drugi = 7" "After:     prvi = 3, drugi = 7"
        "Expected:  prvi = 7, drugi = 3"
    podijeli starter "After:     returned false; kolicnik = 11, ostatak = 22"
        "Expected:  returned true; kolicnik = 3, ostatak = 1"
    output "Solved: 0 of <count>.")
# The starters as editors save them are the starters still.
check_case(starters_crlf EVERY starter-crlf "The file is unchanged: <name> does nothing yet.")
check_case(starters_bom EVERY starter-bom "The file is unchanged: <name> does nothing yet.")
check_case(starters_no_final_newline
    EVERY starter-no-final-newline "The file is unchanged: <name> does nothing yet.")
check_case(starters_blank_lines
    EVERY starter-blank-lines "The file is unchanged: <name> does nothing yet.")
check_case(solutions STATUS solved
    EVERY solution "<name>.cpp: solved" NOT "warns"
    output "All <count> exercises are solved.")
check_case(solutions_croatian STATUS solved ENV LANG=hr_HR.UTF-8
    EVERY solution "<name>.cpp: riješeno"
    output "Riješen" "<count> zadat") # the words every plural form of the summary has
# The summary's Croatian for one exercise, a form of its own.
check_case(one_solved_croatian STATUS solved ENV LANG=hr_HR.UTF-8
    zamijeni solution "zamijeni.cpp: riješeno"
    output "Riješen je 1 zadatak od 1.")

# A case that went wrong gets a step page where gdb is installed (GDB names
# another), its address in one line in the learner's language; where gdb is
# missing, a line says how to install it. The browser test
# (tests/browser/own.test.mjs) reads the page.
check_case(step_page
    zamijeni zamijeni.first-lost.cpp "The first number, 3, is lost" "Step by step: file:///"
        NOT "install gdb"
    podijeli podijeli.null-unchecked.cpp "C++ leaves undefined" "Step by step: file:///")
check_case(step_page_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.first-lost.cpp "Korak po korak: file:///")
check_case(step_page_without_gdb ENV GDB=/nonexistent/gdb
    zamijeni zamijeni.first-lost.cpp "The first number, 3, is lost"
        "To watch this test case step by step, install gdb"
        NOT "file://")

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
# A number lost by a line other than the classic pair: the verdict names
# what the function did, not a line the learner never wrote.
check_case(first_number_overwritten
    zamijeni zamijeni.first-overwritten.cpp "The first number, 3, is lost: both are now 7"
        "The function stores a new number into *prvi before the 3 has been kept anywhere"
        NOT "then copies")
check_case(swap_without_helper
    zamijeni zamijeni.xor.cpp "Call:      zamijeni(&broj, &broj)" "After:     broj = 0"
        "Expected:  broj = 5" "Swapping a number with itself" "without a helper variable")
check_case(swap_without_helper_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.xor.cpp "Zamjena bez pomoćne varijable (operatorom ^ ili operatorima + i -)"
        "kad oba parametra upućuju na istu varijablu" NOT "označavaju isti broj")
check_case(copies_swapped
    zamijeniReferencama zamijeniReferencama.copies-swapped.cpp "Nothing changed for the caller"
        "Swapping copies of them")
check_case(zero_divisor_unchecked
    podijeli podijeli.zero-unchecked.cpp
        "podijeli.cpp: the function did something that C++ leaves undefined"
        "Call:      podijeli(7, 0, &kolicnik, &ostatak)" "Line 10 divides by zero"
        "Division by zero was not checked for")
check_case(quotient_too_large_unchecked
    podijeli podijeli.overflow-unchecked.cpp "C++ leaves undefined"
        "Call:      podijeli(INT32_MIN, -1, &kolicnik, &ostatak)"
        "Line 10 computes the division of -2147483648 by -1, whose quotient does not fit"
        "The division of INT32_MIN by -1 was not checked for" NOT "too late")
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
    zamijeni zamijeni.recurses.cpp "zamijeni.cpp: the function crashed"
        "SIGSEGV, a segmentation fault"
    podijeli solution "podijeli.cpp: solved"
    zamijeniReferencama solution "zamijeniReferencama.cpp: solved"
    output "Solved: 2 of <count>.")
check_case(null_unchecked
    podijeli podijeli.null-unchecked.cpp "podijeli.cpp: the function did something that C++"
        "Call:      podijeli(7, 2, nullptr, &ostatak)" "Before:    ostatak = 22"
        "stores a number through a null pointer" "A null pointer was not checked for")
check_case(does_not_compile
    zamijeni zamijeni.does-not-compile.cpp "zamijeni.cpp: does not compile"
        "The compiler's first error:" "zamijeni.cpp:6:" "error" "nepoznato"
    podijeli solution "podijeli.cpp: solved"
    zamijeniReferencama solution "zamijeniReferencama.cpp: solved")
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
        "undefined reference to `zamijeni(int*, int*)'" "The signature of zamijeni was changed"
        "void zamijeni(std::int32_t* prvi, std::int32_t* drugi)" "Keep its name"
        NOT "driver" NOT "check/")
check_case(never_returns
    zamijeni zamijeni.endless.cpp "did not return within 3 seconds"
        "Call:      zamijeni(&prvi, &drugi)"
    podijeli solution "podijeli.cpp: solved")
check_case(ends_the_program
    zamijeni zamijeni.exits.cpp "the program ended with status 0 before the check was done"
        "Call:      zamijeni(&prvi, &drugi)")
# Closing the check's channel (or putting another file on it) is told as
# such, not as an early exit; SIGKILL sent by the code itself as what it is,
# and the CPU time limit only where the case used that time.
check_case(closes_the_channel
    zamijeni zamijeni.closes-channel.cpp "the function closed file descriptor 3, which it did not open"
        "Close (or replace with dup2) only the descriptors" NOT "std::exit"
    zamijeniReferencama zamijeniReferencama.replaces-channel.cpp
        "the function closed file descriptor 3" "or put another file in its place" NOT "solved")
check_case(closes_the_channel_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.closes-channel.cpp
        "funkcija je zatvorila deskriptor datoteke 3, koji nije sama otvorila"
        "Deskriptor 3 ne pripada funkciji")
check_case(killed
    zamijeni zamijeni.raises-sigkill.cpp "the program was killed with SIGKILL"
        "SIGKILL, which ends a program at once" "Either the function sent it itself"
        NOT "CPU time" NOT "crashed")
check_case(killed_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.raises-sigkill.cpp "program je prekinut signalom SIGKILL"
        "Funkcija ne smije prekinuti program koji je poziva" NOT "procesorsko")
check_case(cpu_time_used
    zamijeni zamijeni.spins-threads.cpp "the function used all the CPU time the check allows"
        NOT "did not return within")
check_case(cpu_time_used_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.spins-threads.cpp
        "funkcija je potrošila sve procesorsko vrijeme koje provjera dopušta"
        NOT "svoje procesorsko vrijeme")

# What C++ leaves undefined, refused with the line and what it did, though
# the run may have given the right numbers: the four a learner meets most,
# then others held back from the READMEs. The case tables reach the numbers
# that overflow a swap that computes with them.
check_case(missing_return
    podijeli podijeli.missing-return.cpp "podijeli.cpp: does not compile" "error:"
        "podijeli can reach its end without returning a value")
check_case(arithmetic_swap
    zamijeni zamijeni.arithmetic.cpp "zamijeni.cpp: the function did something that C++"
        "Before:    prvi = 2147483647, drugi = 1"
        "Line 10 computes 2147483647 + 1, which does not fit in a std::int32_t"
        "A helper variable that keeps one number")
check_case(arithmetic_swap_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.arithmetic.cpp "funkcija je učinila nešto što je u C++-u nedefinirano"
        "Redak 10 računa 2147483647 + 1, a to ne stane u std::int32_t"
        "Pomoćna varijabla koja čuva jedan broj")
check_case(calls_undefined_function
    zamijeniReferencama zamijeniReferencama.calls-undefined.cpp "does not compile"
        "undefined reference to `zamijeni(int*, int*)'"
        "zamijeniReferencama.cpp calls zamijeni(int*, int*), which is defined nowhere"
        NOT "signature")
check_case(defined_under_another_name
    zamijeni zamijeni.other-name.cpp "does not compile"
        "zamijeni.cpp defines no function zamijeni, but it does define zamjeni"
        NOT "signature")
check_case(overflow_checked_late
    podijeli podijeli.overflow-checked-late.cpp "C++ leaves undefined"
        "The check for INT32_MIN / -1 comes too late: line 10 divides before line 12 checks"
        NOT "was not checked for")
check_case(held_back
    zamijeni zamijeni.multiplies.cpp "C++ leaves undefined" "signed integer overflow"
    podijeli podijeli.zero-checked-late.cpp
        "The check for a zero divisor comes too late: line 10 divides before line 11"
    zamijeniReferencama starter "not solved yet")
check_case(held_back_more
    zamijeni zamijeni.shifts.cpp "C++ leaves undefined"
        "shifts a number by a negative count of bits or by at least as many"
    podijeli podijeli.null-checked-late.cpp
        "The check for a null pointer comes too late: line 10 stores through the pointer before line 12")
# A read or a write through an address that holds no variable any more, or
# never did, which AddressSanitizer finds: a local of a function that has
# returned, a variable of a block that has ended, memory deleted, past an
# array's end (an index of an array of known size UBSan finds first).
check_case(dangling_addresses
    zamijeni zamijeni.keeps-local.cpp "zamijeni.cpp: the function did something that C++"
        "Line 16 reads a local variable of a function that has already returned"
        "Keep no address of a local variable past its function's return"
    podijeli podijeli.counts-from-one.cpp "C++ leaves undefined"
        "Call:      podijeli(7, 2, &kolicnik, &ostatak)"
        "Line 15 reads outside an array, past its end or before its start"
    zamijeniReferencama zamijeniReferencama.block-ended.cpp "C++ leaves undefined"
        "Line 13 reads a variable whose block has already ended")
check_case(dangling_addresses_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.reads-deleted.cpp "funkcija je učinila nešto što je u C++-u nedefinirano"
        "Redak 10 čita memoriju koju je delete (ili free) već oslobodio"
        "Čitajte i pišite preko pokazivača samo prije naredbe delete."
    podijeli podijeli.counts-from-one.cpp "Redak 15 čita izvan polja"
    zamijeniReferencama zamijeniReferencama.counts-from-one.cpp
        "Redak 8 upotrebljava indeks izvan granica polja"
        "prije upotrebe indeksa provjerite je li najmanje 0 i manji od veličine polja")
# The trace of a step page, at its edges: a stack too large for gdb to read,
# a trap raised, undefined behaviour before main; each told in plain words.
# GCC's build of the large stack is the one gdb cannot read.
check_case(trace_edges COMPILER g++
    zamijeni zamijeni.big-stack.cpp "SIGSEGV"
        "The step page of this test case could not be made: gdb cannot read the learner's variables"
        NOT "MemoryError")
check_case(trace_edges_more
    zamijeni zamijeni.raises-sigtrap.cpp "SIGTRAP, a trap" "Step by step: file:///"
    zamijeniReferencama zamijeniReferencama.constructor-loops.cpp
        "the program did not reach its main within 3 seconds" NOT "Step by step")
# A signal in a thread the function started: the page shows that thread's line.
check_case(trace_signal_in_thread
    zamijeni zamijeni.aborts-in-thread.cpp "SIGABRT" "Step by step: file:///" NOT "IndexError")
check_case(undefined_before_main
    zamijeni zamijeni.constructor-crashes.cpp "stores a number through a null pointer"
        "This happened before main began" NOT "Traceback")
check_case(crash_croatian ENV LANG=hr_HR.UTF-8
    zamijeni zamijeni.recurses.cpp "zamijeni.cpp: u ovom testnom primjeru funkcija se srušila:"
        "SIGSEGV, pogreška segmentacije")

# A podijeli wrong for inputs beside the edges: every INT32_MIN refused.
check_case(every_int32_min_refused
    podijeli podijeli.every-int32-min-refused.cpp
        "Call:      podijeli(INT32_MIN, 1, &kolicnik, &ostatak)"
        "of the divisions of INT32_MIN only INT32_MIN / -1 does not")
# Answers written for the cases once checked fail on the others.
check_case(hard_coded
    zamijeni zamijeni.hard-coded.cpp "Before:    prvi = 7, drugi = 3"
        "After:     prvi = 7, drugi = 3")
# The compiler's warnings beside the diagnosis, and hints in plain words for
# the errors a learner makes. Where a row quotes GCC's words, it names g++,
# so that it holds in a Clang build too.
check_case(warnings_shown
    zamijeni zamijeni.helper-unused.cpp "The first number, 3, is lost" "The compiler warns:"
        "unused variable 'pomocna'")
check_case(star_on_reference COMPILER g++
    zamijeniReferencama zamijeniReferencama.star-on-reference.cpp "does not compile"
        "invalid type argument of unary '*'" "A * is put before something that is not a pointer")
check_case(address_for_value COMPILER g++
    zamijeni zamijeni.address-for-value.cpp "does not compile" "invalid conversion"
        "An address (&, or a pointer's name without *) stands where a number was meant")
check_case(own_main
    zamijeni zamijeni.own-main.cpp "does not compile"
        "exercises/write/zamijeni/zamijeni.cpp:13: multiple definition of `main'"
        "The checker has its own main" NOT "collect2" NOT "first defined" NOT "learner/")

# The learner's code at its worst: each is fenced, told for what it is, and
# leaves nothing running.
check_case(prints_endlessly
    zamijeni zamijeni.prints-endlessly.cpp "the function wrote more than 1 MiB"
        "It wrote:" "prvi = 3" "more bytes"
    podijeli solution "podijeli.cpp: solved")
check_case(prints_endlessly_unflushed
    zamijeni zamijeni.prints-endlessly-unflushed.cpp "the function wrote more than 1 MiB"
        "It wrote:" "3 7 3 7" "more bytes")
check_case(allocates_without_end
    zamijeni zamijeni.allocates.cpp "asked for more memory than the check allows (512 MiB)"
        "Call:      zamijeni(&prvi, &drugi)")
check_case(leaves_a_sleeping_child
    zamijeni zamijeni.forks.cpp "left processes running" NOT "did not return")
check_case(leaves_spinning_children
    zamijeni zamijeni.spins-children.cpp "left processes running" NOT "solved")
# Killing its parent reaches only the case's keeper (as root, where the
# case runs as nobody, not even that): either way the child it left ends.
check_case(kills_its_judge
    zamijeni zamijeni.kills-judge.cpp "Call:      zamijeni(&prvi, &drugi)" NOT "solved"
        NOT "did not return")
check_case(stops_its_judge STATUS solved
    zamijeni zamijeni.stops-judge.cpp "zamijeni.cpp: solved")
check_case(fork_bomb
    zamijeni zamijeni.fork-bomb.cpp "left processes running" NOT "started all 300")
check_case(fills_the_disk
    zamijeni zamijeni.fills-disk.cpp "wrote files of more than 16 MiB in all")
# One that ends before the folder is first looked at is caught as it ends.
check_case(fills_the_disk_quickly
    zamijeni zamijeni.fills-disk-quickly.cpp "wrote files of more than 16 MiB in all")
check_case(includes_dev_zero
    zamijeni zamijeni.includes-dev-zero.cpp "does not compile" "error" NOT "Building CXX"
    podijeli solution "podijeli.cpp: solved")
# Endless output, then an endless loop, traced for its step page: the trace
# is fenced too (1 GiB, 20 s), and keeps the output once; on a machine too
# busy to trace it in time, a plain line says so instead of the page.
check_case(prints_then_loops
    zamijeni zamijeni.prints-then-loops.cpp "did not return within 3 seconds"
        NOT "Traceback" NOT "MemoryError" NOT "gdb.error")
# Ctrl-C while a case runs ends the check and everything the case started.
check_case(interrupted INTERRUPT
    zamijeni zamijeni.forks-and-loops.cpp)
check_case(slow_but_right STATUS solved
    podijeli podijeli.slow.cpp "podijeli.cpp: solved")
check_case(forged_verdict
    zamijeni zamijeni.forges-marker.cpp "the program ended with status 0 before the check was done"
        "It wrote: @solved")
check_case(forged_before_main
    zamijeni zamijeni.constructor.cpp "ended with status 0 before its main began"
        "a global variable's constructor" "It wrote: @solved")
check_case(prints_before_main
    zamijeni zamijeni.constructor-prints.cpp "zamijeni.cpp: not solved yet"
        "It wrote: Pozdrav prije maina" "bytes of it before main began"
        "a global variable's constructor")
check_case(includes_the_checker
    zamijeni zamijeni.includes-checker.cpp "does not compile"
        "may include only the standard library's headers")

# Each exercise on its own: a file missing, empty or unreadable is told, and
# the others are checked all the same.
check_case(starter_missing
    zamijeni missing "the file is not there: exercises/write/zamijeni/zamijeni.cpp"
    podijeli solution "podijeli.cpp: solved"
    zamijeniReferencama empty "the file is empty"
    output "Solved: 1 of <count>.")
check_case(starter_unreadable
    zamijeni folder "cannot be read"
    podijeli solution "podijeli.cpp: solved")
# No file a learner saves stops the check, whatever its size, kind or
# encoding: each gets its own verdict, and the others are checked.
check_case(files_of_every_kind
    zamijeni fifo "this is not an ordinary file"
    podijeli dev-zero "this is not an ordinary file"
    zamijeniReferencama zamijeniReferencama.utf16.txt "the file is saved as UTF-16"
        NOT "null character"
    output "Solved: 0 of <count>.")
check_case(long_comment STATUS solved EVERY solution-long-comment "<name>.cpp: solved")
check_case(huge_file
    zamijeni huge "the file is larger than 1 MiB"
    podijeli solution "podijeli.cpp: solved")
# A gdb that cannot trace leaves the report whole.
check_case(gdb_fails ENV GDB=/bin/false
    zamijeni zamijeni.first-lost.cpp "The first number, 3, is lost"
        "The step page of this test case could not be made"
    output "Solved: 0 of <count>.")

# A file solved after a check that made its step page: the page goes.
check_case(solved_after_a_step_page FIRST zamijeni.first-lost.cpp STATUS solved
    zamijeni solution "zamijeni.cpp: solved")
# What is built follows what the file holds: an older, wrong file put over a
# solved one is checked anew; a build tree with a spoiled cache is made again;
# two checks at once take turns; a compiler that is not there, and a driver
# that cannot be run, are said as such, never as solved nor as a crash.
check_case(older_file_over_a_solved_one FIRST solution
    zamijeni zamijeni.first-lost.cpp "zamijeni.cpp: not solved yet" "The first number, 3, is lost")
# A later check builds the judges and every driver at once: one that then
# does not compile still gets its own first error, and the others a verdict.
check_case(does_not_compile_on_a_later_check FIRST solution
    zamijeni zamijeni.does-not-compile.cpp "zamijeni.cpp: does not compile"
        "The compiler's first error:" "zamijeni.cpp:6:"
    podijeli solution "podijeli.cpp: solved")
check_case(broken_cache FIRST solution BREAK_CACHE STATUS solved
    zamijeni solution "zamijeni.cpp: solved")
check_case(two_at_once TWICE
    zamijeni solution "zamijeni.cpp: solved"
    podijeli podijeli.zero-unchecked.cpp "divides by zero")
# A build tree on a drive mounted noexec is told as such, not as a check
# that failed and should be deleted.
check_case(noexec NOEXEC
    zamijeni solution "zamijeni.cpp: not checked, because the check's folder"
        "does not let programs run (mounted noexec)" NOT "Delete"
    output "Some exercises could not be checked: do as said above" NOT "Edit the files")
# A build folder deleted while the check runs (as by `rm -rf build` in
# another terminal) is told as such, not as the learner's #include.
check_case(build_folder_deleted COMPILER deletes-build.sh
    zamijeni solution "zamijeni.cpp: not checked, because the check's build folder"
        "was deleted while it ran" NOT "may include only" NOT "does not compile")
# A compiler its fence stopped is told so in the learner's language, not
# by the fence's own English line.
check_case(compiler_stopped COMPILER stopped-compiler.sh
    zamijeni solution "zamijeni.cpp: does not compile: the check stopped the compiler"
        NOT "error: the compiler was stopped")
check_case(compiler_stopped_croatian COMPILER stopped-compiler.sh ENV LANG=hr_HR.UTF-8
    zamijeni solution "Dosegnuo je ograničenje od 1024 MiB memorije" NOT "the compiler")
check_case(no_compiler COMPILER /nonexistent/c++
    zamijeni solution NOT "solved"
    output "The check could not build its own programs" NOT "solved")
check_case(driver_not_started STATUS solved NOT_STARTED
    "could not start the program it built to test your function: Permission denied"
    "does not let programs run"
    "could not start the program it built to test your function: Text file busy"
    "Another program was writing it at the time" NOT "crashed"
    zamijeni solution "zamijeni.cpp: solved")

# The language, as gettext chooses it: the first of LANGUAGE, LC_ALL,
# LC_MESSAGES and LANG that is set and not empty.
check_case(starters_croatian PRINTED_IN docs/write.hr.md ENV LANG=hr_HR.UTF-8
    EVERY starter "<name>.cpp: još nije riješeno"
    output "Riješeno: 0 od <count>.")
check_case(croatian ENV LANG=hr_HR.UTF-8
    zamijeni starter "zamijeni.cpp: još nije riješeno" "Poziv:         zamijeni(&prvi, &drugi)"
        "Prije poziva:  prvi = 3, drugi = 7" "Očekivano:     prvi = 7, drugi = 3"
        "Datoteka je nepromijenjena: funkcija zamijeni još ništa ne radi."
    podijeli podijeli.null-unchecked.cpp "podijeli.cpp: u ovom testnom primjeru funkcija je učinila nešto što je u C++-u"
        "sprema broj preko nul-pokazivača" "Funkcija ne provjerava je li pokazivač nul-pokazivač"
    zamijeniReferencama zamijeniReferencama.first-lost.cpp
        "Prvi broj, 3, izgubljen je: oba su broja sada 7" "Naredba prvi = drugi; upisuje preko broja 3" "prije nego što ga prebrišete"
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
