// Right, with a main of its own to try it, as a learner may write.
#include <cstdint>
#include <iostream>

void zamijeni(std::int32_t* prvi, std::int32_t* drugi)
{
    const std::int32_t pomocna = *prvi;
    *prvi = *drugi;
    *drugi = pomocna;
}

int main()
{
    std::int32_t a = 3;
    std::int32_t b = 7;
    zamijeni(&a, &b);
    std::cout << a << " " << b << '\n';
}
