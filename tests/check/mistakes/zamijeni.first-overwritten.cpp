// Writes over *prvi and never copies anything back: the first number is
// lost, by a line other than the classic pair.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    *prvi = *drugi;
}
