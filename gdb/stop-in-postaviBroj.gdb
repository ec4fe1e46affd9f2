# Stops the program in postaviBroj, before it stores through adresa, and
# leaves you at the (gdb) prompt with the program alive, to look around with
# commands of your own:
#   gdb -q -x gdb/stop-in-postaviBroj.gdb build/debug/pokazivac
set pagination off
set confirm off
# Source lines are named by the file's name alone, not its whole path.
set filename-display basename

break postaviBroj
run
