// Swaps without a helper variable, which zeroes a number swapped with itself.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    *prvi ^= *drugi;
    *drugi ^= *prvi;
    *prvi ^= *drugi;
}
