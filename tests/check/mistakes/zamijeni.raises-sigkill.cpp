// Swaps, then ends the program with SIGKILL, as code that means to stop
// everything at once may.
#include <csignal>
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
    std::raise(SIGKILL);
}
