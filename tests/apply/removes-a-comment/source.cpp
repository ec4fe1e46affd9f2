int main()
{
    int x = 1;
    x = 2; // first
    x = 3;
    // between
    x = 2; // second
    x = 3;
    return x;
}
