// Refuses every division of INT32_MIN, not only INT32_MIN / -1.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 0 || djeljenik == INT32_MIN || kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
