// A function handed the address of its caller's variable can change that
// variable, and the address itself stays the same.
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

// adresa holds the address of the caller's variable, not a copy of its
// value, so the 505 stored there is what the caller sees after the call.
void postaviBroj(std::int32_t* adresa)
{
    *adresa = 505;
}

} // namespace

int main()
{
    std::int32_t broj = 5;
    // pokBroj is declared without being initialized: what it holds is no
    // address anyone chose.
    std::int32_t* pokBroj;

    // std::endl ends the line and flushes it. The cast prints the pointer
    // as an address, whatever it points to: a char* would print as text.
    std::cout << "Prije pozivanja funkcije" << std::endl;
    std::cout << broj << std::endl;                              // read directly
    std::cout << *pokBroj << std::endl;                          // read through the address
    std::cout << static_cast<const void*>(pokBroj) << std::endl; // the address itself

    // Hands over an address nobody chose, not the address of broj.
    postaviBroj(pokBroj);

    std::cout << broj << std::endl; // postaviBroj never had the address of broj
    std::cout << *pokBroj << std::endl;
    std::cout << static_cast<const void*>(pokBroj) << std::endl;

    // Output that was lost must not end as success (CONTRIBUTING.md says why).
    if (std::cout.fail()) {
        std::cerr << "pokazivac: pogreška: ispis na standardni izlaz nije uspio\n";
        return EXIT_FAILURE;
    }
    return 0;
}
