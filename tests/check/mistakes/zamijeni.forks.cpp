// Swaps right, but first starts a process that sleeps for a minute.
#include <cstdint>
#include <unistd.h>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    if (fork() == 0) {
        sleep(60);
        _exit(0);
    }
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
