// Keeps the first number in a helper, and then forgets to use it.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = *prvi;
}
