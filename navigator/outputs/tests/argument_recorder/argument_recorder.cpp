// A stand-in for the outside programs the navigator starts: writes each of its arguments on
// a line of its own into the file (or pipe) that $ARGUMENT_RECORDER_FILE names, then ends.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* path = std::getenv("ARGUMENT_RECORDER_FILE");
    if (path == nullptr) return 1;
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return 2;
    for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    return std::fclose(out) == 0 ? 0 : 3;
}
