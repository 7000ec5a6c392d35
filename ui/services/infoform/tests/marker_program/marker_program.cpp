// The program the tools tests start: leaves its arguments after the first, one a line, in
// the marker file (or pipe) that the first names.
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) return 1;
    std::FILE* marker = std::fopen(argv[1], "wb");
    if (marker == nullptr) return 2;
    for (int i = 2; i < argc; ++i) std::fprintf(marker, "%s\n", argv[i]);
    return std::fclose(marker) == 0 ? 0 : 3;
}
