// Entry point of ZEL.
int main() { return 0; }
