// Divides by zero: checks the pointers and INT32_MIN / -1, not the divisor 0.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (kolicnik == nullptr || ostatak == nullptr || (djeljenik == INT32_MIN && djelitelj == -1)) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
