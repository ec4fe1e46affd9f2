// Ends with exit status 2, since the second store replaces the 1.
int main()
{
    int x = 1;

    x = 2;
    return x;
}
