// The windows are not there yet: the program starts and ends at once.
int main()
{
    return 0;
}
