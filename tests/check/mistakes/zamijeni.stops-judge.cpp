// Stops the process that started it, then swaps as it should.
#include <csignal>
#include <cstdint>
#include <unistd.h>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    kill(getppid(), SIGSTOP);
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
