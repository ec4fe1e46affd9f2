// Swaps by multiplying and dividing: wrong for a zero, and an overflow for
// large numbers.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    if (prvi == drugi || *prvi == 0 || *drugi == 0) {
        const std::int32_t pomocna = *prvi;
        *prvi = *drugi;
        *drugi = pomocna;
        return;
    }
    *prvi = *prvi * *drugi;
    *drugi = *prvi / *drugi;
    *prvi = *prvi / *drugi;
}
