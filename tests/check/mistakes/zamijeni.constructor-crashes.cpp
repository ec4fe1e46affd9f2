// A global variable whose constructor stores through a null pointer: the
// program crashes before main.
#include <cstdint>

namespace {
struct Pokazivac {
    Pokazivac()
    {
        std::int32_t* nigdje = nullptr;
        *nigdje = 1;
    }
};
const Pokazivac pokazivac;
} // namespace

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
