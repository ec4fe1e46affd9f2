// A dangling pointer can seem to work: read at once, it still gives the old
// value; after a call it gives what that call left there.
#include <cstdint>
#include <iostream>

namespace {

// adresa holds the address of the caller's variable, not a copy of its
// value, so the 505 stored there is what the caller sees after the call.
void postaviBroj(std::int32_t* adresa)
{
    *adresa = 505;
}

std::int32_t* napraviBroj()
{
    std::int32_t lokalni = 5;
    return &lokalni;
}

} // namespace

int main()
{
    std::int32_t broj = 5;
    // napraviBroj returns the address of its own local variable, which ends
    // when the function returns: pokBroj holds an address left dangling.
    std::int32_t* const pokBroj = napraviBroj();
    // Read at once, before any other call has used that memory.
    const std::int32_t odmah = *pokBroj;
    // Hands over the address of broj, not its value.
    postaviBroj(&broj);
    // Read again, after postaviBroj's frame has stood on that memory.
    const std::int32_t poslije = *pokBroj;

    std::cout << odmah << std::endl;   // 5: it seems to work
    std::cout << poslije << std::endl; // what postaviBroj's frame left there
    std::cout << broj << std::endl;
    return 0;
}
