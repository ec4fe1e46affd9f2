// Judges zamijeniReferencama.cpp: zamijeniReferencama swaps two numbers it
// is given by reference.
#include "judge.hpp"
#include "swap.hpp"

int main(int argc, char** argv)
{
    check::Judge judge("zamijeniReferencama", argc, argv);
    // The second value is true here and false in the judge of zamijeni, whose function takes
    // addresses instead of references. The hint's English and Croatian texts must keep saying the
    // same: with 3 and 8, swapping copies leaves 3 and 8.
    const check::Swap swap{
        "zamijeniReferencama",
        true,
        {"Nothing changed for the caller. The parameters prvi and drugi are references, other "
         "names for the caller's own variables: assigning to prvi changes the caller's "
         "variable. Swapping copies of them changes nothing the caller can see.",
         "Za pozivatelja se ništa nije promijenilo. Parametri prvi i drugi su reference, to "
         "jest druga imena za varijable pozivatelja: pridruživanje vrijednosti parametru prvi "
         "mijenja varijablu pozivatelja. Zamjena njihovih kopija ne mijenja ništa što "
         "pozivatelj vidi."}};
    // The exit status is whatever checkSwap returns.
    return check::checkSwap(judge, swap);
}
