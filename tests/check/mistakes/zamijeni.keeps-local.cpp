// Keeps the first number in a local variable of a helper function, and
// reads it through that variable's address once the helper has returned.
#include <cstdint>

void sacuvaj(std::int32_t broj, std::int32_t** adresa)
{
    std::int32_t pomocna = broj;
    *adresa = &pomocna;
}

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::int32_t* pomocna = nullptr;
    sacuvaj(*prvi, &pomocna);
    *prvi = *drugi;
    *drugi = *pomocna;
}
