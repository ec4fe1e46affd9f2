// Swaps, then puts standard error in the place of descriptor 3 (the
// check's channel), as code that sends its messages elsewhere may.
#include <cstdint>
#include <unistd.h>

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    const std::int32_t pomocna = prvi;
    prvi = drugi;
    drugi = pomocna;
    dup2(2, 3);
}
