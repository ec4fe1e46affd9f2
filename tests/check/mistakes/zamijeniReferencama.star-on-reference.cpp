// Writes * before references, as if they were pointers.
#include <cstdint>

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
