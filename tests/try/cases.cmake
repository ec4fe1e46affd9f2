# The cases of exercises/try.cmake, the learner's command to build and run
# one exercise: what it is given, what it must say, and whether it must end
# with status 0.
#   try_case(<name> [ARGS <argument>...] [ENV <variable=value>...]
#            [SETUP <setup>] EXPECT <regex>... [FAILS])
# Each regex must match what it wrote. FAILS: it must end with a status
# other than 0; else with 0. LANGUAGE, LC_ALL, LC_MESSAGES and LANG are unset
# but for ENV. The program's deadline is 2 seconds. SETUP:
#   endless        the exercise's program never ends
#   not-a-program  the exercise's build gives a file the system will not run
#   broken-cache   the build folder's CMakeCache.txt is garbage
#   locked         another run holds the build folder (this one waits)
#   twice          two runs of the same exercise at once
# No case may advise a git command that throws away the learner's edits.
try_case(lists EXPECT "usage: cmake -P exercises/try.cmake <number>"
                      "\n  1\\. Pass the number by value  \\(change/by-value\\)\n"
                      "\n  13\\. Swap with references  \\(write/zamijeniReferencama\\)\n")
try_case(lists_in_croatian ENV LANG=hr_HR.UTF-8
         EXPECT "upotreba:" "\n  1\\. Prijenos po vrijednosti  \\(change/by-value\\)\n")
try_case(runs ARGS 1 EXPECT "Prije pozivanja funkcije\n5\n5\n" "The program ended with status 0\\.")
try_case(by_folder ARGS change/by-reference EXPECT "\n505\n" "ended with status 0")
try_case(warns ARGS wrong/dangling EXPECT "warning:" "The program (ended|was ended)")
try_case(refused ARGS change/pointer-to-const
         EXPECT "error:" "The compiler refused the program\\. Its messages are above\\.")
try_case(signal ARGS wrong/null EXPECT "The program was ended by a signal: Segmentation fault")
try_case(in_croatian ARGS 1 ENV LC_ALL=hr_HR.UTF-8 LANG=C
         EXPECT "u kopiji" "Program je završio sa statusom 0\\.")
try_case(endless SETUP endless ARGS 1
         EXPECT "The program did not end within 2 seconds, so it was stopped\\.")
try_case(not_a_program SETUP not-a-program ARGS 1
         EXPECT "The program could not be started: Permission denied" FAILS)
try_case(broken_cache SETUP broken-cache ARGS 1
         EXPECT "Parse error in cache file" "build folder is broken" FAILS)
try_case(two_exercises ARGS 1 2 EXPECT "Name one exercise, not 2\\." "usage:" FAILS)
try_case(not_a_number ARGS 1x EXPECT "There is no exercise \"1x\"\\." "usage:" FAILS)
try_case(zero ARGS 0 EXPECT "There is no exercise \"0\"\\." FAILS)
try_case(past_the_last ARGS 14 EXPECT "There is no exercise \"14\"\\." FAILS)
try_case(written_by_the_learner ARGS write/zamijeni
         EXPECT "you write the function yourself\\. Check it with: cmake --workflow --preset check"
         FAILS)
try_case(waits SETUP locked ARGS 1 EXPECT "Waiting for another exercises/try.cmake")
try_case(twice SETUP twice ARGS 1
         EXPECT "ended with status 0\\.(.|\n)*ended with status 0\\.")
