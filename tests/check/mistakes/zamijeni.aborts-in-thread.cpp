// Aborts in a thread of its own: the signal stops that thread, whose stack
// does not reach the call.
#include <cstdint>
#include <cstdlib>
#include <thread>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::thread([] { std::abort(); }).join();
    *prvi = *drugi;
}
