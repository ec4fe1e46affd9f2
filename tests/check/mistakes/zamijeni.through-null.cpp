// Keeps the first number through a pointer that points nowhere: a store
// through a null pointer.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::int32_t* pomocna = nullptr;
    *pomocna = *prvi;
    *prvi = *drugi;
    *drugi = *pomocna;
}
