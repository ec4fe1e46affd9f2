// Starts a process of its own session that sleeps, then never returns.
#include <cstdint>
#include <unistd.h>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    if (fork() == 0) {
        setsid();
        sleep(100);
        _exit(0);
    }
    for (volatile std::int32_t* first = prvi; *first == *first;) {
    }
    static_cast<void>(drugi);
}
