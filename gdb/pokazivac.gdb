# Watches postaviBroj change main's broj through its address.
#   gdb -q -x gdb/pokazivac.gdb build/debug/pokazivac
set pagination off
set confirm off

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
