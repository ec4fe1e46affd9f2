int main()
{
    int x = 1;
    // x keeps its one.
    x = 1; // still one
    return x;
}
