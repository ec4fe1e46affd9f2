#include <iostream>

namespace {

// Two lines of comment
// that have become
// three.
void f(int* p)
{
    *p = 2; // stores through p, now reworded
}

} // namespace

int main()
{
    int x = 1;
    // A comment that grew: it was
    // one line, and it is two now.
    f(&x);
    std::cout << x << std::endl;
}
