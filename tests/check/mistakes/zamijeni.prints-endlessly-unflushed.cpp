// Prints, never ending a line or flushing, in a loop that never ends.
#include <cstdint>
#include <iostream>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    while (*prvi != *drugi) {
        std::cout << *prvi << " " << *drugi << " ";
    }
}
