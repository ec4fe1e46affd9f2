// Starts a process of its own session that sleeps, says in a file of its
// folder that it runs, then never returns.
#include <cstdint>
#include <fstream>
#include <unistd.h>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    if (fork() == 0) {
        setsid();
        sleep(100);
        _exit(0);
    }
    std::ofstream("running") << "running\n";
    for (volatile std::int32_t* first = prvi; *first == *first;) {
    }
    static_cast<void>(drugi);
}
