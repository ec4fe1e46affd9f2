// Spins in many threads at once, so that the program's CPU time runs out
// before its time on the clock does: six, which use it up where two cores
// are free, and stay well within the tasks a case may start beyond its
// user's, which other checks' cases running as nobody (as root) share.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 6; ++thread) {
        threads.emplace_back([&done] {
            while (!done) {
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    *prvi = *drugi;
}
