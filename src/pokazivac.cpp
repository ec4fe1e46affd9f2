// A function handed the address of its caller's variable can change that
// variable, and the address itself stays the same.
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

// Gets the address of the caller's variable, not a copy of its value, so
// what it stores there is what the caller sees after the call.
void postaviBroj(std::int32_t* adresa)
{
    *adresa = 505;
}

} // namespace

int main()
{
    std::int32_t broj = 5;
    std::int32_t* const pokBroj = &broj; // const: it keeps this one address for the whole run

    // The value read directly, the value read through the pointer, and the
    // address. std::endl ends each line and flushes it, so every line is out
    // before the next step; the cast makes the stream print the address itself.
    std::cout << "Prije pozivanja funkcije" << std::endl;
    std::cout << broj << std::endl;
    std::cout << *pokBroj << std::endl;
    std::cout << static_cast<const void*>(pokBroj) << std::endl;

    postaviBroj(pokBroj); // hands over the address; broj now holds 505

    // The same three again: the new value twice, and the same address.
    std::cout << broj << std::endl;
    std::cout << *pokBroj << std::endl;
    std::cout << static_cast<const void*>(pokBroj) << std::endl;

    // A lost write (a full disk, a closed descriptor) must not end as success.
    if (std::cout.fail()) {
        std::cerr << "Greška: ispis na standardni izlaz nije uspio" << std::endl;
        return EXIT_FAILURE;
    }
    return 0;
}
