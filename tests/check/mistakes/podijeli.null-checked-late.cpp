// Stores first, and only then asks whether the pointers were null.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 0 || (djeljenik == INT32_MIN && djelitelj == -1)) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    if (kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    return true;
}
