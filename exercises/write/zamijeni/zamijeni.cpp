// Write zamijeni: it gets the addresses of two of its caller's numbers, and
// swaps the numbers, so that the caller's first variable ends up with the
// second number and the second with the first. Then run
//     cmake --workflow --preset check
//
// Napišite funkciju zamijeni: ona dobiva adrese dvaju brojeva svojeg
// pozivatelja i zamjenjuje te brojeve, tako da prva varijabla pozivatelja
// dobije drugi broj, a druga prvi. Zatim pokrenite
//     cmake --workflow --preset check
#include <cstdint>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    // Replace these two lines with your code; they only tell the compiler
    // that prvi and drugi are not used yet.
    // Zamijenite ova dva retka svojim kodom; ti retci samo kažu prevoditelju
    // da se prvi i drugi još ne upotrebljavaju.
    static_cast<void>(prvi);
    static_cast<void>(drugi);
}
