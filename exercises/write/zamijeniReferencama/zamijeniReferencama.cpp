// Write zamijeniReferencama: the same swap as zamijeni, but prvi and drugi
// are references to the caller's two variables rather than their addresses.
// Then run
//     cmake --workflow --preset check
//
// Napišite funkciju zamijeniReferencama: ona radi istu zamjenu kao funkcija
// zamijeni, ali prvi i drugi nisu adrese dviju varijabli pozivatelja, nego
// reference na njih. Zatim pokrenite
//     cmake --workflow --preset check
#include <cstdint>

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    // Replace these two lines with your code; they only tell the compiler
    // that prvi and drugi are not used yet.
    // Zamijenite ova dva retka svojim kodom; ti retci samo kažu prevoditelju
    // da se prvi i drugi još ne upotrebljavaju.
    static_cast<void>(prvi);
    static_cast<void>(drugi);
}
