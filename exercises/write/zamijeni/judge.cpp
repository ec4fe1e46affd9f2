// Judges zamijeni.cpp: zamijeni swaps the numbers at two addresses.
#include "judge.hpp"
#include "swap.hpp"

int main(int argc, char** argv)
{
    check::Judge judge("zamijeni", argc, argv);
    // The hint is one text twice, English first, then Croatian, so a change to one needs the same
    // change in the other. With 3 and 8, swapping only the pointers leaves the caller 3 and 8.
    const check::Swap swap{
        "zamijeni",
        false,
        {"Nothing changed for the caller. Swapping prvi and drugi themselves swaps only the "
         "function's own copies of the two addresses, and those are gone when it returns. Swap "
         "the numbers at the addresses, *prvi and *drugi.",
         "Za pozivatelja se ništa nije promijenilo. Zamjenom samih pokazivača prvi i drugi "
         "zamjenjuju se samo kopije dviju adresa koje je funkcija dobila, a one nestaju čim "
         "funkcija završi. Zamijenite brojeve na tim adresama, *prvi i *drugi."}};
    // What checkSwap returns becomes the program's exit status.
    return check::checkSwap(judge, swap);
}
