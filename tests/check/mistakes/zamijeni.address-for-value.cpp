// Keeps the first address, not the first number.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
