#include <iostream>

namespace {

// Two lines of comment
// that have become
// three.
// Added before the function, after the comment.
void f(int* p)
{
    *p = 3; // stores through p, now reworded
    *p += 1;
}

} // namespace

int main()
{
    int x = 1;
    int y = 0;
    // A comment that grew: it was
    // one line, and it is two now.
    y = x;
    f(&x);
    std::cout << x << std::endl;
}
