// Writes over the first number before anything has kept it.
// Prepisuje prvi broj, a da ga prije toga nigdje ne sačuva.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    *prvi = *drugi;
    *drugi = *prvi;
}
