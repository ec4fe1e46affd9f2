// Divides first, and only then asks whether the divisor was 0.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    const std::int32_t q = djeljenik / djelitelj;
    if (djelitelj == 0 || (djeljenik == INT32_MIN && djelitelj == -1)) {
        return false;
    }
    *kolicnik = q;
    *ostatak = djeljenik % djelitelj;
    return true;
}
