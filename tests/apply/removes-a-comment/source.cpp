int main()
{
    int x = 1;
    // A comment the change would remove.
    x = 2;
    return x;
}
