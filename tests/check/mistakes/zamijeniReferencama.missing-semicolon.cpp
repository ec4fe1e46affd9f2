// Leaves out the semicolon that ends a declaration, and then uses a name
// that nothing declares: the check shows the first error whole, and stops
// before the second. Not formatted, which would join the two statements.
#include <cstdint>
// clang-format off

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    const std::int32_t pomocna = prvi
    prvi = drugi;
    drugi = nepoznato;
}
