// Right, but takes 1.5 s over each division by 2 or -2: slow, but within
// the time each case has.
#include <chrono>
#include <cstdint>
#include <thread>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 2 || djelitelj == -2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    if (djelitelj == 0 || (djeljenik == INT32_MIN && djelitelj == -1) || kolicnik == nullptr ||
        ostatak == nullptr) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
