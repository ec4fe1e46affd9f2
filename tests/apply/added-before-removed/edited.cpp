// Returns the sum of two locals as exit status: 1 + 3 = 4.
int main()
{
    int a = 1;
    int b = 3;
    return a + b;
}
