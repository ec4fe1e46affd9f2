// A function handed the address of its caller's variable can change that
// variable, and the address itself stays the same.
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

// referenca is another name for the caller's variable, not a copy of its
// value, so the 505 stored in it is what the caller sees after the call.
void postaviBroj(std::int32_t& referenca)
{
    referenca = 505;
}

} // namespace

int main()
{
    std::int32_t broj = 5;
    // &broj is the address of broj. The const keeps pokBroj on that one
    // address; broj itself can still change.
    std::int32_t* const pokBroj = &broj;

    // std::endl ends each line and flushes it: each line is out, on a pipe
    // too, before the next step runs. The cast to const void* makes no
    // difference for std::int32_t*, but without it a character pointer
    // (char*, std::int8_t*) would print as text, not as an address.
    std::cout << "Prije pozivanja funkcije" << std::endl;
    std::cout << broj << std::endl;                              // read directly
    std::cout << *pokBroj << std::endl;                          // read through the address
    std::cout << static_cast<const void*>(pokBroj) << std::endl; // the address itself

    // Binds referenca to broj itself: the call names broj, not its address.
    postaviBroj(broj);

    std::cout << broj << std::endl; // 505, though main never assigned it
    std::cout << *pokBroj << std::endl;
    std::cout << static_cast<const void*>(pokBroj) << std::endl;

    // A lost write (a full disk, a closed descriptor) must not end as
    // success. The message is one write, its newline included, so it cannot
    // be split by another program writing to the same standard error.
    if (std::cout.fail()) {
        std::cerr << "pokazivac: pogreška: ispis na standardni izlaz nije uspio\n";
        return EXIT_FAILURE;
    }
    return 0;
}
