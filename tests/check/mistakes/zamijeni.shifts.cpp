// Packs both numbers into one by shifting: a shift of a negative number.
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int64_t oba =
        (static_cast<std::int64_t>(*prvi) << 32) | static_cast<std::uint32_t>(*drugi);
    *prvi = static_cast<std::int32_t>(oba & 0xFFFFFFFF);
    *drugi = static_cast<std::int32_t>(oba >> 32);
}
