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
#   endless          the exercise's program never ends
#   not-a-program    the exercise's build gives a file the system will not run
#   program-missing  the exercise's pokazivac.cpp is not there
#   folder-missing   exercises/list.txt names a folder that is not there
#   in-sources       -DWORK_DIR names src/, which holds the learner's edit
#   in-sources-link  -DWORK_DIR names a new folder reached through a link into src/
#   foreign          -DWORK_DIR names a folder holding the learner's file
#   noexec           the build folder is on a drive mounted noexec
#   read-only        the whole checkout is read-only
#   ninja-only       no make is installed (tests/without.sh), but Ninja is
#   broken-cache     the build folder's CMakeCache.txt is garbage
#   locked           another run holds the build folder (this one waits)
#   twice            two runs of the same exercise at once
# A folder it must refuse (in-sources, in-sources-link, foreign) must be left exactly as it
# was. No case may advise a git command that throws away the learner's
# edits, or show CMake's call stack. A case whose setup this machine cannot
# make (noexec, read-only and ninja-only need `unshare -rm`) is skipped.
try_case(lists LISTS en EXPECT "^usage: cmake -P exercises/try.cmake <number>\n")
try_case(lists_in_croatian ENV LANG=hr_HR.UTF-8 LISTS hr
         EXPECT "^uporaba: cmake -P exercises/try.cmake <broj>\n")
try_case(runs ARGS @change/by-value@ EXPECT "Prije pozivanja funkcije\n5\n5\n" "The program ended with status 0\\.")
try_case(by_folder ARGS change/by-reference EXPECT "\n505\n" "ended with status 0")
try_case(warns ARGS wrong/dangling EXPECT "warning:" "The program (ended|was ended)")
try_case(refused ARGS change/pointer-to-const
         EXPECT "error:" "The compiler refused the program\\. Its messages are above\\.")
try_case(signal ARGS wrong/null EXPECT "The program was ended by the signal SIGSEGV, a segmentation fault")
try_case(signal_in_croatian ARGS wrong/null ENV LANG=hr_HR.UTF-8
         EXPECT "Program je prekinut signalom SIGSEGV \\(pogreška segmentacije\\)")
try_case(in_croatian ARGS @change/by-value@ ENV LC_ALL=hr_HR.UTF-8 LANG=C
         EXPECT "Program se prevodi iz kopije" "Program je završio s izlaznim statusom 0\\.")
try_case(endless SETUP endless ARGS 1
         EXPECT "The program did not end within 2 seconds, so it was stopped\\.")
try_case(endless_in_croatian SETUP endless ARGS 1 ENV LANG=hr_HR.UTF-8
         EXPECT "Program nije završio ni nakon 2 sekunde, pa je zaustavljen\\.")
try_case(not_a_program SETUP not-a-program ARGS 1
         EXPECT "The system did not start the program [^\n]*pokazivac; it said: " FAILS)
try_case(noexec SETUP noexec ARGS 1
         EXPECT "is on a drive that does not let programs run \\(mounted noexec\\)" FAILS)
try_case(read_only SETUP read-only ARGS 1
         EXPECT "exercises/try.cmake cannot write in [^\n]*: is the project's folder read-only\\?" FAILS)
try_case(program_missing SETUP program-missing ARGS 1
         EXPECT "The file exercises/change/endless/pokazivac.cpp is not there" FAILS)
try_case(folder_missing SETUP folder-missing ARGS 2
         EXPECT "The folder exercises/change/lost is not there" FAILS)
try_case(lists_folder_missing SETUP folder-missing EXPECT "\n  2\\. change/lost\n")
try_case(in_sources SETUP in-sources ARGS 1
         EXPECT "is among the project's own files, where exercises/try.cmake writes nothing"
                "Nothing was changed\\." FAILS)
try_case(in_sources_through_a_link SETUP in-sources-link ARGS 1
         EXPECT "is among the project's own files" FAILS)
try_case(foreign_folder SETUP foreign ARGS 1
         EXPECT "holds files that exercises/try.cmake did not make" "Nothing was changed\\." FAILS)
try_case(no_compiler ARGS 1 ENV CXX=/nonexistent/c++
         EXPECT "No C\\+\\+ compiler was found: install one" FAILS)
try_case(ninja_without_make SETUP ninja-only ARGS @change/by-value@ EXPECT "ended with status 0")
try_case(broken_cache SETUP broken-cache ARGS change/by-value
         EXPECT "CMakeCache.txt was broken, so the folder is set up afresh" "ended with status 0")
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
