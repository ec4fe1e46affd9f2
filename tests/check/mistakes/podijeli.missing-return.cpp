// Every check and store right, but the last line, return true;, is left out:
// the function falls off its end, which C++ leaves undefined.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 0 || kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    if (djeljenik == INT32_MIN && djelitelj == -1) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
}
