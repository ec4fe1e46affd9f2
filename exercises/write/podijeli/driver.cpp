// One case of podijeli.cpp: podijeli(djeljenik, djelitelj, ...) with the
// caller's kolicnik and ostatak, or nullptr for either, as the case's
// third and fourth numbers say (1: nullptr), each variable holding its
// number from before (the fifth and sixth). It reports what podijeli
// returned and what the two variables hold after.
#include "driver.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The function as its starter file declares it, defined by the learner's
// file (so it has external linkage, and its parameters are the exercise's
// own); a learner who changes its name or a parameter gets a link error,
// which check.cmake explains.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters,misc-use-internal-linkage)
bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak);

int main(int argc, char** argv)
{
    return driver::run(argc, argv, [](const std::vector<std::int32_t>& numbers) {
        std::int32_t kolicnik = numbers.at(4);
        std::int32_t ostatak = numbers.at(5);
        const bool returned =
            podijeli(numbers.at(0), numbers.at(1), numbers.at(2) != 0 ? nullptr : &kolicnik,
                     numbers.at(3) != 0 ? nullptr : &ostatak);
        return std::to_string(returned ? 1 : 0) + " " + std::to_string(kolicnik) + " " +
               std::to_string(ostatak);
    });
}
