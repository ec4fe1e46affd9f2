// Asks for 1 GB at a time, and touches every byte, without end.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    constexpr std::size_t gigabyte = std::size_t{1} << 30U;
    std::vector<std::unique_ptr<char[]>> kept;
    while (*prvi != *drugi) {
        kept.push_back(std::make_unique<char[]>(gigabyte));
        std::memset(kept.back().get(), 1, gigabyte);
    }
}
