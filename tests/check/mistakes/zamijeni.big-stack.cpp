// Keeps a copy in an array of 64 MiB on the stack, far more than the stack holds.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    volatile std::int32_t kopije[16 * 1024 * 1024];
    kopije[0] = *prvi;
    *prvi = *drugi;
    *drugi = kopije[0];
}
