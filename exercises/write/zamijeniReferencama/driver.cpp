// One case of zamijeniReferencama.cpp: zamijeniReferencama on two variables by reference, or on one
// variable twice when the case has one number.
#include "driver.hpp"
#include "exercises.hpp"

#include <cstdint>
#include <string>
#include <vector>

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
