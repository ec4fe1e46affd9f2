// Refuses every division by -1, not only INT32_MIN / -1.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    // Tested before either store, so a refused call, such as 7 by -1, leaves the caller's two
    // variables as they were.
    if (djelitelj == 0 || djelitelj == -1 || kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
