# The cases of exercises/try.cmake, the learner's command to build and run
# one exercise: what it is given, what it must say, and whether it must end
# with status 0.
#   try_case(<name> [ARGS <argument>...] [ENV <variable=value>...]
#            [SETUP <setup>] [LISTS <language>] [EXPECT <regex>...] [FAILS])
# Each regex must match what it wrote. In ARGS and EXPECT, @<folder>@ stands
# for that exercise's number (@change/by-value@) and @PAST@ for the number
# after the last. LISTS <language>: it must list every exercise of
# exercises/list.txt, in order, with its number and its title in that
# language. FAILS: it must end with a status other than 0; else with 0.
# LANGUAGE, LC_ALL, LC_MESSAGES and LANG are unset but for ENV. The
# program's deadline is 2 seconds. SETUP:
#   endless        the exercise's program never ends
#   not-a-program  the exercise's build gives a file the system will not run
#   broken-cache   the build folder's CMakeCache.txt is garbage
#   locked         another run holds the build folder (this one waits)
#   twice          two runs of the same exercise at once
# No case may advise a git command that throws away the learner's edits, or
# show CMake's call stack.
try_case(lists LISTS en EXPECT "^usage: cmake -P exercises/try.cmake <number>\n")
try_case(lists_in_croatian ENV LANG=hr_HR.UTF-8 LISTS hr
         EXPECT "^upotreba: cmake -P exercises/try.cmake <broj>\n")
try_case(runs ARGS @change/by-value@ EXPECT "Prije pozivanja funkcije\n5\n5\n" "The program ended with status 0\\.")
try_case(by_folder ARGS change/by-reference EXPECT "\n505\n" "ended with status 0")
try_case(warns ARGS wrong/dangling EXPECT "warning:" "The program (ended|was ended)")
try_case(refused ARGS change/pointer-to-const
         EXPECT "error:" "The compiler refused the program\\. Its messages are above\\.")
try_case(signal ARGS wrong/null EXPECT "The program was ended by a signal: Segmentation fault")
try_case(in_croatian ARGS @change/by-value@ ENV LC_ALL=hr_HR.UTF-8 LANG=C
         EXPECT "u kopiji" "Program je završio s izlaznim statusom 0\\.")
try_case(endless SETUP endless ARGS 1
         EXPECT "The program did not end within 2 seconds, so it was stopped\\.")
try_case(not_a_program SETUP not-a-program ARGS 1
         EXPECT "The program could not be started: Permission denied" FAILS)
try_case(broken_cache SETUP broken-cache ARGS change/by-value
         EXPECT "Parse error in cache file" "build folder is broken" FAILS)
try_case(two_exercises ARGS 1 2 EXPECT "Name one exercise, not 2\\." "usage:" FAILS)
try_case(not_a_number ARGS 1x EXPECT "There is no exercise \"1x\"\\." "usage:" FAILS)
try_case(zero ARGS 0 EXPECT "There is no exercise \"0\"\\." FAILS)
try_case(past_the_last ARGS @PAST@ EXPECT "There is no exercise \"@PAST@\"\\." FAILS)
try_case(written_by_the_learner ARGS write/zamijeni
         EXPECT "you write the function yourself\\. Check it with: cmake --workflow --preset check")
try_case(in_the_debugger ARGS debug/bytes
         EXPECT "is done in gdb\\. Start it with:\n  cmake --preset debug && " "commands\\.gdb\\.")
try_case(waits SETUP locked ARGS change/by-value EXPECT "Waiting for another exercises/try.cmake")
try_case(twice SETUP twice ARGS change/by-value
         EXPECT "ended with status 0\\.(.|\n)*ended with status 0\\.")
