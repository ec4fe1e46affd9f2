// Prints 300,000 short lines once, then never returns.
#include <cstdint>
#include <cstdio>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    for (int each = 0; each < 300000; ++each) {
        std::puts("x");
    }
    for (volatile std::int32_t* first = prvi; *first == *first;) {
    }
    static_cast<void>(drugi);
}
