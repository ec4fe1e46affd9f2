// Stores through a null pointer: checks the two divisions only.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 0 || (djeljenik == INT32_MIN && djelitelj == -1)) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
