// Rounds the quotient down, as Python's // does, instead of toward zero.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 0 || kolicnik == nullptr || ostatak == nullptr ||
        (djeljenik == INT32_MIN && djelitelj == -1)) {
        return false;
    }
    std::int32_t q = djeljenik / djelitelj;
    std::int32_t r = djeljenik % djelitelj;
    if (r != 0 && (r < 0) != (djelitelj < 0)) {
        q -= 1;
        r += djelitelj;
    }
    *kolicnik = q;
    *ostatak = r;
    return true;
}
