int main()
{
    int x = 1;
    x = 2; // the change below wants x = 3 here
    return x;
}
