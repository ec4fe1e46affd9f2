// Uses a name that nothing declares.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    *prvi = nepoznato;
    *drugi = *prvi;
}
