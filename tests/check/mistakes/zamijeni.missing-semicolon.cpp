// Leaves out a semicolon, and then uses a name that nothing declares: the
// check shows the first error whole, and stops before the second. Not
// formatted, which would join the two statements into one.
#include <cstdint>
// clang-format off

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi
    *drugi = pomocna;
    *prvi = nepoznato;
}
