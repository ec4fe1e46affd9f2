// Compiles, but is not the function the caller calls: its parameters differ.
#include <cstdint>

void zamijeni(std::int32_t& prvi, std::int32_t& drugi)
{
    const std::int32_t stari = prvi;
    prvi = drugi;
    drugi = stari;
}
