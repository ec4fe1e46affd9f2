print adresa
print *adresa
up
print &broj
down
next
print *adresa
up
print broj
continue
quit
