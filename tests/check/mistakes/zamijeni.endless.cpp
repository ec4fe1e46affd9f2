// Never returns.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    // i stays 0, and its volatile reads keep the loop from being optimised away.
    for (volatile std::int32_t i = 0; i >= 0; i = i * 1) {
        *prvi = *drugi;
    }
}
