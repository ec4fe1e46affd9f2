// Clears both results before it checks the divisions, so a failed call
// still stores.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    *kolicnik = 0;
    *ostatak = 0;
    if (djelitelj == 0 || (djeljenik == INT32_MIN && djelitelj == -1)) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
