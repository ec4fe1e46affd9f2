// Writes a file of almost 1 MiB after another, in the folder it runs in.
#include <cstdint>
#include <fstream>
#include <string>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::string block(1000000, 'x');
    for (int each = 0; each < 200; ++each) {
        std::ofstream("dnevnik" + std::to_string(each) + ".txt") << block;
    }
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}
