// A right swap, defined under another name: the checker's call finds no zamijeni.
#include <cstdint>

void zamjeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
