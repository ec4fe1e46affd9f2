// Prints, a line at a time and flushed, in a loop that never ends.
#include <cstdint>
#include <iostream>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    while (*prvi != *drugi) {
        std::cout << "prvi = " << *prvi << std::endl;
    }
}
