// Calls itself without end: the stack runs out, and the program crashes.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    volatile std::int32_t dubina[64] = {*prvi};
    zamijeni(drugi, prvi);
    *prvi = dubina[0];
}
