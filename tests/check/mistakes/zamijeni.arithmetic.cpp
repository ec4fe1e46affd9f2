// Swaps without a helper variable, by adding and subtracting: right for
// small numbers, an overflow for large ones.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    if (prvi == drugi) {
        return;
    }
    *prvi = *prvi + *drugi;
    *drugi = *prvi - *drugi;
    *prvi = *prvi - *drugi;
}
