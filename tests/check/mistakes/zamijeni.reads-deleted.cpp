// Keeps the first number in memory from new, deletes it too soon, and
// reads it after.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::int32_t* pomocna = new std::int32_t(*prvi);
    delete pomocna;
    *prvi = *drugi;
    *drugi = *pomocna;
}
