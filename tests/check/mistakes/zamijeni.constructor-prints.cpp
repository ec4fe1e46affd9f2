// A global variable whose constructor prints before any main begins; the
// function itself swaps nothing.
#include <cstdint>
#include <iostream>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    static_cast<void>(prvi);
    static_cast<void>(drugi);
}

namespace {
struct Greeter {
    Greeter() { std::cout << "Pozdrav prije maina" << std::endl; }
};
const Greeter greeter;
} // namespace
