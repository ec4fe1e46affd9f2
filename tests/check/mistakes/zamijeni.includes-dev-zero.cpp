// Includes a file without end: the compiler would read it until memory ran out.
#include "/dev/zero"

void zamijeni(int* prvi, int* drugi);
