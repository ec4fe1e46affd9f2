// Returns the sum of two locals as exit status: 1 + 2 = 3.
int main()
{
    int a = 1;
    int b = 2;
    return a + b;
}
