// A program for the start tests: writes each of its arguments after the first on a line of
// its own into the file (or pipe) that the first names, then ends. A few arguments are
// questions answered instead of written: "%cwd" (the current folder), "%env=NAME" (the
// variable's value, "(unset)" without one), "%fds" (how many descriptors it holds beyond
// its standard streams and the marker) and "%exit=N" (ends with code N).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace {

int inheritedDescriptors(int marker)
{
    int count = 0;
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) return -1;
    while (dirent* entry = readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && fd > 2 && fd != marker && fd != dirfd(folder)) ++count;
    }
    closedir(folder);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return 1;
    std::FILE* marker = std::fopen(argv[1], "wb");
    if (marker == nullptr) return 2;
    int code = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "%cwd") {
            char folder[4096];
            std::fprintf(marker, "%s\n", getcwd(folder, sizeof folder) ? folder : "?");
        } else if (arg.rfind("%env=", 0) == 0) {
            const char* value = std::getenv(arg.c_str() + 5);
            std::fprintf(marker, "%s\n", value ? value : "(unset)");
        } else if (arg == "%fds") {
            std::fprintf(marker, "%d\n", inheritedDescriptors(fileno(marker)));
        } else if (arg.rfind("%exit=", 0) == 0) {
            code = std::atoi(arg.c_str() + 6);
        } else {
            std::fprintf(marker, "%s\n", argv[i]);
        }
    }
    return std::fclose(marker) == 0 ? code : 3;
}
