// Keeps the first number in a variable of an inner block, and reads it
// through its address once the block has ended.
#include <cstdint>

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    const std::int32_t* sacuvan = nullptr;
    {
        const std::int32_t pomocna = prvi;
        sacuvan = &pomocna;
    }
    prvi = drugi;
    drugi = *sacuvan;
}
