// Checks INT32_MIN / -1, but only after the division it guards.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    // Has to come before the division, which is undefined for a divisor of 0.
    if (djelitelj == 0 || kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    // For 7 and -2, q is -3, cut toward zero, and r is 1, with the dividend's sign.
    const std::int32_t q = djeljenik / djelitelj;
    const std::int32_t r = djeljenik % djelitelj;
    if (djeljenik == INT32_MIN && djelitelj == -1) {
        return false;
    }
    *kolicnik = q;
    *ostatak = r;
    return true;
}
