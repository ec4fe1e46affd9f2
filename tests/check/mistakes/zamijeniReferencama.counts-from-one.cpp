// Keeps both numbers in an array of two, and reads them back as if its
// elements were numbered from 1: the first read is past the array's end.
#include <cstdint>

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    const std::int32_t brojevi[2] = {prvi, drugi};
    prvi = brojevi[2];
    drugi = brojevi[1];
}
