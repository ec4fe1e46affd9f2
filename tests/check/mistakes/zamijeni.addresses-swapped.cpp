// Swaps the function's own copies of the two addresses: nothing changes for
// the caller.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::int32_t* const prviAdresa = prvi;
    prvi = drugi;
    drugi = prviAdresa;
}
