# Watches postaviBroj change main's broj through its address, and ends.
#   gdb -q -batch -x gdb/pokazivac.gdb build/debug/pokazivac
set pagination off
set confirm off
# Source lines are named by the file's name alone, not its whole path.
set filename-display basename
# Each command is shown, after a "+", before what gdb answers to it.
set trace-commands on

# Stop where postaviBroj has the address, before it stores anything.
break postaviBroj
run
print adresa

# One frame up is main: the address of its broj is the one postaviBroj got.
up
print &broj
print broj

# Stop when broj changes, and show where, and from what to what.
watch broj
continue

# The watchpoint has shown the change; let the program finish.
delete
continue
