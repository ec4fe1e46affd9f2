// A dangling pointer can seem to work: read at once, it still gives the old
// value; after a call it gives what that call left there.
#include <cstdint>
#include <iostream>

// Called from main as napraviBroj is, its frame stands where napraviBroj's
// stood: adresa takes the bytes where lokalni was.
static void postaviBroj(std::int32_t* adresa)
{
    *adresa = 505;
}

static std::int32_t* napraviBroj()
{
    std::int32_t lokalni = 5;
    return &lokalni;
}

int main()
{
    std::int32_t broj = 5;
    // pokBroj holds the address of lokalni, whose call has returned: the
    // address dangles.
    std::int32_t* const pokBroj = napraviBroj();
    // Read at once, before any other call has used that memory.
    const std::int32_t odmah = *pokBroj;
    // postaviBroj's frame now takes the memory where lokalni was.
    postaviBroj(&broj);
    // Read again, after postaviBroj's frame has stood on that memory.
    const std::int32_t poslije = *pokBroj;

    std::cout << odmah << std::endl;   // 5: it seems to work
    std::cout << poslije << std::endl; // what postaviBroj's frame left there
    std::cout << broj << std::endl;
    return 0;
}
