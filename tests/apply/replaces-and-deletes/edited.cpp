/*
 * Prints 2, worked out from a within the output expression itself.
 */
#include <iostream>

int main()
{
    int a = 1;
    std::cout << a + 1 << std::endl;
    return 0;
}
