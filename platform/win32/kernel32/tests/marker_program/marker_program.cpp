// A program for the start tests: writes each of its arguments after the first on a line of
// its own into the file (or pipe) that the first names, then ends.
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) return 1;
    std::FILE* marker = std::fopen(argv[1], "wb");
    if (marker == nullptr) return 2;
    for (int i = 2; i < argc; ++i) std::fprintf(marker, "%s\n", argv[i]);
    return std::fclose(marker) == 0 ? 0 : 3;
}
