// Keeps the two results in an array, and reads them out as if its elements
// were numbered from 1: the second read is past the array's end.
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    if (djelitelj == 0 || kolicnik == nullptr || ostatak == nullptr ||
        (djeljenik == INT32_MIN && djelitelj == -1)) {
        return false;
    }
    const std::int32_t rezultati[2] = {djeljenik / djelitelj, djeljenik % djelitelj};
    const std::int32_t* procitani = rezultati;
    *kolicnik = procitani[1];
    *ostatak = procitani[2];
    return true;
}
