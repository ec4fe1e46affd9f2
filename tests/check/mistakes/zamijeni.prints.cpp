// Writes over the first number, and writes what it does without ending the
// line, as a learner looking for the fault might.
#include <cstdint>
#include <iostream>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    std::cout << "zamijeni: " << *prvi << " and " << *drugi;
    *prvi = *drugi;
    *drugi = *prvi;
}
