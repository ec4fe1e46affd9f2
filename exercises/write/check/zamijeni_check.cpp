// Checks zamijeni.cpp: zamijeni swaps the numbers at two addresses.
#include "check.hpp"
#include "exercises.hpp"
#include "swap.hpp"

#include <cstdint>

// Wraps the learner's zamijeni so that it can be called on two variables, hands it to the shared
// swap check with the texts for this exercise, and returns the check's status as the exit status.
int main(int argc, char** argv)
{
    // The wrapper passes on the addresses of its arguments, so a zamijeni that swaps only its own
    // pointers leaves both numbers as they were, which is the mistake the last text explains.
    const check::Swap swap{
        // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the exercise's own parameters
        [](std::int32_t& prvi, std::int32_t& drugi) { zamijeni(&prvi, &drugi); },
        "zamijeni",
        false,
        {"Nothing changed for the caller. Swapping prvi and drugi themselves swaps only the "
         "function's own copies of the two addresses, and those are gone when it returns. Swap "
         "the numbers at the addresses, *prvi and *drugi.",
         "Za pozivatelja se ništa nije promijenilo. Zamjenom samih pokazivača prvi i drugi "
         "zamjenjuju se samo kopije dviju adresa koje je funkcija dobila, a one nestaju čim "
         "funkcija završi. Zamijenite brojeve na tim adresama, *prvi i *drugi."}};
    const auto [language, starter] = check::argumentsOf(argc, argv);
    return check::checkSwap(language, swap, starter);
}
