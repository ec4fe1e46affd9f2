// Spins in many threads at once, so that the program's CPU time runs out
// before its time on the clock does.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 12; ++thread) {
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
