up
x/4xb &broj
down
next
up
x/4xb &broj
continue
