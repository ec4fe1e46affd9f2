#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    // Every check comes before the first store, so a call that fails stores nothing.
    if (djelitelj == 0 || kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    if (djeljenik == INT32_MIN && djelitelj == -1) { // 2147483648 does not fit
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
