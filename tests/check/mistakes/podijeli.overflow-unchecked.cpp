// Divides INT32_MIN by -1: checks the divisor 0 and the pointers only.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 0 || kolicnik == nullptr || ostatak == nullptr) {
        return false;
    }
    *kolicnik = djeljenik / djelitelj;
    *ostatak = djeljenik % djelitelj;
    return true;
}
