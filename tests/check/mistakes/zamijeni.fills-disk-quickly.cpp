// Writes just over 16 MiB in a few files, ending long before the check's
// first look at its folder, then swaps correctly.
#include <cstdint>
#include <fstream>
#include <string>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::string block(1000000, 'x');
    for (int each = 0; each < 17; ++each) {
        std::ofstream("dnevnik" + std::to_string(each) + ".txt") << block;
    }
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
