// scxc: the script compiler of the build. Compiles one script source into its compiled
// form; an error is printed as "file:line:column: message" and fails the build. The
// output is written aside under a name of its own and renamed over the target.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "scx/compiler.h"

namespace {

bool writeAside(const std::string& target, const std::vector<uint8_t>& bytes)
{
    std::string aside = target + ".XXXXXX";
    const int fd = mkstemp(aside.data());
    if (fd < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += size_t(n);
    }
    const bool ok = written == bytes.size() && fsync(fd) == 0;
    close(fd);
    if (!ok || std::rename(aside.c_str(), target.c_str()) != 0) {
        std::remove(aside.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::string(argv[2]) != "-o") {
        std::fprintf(stderr, "usage: scxc <script.scx> -o <compiled.scb>\n");
        return 2;
    }
    const std::string input = argv[1];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
        return 1;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    scx::ScriptImage image;
    scx::CompileError error;
    if (!scx::compileScript(source, image, error)) {
        std::fprintf(stderr, "%s\n", scx::formatError(input, error).c_str());
        return 1;
    }
    if (!writeAside(argv[3], scx::writeImage(image))) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
        return 1;
    }
    return 0;
}
