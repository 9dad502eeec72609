// The program's start; the saver window and the settings dialog come next.
int main() { return 0; }
