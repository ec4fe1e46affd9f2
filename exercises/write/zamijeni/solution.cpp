#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi; // kept before *prvi is written over
    *prvi = *drugi;
    *drugi = pomocna;
}
