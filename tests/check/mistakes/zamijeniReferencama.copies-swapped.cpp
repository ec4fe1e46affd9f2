// Swaps copies of the two numbers, not the caller's variables.
#include <cstdint>
#include <utility>

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    std::int32_t a = prvi;
    std::int32_t b = drugi;
    std::swap(a, b);
}
