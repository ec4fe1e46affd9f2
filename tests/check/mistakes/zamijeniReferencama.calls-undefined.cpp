// Calls zamijeni, the other exercise's function, which this file does not
// define: the linker finds it nowhere.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi);

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    zamijeni(&prvi, &drugi);
}
