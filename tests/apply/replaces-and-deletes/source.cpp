/*
 * Prints 1, then 2, each on a line flushed by std::endl.
 */
#include <iostream>

int main()
{
    int a = 1;
    int b = 2;
    std::cout << a << std::endl;
    std::cout << b << std::endl;
    return 0;
}
