// Swaps right, but first starts 20 processes that spin for ever.
#include <cstdint>
#include <unistd.h>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    for (int child = 0; child < 20; ++child) {
        if (fork() == 0) {
            for (volatile int i = 0; i >= 0; i = i * 1) {
            }
        }
    }
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
