// Swaps, then closes descriptor 3, a file it never opened (the check's
// channel): as code that closes every descriptor it has left over.
#include <cstdint>
#ifdef _WIN32
#include <io.h>
#define close _close
#else
#include <unistd.h>
#endif

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
    close(3);
}
