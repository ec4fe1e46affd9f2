// Starts up to 300 processes that sleep, and says how many it could.
#include <cstdint>
#include <iostream>
#include <unistd.h>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    int started = 0;
    for (int each = 0; each < 300; ++each) {
        const pid_t child = fork();
        if (child == 0) {
            sleep(100);
            _exit(0);
        }
        started += child > 0 ? 1 : 0;
    }
    std::cout << "started " << (started >= 300 ? "all 300" : "fewer") << std::endl;
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
