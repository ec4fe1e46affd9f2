// One case of zamijeniReferencama.cpp: zamijeniReferencama on two variables by reference, or on one
// variable twice when the case has one number.
#include "driver.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The function as its starter file declares it, defined by the learner's
// file (so it has external linkage, and its parameters are the exercise's
// own); a learner who changes its name or a parameter gets a link error,
// which check.cmake explains.
// NOLINTNEXTLINE(misc-use-internal-linkage): the learner's file defines it
void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi);

int main(int argc, char** argv)
{
    return driver::run(argc, argv, [](const std::vector<std::int32_t>& numbers) {
        if (numbers.size() == 1) {
            std::int32_t broj = numbers[0];
            zamijeniReferencama(broj, broj);
            return std::to_string(broj);
        }
        std::int32_t prvi = numbers.at(0);
        std::int32_t drugi = numbers.at(1);
        zamijeniReferencama(prvi, drugi);
        return std::to_string(prvi) + " " + std::to_string(drugi);
    });
}
