// Stops itself with SIGTRAP, as a breakpoint left in the code would.
#include <csignal>
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    *prvi = *drugi;
    std::raise(SIGTRAP);
}
