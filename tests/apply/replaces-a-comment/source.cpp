int main()
{
    int x = 1;
    // x holds one,
    // reworded since
    // the change was written.
    x = 2; // and now two
    return x;
}
